#include "presentation/features/payment/actions/payment_actions_view_model.h"

#include "common/core/bound_task.h"
#include "common/core/clock.h"
#include "common/core/gadget_rows.h"
#include "common/core/shop_context.h"
#include "common/utils/money_format.h"
#include "presentation/common/extra_fee/extra_fee_rows.h"
#include "data/models/catalog/user_info.h"
#include "data/models/order/order_ext.h"
#include "generated/message_runtime.h"
#include "presentation/common/extra_fee/extra_fee_bloc.h"
#include "presentation/common/payment/payment_bloc.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/features/payment/amount_entry/amount_input.h"
#include "presentation/features/payment/payment_view_support.h"
#include "shell/services/shell_services.h"

#include <QLocale>
#include <algorithm>

namespace pos {

namespace {
using payment_view::s;

QString shopIdOf(const std::shared_ptr<UserCubit>& user) {
    const auto& shop = user ? user->state().currentShop : std::nullopt;
    return shop ? shop->shopId.value_or(QString()) : QString();
}

QString feeValue(const ExtraFee& fee) {
    if (fee.isPercent.value_or(false)) return QString::number(fee.percent.value_or(0), 'g', 6) + QStringLiteral("%");
    return formatCurrency(fee.cents.value_or(0));
}

// The manual discount's value as the field shows it: a percentage as typed, an amount as money.
QString fieldTextOf(const Discount& d, bool percent) {
    const double value = d.discountActionSetting ? d.discountActionSetting->discountValue.value_or(0) : 0.0;
    if (percent) return QString::number(value, 'g', 10);
    return amount_input::textOf(currencyRoundedCents(value));
}
}  // namespace

QString PaymentActionsTexts::giftCard() const { return s().giftCard(); }
QString PaymentActionsTexts::discount() const { return s().discount(); }
QString PaymentActionsTexts::coupon() const { return s().coupon(); }
QString PaymentActionsTexts::extraFee() const { return s().extraFee(); }
QString PaymentActionsTexts::splitPayment() const { return s().splitPayment(); }
QString PaymentActionsTexts::reason() const { return s().reason(); }
QString PaymentActionsTexts::reasonHint() const { return s().reasonHint(); }
QString PaymentActionsTexts::couponHint() const { return s().inputCouponCode(); }
QString PaymentActionsTexts::apply() const { return s().apply(); }
QString PaymentActionsTexts::confirm() const { return s().confirm(); }
QString PaymentActionsTexts::currencySymbol() const {
    return shopContext().currency == Currency::vnd ? QString(QChar(0x0111)) : QStringLiteral("$");
}

PaymentActionsViewModel::PaymentActionsViewModel(std::shared_ptr<PaymentBloc> payment, std::shared_ptr<UserCubit> user,
                                                 Approval approval, ExtraFeesOf extraFees, QObject* parent)
    : QObject(parent),
      payment_(std::move(payment)),
      user_(std::move(user)),
      approval_(std::move(approval)),
      extraFeesOf_(std::move(extraFees)) {
    if (payment_) stateSub_ = payment_->listen([this](const PaymentState&) { Q_EMIT changed(); });
    if (user_) connect(user_.get(), &StateHolderBase::stateChanged, this, &PaymentActionsViewModel::changed);
    messages::addLanguageListener(this, [this] {
        Q_EMIT texts_->changed();
        Q_EMIT changed();
    });
}

PaymentActionsViewModel::~PaymentActionsViewModel() {
    messages::removeLanguageListener(this);
    stateSub_.cancel();
    feeSub_.cancel();
}

bool PaymentActionsViewModel::giftCardWarning() const { return payment_ && !PaymentStateExt::validateGC(payment_->state()); }

bool PaymentActionsViewModel::orderActions() const {
    return payment_ && payment_->state().order && !OrderExt::isPaid(*payment_->state().order);
}

bool PaymentActionsViewModel::discountEnabled() const {
    return user_ && user_->state().user && UserExt::canDiscount(*user_->state().user);
}

QString PaymentActionsViewModel::appliedCoupon() const {
    const auto& order = payment_ ? payment_->state().order : std::nullopt;
    return order && order->coupon ? order->coupon->couponCode.value_or(QString()) : QString();
}

// ---- the discount sheet

void PaymentActionsViewModel::openDiscount() {
    if (discountOpen_ || !discountEnabled() || !orderActions()) return;
    if (UserExt::canByPassPIN(*user_->state().user)) return showDiscountSheet(std::nullopt);
    if (!approval_) return;
    startBound(
        this, approval_(),
        [this](QString manager) {
            if (!manager.isEmpty()) showDiscountSheet(manager);
        },
        QStringLiteral("discount approval"));
}

void PaymentActionsViewModel::showDiscountSheet(std::optional<QString> approver) {
    approvedBy_ = std::move(approver);
    discountOpen_ = true;
    tab_ = 0;
    percent_ = true;
    valueText_.clear();
    reasonText_.clear();
    couponText_.clear();
    // The order's manual discount fills the page; any other leaves it empty in percent.
    const auto& manual = payment_->state().discount;
    if (manual && manual->discountType == DiscountType::kiosk) {
        percent_ = manual->discountAction == DiscountAction::fixed_percent;
        valueText_ = fieldTextOf(*manual, percent_);
        reasonText_ = manual->reason.value_or(manual->description.value_or(QString()));
    }
    Q_EMIT changed();
}

void PaymentActionsViewModel::closeDiscount() {
    if (!discountOpen_) return;
    discountOpen_ = false;
    Q_EMIT changed();
}

void PaymentActionsViewModel::chooseTab(int tab) {
    if (tab != 0 && tab != 1) return;
    tab_ = tab;
    Q_EMIT changed();
}

void PaymentActionsViewModel::setPercent(bool on) {
    percent_ = on;
    Q_EMIT changed();
}

void PaymentActionsViewModel::valueTyped(const QString& text) {
    valueText_ = text;
    Q_EMIT changed();
}

void PaymentActionsViewModel::reasonTyped(const QString& text) {
    reasonText_ = text;
    Q_EMIT changed();
}

void PaymentActionsViewModel::suggest(int percent) {
    percent_ = true;
    valueText_ = QString::number(percent);
    Q_EMIT changed();
}

void PaymentActionsViewModel::confirmDiscount() {
    if (!payment_ || busy_ || !discountOpen_) return;
    const QString text = valueText_.trimmed();
    // Percent as typed; an amount in the shop currency's units (the field's money text).
    const double typed = percent_ ? QLocale::c().toDouble(text) : double(amount_input::minorOf(text)) / 100.0;
    const auto answered = [this](std::optional<QString> error) { discountAnswered(std::move(error)); };
    if (text.isEmpty() || !(typed > 0)) {
        busy_ = true;
        Q_EMIT changed();
        return payment_->add(PaymentUpdateDiscountEvent{std::nullopt, boundCallback(this, answered)});
    }
    const ManualDiscountValue value = percent_ ? ManualDiscountValue::percent(typed) : ManualDiscountValue::amount(typed);
    if (!value.isValid()) return showError(s().discountInvalid(), s().notification());
    busy_ = true;
    Q_EMIT changed();
    const auto& manual = payment_->state().discount;
    if (!manual) {
        const CreateDiscountRequest request =
            CreateDiscountRequest::make(shopIdOf(user_), value, reasonText_, approvedBy_, appClock().nowMs());
        return payment_->add(PaymentCreateDiscountEvent{request, boundCallback(this, answered)});
    }
    UpdateDiscountRequest request;
    request.id = manual->id;
    request.value = value.value;
    request.reason = reasonText_;
    request.discountAction = value.discountAction;
    request.approvedById = approvedBy_;
    payment_->add(PaymentUpdateDiscountEvent{request, boundCallback(this, answered)});
}

void PaymentActionsViewModel::discountAnswered(std::optional<QString> error) {
    busy_ = false;
    if (error) {
        Q_EMIT changed();
        return showError(s().networkFailed(), s().notification());
    }
    closeDiscount();
}

void PaymentActionsViewModel::couponTyped(const QString& text) {
    couponText_ = text;
    Q_EMIT changed();
}

void PaymentActionsViewModel::applyCoupon() {
    const QString code = couponText_.trimmed();
    if (!payment_ || busy_ || code.isEmpty()) return;
    busy_ = true;
    Q_EMIT changed();
    payment_->add(GetCouponEvent{boundCallback(this,
                                               [this](std::optional<QString> error) {
                                                   busy_ = false;
                                                   Q_EMIT changed();
                                                   if (error) showError(s().couponCodeNotFound(), s().notification());
                                               }),
                                 code});
}

void PaymentActionsViewModel::removeCoupon() {
    if (payment_) payment_->add(RemoveCouponEvent{});
}

// ---- the extra-fee sheet: a holder of its own each time, from the order's current fees

void PaymentActionsViewModel::openExtraFees() {
    if (fees_ || !extraFeesOf_ || !payment_ || !payment_->state().order || !orderActions()) return;
    const Order& order = *payment_->state().order;
    fees_ = extraFeesOf_(order.extraFeeIds, order.toGo.value_or(false));
    if (!fees_) return;
    feeSub_ = fees_->listen([this](const ExtraFeeState&) { Q_EMIT changed(); });
    fees_->add(extra_fee::GetExtraFeesEvent{});
    Q_EMIT changed();
}

QVariantList PaymentActionsViewModel::fees() const {
    QVariantList out;
    if (!fees_) return out;
    const ExtraFeeState& st = fees_->state();
    for (const ExtraFee& f : st.extraFees) {
        const QString id = f.id.value_or(QString());
        const bool chosen = std::find(st.selectedExtraFees.begin(), st.selectedExtraFees.end(), id) != st.selectedExtraFees.end();
        out << rowValue(ExtraFeeChoice{.id = id, .name = f.name.value_or(QString()), .value = feeValue(f), .chosen = chosen});
    }
    return out;
}

void PaymentActionsViewModel::toggleFee(const QString& id) {
    if (fees_) fees_->add(extra_fee::ToggleExtraFeeEvent{id});
}

void PaymentActionsViewModel::confirmExtraFees() {
    if (!fees_ || !payment_ || busy_) return;
    busy_ = true;
    Q_EMIT changed();
    const auto answered = [this](std::optional<QString> error) {
        busy_ = false;
        Q_EMIT changed();
        if (error) return showError(*error, s().networkFailed());
        closeExtraFees();
        if (auto* t = qobject_cast<ToastCenter*>(toasts_.data()))
            t->showSuccess(s().updateExtraFeeSuccessfully(), s().notification());
    };
    payment_->add(UpdateExtraFeesEvent{fees_->state().selectedExtraFees, boundCallback(this, answered)});
}

void PaymentActionsViewModel::closeExtraFees() {
    if (!fees_) return;
    feeSub_.cancel();
    fees_.reset();
    Q_EMIT changed();
}

void PaymentActionsViewModel::showError(const QString& message, const QString& title) {
    if (auto* t = qobject_cast<ToastCenter*>(toasts_.data())) t->showError(message, title);
}

}  // namespace pos
