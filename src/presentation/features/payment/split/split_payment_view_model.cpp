#include "presentation/features/payment/split/split_payment_view_model.h"

#include "common/core/gadget_rows.h"
#include "presentation/features/payment/payment_rows.h"
#include "common/core/bound_task.h"
#include "common/core/shop_context.h"
#include "common/utils/keypad_input.h"
#include "common/utils/money_format.h"
#include "generated/message_runtime.h"
#include "presentation/common/payment/payment_method_name.h"
#include "presentation/common/payment/payment_state.h"
#include "presentation/common/payment/split_payment_bloc.h"
#include "presentation/common/setting/setting_cubit.h"
#include "presentation/features/payment/amount_entry/amount_input.h"
#include "presentation/features/payment/payment_print_hook.h"
#include "presentation/features/payment/payment_view_support.h"
#include "shell/services/shell_services.h"

#include <algorithm>
#include <cmath>

namespace pos {

namespace {
using payment_view::fromRegistry;
namespace input = amount_input;
namespace Ext = SplitPaymentStateExt;
using payment_view::s;

bool isCashShare(const SplitPayment& share) {
    return share.paymentMethod && share.paymentMethod->type == PaymentMethodTypeEnum::cash;
}

// The message of an amount answer: a payment error code has its own, anything else is generic.
QString amountErrorMessage(const QString& code) {
    if (const auto type = paymentErrorTypeFromString(code)) return message(*type);
    return s().networkFailed();
}
}  // namespace

QString SplitPaymentTexts::title() const { return s().byPaymentMethods(); }
QString SplitPaymentTexts::unpaidAmount() const { return s().unpaidAmount(); }
QString SplitPaymentTexts::totalTimes() const { return s().totalTimes(); }
QString SplitPaymentTexts::paymentMethods() const { return s().usePaymentMethods(); }
QString SplitPaymentTexts::amount() const { return s().amount(); }
QString SplitPaymentTexts::pay() const { return s().pay(); }
QString SplitPaymentTexts::edit() const { return s().edit(); }
QString SplitPaymentTexts::adjustAmount() const { return s().adjustAmount(); }
QString SplitPaymentTexts::cashReceived() const { return s().cashReceived(); }
QString SplitPaymentTexts::confirm() const { return s().confirm(); }
QString SplitPaymentTexts::amountInvalid() const { return s().amountInvalid(); }

SplitPaymentViewModel::SplitPaymentViewModel(QObject* parent)
    : SplitPaymentViewModel(fromRegistry<SplitPaymentBloc>(), fromRegistry<SettingCubit>(), parent) {}

SplitPaymentViewModel::SplitPaymentViewModel(std::shared_ptr<SplitPaymentBloc> split, std::shared_ptr<SettingCubit> setting,
                                             QObject* parent)
    : QObject(parent), split_(std::move(split)), setting_(std::move(setting)) {
    if (split_) stateSub_ = split_->listen([this](const SplitPaymentState& st) { onStep(st); });
    if (setting_) connect(setting_.get(), &StateHolderBase::stateChanged, this, &SplitPaymentViewModel::changed);
    messages::addLanguageListener(this, [this] {
        Q_EMIT texts_->changed();
        Q_EMIT changed();
    });
}

SplitPaymentViewModel::~SplitPaymentViewModel() {
    messages::removeLanguageListener(this);
    stateSub_.cancel();
}

void SplitPaymentViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT changed();
}

void SplitPaymentViewModel::showError(const QString& message) {
    if (auto* t = qobject_cast<ToastCenter*>(toasts_.data())) t->showError(message, s().notification());
}

void SplitPaymentViewModel::showInfo(const QString& message) {
    if (auto* t = qobject_cast<ToastCenter*>(toasts_.data())) t->showInfo(message, s().notification());
}

// The holder's steps: a share paid without an online wait is taken at once; an online one waits
// (the payment screen runs the wait); the last share finishes the whole payment once.
void SplitPaymentViewModel::onStep(const SplitPaymentState& st) {
    const bool succeeded = st.paymentStep == SplitPaymentStep::succeeded && !wasSucceeded_;
    wasSucceeded_ = st.paymentStep == SplitPaymentStep::succeeded;
    const bool waiting = st.paymentStep == SplitPaymentStep::waitOnlineResponse && !wasWaiting_;
    wasWaiting_ = st.paymentStep == SplitPaymentStep::waitOnlineResponse;
    // A share that vanished or was paid meanwhile takes no more edits.
    const auto gone = [&st](const QString& id) {
        const SplitPayment* share = id.isEmpty() ? nullptr : Ext::find(st, id);
        return !share || share->isPaid;
    };
    if (!amountShare_.isEmpty() && gone(amountShare_)) amountShare_.clear();
    if (!cashShare_.isEmpty() && gone(cashShare_)) cashShare_.clear();
    Q_EMIT changed();
    if (succeeded) shareSucceeded();
    if (waiting) Q_EMIT onlineWaitStarted();
    if (st.paymentStep == SplitPaymentStep::done && !done_) {
        done_ = true;
        Q_EMIT paidInFull();
    }
}

