#include "presentation/features/inventory/inbound/confirm_quantity_sheet_model.h"

#include "common/core/bound_task.h"
#include "data/models/inventory/inventory_util.h"
#include "generated/s.h"
#include "presentation/features/inventory/common/quantity_text.h"
#include "presentation/features/inventory/common/manager_approval.h"
#include "presentation/features/inventory/inbound/request_inbound_detail_bloc.h"
#include "presentation/features/inventory/inbound/request_line_units.h"
#include "shell/services/shell_services.h"

namespace pos::inventory {

QString leadingDecimalText(const QString& typed) {
    qsizetype end = 0;
    bool point = false;
    for (; end < typed.size(); ++end) {
        const QChar c = typed.at(end);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) continue;
        if ((c == QLatin1Char('.') || c == QLatin1Char(',')) && !point) {
            point = true;
            continue;
        }
        break;
    }
    return typed.left(end);
}

double typedActualQuantity(const QString& text) {
    const std::optional<double> v = typedQuantityNumber(text);
    return v ? InventoryUtil::transferQuantityFraction(*v) : 0.0;
}

// --- rows ---------------------------------------------------------------------------------

int ConfirmQuantityLineModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QHash<int, QByteArray> ConfirmQuantityLineModel::roleNames() const {
    return {{KeyRole, "lineKey"},
            {IngredientIdRole, "ingredientId"},
            {NameRole, "name"},
            {UnitNameRole, "unitName"},
            {RequestQuantityTextRole, "requestQuantityText"},
            {ActualQuantityRole, "actualQuantity"},
            {ActualTextRole, "actualText"},
            {OutlinedRole, "outlined"},
            {HasStockRole, "hasStock"},
            {InStockTextRole, "inStockText"},
            {RequestedTextRole, "requestedText"},
            {LostTextRole, "lostText"},
            {DefectiveTextRole, "defectiveText"}};
}

QVariant ConfirmQuantityLineModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Row& r = rows_[static_cast<size_t>(index.row())];
    switch (role) {
    case KeyRole: return r.key;
    case IngredientIdRole: return r.ingredientId;
    case NameRole: return r.name;
    case UnitNameRole: return r.unitName;
    case RequestQuantityTextRole: return r.requestQuantityText;
    case ActualQuantityRole: return r.actualQuantity;
    case ActualTextRole: return quantityText(r.actualQuantity);
    case OutlinedRole: return r.outlined;
    case HasStockRole: return r.hasStock;
    case InStockTextRole: return quantityText(r.inStock);
    case RequestedTextRole: return quantityText(r.requested);
    case LostTextRole: return quantityText(r.lost);
    case DefectiveTextRole: return quantityText(r.defective);
    default: return {};
    }
}

void ConfirmQuantityLineModel::show(std::vector<Row> rows) {
    bool sameLines = rows.size() == rows_.size();
    for (size_t i = 0; sameLines && i < rows.size(); ++i) sameLines = rows[i].key == rows_[i].key;
    if (!sameLines) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
        return;
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] == rows_[i]) continue;
        rows_[i] = std::move(rows[i]);
        const QModelIndex at = index(static_cast<int>(i));
        Q_EMIT dataChanged(at, at);
    }
}

// --- sheet --------------------------------------------------------------------------------

ConfirmQuantitySheetModel::ConfirmQuantitySheetModel(QObject* parent)
    : QObject(parent), lines_(new ConfirmQuantityLineModel(this)) {}

ConfirmQuantitySheetModel::~ConfirmQuantitySheetModel() { subscription_.cancel(); }

QObject* ConfirmQuantitySheetModel::bloc() const { return bloc_.data(); }

void ConfirmQuantitySheetModel::setBloc(QObject* bloc) {
    auto* detail = dynamic_cast<RequestInboundDetailBloc*>(bloc);
    if (bloc_ == detail) return;
    subscription_.cancel();
    bloc_ = detail;
    if (bloc_) subscription_ = bloc_->listen([this](const RequestInboundDetailState&) { showState(); });
    showState();
    Q_EMIT blocChanged();
}

void ConfirmQuantitySheetModel::setToasts(QObject* toasts) {
    if (toasts_ == toasts) return;
    toasts_ = toasts;
    Q_EMIT toastsChanged();
}

ToastCenter* ConfirmQuantitySheetModel::toastCenter() const { return qobject_cast<ToastCenter*>(toasts_.data()); }

