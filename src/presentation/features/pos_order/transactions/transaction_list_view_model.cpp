#include "presentation/features/pos_order/transactions/transaction_list_view_model.h"

#include "presentation/features/pos_order/pos_order_rows.h"
#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "common/core/clock.h"
#include "common/core/gadget_rows.h"
#include "common/utils/date_time_utils.h"
#include "common/utils/money_format.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/common/payment/payment_method_name.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/common/setting/setting_cubit.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/features/pos_order/detail/pos_order_detail_bloc.h"
#include "presentation/features/pos_order/history/pos_order_view_model.h"
#include "presentation/features/pos_order/pos_order_cubit.h"
#include "presentation/features/pos_order/pos_order_error.h"
#include "presentation/features/pos_order/transactions/tip_rules.h"
#include "presentation/features/pos_order/transactions/transaction_type_name.h"
#include "presentation/mixins/loading_overlay.h"
#include "presentation/widgets/verification/verification_center.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"

#include <QColor>
#include <QVariantMap>

namespace pos {

namespace {
// "Successfully adjusted tip $2.00 for transaction #12", else for the order by its number, else
// the tip alone: never a "#" with nothing after it.
QString tipNotice(const QString& tip, const std::optional<QString>& payment, const PosOrder* order) {
    const S& s = S::current();
    if (payment && !payment->trimmed().isEmpty()) return s.adjustTipSuccess(tip, *payment);
    if (order && order->incrementId) return s.adjustTipSuccessOrder(tip, QString::number(*order->incrementId));
    return s.adjustTipSuccessAmount(tip);
}
}  // namespace


namespace {
constexpr const char* kTransactionListViewModelScreen = "Order transactions";
}

TransactionListViewModel::TransactionListViewModel(QObject* parent)
    : QObject(parent),
      user_(fromRegistry<UserCubit>(kTransactionListViewModelScreen)),
      settings_(fromRegistry<SettingCubit>(kTransactionListViewModelScreen)),
      printer_(fromRegistry<PrinterDeviceBloc>(kTransactionListViewModelScreen)) {
    // The rows are texts made here: a language switch makes them again.
    messages::addLanguageListener(this, [this] { Q_EMIT changed(); });
}

TransactionListViewModel::~TransactionListViewModel() {
    messages::removeLanguageListener(this);
    sub_.cancel();
    if (ownsBloc_ && bloc_) bloc_->close();
}

void TransactionListViewModel::attach(std::shared_ptr<PosOrderDetailBloc> bloc, bool owned) {
    sub_.cancel();
    if (ownsBloc_ && bloc_) bloc_->close();
    bloc_ = std::move(bloc);
    ownsBloc_ = owned;
    if (bloc_) sub_ = bloc_->listen([this](const PosOrderDetailState&) { Q_EMIT changed(); });
    Q_EMIT changed();
}

void TransactionListViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT toastsChanged();
}

void TransactionListViewModel::setHistory(PosOrderViewModel* h) {
    if (history_ == h) return;
    history_ = h;
    if (h) attach(h->detail(), false);
}

void TransactionListViewModel::setSmallDevice(bool on) {
    if (small_ == on) return;
    small_ = on;
    Q_EMIT changed();
}

void TransactionListViewModel::setOrderId(const QString& id) {
    if (orderId_ == id) return;
    orderId_ = id;
    Q_EMIT changed();
}

const PosOrder* TransactionListViewModel::order() const {
    return bloc_ && bloc_->state().order ? &*bloc_->state().order : nullptr;
}

const OrderTransaction* TransactionListViewModel::transaction(const QString& id) const {
    const PosOrder* o = order();
    if (!o) return nullptr;
    for (const OrderTransaction& t : o->orderTransactions)
        if (t.id.value_or(QString()) == id) return &t;
    return nullptr;
}

bool TransactionListViewModel::loading() const { return bloc_ && bloc_->state().status == PosOrderDetailStatus::loading; }

bool TransactionListViewModel::empty() const {
    return !loading() && (!order() || PosOrderExt::validTransactions(*order()).empty());
}

bool TransactionListViewModel::shopTakesCards() const {
    if (!settings_) return false;
    for (const PaymentMethodModel& m : settings_->paymentMethods())
        if (m.type == PaymentMethodTypeEnum::credit) return true;
    return false;
}

QVariantList TransactionListViewModel::transactions() const {
    QVariantList out;
    const PosOrder* o = order();
    if (!o) return out;
    const S& s = S::current();
    const bool cards = shopTakesCards();
    const bool mayPress = user_ && user_->state().user && UserExt::canAdjustTip(*user_->state().user);
    for (const OrderTransaction& t : PosOrderExt::validTransactions(*o)) {
        const std::optional<PaymentMethodModel> method = OrderTransactionExt::method(t);
        QStringList processor;
        if (method && PaymentMethodSettingEx::isFinix(*method)) {
            if (!t.deviceSerialNumber.value_or(QString()).isEmpty()) processor << s.snValue(*t.deviceSerialNumber);
            const QString card = t.data ? t.data->cardNumberValue() : QString();
            if (!card.isEmpty()) processor << s.cardNumber(card);
        }
        const bool canAdjust = TipRules::mayAdjust(*o, t, cards);
        out.push_back(rowValue(TransactionCardRow{
            .id = t.id.value_or(QString()),
            .numberText = QStringLiteral("#") + (t.incrementId ? QString::number(*t.incrementId) : QString()),
            .timeText = DateTimeUtils::shownTime(t.createdAt.value_or(appClock().now()), ShownParts::dateTime),
            .amountText = formatCurrency(t.amount.value_or(0)),
            .tipText = s.tip() + QStringLiteral(": ") + formatCurrency(t.tip.value_or(0)),
            .methodText = method ? PaymentMethodSettingEx::displayName(*method) : QString(),
            .typeText = OrderTransactionExt::toTypeName(t),
            .typeTone = int(transactionLabelTone(OrderTransactionExt::labelKind(t))),
            .processorText = processor.join(QStringLiteral("   ")),
            .adjusted = t.status == OrderTransactionStatus::adjusted,
            .canPrint = OrderTransactionExt::canPrintReceipt(t),
            .canAdjust = canAdjust,
            .adjustEnabled = canAdjust && mayPress,
        }));
    }
    return out;
}

