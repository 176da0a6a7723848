#include "presentation/features/inventory/common/ingredient_item_modifier_model.h"

#include "presentation/features/inventory/common/quantity_text.h"

#include "common/utils/decimal_text_input_formatter.h"
#include "common/utils/keyed_debounce.h"
#include "common/utils/number_format.h"

#include <chrono>

namespace pos::inventory {

struct IngredientItemModifierModel::Card {
    quint64 uid = 0;
    IngredientItemModifierDataProps data;  // the host's row, as last handed in
    IngredientItemModifierDataProps own;   // the card's record: what it last reported
    QString text;                          // the actual-quantity field
    int caret = 0;
    bool invalid = false;  // marked by the last validation
};

namespace {
QString cardPauseKey(const QString& ingredientId) { return QStringLiteral("actual-quantity-change-for-") + ingredientId; }

QVariantList cardUnitOptions(const IngredientItemModifierDataProps& row) {
    QVariantList options;
    options.reserve(qsizetype(row.recipeMeasures.size()));
    for (const auto& measure : row.recipeMeasures) {
        const QString title = measure.measureUnit ? measure.measureUnit->name.value_or(QString()) : QString();
        options.push_back(QVariantMap{{QStringLiteral("title"), title},
                                      {QStringLiteral("value"), measure.measureUnitCode.value_or(QString())},
                                      {QStringLiteral("selected"), false}});
    }
    return options;
}

// The difference the host's row is counted at; empty while it is not counted or matches.
QString cardDifferenceText(const IngredientItemModifierDataProps& row) {
    if (!row.actualQty || *row.actualQty == row.inStockQty) return {};
    return quantityText(*row.actualQty - row.inStockQty);
}
}  // namespace

IngredientItemModifierModel::IngredientItemModifierModel(QObject* parent)
    : QAbstractListModel(parent), pauses_(new KeyedDebounce(this)) {}

IngredientItemModifierModel::~IngredientItemModifierModel() = default;

int IngredientItemModifierModel::count() const { return static_cast<int>(cards_.size()); }

int IngredientItemModifierModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(cards_.size());
}

QHash<int, QByteArray> IngredientItemModifierModel::roleNames() const {
    return {{CardKeyRole, "cardKey"},           {IngredientIdRole, "ingredientId"}, {IngredientNameRole, "ingredientName"},
            {SkuRole, "sku"},                   {InStockTextRole, "inStockText"},   {UnitCodeRole, "unitCode"},
            {UnitOptionsRole, "unitOptions"},   {ActualTextRole, "actualText"},     {InvalidRole, "invalid"},
            {DifferenceTextRole, "differenceText"}};
}

QVariant IngredientItemModifierModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Card& card = cards_[std::size_t(index.row())];
    switch (role) {
    case CardKeyRole: return QString::number(card.uid);
    case IngredientIdRole: return card.own.ingredientId;
    case IngredientNameRole: return card.own.ingredientName;
    case SkuRole: return card.own.sku.value_or(QString());
    case InStockTextRole: return quantityText(card.own.inStockQty);
    case UnitCodeRole: return card.own.measureUnitCode;
    case UnitOptionsRole: return cardUnitOptions(card.own);
    case ActualTextRole: return card.text;
    case InvalidRole: return card.invalid;
    case DifferenceTextRole: return showsDifference_ ? cardDifferenceText(card.data) : QString();
    default: return {};
    }
}

IngredientItemModifierModel::Card IngredientItemModifierModel::makeCard(const IngredientItemModifierDataProps& row) {
    Card card;
    card.uid = nextUid_++;
    card.data = row;
    card.own = row;
    // No grouping, with the language's decimal mark: the field reads back the figure it shows.
    if (row.actualQty) card.text = quantityText(*row.actualQty);
    card.caret = int(card.text.size());
    return card;
}

void IngredientItemModifierModel::dropPause(const Card& card) {
    const QString id = card.own.ingredientId;
    for (const Card& other : cards_)
        if (other.uid != card.uid && other.own.ingredientId == id) return;  // the pause is the other card's too
    pauses_->cancel(cardPauseKey(id));
}

void IngredientItemModifierModel::changed(int row, const QList<int>& roles) {
    const QModelIndex at = index(row);
    Q_EMIT dataChanged(at, at, roles);
}

