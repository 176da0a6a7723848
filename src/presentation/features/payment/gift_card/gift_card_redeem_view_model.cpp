#include "presentation/features/payment/gift_card/gift_card_redeem_view_model.h"

#include "common/core/bound_task.h"
#include "common/core/gadget_rows.h"
#include "common/core/shop_context.h"
#include "common/utils/keypad_input.h"
#include "common/utils/money_format.h"
#include "generated/message_runtime.h"
#include "presentation/common/catalog/gift_card_rows.h"
#include "presentation/common/payment/payment_bloc.h"
#include "presentation/features/payment/amount_entry/amount_input.h"
#include "presentation/features/payment/payment_view_support.h"
#include "shell/services/shell_services.h"

#include <algorithm>
#include <cmath>

namespace pos {

namespace {
using payment_view::s;
namespace input = amount_input;
// A code shorter than this is not looked up.
constexpr qsizetype kShortestCode = 6;
}  // namespace

QString GiftCardRedeemTexts::title() const { return s().giftCard(); }
QString GiftCardRedeemTexts::codeHint() const { return s().inputRedeemCode(); }
QString GiftCardRedeemTexts::add() const { return s().addGiftCard(); }
QString GiftCardRedeemTexts::edit() const { return s().edit(); }
QString GiftCardRedeemTexts::apply() const { return s().apply(); }

GiftCardRedeemViewModel::GiftCardRedeemViewModel(std::shared_ptr<PaymentBloc> payment, QObject* parent)
    : QObject(parent), payment_(std::move(payment)) {
    if (payment_) stateSub_ = payment_->listen([this](const PaymentState&) { Q_EMIT changed(); });
    messages::addLanguageListener(this, [this] {
        Q_EMIT texts_->changed();
        Q_EMIT changed();
    });
}

GiftCardRedeemViewModel::~GiftCardRedeemViewModel() {
    messages::removeLanguageListener(this);
    stateSub_.cancel();
}

QVariantList GiftCardRedeemViewModel::codes() const {
    QVariantList out;
    if (!payment_) return out;
    for (const GiftCardCode& c : payment_->giftCardGroups()) {
        const auto& card = c.giftCard;
        out << rowValue(GiftCardCodeRow{.id = c.id.value_or(QString()),
                                        .name = card ? card->name.value_or(QString()) : QString(),
                                        .image = card ? card->image.value_or(QString()) : QString(),
                                        .balance = formatCurrency(c.balance),
                                        .used = s().youUsedValue(formatCurrency(c.appliedAmount))});
    }
    return out;
}

QString GiftCardRedeemViewModel::amountName() const {
    return editing_ && editing_->giftCard ? editing_->giftCard->name.value_or(QString()) : QString();
}

QString GiftCardRedeemViewModel::amountBalance() const {
    return editing_ ? formatCurrency(editing_->remainingBalance) : QString();
}

int GiftCardRedeemViewModel::functionKey() const { return static_cast<int>(moneyFunctionKey(shopContext().currency)); }

qint64 GiftCardRedeemViewModel::initialAmountOf(const GiftCardCode& code) const {
    if (!payment_) return 0;
    double others = 0;
    for (const GiftCardCode& c : payment_->giftCardGroups())
        if (c.id != code.id) others += c.appliedAmount;
    const double left = std::max(0.0, payment_->totalPay() - others);
    return qint64(std::llround(std::min(code.remainingBalance, left)));
}

void GiftCardRedeemViewModel::openSheet() {
    if (open_) return;
    open_ = true;
    Q_EMIT changed();
}

void GiftCardRedeemViewModel::closeSheet() {
    if (!open_) return;
    open_ = false;
    editing_.reset();
    Q_EMIT changed();
}

void GiftCardRedeemViewModel::codeTyped(const QString& text) {
    if (text == code_) return;
    code_ = text;
    Q_EMIT changed();
}

void GiftCardRedeemViewModel::addCode() {
    if (!payment_ || busy_) return;
    const QString code = code_.trimmed();
    if (code.size() < kShortestCode) return showError(s().redeemCodeInvalid());
    busy_ = true;
    Q_EMIT changed();
    const auto answered = [this](std::optional<QString> error, std::optional<GiftCardCode> found) {
        busy_ = false;
        Q_EMIT changed();
        if (error || !found) return showError(s().redeemCodeInvalid());
        const auto& applied = payment_->giftCardGroups();
        const bool already =
            std::any_of(applied.begin(), applied.end(), [&found](const GiftCardCode& c) { return c.id == found->id; });
        // One code pays once per payment; its amount is changed from its own line.
        if (already) return showError(s().giftCardAlreadyApplied());
        openAmount(*found, initialAmountOf(*found), true);
    };
    payment_->add(GetGiftCardCodeEvent{code, boundCallback(this, answered)});
}

void GiftCardRedeemViewModel::editCode(const QString& id) {
    if (!payment_) return;
    for (const GiftCardCode& c : payment_->giftCardGroups())
        if (c.id.value_or(QString()) == id) return openAmount(c, qint64(std::llround(c.appliedAmount)), false);
}

void GiftCardRedeemViewModel::removeCode(const QString& id) {
    if (!payment_) return;
    for (const GiftCardCode& c : payment_->giftCardGroups())
        if (c.id.value_or(QString()) == id) return payment_->add(EditGiftCardCodeEvent{c.copyWith({.appliedAmount = 0.0}), {}});
}

void GiftCardRedeemViewModel::openAmount(const GiftCardCode& code, qint64 amount, bool fresh) {
    editing_ = code;
    editingFresh_ = fresh;
    amountText_ = input::textOf(currencyRoundedCents(double(amount)));
    Q_EMIT changed();
}

void GiftCardRedeemViewModel::amountTyped(const QString& text) {
    if (!editing_ || !payment_) return;
    // More than the whole payment is never meant: the field falls back to it.
    const auto due = qint64(std::llround(payment_->totalPay()));
    amountText_ = input::minorOf(text) > due ? input::textOf(currencyRoundedCents(double(due))) : text;
    Q_EMIT changed();
}

void GiftCardRedeemViewModel::applyAmount() {
    if (!editing_ || !payment_) return;
    const qint64 amount = input::minorOf(amountText_);
    if (amount < 0 || double(amount) > editing_->remainingBalance) return showError(s().amountInvalid());
    const GiftCardCode code = editing_->copyWith({.appliedAmount = double(amount)});
    const auto answered = [this, id = code.id](std::optional<QString> error) {
        if (error) return showError(s().amountInvalid());
        if (!editing_ || editing_->id != id) return;
        if (editingFresh_) code_.clear();
        closeAmount();
    };
    payment_->add(EditGiftCardCodeEvent{code, boundCallback(this, answered)});
}

void GiftCardRedeemViewModel::closeAmount() {
    if (!editing_) return;
    editing_.reset();
    amountText_.clear();
    Q_EMIT changed();
}

void GiftCardRedeemViewModel::showError(const QString& message) {
    if (auto* t = qobject_cast<ToastCenter*>(toasts_.data())) t->showError(message, s().notification());
}

}  // namespace pos