void SplitPaymentViewModel::setPrinting(std::shared_ptr<PaymentPrintHook> printer) { printer_ = std::move(printer); }

void SplitPaymentViewModel::shareSucceeded() {
    if (!split_) return;
    const std::optional<SplitPayment> paying = split_->state().splitPaying;
    // The share that settles the order prints only its card bill: the finished order's receipt
    // follows at once, and the customer gets it once.
    const bool settles = paying && paying->amount + 0.5 >= split_->unpaidAmount();
    split_->add(SplitPaySuccessEvent{});
    if (!paying) return;
    const QString transaction = paying->transactionId.value_or(QString());
    if (printer_ && !transaction.isEmpty()) {
        CustomerReceiptPrint p;
        p.orderId = split_->state().order ? split_->state().order->id.value_or(QString()) : QString();
        p.transactionId = transaction;
        const bool credit = paying->paymentMethod && paying->paymentMethod->type == PaymentMethodTypeEnum::credit;
        if (credit) p.creditTransactionId = transaction;
        p.reprint = true;  // a share's receipt: the kitchen tickets wait for the whole payment
        p.receiptHeld = settles;
        p.autoPrint = true;
        printer_->printCustomerReceipt(p, boundCallback(this, [this] { showInfo(s().printerConnecting()); }),
                                       boundCallback(this, [this](std::optional<QString> error) {
                                           if (error == QLatin1String("no_equipment_setting"))
                                               showError(s().noEquipmentSetting());
                                       }));
    }
    if (printer_) printer_->openDrawer();
    if (auto* t = qobject_cast<ToastCenter*>(toasts_.data())) t->showSuccess(s().paymentSuccess(), s().notification());
}

bool SplitPaymentViewModel::loading() const {
    return split_ && split_->state().orderPaymentStatus == OrderPaymentStatus::loading;
}

QString SplitPaymentViewModel::unpaidAmount() const { return formatCurrency(split_ ? split_->unpaidAmount() : 0.0); }

int SplitPaymentViewModel::count() const { return split_ ? int(split_->state().splitPayments.size()) : 0; }

QString SplitPaymentViewModel::place() const {
    if (!split_ || !split_->state().order) return QStringLiteral("...");
    const Order& o = *split_->state().order;
    if (o.toGo.value_or(false)) return s().toGo();
    const QString table = o.tableName.value_or(QString());
    return table.isEmpty() ? QStringLiteral("...") : table;
}

QString SplitPaymentViewModel::grandTotal() const {
    return formatCurrency(split_ && split_->state().order ? split_->state().order->grandTotal : 0.0);
}

QVariantList SplitPaymentViewModel::methods() const {
    QVariantList out;
    if (!setting_) return out;
    const auto list = setting_->paymentMethods();
    for (size_t i = 0; i < list.size(); ++i)
        out << rowValue(SplitMethodChoice{.label = PaymentMethodSettingEx::displayName(list[i]),
                                          .value = int(i),
                                          .icon = payment_view::methodIcon(list[i])});
    return out;
}

QVariantList SplitPaymentViewModel::rows() const {
    QVariantList out;
    if (!split_) return out;
    const SplitPaymentState& st = split_->state();
    const auto offered = setting_ ? setting_->paymentMethods() : std::vector<PaymentMethodModel>{};
    const bool removeOff = split_->disableRemove();
    for (const SplitPayment& share : st.splitPayments) {
        const bool locked = share.isPaid || Ext::isPaying(st, share.id);
        int index = -1;
        if (share.paymentMethod) {
            const auto it = std::find(offered.begin(), offered.end(), *share.paymentMethod);
            if (it != offered.end()) index = int(it - offered.begin());
        }
        out << rowValue(SplitShareRow{
            .id = share.id,
            .name = share.paymentMethod ? PaymentMethodSettingEx::displayName(*share.paymentMethod) : QStringLiteral("..."),
            .icon = share.paymentMethod ? payment_view::methodIcon(*share.paymentMethod) : QStringLiteral("assets/icons/ic_cash.svg"),
            .amount = formatCurrency(share.amount),
            .paid = locked,
            .payEnabled = !locked && share.amount > 0 && share.paymentMethod.has_value() && !busy_,
            .removeEnabled = !locked && !removeOff,
            .method = index});
    }
    return out;
}

int SplitPaymentViewModel::functionKey() const { return static_cast<int>(moneyFunctionKey(shopContext().currency)); }

void SplitPaymentViewModel::add() {
    if (split_) split_->add(SplitUpdateEvent{SplitUpdateType::add});
}

void SplitPaymentViewModel::sub() {
    if (split_) split_->add(SplitUpdateEvent{SplitUpdateType::sub});
}

void SplitPaymentViewModel::remove(const QString& id) {
    if (split_) split_->add(SplitRemoveEvent{id});
}

void SplitPaymentViewModel::chooseMethod(const QString& id, int index) {
    if (!split_ || !setting_) return;
    const auto list = setting_->paymentMethods();
    if (index < 0 || index >= int(list.size())) return;
    split_->add(SplitUpdatePaymentMethodEvent{list[size_t(index)], id});
}