void TransactionListViewModel::start() {
    if (!bloc_) attach(fromRegistry<PosOrderDetailBloc>(kTransactionListViewModelScreen), true);
    if (bloc_ && !orderId_.isEmpty()) bloc_->add(PosGetOrderEvent{orderId_});
}

void TransactionListViewModel::reprint(const QString& transactionId) {
    if (!printer_) return;
    LoadingOverlay::instance().show();
    StartPrintCreditBillEvent e;
    e.transactionId = transactionId;
    e.callback = boundCallback(this, [this](std::optional<QString> error) {
        LoadingOverlay::instance().hide();
        if (error && *error == QLatin1String("no_equipment_setting")) showError(S::current().noEquipmentSetting());
    });
    printer_->add(std::move(e));
}

bool TransactionListViewModel::needsApproval() const {
    const std::optional<UserInfo> user = user_ ? user_->state().user : std::nullopt;
    if (!user) return true;
    return small_ ? !UserExt::isKioskManager(*user) : !UserExt::canByPassPIN(*user);
}

void TransactionListViewModel::adjust(const QString& transactionId) {
    pending_.reset();  // nothing of an earlier adjustment carries over
    if (!transaction(transactionId)) return;
    if (!needsApproval()) return openTip(transactionId, std::nullopt);
    QCoro::Task<QString> asking = VerificationCenter::instance().verifyManager();
    auto then = [this, transactionId](QString managerId) {
        if (managerId.isEmpty()) return;  // the check was abandoned
        openTip(transactionId, managerId);
    };
    startBound(this, std::move(asking), std::move(then), QStringLiteral("tip approval"));
}

void TransactionListViewModel::openTip(const QString& transactionId, std::optional<QString> approver) {
    const PosOrder* o = order();
    const OrderTransaction* t = transaction(transactionId);
    if (!o || !t) return;
    const double start = TipRules::currentTip(*o, *t);
    pending_ = Pending{transactionId, std::move(approver), start};
    Q_EMIT openTipSheet(transactionId, start > 0 ? formatInputCurrency(roundWithCurrency(start)) : QString());
}

QVariantList TransactionListViewModel::tipSuggestions() const {
    QVariantList out;
    const PosOrder* o = order();
    if (!o || !settings_) return out;
    for (const TipRules::Suggestion& s : TipRules::suggestions(o->grandTotal.value_or(0), settings_->tipOptions())) {
        out.push_back(rowValue(TipSuggestionRow{
            .label = QString::number(s.percent) + QStringLiteral("%"),
            .amountText = QStringLiteral("(") + formatCurrency(double(s.cents)) + QStringLiteral(")"),
            .fieldText = TipRules::fieldText(double(s.cents))}));
    }
    return out;
}

void TransactionListViewModel::tipSheetClosed() { pending_.reset(); }

void TransactionListViewModel::confirmTip(const QString& transactionId, const QString& fieldText) {
    if (!pending_ || pending_->transactionId != transactionId || !bloc_) return;
    const Pending used = *pending_;
    pending_.reset();  // the approval served this adjustment only
    const std::optional<double> tip = TipRules::confirmedTip(fieldText, used.startTip);
    if (!tip) return;
    LoadingOverlay::instance().show();
    const QString listedOrder = orderId_;
    auto answer = boundCallback(
        this, [this, listedOrder](std::optional<QString> error, std::optional<QString> refNum, std::optional<double> tipCents) {
            LoadingOverlay::instance().hide();
            if (error) return showError(posOrderErrorMessage(*error, S::current().networkFailed()));
            if (!small_ && history_ && history_->cubit())
                spawn(history_->cubit()->onRefreshOrder(listedOrder), QStringLiteral("order refresh after tip"));
            showSuccess(tipNotice(formatCurrency(tipCents.value_or(0)), refNum, order()));
        });
    bloc_->add(AdjustTipEvent{*tip, transactionId, used.approver, std::move(answer)});
}

void TransactionListViewModel::showError(const QString& message) const {
    if (auto* t = qobject_cast<ToastCenter*>(toasts_.data())) t->showError(message, S::current().notification());
}
void TransactionListViewModel::showSuccess(const QString& message) const {
    if (auto* t = qobject_cast<ToastCenter*>(toasts_.data())) t->showSuccess(message, S::current().notification());
}

}  // namespace pos
