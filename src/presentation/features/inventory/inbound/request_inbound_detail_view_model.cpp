#include "presentation/features/inventory/inbound/request_inbound_detail_view_model.h"
#include "presentation/features/inventory/common/inventory_dates.h"

#include "common/core/bound_task.h"
#include "common/core/gadget_rows.h"
#include "common/utils/date_time_utils.h"
#include "common/utils/money_format.h"
#include "common/utils/number_format.h"
#include "data/models/inventory/inventory_util.h"
#include "generated/s.h"
#include "presentation/features/inventory/common/holder_source.h"
#include "presentation/features/inventory/common/manager_approval.h"
#include "presentation/features/inventory/common/quantity_text.h"
#include "presentation/features/inventory/inbound/inbound_rows.h"
#include "presentation/features/inventory/inbound/request_inbound_detail_bloc.h"
#include "presentation/features/inventory/inbound/request_line_units.h"
#include "presentation/features/inventory/common/unit_cost_text.h"
#include "presentation/features/inventory/shell/inventory_navigator.h"
#include "presentation/features/inventory/shell/inventory_route_args.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"

#include <QVariantMap>

namespace pos::inventory {

namespace {
// A quantity as a quantity in the shop language's decimals; nothing for a value the line does
// not have.
QString detailQtyText(const std::optional<double>& v) { return v ? quantityText(*v) : QString(); }
// An amount in cents as every amount of the shop reads, the list's total included: in the shop
// currency's own decimals, halves away from zero (37,5 đ reads 38 đ).
QString detailMoneyText(const std::optional<double>& v) { return v ? formatCurrency(*v) : QString(); }
bool hasDiscount(const TransactionItemModel& line) { return line.discountAmount.value_or(0) > 0; }
// What a line takes off: "10 %" of a percentage, else the amount (cents); "" for none.
QString detailDiscountText(const TransactionItemModel& line) {
    if (!hasDiscount(line)) return {};
    if (line.isPercentageDiscount.value_or(false)) return quantityText(*line.discountAmount) + QStringLiteral(" %");
    return formatCurrency(*line.discountAmount);
}
}  // namespace

void RequestInboundDetailViewModel::setHolderSource(std::function<std::shared_ptr<RequestInboundDetailBloc>()> source) {
    HolderSource<RequestInboundDetailViewModel, RequestInboundDetailBloc>::override() = std::move(source);
}

RequestInboundDetailViewModel::RequestInboundDetailViewModel(QObject* parent)
    : RequestInboundDetailViewModel(
          HolderSource<RequestInboundDetailViewModel, RequestInboundDetailBloc>::get("RequestInboundDetailScreen"), parent) {}

RequestInboundDetailViewModel::RequestInboundDetailViewModel(std::shared_ptr<RequestInboundDetailBloc> bloc, QObject* parent)
    : QObject(parent), bloc_(std::move(bloc)) {
    if (bloc_) subscription_ = bloc_->listen([this](const RequestInboundDetailState&) { Q_EMIT changed(); });
}

RequestInboundDetailViewModel::~RequestInboundDetailViewModel() {
    subscription_.cancel();
    // The page's own holder goes with it.
    if (bloc_) bloc_->close();
}

void RequestInboundDetailViewModel::setRequestId(const QString& id) {
    if (requestId_ == id) return;
    requestId_ = id;
    Q_EMIT argumentsChanged();
    // An id given after the first frame is read then.
    if (started_ && bloc_ && !requestId_.isEmpty()) bloc_->add(GetRequestInboundDetailEvent{requestId_});
}

void RequestInboundDetailViewModel::setRequestCode(const QString& code) {
    if (requestCode_ == code) return;
    requestCode_ = code;
    Q_EMIT argumentsChanged();
    Q_EMIT changed();
}

void RequestInboundDetailViewModel::setToasts(QObject* toasts) {
    if (toasts_ == toasts) return;
    toasts_ = toasts;
    Q_EMIT toastsChanged();
}

ToastCenter* RequestInboundDetailViewModel::toastCenter() const { return qobject_cast<ToastCenter*>(toasts_.data()); }

QObject* RequestInboundDetailViewModel::blocObject() const { return bloc_.get(); }

const RequestInboundDetailState* RequestInboundDetailViewModel::state() const { return bloc_ ? &bloc_->state() : nullptr; }

namespace {
const RequestTransactionDetailModel* shownRequest(const RequestInboundDetailState* s) {
    return s && s->transactionDetail ? &*s->transactionDetail : nullptr;
}
}  // namespace

QString RequestInboundDetailViewModel::title() const {
    const auto* d = shownRequest(state());
    if (d && d->code) return *d->code;
    return requestCode_;
}

bool RequestInboundDetailViewModel::loaded() const { return shownRequest(state()) != nullptr; }

QString RequestInboundDetailViewModel::status() const {
    const auto* d = shownRequest(state());
    return d && d->status ? value(*d->status) : QString();
}

QString RequestInboundDetailViewModel::statusTitle() const {
    const auto* d = shownRequest(state());
    return d && d->status ? inventory::title(*d->status, S::current()) : QString();
}

Tone RequestInboundDetailViewModel::statusTone() const {
    const auto* d = shownRequest(state());
    return requestStatusTone(d ? d->status : std::nullopt);
}

QString RequestInboundDetailViewModel::transactionType() const {
    const auto* d = shownRequest(state());
    return d && d->transactionType ? value(*d->transactionType) : QString();
}

QString RequestInboundDetailViewModel::typeTitle() const {
    const auto* d = shownRequest(state());
    return d && d->transactionType ? inventory::title(*d->transactionType, S::current()) : QString();
}

QString RequestInboundDetailViewModel::sourceName() const {
    const auto* d = shownRequest(state());
    return d ? d->sourceName.value_or(QString()) : QString();
}

QString RequestInboundDetailViewModel::destinationName() const {
    const auto* d = shownRequest(state());
    return d ? d->destinationName.value_or(QString()) : QString();
}

bool RequestInboundDetailViewModel::deletedSource() const {
    const auto* d = shownRequest(state());
    return d && d->deletedSource.value_or(false);
}

bool RequestInboundDetailViewModel::deletedDestination() const {
    const auto* d = shownRequest(state());
    return d && d->deletedDestination.value_or(false);
}

QString RequestInboundDetailViewModel::execDateText() const {
    const auto* d = shownRequest(state());
    if (!d || !d->execDate) return {};
    // A date that does not read is left out.
    return inventoryDateTimeText(*d->execDate);
}

bool RequestInboundDetailViewModel::canModify() const {
    const auto* d = shownRequest(state());
    // An absent deleted flag does not say the end is there.
    return d && d->status == RequestTransactionStatusEnum::requested && d->deletedSource == false &&
           d->deletedDestination == false;
}

bool RequestInboundDetailViewModel::showActualQuantity() const {
    const auto* d = shownRequest(state());
    return d && (d->status == RequestTransactionStatusEnum::approved || d->status == RequestTransactionStatusEnum::confirmed);
}

QVariantList RequestInboundDetailViewModel::lines() const {
    QVariantList out;
    const RequestInboundDetailState* s = state();
    const auto* d = shownRequest(s);
    if (!d || !d->ingredients) return out;
    for (const TransactionItemModel& line : *d->ingredients) {
        const IngredientModel* ingredient = lineIngredient(line, s->ingredients);
        out.push_back(rowValue(RequestDetailLine{
            line.ingredientName.value_or(QString()), lineUnitName(line, ingredient), detailQtyText(line.requestQuantity),
            detailQtyText(line.actualQuantity),
            // The detail's amounts are in cents.
            line.unitCost ? unitCostText(*line.unitCost / 100.0) : QString(), detailDiscountText(line),
            detailMoneyText(line.total)}));
    }
    return out;
}

QVariantList RequestInboundDetailViewModel::columns() const {
    RequestDetailColumn quantity{QStringLiteral("quantity"), {}}, actual{QStringLiteral("actual"), {}},
        unitCost{QStringLiteral("unitCost"), {}}, discount{QStringLiteral("discount"), {}}, total{QStringLiteral("total"), {}};
    for (const QVariant& v : lines()) {
        const auto line = v.value<RequestDetailLine>();
        quantity.cells << line.requestQuantity;
        actual.cells << line.actualQuantity;
        unitCost.cells << line.unitCost;
        discount.cells << line.discount;
        total.cells << line.total;
    }
    QVariantList out{rowValue(quantity)};
    if (showActualQuantity()) out << rowValue(actual);
    out << rowValue(unitCost);
    if (showDiscount()) out << rowValue(discount);
    out << rowValue(total);
    return out;
}

bool RequestInboundDetailViewModel::showDiscount() const {
    const auto* d = shownRequest(state());
    if (!d || !d->ingredients) return false;
    for (const TransactionItemModel& line : *d->ingredients)
        if (hasDiscount(line)) return true;
    return false;
}

QString RequestInboundDetailViewModel::numberOfIngredientText() const {
    const auto* d = shownRequest(state());
    return QString::number(d && d->ingredients ? d->ingredients->size() : 0);
}

QString RequestInboundDetailViewModel::totalValueText() const {
    const auto* d = shownRequest(state());
    double sum = 0;
    if (d && d->ingredients)
        for (const TransactionItemModel& line : *d->ingredients) sum += line.total.value_or(0);
    return detailMoneyText(sum);
}

void RequestInboundDetailViewModel::start() {
    started_ = true;
    if (bloc_ && !requestId_.isEmpty()) bloc_->add(GetRequestInboundDetailEvent{requestId_});
}

void RequestInboundDetailViewModel::approve() { updateStatus(true); }
void RequestInboundDetailViewModel::reject() { updateStatus(false); }

void RequestInboundDetailViewModel::updateStatus(bool approve) {
    const auto* d = shownRequest(state());
    if (!d || d->status != RequestTransactionStatusEnum::requested || asking_) return;
    const S& s = S::current();
    ConfirmDialogOptions options;
    options.title = approve ? s.invActionsApprove() : s.invActionsReject();
    options.confirmText = approve ? s.invActionsApprove() : s.invActionsReject();
    options.backText = s.cancel();
    asking_ = true;
    const auto answered = [this, approve](bool approved) {
        asking_ = false;
        if (approved) sendStatus(approve);
    };
    QCoro::Task<bool> asking =
        confirmAndApprove(approve ? s.invInboundApproveConfirm() : s.invInboundRejectConfirm(), options);
    startBound(this, std::move(asking), answered, QStringLiteral("stock request approval"));
}

void RequestInboundDetailViewModel::sendStatus(bool approve) {
    if (!bloc_) return;
    showLoading();
    QPointer<RequestInboundDetailViewModel> self(this);
    UpdateStatusRequestInboundEvent event;
    event.status = approve ? RequestTransactionStatusEnum::approved : RequestTransactionStatusEnum::rejected;
    event.onComplete = [self, approve](const std::optional<QString>& error) {
        if (!self) return;
        self->hideLoading();
        ToastCenter* toasts = self->toastCenter();
        if (!toasts) return;
        const S& s = S::current();
        if (error)
            toasts->showError(approve ? s.invInboundApproveFailed() : s.invInboundRejectFailed(), s.notification());
        else
            toasts->showSuccess(approve ? s.invInboundApproveSuccess() : s.invInboundRejectSuccess(), s.notification());
    };
    bloc_->add(std::move(event));
}

bool RequestInboundDetailViewModel::startConfirm() {
    const auto* d = shownRequest(state());
    if (!d || d->status != RequestTransactionStatusEnum::approved) return false;
    bloc_->add(InitIngredientActualQuantityEvent{});
    return true;
}

void RequestInboundDetailViewModel::modify() {
    const auto* d = shownRequest(state());
    if (!d || !canModify()) return;
    RequestInboundModifyArgs args;
    args.detail = std::make_shared<const RequestTransactionDetailModel>(*d);
    const RouteResult pending = InventoryNavigate::pushNamed(QStringLiteral("/inbound/modify"), args);
    if (!pending) return;
    QObject::connect(pending.get(), &PendingRoute::completed, this, [this](const QVariant& result) {
        if (!result.toBool() || !bloc_) return;
        bloc_->add(SetModifiedEvent{});
        bloc_->add(GetRequestInboundDetailEvent{requestId_});
    });
}

void RequestInboundDetailViewModel::back() {
    if (InventoryNavigator* navigator = InventoryNavigator::current()) navigator->pop(true);
}

}  // namespace pos::inventory
