#include "presentation/features/payment/summary/payment_summary_view_model.h"

#include "common/core/gadget_rows.h"
#include "presentation/features/payment/payment_rows.h"
#include "common/core/project.h"
#include "common/utils/money_format.h"
#include "common/utils/phone_utils.h"
#include "data/models/order/order_ext.h"
#include "generated/message_runtime.h"
#include "presentation/common/payment/payment_bloc.h"
#include "presentation/common/payment/split_payment_bloc.h"
#include "presentation/common/pricing/pricing_chain.h"
#include "presentation/common/setting/setting_cubit.h"
#include "presentation/features/payment/payment_view_support.h"

#include <algorithm>

namespace pos {

namespace {
using payment_view::fromRegistry;
using payment_view::s;

QVariant row(const char* key, const QString& label, double cents, const char* tone = "plain") {
    return rowValue(PaymentSummaryRow{.key = QString::fromLatin1(key),
                                      .label = label,
                                      .amount = formatCurrency(cents),
                                      .tone = QString::fromLatin1(tone)});
}
}  // namespace

QString PaymentSummaryTexts::title() const { return s().paymentSummary(); }
QString PaymentSummaryTexts::confirm() const { return s().confirm(); }
QString PaymentSummaryTexts::quickSplit() const { return s().quickSplitPayment(); }
QString PaymentSummaryTexts::change() const { return s().changeAmount(); }
QString PaymentSummaryTexts::customerInformation() const { return s().customerInformation(); }
QString PaymentSummaryTexts::name() const { return s().name(); }
QString PaymentSummaryTexts::email() const { return s().email(); }
QString PaymentSummaryTexts::phone() const { return s().phone(); }

PaymentSummaryViewModel::PaymentSummaryViewModel(QObject* parent)
    : PaymentSummaryViewModel(fromRegistry<PaymentBloc>(), fromRegistry<SplitPaymentBloc>(), fromRegistry<SettingCubit>(), {},
                              parent) {}

PaymentSummaryViewModel::PaymentSummaryViewModel(std::shared_ptr<PaymentBloc> payment, std::shared_ptr<SplitPaymentBloc> split,
                                                 std::shared_ptr<SettingCubit> setting, Options options, QObject* parent)
    : QObject(parent),
      payment_(std::move(payment)),
      split_(std::move(split)),
      setting_(std::move(setting)),
      options_(std::move(options)) {
    if (!options_.isOmbrix) options_.isOmbrix = [] { return Project::isOmbrix(); };
    if (payment_) connect(payment_.get(), &StateHolderBase::stateChanged, this, &PaymentSummaryViewModel::changed);
    if (setting_) connect(setting_.get(), &StateHolderBase::stateChanged, this, &PaymentSummaryViewModel::changed);
    messages::addLanguageListener(this, [this] {
        Q_EMIT texts_->changed();
        Q_EMIT changed();
    });
}

PaymentSummaryViewModel::~PaymentSummaryViewModel() { messages::removeLanguageListener(this); }

QVariantList PaymentSummaryViewModel::rows() const {
    if (!payment_) return {};
    const PaymentState& st = payment_->state();
    const Order order = st.order.value_or(Order{});
    const double giftCards = PaymentStateExt::giftCardAmount(st);
    QVariantList out;
    // The extra fee is part of the total: a row of its own, so that the rows add up to it.
    // The first row is the lines' sum as the lines show it, named as the cart and the receipt
    // name it (never as the total below); a tax held in the prices is named as included and is
    // not added again.
    const double extraFee = order.extraFee.value_or(0);
    const double tax = order.taxAmount.value_or(0);
    const bool included = Pricing::priceIncludesTax();
    out << row("gross", s().subTotal(), Pricing::shownSubTotal(order.subTotal.value_or(0), tax, included));
    if (extraFee != 0) out << row("extraFee", s().extraFee(), extraFee);
    out << row("tax", included ? s().taxIncludedAmount() : s().tax(), tax);
    out << row("discount", s().discount(), -order.discountAmount.value_or(0), "discount");
    if (giftCards > 0)
        out << row("giftCard", s().giftCard(), -giftCards, PaymentStateExt::validateGC(st) ? "discount" : "warning");
    if (!PaymentStateExt::isGiftCardSale(st)) out << row("tip", s().tip(), PaymentStateExt::totalTip(st));
    out << row("total", s().total(), PaymentStateExt::subTotalPayment(st));
    // The cash received so far, with the cash being handed over now.
    const double typedCash = PaymentStateExt::isCash(st) ? double(st.cashAdvance) : 0.0;
    out << row("cashReceived", s().paymentCashReceived(), OrderExt::cashReceived(order) + typedCash);
    out << row("creditReceived", s().paymentCreditReceived(), OrderExt::creditReceived(order));
    // What is left to pay once the cash handed over now is taken: the amount due until cash is
    // typed, never below nothing (the change takes what is over).
    out << row("balance", s().paymentBalanceRemaining(), std::max(0.0, PaymentStateExt::total(st) - typedCash));
    return out;
}

QString PaymentSummaryViewModel::changeAmount() const {
    const double change = payment_ ? payment_->change() : 0.0;
    return formatCurrency(change > 0 ? change : 0.0);
}

bool PaymentSummaryViewModel::confirmEnabled() const { return payment_ && PaymentStateExt::validate(payment_->state()); }

bool PaymentSummaryViewModel::busy() const {
    return payment_ && (payment_->state().status == PaymentStatus::loading ||
                        payment_->state().discountStatus == PaymentDiscountStatus::loading);
}

bool PaymentSummaryViewModel::quickSplitVisible() const {
    return payment_ && split_ && PaymentStateExt::validateQuickSplit(payment_->state()) && options_.isOmbrix() && setting_ &&
           setting_->hasPaymentCash();
}

bool PaymentSummaryViewModel::isGiftCardSale() const { return payment_ && PaymentStateExt::isGiftCardSale(payment_->state()); }

QString PaymentSummaryViewModel::customerName() const {
    const auto& c = payment_ ? payment_->state().selectCustomer : std::nullopt;
    return c ? CustomerExt::name(*c) : QString();
}
QString PaymentSummaryViewModel::customerEmail() const {
    const auto& c = payment_ ? payment_->state().selectCustomer : std::nullopt;
    return c ? c->email.value_or(QString()) : QString();
}
QString PaymentSummaryViewModel::customerPhone() const {
    const auto& c = payment_ ? payment_->state().selectCustomer : std::nullopt;
    return c && c->phoneNumber ? formatUSPhoneNumber(*c->phoneNumber) : QString();
}

void PaymentSummaryViewModel::confirm() {
    if (!payment_ || !confirmEnabled() || busy()) return;
    std::weak_ptr<PaymentBloc> payment = payment_;
    const auto pay = [payment] {
        if (const auto p = payment.lock()) p->add(PayEvent{});
    };
    if (options_.beforePay)
        options_.beforePay(pay);
    else
        pay();
}

void PaymentSummaryViewModel::quickSplit() {
    if (!payment_ || !split_ || !setting_ || busy()) return;
    std::optional<PaymentMethodModel> cash;
    for (const auto& m : setting_->paymentMethods())
        if (m.type == PaymentMethodTypeEnum::cash) {
            cash = m;
            break;
        }
    if (!cash) return;
    Q_EMIT quickSplitStarted();
    std::weak_ptr<int> alive = alive_;
    split_->add(QuickSplitEvent{payment_->cashAdvance(), *cash, [this, alive](std::optional<QString> error) {
                                    if (alive.expired() || !error) return;
                                    const QString message = paymentErrorMessage(*error);
                                    if (!message.isEmpty()) Q_EMIT quickSplitFailed(message);
                                }});
}

}  // namespace pos