void IngredientItemModifierModel::setRows(const std::vector<IngredientItemModifierDataProps>& rows) {
    const std::size_t oldCount = cards_.size();
    // The rows whose ingredient is at the same place from the start, then from the end, keep
    // their cards; what lies between is removed and inserted.
    std::size_t head = 0;
    while (head < oldCount && head < rows.size() && cards_[head].data.ingredientId == rows[head].ingredientId) ++head;
    std::size_t tail = 0;
    while (tail < oldCount - head && tail < rows.size() - head &&
           cards_[oldCount - 1 - tail].data.ingredientId == rows[rows.size() - 1 - tail].ingredientId)
        ++tail;

    if (head + tail < oldCount) {
        const int first = int(head);
        const int last = int(oldCount - tail) - 1;
        beginRemoveRows({}, first, last);
        std::vector<Card> removed(std::make_move_iterator(cards_.begin() + first),
                                  std::make_move_iterator(cards_.begin() + last + 1));
        cards_.erase(cards_.begin() + first, cards_.begin() + last + 1);
        endRemoveRows();
        for (const Card& card : removed) dropPause(card);
    }
    if (head + tail < rows.size()) {
        const int first = int(head);
        const int last = int(rows.size() - tail) - 1;
        beginInsertRows({}, first, last);
        std::vector<Card> added;
        added.reserve(std::size_t(last - first + 1));
        for (int i = first; i <= last; ++i) added.push_back(makeCard(rows[std::size_t(i)]));
        cards_.insert(cards_.begin() + first, std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
        endInsertRows();
    }
    // A kept card takes the host's row. When the row is what the card reported, only the
    // difference line follows it; a row the host changed on its own starts the card afresh.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i >= head && i < rows.size() - tail) continue;
        Card& card = cards_[i];
        if (card.data == rows[i]) continue;
        if (card.own == rows[i]) {
            const bool differenceMoved = showsDifference_ && cardDifferenceText(card.data) != cardDifferenceText(rows[i]);
            card.data = rows[i];
            if (differenceMoved) changed(int(i), {DifferenceTextRole});
            continue;
        }
        dropPause(card);
        Card fresh = makeCard(rows[i]);
        fresh.uid = card.uid;
        card = std::move(fresh);
        changed(int(i), {});
    }
    if (cards_.size() != oldCount) Q_EMIT countChanged();
}

const IngredientItemModifierDataProps& IngredientItemModifierModel::cardRecord(int row) const {
    return cards_.at(std::size_t(row)).own;
}

int IngredientItemModifierModel::indexOf(quint64 uid) const {
    for (std::size_t i = 0; i < cards_.size(); ++i)
        if (cards_[i].uid == uid) return int(i);
    return -1;
}

QVariantMap IngredientItemModifierModel::editActual(int row, const QString& text, int cursor) {
    if (row < 0 || row >= count()) return {{QStringLiteral("text"), text}, {QStringLiteral("cursor"), cursor}};
    Card& card = cards_[std::size_t(row)];
    static const DecimalTextInputFormatter formatter{2};
    const TextEditingValue before{card.text, card.caret, card.caret, -1, -1};
    const TextEditingValue after = formatter.formatEditUpdate(before, TextEditingValue{text, cursor, cursor, -1, -1});
    card.text = after.text;
    card.caret = after.selectionExtent;
    if (after.text != before.text) {
        const quint64 uid = card.uid;
        pauses_->run(cardPauseKey(card.own.ingredientId), std::chrono::milliseconds(kPauseMs),
                     [this, uid] { quantityPaused(uid); });
    }
    return {{QStringLiteral("text"), card.text}, {QStringLiteral("cursor"), card.caret}};
}

void IngredientItemModifierModel::quantityPaused(quint64 uid) {
    const int row = indexOf(uid);
    if (row < 0) return;  // the card went meanwhile
    Card& card = cards_[std::size_t(row)];
    const QString typed = card.text.trimmed();
    if (typed.isEmpty()) {
        // An emptied field leaves the ingredient uncounted.
        if (!card.own.actualQty) return;
        card.own.actualQty.reset();
    } else {
        const std::optional<double> value = typedQuantityNumber(typed);
        if (!value) return;  // "1,2." and the like: the last figure stays
        card.own = card.own.copyWith({.actualQty = *value});
        if (card.invalid) {
            card.invalid = false;
            changed(row, {InvalidRole});
        }
    }
    const IngredientItemModifierDataProps report = card.own;
    if (onChanged_) onChanged_(report);
}

void IngredientItemModifierModel::chooseUnit(int row, const QString& unitCode) {
    if (row < 0 || row >= count()) return;
    Card& card = cards_[std::size_t(row)];
    const QString from = card.own.measureUnitCode;
    card.own = IngredientItemModifierExt::withMeasureUnit(card.own, from, unitCode);
    changed(row, {UnitCodeRole, InStockTextRole});
    const IngredientItemModifierDataProps report = card.own;
    if (onChanged_) onChanged_(report);
}

void IngredientItemModifierModel::remove(int row) {
    if (row < 0 || row >= count()) return;
    const QString id = cards_[std::size_t(row)].own.ingredientId;
    if (onRemove_) onRemove_(id);
}

void IngredientItemModifierModel::flushPending() {
    // Each pause runs against the cards as they are then: a host may hand new rows in between.
    std::vector<QString> keys;
    keys.reserve(cards_.size());
    for (const Card& card : cards_) keys.push_back(cardPauseKey(card.own.ingredientId));
    for (const QString& key : keys) pauses_->flush(key);
}

int IngredientItemModifierModel::validate() {
    flushPending();
    int first = -1;
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        Card& card = cards_[i];
        const bool invalid = card.text.trimmed().isEmpty();
        if (invalid && first < 0) first = int(i);
        if (invalid == card.invalid) continue;
        card.invalid = invalid;
        changed(int(i), {InvalidRole});
    }
    return first;
}

}  // namespace pos::inventory
