#include "presentation/features/inventory/inbound/request_line_cards_model.h"

#include "common/core/shop_context.h"
#include "common/utils/money_format.h"
#include "data/models/inventory/inventory_util.h"
#include "generated/s.h"
#include "presentation/features/inventory/inbound/confirm_quantity_sheet_model.h"
#include "presentation/features/inventory/inbound/request_inbound_edit_bloc.h"
#include "presentation/features/inventory/inbound/request_line_units.h"
#include "presentation/features/inventory/common/quantity_text.h"
#include "presentation/features/inventory/common/unit_cost_text.h"

#include <QHash>
#include <QSet>
#include <QVariantMap>

namespace pos::inventory {

namespace {

bool isLineDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

}  // namespace

QStringList missingLineFields(const TransactionItemModel& line) {
    const S& s = S::current();
    QStringList out;
    if (!line.ingredientId) out << s.invInboundMaterial();
    if (!line.measureUnitCode) out << s.invActionsChangeMeasureUnit();
    if (!line.ratio) out << QStringLiteral("Ratio");
    if (!line.requestQuantity) out << s.quantity();
    if (!line.unitCost) out << s.unitCost();
    return out;
}

std::optional<double> typedRequestQuantity(const QString& text, std::optional<double> current) {
    bool hasDigit = false;
    for (QChar c : text) hasDigit = hasDigit || isLineDigit(c);
    if (!hasDigit) return std::nullopt;
    const std::optional<double> v = typedQuantityNumber(text);
    return v ? std::optional<double>(InventoryUtil::transferQuantityFraction(*v)) : current;
}

QString insertShortcutText(const QString& text, int start, int end, const QString& inserted) {
    const int length = static_cast<int>(text.size());
    int from = start < 0 ? length : std::min(start, length);
    int to = end < 0 ? length : std::min(end, length);
    if (from > to) std::swap(from, to);
    return text.left(from) + inserted + text.mid(to);
}

QStringList lineShortcutKeys(const QString& field) {
    // The half is written with the language's decimal mark, as the field reads it back.
    if (field == QLatin1String("quantity")) return {QString(quantityDecimalMark()) + QLatin1Char('5'), QStringLiteral("00"), QStringLiteral("000")};
    if (field == QLatin1String("unitCost")) return {QStringLiteral("00"), QStringLiteral("000")};
    return {};
}

// --- rows ---------------------------------------------------------------------------------

namespace {

QString lineCardKey(const TransactionItemModel& line, size_t at) {
    if (line.id && !line.id->isEmpty()) return QStringLiteral("line:") + *line.id;
    if (line.ingredientId) return QStringLiteral("ingredient:") + *line.ingredientId;
    return QStringLiteral("at:") + QString::number(at);
}

}  // namespace

std::vector<RequestLineCardsModel::Row> RequestLineCardsModel::rowsOf(const RequestInboundEditState& s) {
    std::vector<Row> rows;
    rows.reserve(s.requestIngredients.size());
    const bool fromWarehouse = RequestInboundEditStateX::isFormWarehouse(s);
    // One join and one catalogue index for all the cards of this state.
    const IngredientStockMap stock = RequestInboundEditStateX::mapIngredients(s);
    QHash<QString, const IngredientModel*> catalogue;
    catalogue.reserve(static_cast<qsizetype>(s.ingredients.size()));
    for (const IngredientModel& i : s.ingredients)
        if (i.id && !catalogue.contains(*i.id)) catalogue.insert(*i.id, &i);
    for (size_t at = 0; at < s.requestIngredients.size(); ++at) {
        const TransactionItemModel& line = s.requestIngredients[at];
        const QString id = line.ingredientId.value_or(QString());
        const IngredientModel* ingredient = line.ingredientId ? catalogue.value(id, nullptr) : nullptr;
        const IngredientTransactionModel* entry = line.ingredientId ? stock.find(id) : nullptr;
        Row r;
        r.key = lineCardKey(line, at);
        r.ingredientId = id;
        r.number = static_cast<int>(at) + 1;
        r.name = ingredient ? ingredient->name.value_or(QString()) : QString();
        r.sku = line.sku.value_or(QString());
        r.missing = missingLineFields(line);
        r.unitName = lineUnitName(line, ingredient);
        r.measureCount = ingredient && ingredient->recipeMeasures ? static_cast<int>(ingredient->recipeMeasures->size()) : 0;
        r.requestQuantity = line.requestQuantity;
        r.unitCost = line.unitCost;
        r.hasStock = entry != nullptr;
        if (entry) {
            r.inStock = entry->inStockQty;
            r.requested = entry->requestedQty;
            r.lost = entry->lostQty;
            r.defective = entry->defectiveQty;
        }
        const bool enough = InventoryUtil::compareStockQty(r.inStock, line.requestQuantity.value_or(0));
        if (!fromWarehouse) r.chip = QStringLiteral("none");
        else if (!r.hasStock) r.chip = QStringLiteral("unknown");
        else r.chip = enough ? QStringLiteral("ok") : QStringLiteral("short");
        r.highlighted = !r.missing.isEmpty() || (fromWarehouse && r.hasStock && !enough);
        // Without stock the warehouse counts as holding nothing.
        r.quantityOutlined = fromWarehouse && !enough;
        rows.push_back(std::move(r));
    }
    return rows;
}

RequestLineCardsModel::RequestLineCardsModel(QObject* parent) : QAbstractListModel(parent) {}

RequestLineCardsModel::~RequestLineCardsModel() { subscription_.cancel(); }

int RequestLineCardsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QHash<int, QByteArray> RequestLineCardsModel::roleNames() const {
    return {{KeyRole, "lineKey"},
            {IngredientIdRole, "ingredientId"},
            {NumberRole, "number"},
            {NameRole, "name"},
            {SkuRole, "sku"},
            {InvalidRole, "invalid"},
            {HighlightedRole, "highlighted"},
            {MissingTextRole, "missingText"},
            {ChipRole, "chip"},
            {HasUnitRole, "hasUnit"},
            {UnitNameRole, "unitName"},
            {UnitChoosableRole, "unitChoosable"},
            {QuantityTextRole, "quantityText"},
            {QuantityOutlinedRole, "quantityOutlined"},
            {CostTextRole, "costText"},
            {ShowTotalRole, "showTotal"},
            {TotalFormulaRole, "totalFormula"},
            {TotalTextRole, "totalText"},
            {HasStockRole, "hasStock"},
            {InStockTextRole, "inStockText"},
            {RequestedTextRole, "requestedText"},
            {LostTextRole, "lostText"},
            {DefectiveTextRole, "defectiveText"}};
}

QVariant RequestLineCardsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Row& r = rows_[static_cast<size_t>(index.row())];
    const double requested = r.requestQuantity.value_or(0);
    const double cost = r.unitCost.value_or(0);
    switch (role) {
    case KeyRole: return r.key;
    case IngredientIdRole: return r.ingredientId;
    case NumberRole: return r.number;
    case NameRole: return r.name;
    case SkuRole: return r.sku;
    case InvalidRole: return !r.missing.isEmpty();
    case HighlightedRole: return r.highlighted;
    case MissingTextRole: return r.missing.isEmpty() ? QString() : QStringLiteral("Missing: ") + r.missing.join(QStringLiteral(", "));
    case ChipRole: return r.chip;
    case HasUnitRole: return !r.unitName.isEmpty();
    case UnitNameRole: return r.unitName;
    case UnitChoosableRole: return r.measureCount >= 2;
    // A line without a quantity starts its field at 1; the line itself stays without one.
    case QuantityTextRole: return quantityText(r.requestQuantity.value_or(1));
    case QuantityOutlinedRole: return r.quantityOutlined;
    // Without a cost the masked field shows its own zero.
    case CostTextRole: return unitCostFieldText(r.unitCost);
    case ShowTotalRole: return cost > 0 && requested > 0;
    case TotalFormulaRole:
        return quantityText(requested) + QStringLiteral(" × ") + unitCostText(cost) + QStringLiteral(" = ");
    // The cost keeps the decimals a small measure needs, the total is an amount as the request's
    // list and detail write it (2500 × 0,015 đ = 38 đ).
    case TotalTextRole: return formatCurrency(cost * requested, CurrencyFormat{.isCent = false});
    case HasStockRole: return r.hasStock;
    case InStockTextRole: return quantityText(r.inStock);
    case RequestedTextRole: return quantityText(r.requested);
    case LostTextRole: return quantityText(r.lost);
    case DefectiveTextRole: return quantityText(r.defective);
    default: return {};
    }
}