bool ConfirmQuantitySheetModel::isFormWarehouse() const {
    return bloc_ && RequestInboundDetailStateX::isFormWarehouse(bloc_->state());
}

bool ConfirmQuantitySheetModel::canConfirm() const {
    return bloc_ && bloc_->state().transactionDetail && RequestInboundDetailStateX::validateConfirmQuantity(bloc_->state());
}

void ConfirmQuantitySheetModel::showState() {
    std::vector<ConfirmQuantityLineModel::Row> rows;
    if (bloc_ && bloc_->state().transactionDetail && bloc_->state().transactionDetail->ingredients) {
        const RequestInboundDetailState& s = bloc_->state();
        const bool fromWarehouse = RequestInboundDetailStateX::isFormWarehouse(s);
        const IngredientStockMap& stock = RequestInboundDetailStateX::mapIngredients(s);
        const auto& items = *s.transactionDetail->ingredients;
        rows.reserve(items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            const TransactionItemModel& line = items[i];
            const QString id = line.ingredientId.value_or(QString());
            const IngredientModel* ingredient = lineIngredient(line, s.ingredients);
            const IngredientTransactionModel* entry = stock.find(id);
            const auto actual = s.ingredientActualQuantities.find(id);
            ConfirmQuantityLineModel::Row r;
            r.key = line.id.value_or(id.isEmpty() ? QString::number(i) : id);
            r.ingredientId = id;
            r.name = ingredient && ingredient->name ? *ingredient->name : line.ingredientName.value_or(QString());
            r.unitName = lineUnitName(line, ingredient);
            r.requestQuantityText = quantityText(line.requestQuantity.value_or(0));
            r.actualQuantity = actual != s.ingredientActualQuantities.end() ? actual->second : 0.0;
            r.hasStock = entry != nullptr;
            if (entry) {
                r.inStock = entry->inStockQty;
                r.requested = entry->requestedQty;
                r.lost = entry->lostQty;
                r.defective = entry->defectiveQty;
            }
            // Without stock the warehouse counts as holding nothing.
            r.outlined = fromWarehouse && !InventoryUtil::compareStockQty(r.inStock, r.actualQuantity);
            rows.push_back(std::move(r));
        }
    }
    lines_->show(std::move(rows));
    Q_EMIT changed();
}

void ConfirmQuantitySheetModel::setActualQuantity(int row, const QString& text) {
    if (!bloc_ || row < 0 || row >= count()) return;
    const auto& r = lines_->rows()[static_cast<size_t>(row)];
    bloc_->add(UpdateIngredientActualQuantityEvent{r.ingredientId, typedActualQuantity(text)});
}

void ConfirmQuantitySheetModel::confirm() {
    if (!bloc_ || !canConfirm() || asking_) return;
    const S& s = S::current();
    // Only an approved request's quantities are confirmed: anything else is refused before a
    // manager is asked for it.
    if (bloc_->state().transactionDetail->status != RequestTransactionStatusEnum::approved) {
        if (ToastCenter* toasts = toastCenter()) toasts->showError(s.invMessagesConfirmQuantityFailed(), s.notification());
        return;
    }
    ConfirmDialogOptions options;
    options.title = s.invModalsConfirmQuantity();
    options.confirmText = s.confirm();
    options.backText = s.cancel();
    asking_ = true;
    const auto answered = [this](bool approved) {
        asking_ = false;
        if (approved) send();
    };
    QCoro::Task<bool> asking = confirmAndApprove(s.invInboundConfirmQuantityConfirm(), options);
    startBound(this, std::move(asking), answered, QStringLiteral("stock request quantity approval"));
}

void ConfirmQuantitySheetModel::send() {
    // The quantities may have changed while the question was open.
    if (!bloc_ || !canConfirm()) return;
    showLoading();
    QPointer<ConfirmQuantitySheetModel> self(this);
    ConfirmQuantityEvent event;
    event.onComplete = [self](const std::optional<QString>& error) {
        if (!self) return;
        self->hideLoading();
        const S& s = S::current();
        ToastCenter* toasts = self->toastCenter();
        if (error) {
            if (toasts) toasts->showError(s.invMessagesConfirmQuantityFailed(), s.notification());
            return;
        }
        if (toasts) toasts->showSuccess(s.invMessagesConfirmQuantitySuccess(), s.notification());
        Q_EMIT self->confirmed();
    };
    bloc_->add(std::move(event));
}

}  // namespace pos::inventory
