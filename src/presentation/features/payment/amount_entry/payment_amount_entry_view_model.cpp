#include "presentation/features/payment/amount_entry/payment_amount_entry_view_model.h"

#include "common/core/gadget_rows.h"
#include "presentation/features/payment/payment_rows.h"
#include "common/core/shop_context.h"
#include "common/utils/keypad_input.h"
#include "common/utils/money_format.h"
#include "generated/message_runtime.h"
#include "presentation/common/payment/payment_bloc.h"
#include "presentation/common/setting/setting_cubit.h"
#include "presentation/features/payment/amount_entry/amount_input.h"
#include "presentation/features/payment/payment_view_support.h"

#include <algorithm>

namespace pos {

namespace {
using payment_view::fromRegistry;
namespace input = amount_input;
using payment_view::s;

bool isCreditMethod(const PaymentState& st) { return st.method && st.method->type == PaymentMethodTypeEnum::credit; }
}  // namespace

QString PaymentAmountEntryTexts::received() const { return s().received(); }
QString PaymentAmountEntryTexts::tip() const { return s().tip(); }
QString PaymentAmountEntryTexts::amountInvalid() const { return s().amountInvalid(); }
QString PaymentAmountEntryTexts::done() const { return s().done(); }

PaymentAmountEntryViewModel::PaymentAmountEntryViewModel(QObject* parent)
    : PaymentAmountEntryViewModel(fromRegistry<PaymentBloc>(), fromRegistry<SettingCubit>(), parent) {}

PaymentAmountEntryViewModel::PaymentAmountEntryViewModel(std::shared_ptr<PaymentBloc> payment,
                                                         std::shared_ptr<SettingCubit> setting, QObject* parent)
    : QObject(parent), payment_(std::move(payment)), setting_(std::move(setting)) {
    if (payment_) {
        onState(payment_->state());
        stateSub_ = payment_->listen([this](const PaymentState& st) { onState(st); });
    }
    if (setting_) connect(setting_.get(), &StateHolderBase::stateChanged, this, &PaymentAmountEntryViewModel::changed);
    messages::addLanguageListener(this, [this] {
        Q_EMIT texts_->changed();
        Q_EMIT changed();
    });
}

PaymentAmountEntryViewModel::~PaymentAmountEntryViewModel() {
    messages::removeLanguageListener(this);
    stateSub_.cancel();
}

// A raised or prefilled cash amount shows in the field at once; a 0 never rewrites it, so a
// field the cashier cleared stays empty.
void PaymentAmountEntryViewModel::onState(const PaymentState& st) {
    // Until the cashier types, the cash received is what is due: a gift card or a discount
    // applied meanwhile lowers it, so no change is promised to a customer who pays exactly.
    if (!receivedTyped_ && payment_ && st.order && st.status != PaymentStatus::loading) {
        const qint64 due = coveringCashCents(PaymentStateExt::total(st));
        if (st.cashAdvance != due) {
            receivedText_ = due > 0 ? input::textOf(due) : QString();
            payment_->add(SetCashAdvance{due});
        }
    }
    const bool cashMoved = lastCash_ != st.cashAdvance;
    const bool methodMoved = lastMethod_ != st.method;
    lastCash_ = st.cashAdvance;
    lastMethod_ = st.method;
    if ((cashMoved || methodMoved) && st.cashAdvance > 0 && st.cashAdvance != input::minorOf(receivedText_))
        receivedText_ = input::textOf(st.cashAdvance);
    Q_EMIT changed();
}

bool PaymentAmountEntryViewModel::showTip() const { return !payment_ || !PaymentStateExt::isGiftCardSale(payment_->state()); }

bool PaymentAmountEntryViewModel::receivedInvalid() const {
    return payment_ && !PaymentStateExt::validCashAdvance(payment_->state());
}

QVariantList PaymentAmountEntryViewModel::quickCash() const { return input::quickCashButtons(!firstQuick_); }

std::vector<qint64> PaymentAmountEntryViewModel::tipAmounts() const {
    if (!setting_ || !payment_) return {};
    return suggestedTips(PaymentStateExt::tipBase(payment_->state()), setting_->tipOptions());
}

QVariantList PaymentAmountEntryViewModel::percentButtons() const {
    QVariantList out;
    if (!setting_) return out;
    const auto options = setting_->tipOptions();
    // Without a payment there are no amounts yet: the buttons show 0 rather than read past them.
    const auto tips = tipAmounts();
    for (size_t i = 0; i < options.size(); ++i) {
        const qint64 tip = i < tips.size() ? tips[i] : 0;
        out << rowValue(PaymentChoiceChip{.label = QStringLiteral("%1%").arg(options[i]),
                                          .amount = QStringLiteral("(%1)").arg(formatCurrency(double(tip)))});
    }
    return out;
}

QVariantList PaymentAmountEntryViewModel::tipSuggestions() const { return showTip() ? percentButtons() : QVariantList{}; }

int PaymentAmountEntryViewModel::functionKey() const { return static_cast<int>(moneyFunctionKey(shopContext().currency)); }

QString PaymentAmountEntryViewModel::receivedAmount() const {
    return formatCurrency(payment_ ? double(payment_->state().cashAdvance) : 0.0);
}

QString PaymentAmountEntryViewModel::tipAmount() const {
    return formatCurrency(payment_ ? double(PaymentStateExt::tipCents(payment_->state())) : 0.0);
}

QString PaymentAmountEntryViewModel::sheetTitle() const { return sheetTip_ ? s().tip() : s().received(); }

bool PaymentAmountEntryViewModel::sheetInvalid() const {
    if (sheetTip_ || !payment_) return false;
    const PaymentState& st = payment_->state();
    if (isCreditMethod(st)) return false;
    return input::minorOf(sheetText_) < coveringCashCents(PaymentStateExt::total(st));
}

QVariantList PaymentAmountEntryViewModel::sheetSuggestions() const {
    if (sheetTip_) return percentButtons();
    const qint64 due = payment_ ? coveringCashCents(PaymentStateExt::total(payment_->state())) : 0;
    return {rowValue(PaymentChoiceChip{.label = s().remaining() + QStringLiteral(": ") + formatCurrency(double(due))})};
}

void PaymentAmountEntryViewModel::setReceived(const QString& text) {
    receivedTyped_ = true;
    if (text == receivedText_) return;
    receivedText_ = text;
    Q_EMIT changed();
    if (payment_) payment_->add(SetCashAdvance{input::minorOf(text)});
}

void PaymentAmountEntryViewModel::setTip(const QString& text) {
    if (text == tipText_) return;
    tipText_ = text;
    Q_EMIT changed();
    if (payment_) payment_->add(UpdateTipEvent{input::minorOf(text)});
}

void PaymentAmountEntryViewModel::focusReceived() {
    if (!tipActive_) return;
    tipActive_ = false;
    Q_EMIT changed();
}

void PaymentAmountEntryViewModel::focusTip() {
    if (tipActive_ || !showTip()) return;
    tipActive_ = true;
    Q_EMIT changed();
}

void PaymentAmountEntryViewModel::keypadTyped(const QString& text) {
    if (sheetOpen_) return sheetTyped(text);
    if (tipActive_)
        setTip(text);
    else
        setReceived(text);
}

void PaymentAmountEntryViewModel::tapQuickCash(int index) {
    const auto notes = input::quickCash();
    if (index < 0 || index >= int(notes.size())) return;
    const qint64 next = input::afterQuickCash(input::minorOf(receivedText_), notes[size_t(index)], firstQuick_);
    firstQuick_ = false;
    setReceived(input::textOf(next));
    Q_EMIT changed();
}

void PaymentAmountEntryViewModel::tapTipSuggestion(int index) {
    const auto tips = tipAmounts();
    if (index < 0 || index >= int(tips.size())) return;
    const QString text = input::textOf(currencyRoundedCents(double(tips[size_t(index)])));
    if (sheetOpen_)
        sheetTyped(text);
    else
        setTip(text);
}

void PaymentAmountEntryViewModel::clearReceived() { setReceived(QString()); }
void PaymentAmountEntryViewModel::clearTip() { setTip(QString()); }

void PaymentAmountEntryViewModel::openSheet(bool tip) {
    if (tip && !showTip()) return;
    const PaymentState st = payment_ ? payment_->state() : PaymentState{};
    const qint64 start = tip ? PaymentStateExt::tipCents(st) : st.cashAdvance;
    sheetTip_ = tip;
    sheetText_ = start > 0 ? input::textOf(start) : QString();
    sheetOpen_ = true;
    Q_EMIT changed();
}

void PaymentAmountEntryViewModel::closeSheet() {
    if (!sheetOpen_) return;
    sheetOpen_ = false;
    Q_EMIT changed();
}

void PaymentAmountEntryViewModel::sheetTyped(const QString& text) {
    if (text == sheetText_) return;
    sheetText_ = text;
    Q_EMIT changed();
}

void PaymentAmountEntryViewModel::tapSheetSuggestion(int index) {
    if (sheetTip_) return tapTipSuggestion(index);
    if (index != 0 || !payment_) return;
    sheetTyped(input::textOf(coveringCashCents(PaymentStateExt::total(payment_->state()))));
}

void PaymentAmountEntryViewModel::clearSheet() { sheetTyped(QString()); }

bool PaymentAmountEntryViewModel::sheetDone() {
    if (!sheetOpen_ || sheetInvalid()) return false;
    const qint64 amount = input::minorOf(sheetText_);
    if (payment_) {
        if (sheetTip_)
            payment_->add(UpdateTipEvent{amount});
        else {
            receivedTyped_ = true;
            payment_->add(SetCashAdvance{amount});
        }
    }
    closeSheet();
    return true;
}

}  // namespace pos