QObject* RequestLineCardsModel::bloc() const { return bloc_.data(); }

void RequestLineCardsModel::setBloc(QObject* bloc) {
    auto* edit = dynamic_cast<RequestInboundEditBloc*>(bloc);
    if (bloc_ == edit) return;
    subscription_.cancel();
    bloc_ = edit;
    if (bloc_) subscription_ = bloc_->listen([this](const RequestInboundEditState& s) { show(rowsOf(s)); });
    show(bloc_ ? rowsOf(bloc_->state()) : std::vector<Row>{});
    Q_EMIT blocChanged();
}

QString RequestLineCardsModel::currencySymbol() const {
    return shopContext().currency == Currency::vnd ? QStringLiteral("đ") : QStringLiteral("$");
}

void RequestLineCardsModel::show(std::vector<Row> rows) {
    const int before = count();
    // Rows whose lines went are removed, from the end.
    QSet<QString> kept;
    for (const Row& r : rows) kept.insert(r.key);
    for (int i = count() - 1; i >= 0; --i) {
        if (kept.contains(rows_[static_cast<size_t>(i)].key)) continue;
        beginRemoveRows({}, i, i);
        rows_.erase(rows_.begin() + i);
        endRemoveRows();
    }
    // The rows left must come in the new order; new lines are inserted where they stand.
    QHash<QString, int> position;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) position.insert(rows[static_cast<size_t>(i)].key, i);
    bool ordered = true;
    for (size_t i = 1; ordered && i < rows_.size(); ++i) ordered = position.value(rows_[i - 1].key) < position.value(rows_[i].key);
    if (!ordered) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    } else {
        for (size_t i = 0; i < rows.size(); ++i) {
            const int at = static_cast<int>(i);
            if (i < rows_.size() && rows_[i].key == rows[i].key) {
                if (rows_[i] == rows[i]) continue;
                rows_[i] = std::move(rows[i]);
                Q_EMIT dataChanged(index(at), index(at));
                continue;
            }
            beginInsertRows({}, at, at);
            rows_.insert(rows_.begin() + at, std::move(rows[i]));
            endInsertRows();
        }
    }
    if (count() != before) Q_EMIT countChanged();
    Q_EMIT changed();
}