void SplitPaymentViewModel::pay(const QString& id) {
    if (!split_ || busy_) return;
    const SplitPayment* share = Ext::find(split_->state(), id);
    if (!share || share->isPaid) return;
    if (!isCashShare(*share)) return sendPay(id);
    // The cash sheet opens valid: the cash received starts at the least cash that covers the share.
    const qint64 amount = coveringCashCents(share->amount);
    cashShare_ = id;
    firstCash_ = true;
    cashText_ = input::textOf(amount);
    split_->add(SplitUpdateCashAdvanceEvent{amount, id});
    Q_EMIT changed();
}

void SplitPaymentViewModel::sendPay(const QString& id) {
    busy_ = true;
    Q_EMIT changed();
    const auto answered = [this](std::optional<QString> error) {
        busy_ = false;
        Q_EMIT changed();
        if (error) showError(paymentErrorMessage(*error));
    };
    split_->add(SplitPayEvent{id, boundCallback(this, answered)});
}

// ---- amount sheet

std::vector<SplitPaymentViewModel::Suggestion> SplitPaymentViewModel::amountChoices() const {
    if (!split_) return {};
    const SplitPaymentState& st = split_->state();
    const SplitPayment* share = Ext::find(st, amountShare_);
    const auto unpaidShares =
        std::count_if(st.splitPayments.begin(), st.splitPayments.end(), [](const SplitPayment& p) { return !p.isPaid; });
    const auto unpaid = qint64(std::llround(Ext::unpaidAmount(st)));
    // What the other unpaid shares leave this one; a larger amount makes them give way.
    const auto room = qint64(std::llround(Ext::unassignedAmount(st) + (share ? share->amount : 0.0)));
    std::vector<Suggestion> out;
    const qint64 equal = unpaidShares > 0 ? unpaid / unpaidShares : 0;
    if (equal != unpaid) out.push_back({s().equally(), equal});
    out.push_back({s().remaining(), room});
    return out;
}

QVariantList SplitPaymentViewModel::amountSuggestions() const {
    QVariantList out;
    for (const auto& c : amountChoices())
        out << rowValue(PaymentChoiceChip{.label = c.label + QStringLiteral(": ") + formatCurrency(double(c.amount))});
    return out;
}

void SplitPaymentViewModel::openAmount(const QString& id) {
    if (!split_) return;
    const SplitPayment* share = Ext::find(split_->state(), id);
    if (!share || share->isPaid || Ext::isPaying(split_->state(), id)) return;
    amountShare_ = id;
    amountText_ = share->amount > 0 ? input::textOf(currencyRoundedCents(share->amount)) : QString();
    Q_EMIT changed();
}

void SplitPaymentViewModel::amountTyped(const QString& text) {
    if (text == amountText_) return;
    amountText_ = text;
    Q_EMIT changed();
}

void SplitPaymentViewModel::tapAmountSuggestion(int index) {
    const auto choices = amountChoices();
    if (index < 0 || index >= int(choices.size())) return;
    amountTyped(input::textOf(currencyRoundedCents(double(choices[size_t(index)].amount))));
}

void SplitPaymentViewModel::confirmAmount() {
    if (!split_ || amountShare_.isEmpty()) return;
    const QString id = amountShare_;
    const auto answered = [this, id](std::optional<QString> error) {
        if (error) return showError(amountErrorMessage(*error));
        if (amountShare_ == id) closeAmount();
    };
    split_->add(SplitUpdateAmountEvent{double(input::minorOf(amountText_)), id, boundCallback(this, answered)});
}

void SplitPaymentViewModel::closeAmount() {
    if (amountShare_.isEmpty()) return;
    amountShare_.clear();
    amountText_.clear();
    Q_EMIT changed();
}

// ---- cash-received sheet

QVariantList SplitPaymentViewModel::cashSuggestions() const { return input::quickCashButtons(!firstCash_); }

bool SplitPaymentViewModel::cashInvalid() const {
    return !split_ || cashShare_.isEmpty() || !Ext::validateCashAdvance(split_->state(), cashShare_);
}

void SplitPaymentViewModel::cashTyped(const QString& text) {
    if (cashShare_.isEmpty() || text == cashText_) return;
    cashText_ = text;
    Q_EMIT changed();
    if (split_) split_->add(SplitUpdateCashAdvanceEvent{input::minorOf(text), cashShare_});
}

void SplitPaymentViewModel::tapCash(int index) {
    const auto notes = input::quickCash();
    if (cashShare_.isEmpty() || index < 0 || index >= int(notes.size())) return;
    const qint64 next = input::afterQuickCash(input::minorOf(cashText_), notes[size_t(index)], firstCash_);
    firstCash_ = false;
    cashTyped(input::textOf(currencyRoundedCents(double(next))));
    Q_EMIT changed();
}

void SplitPaymentViewModel::confirmCash() {
    if (cashInvalid()) return;
    const QString id = cashShare_;
    closeCash();
    sendPay(id);
}

void SplitPaymentViewModel::closeCash() {
    if (cashShare_.isEmpty()) return;
    cashShare_.clear();
    cashText_.clear();
    Q_EMIT changed();
}

}  // namespace pos