const TransactionItemModel* RequestLineCardsModel::lineAt(int row) const {
    if (!bloc_ || row < 0 || row >= count()) return nullptr;
    const QString& key = rows_[static_cast<size_t>(row)].key;
    const auto& lines = bloc_->state().requestIngredients;
    for (size_t at = 0; at < lines.size(); ++at)
        if (lineCardKey(lines[at], at) == key) return &lines[at];
    return nullptr;
}

void RequestLineCardsModel::setQuantity(int row, const QString& text) {
    const TransactionItemModel* line = lineAt(row);
    if (!line) return;
    const std::optional<double> quantity = typedRequestQuantity(text, line->requestQuantity);
    if (quantity == line->requestQuantity) return;
    TransactionItemModel changed = *line;
    changed.requestQuantity = quantity;
    bloc_->add(UpdateIngredientInboundEvent{std::move(changed)});
}

void RequestLineCardsModel::setUnitCost(int row, double amount) {
    const TransactionItemModel* line = lineAt(row);
    if (!line || line->unitCost == amount) return;
    bloc_->add(UpdateIngredientInboundEvent{line->copyWith({.unitCost = amount})});
}

void RequestLineCardsModel::setUnitCostText(int row, const QString& text) {
    const TransactionItemModel* line = lineAt(row);
    if (!line) return;
    const std::optional<double> cost = typedUnitCost(text);
    if (cost == line->unitCost) return;
    TransactionItemModel changed = *line;
    changed.unitCost = cost;
    bloc_->add(UpdateIngredientInboundEvent{std::move(changed)});
}

QVariantList RequestLineCardsModel::unitOptions(int row) const {
    QVariantList out;
    const TransactionItemModel* line = lineAt(row);
    if (!line) return out;
    const IngredientModel* ingredient = lineIngredient(*line, bloc_->state().ingredients);
    if (!ingredient || !ingredient->recipeMeasures) return out;
    for (const IngredientRecipeMeasureModel& m : *ingredient->recipeMeasures) {
        const QString name = m.measureUnit ? m.measureUnit->name.value_or(QString()) : QString();
        out.append(QVariantMap{{QStringLiteral("title"), name},
                               {QStringLiteral("value"), m.measureUnitCode ? QVariant(*m.measureUnitCode) : QVariant()}});
    }
    return out;
}

void RequestLineCardsModel::chooseUnit(int row, const QVariant& code) {
    const TransactionItemModel* line = lineAt(row);
    if (!line || !code.isValid() || code.isNull()) return;
    const IngredientModel* ingredient = lineIngredient(*line, bloc_->state().ingredients);
    const IngredientRecipeMeasureModel* measure = lineRecipeMeasure(ingredient, code.toString());
    if (!measure) return;
    TransactionItemModel changed = *line;
    changed.measureUnitCode = measure->measureUnitCode;
    changed.ratio = measure->ratio;
    // The same goods cost the same money in any unit: the cost follows the unit chosen.
    if (line->unitCost)
        changed.unitCost = convertedUnitCost(*line->unitCost, line->ratio.value_or(1), measure->ratio.value_or(1));
    bloc_->add(UpdateIngredientInboundEvent{std::move(changed)});
}

void RequestLineCardsModel::remove(int row) {
    const TransactionItemModel* line = lineAt(row);
    if (!line) return;
    bloc_->add(DeleteIngredientInboundEvent{line->ingredientId.value_or(QString())});
}

QString RequestLineCardsModel::keepQuantityText(const QString& typed) { return leadingDecimalText(typed); }

QString RequestLineCardsModel::keepCostText(const QString& typed) { return keepUnitCostFieldText(typed); }

}  // namespace pos::inventory
