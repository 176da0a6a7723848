#include "presentation/features/payment/signature/adjust_tip_view_model.h"

#include "common/core/gadget_rows.h"
#include "presentation/features/payment/payment_rows.h"
#include "common/core/shop_context.h"
#include "common/utils/money_format.h"
#include "data/repositories/payment/payment_request.h"
#include "generated/message_runtime.h"
#include "presentation/common/payment/payment_state.h"
#include "presentation/common/setting/setting_cubit.h"
#include "presentation/features/payment/payment_view_support.h"

namespace pos {

namespace {
using payment_view::s;

std::vector<qint64> shopTipOptions() {
    const auto setting = payment_view::fromRegistry<SettingCubit>();
    return setting ? setting->tipOptions() : std::vector<qint64>{};
}
}  // namespace

AdjustTipViewModel::AdjustTipViewModel(QObject* parent) : AdjustTipViewModel(shopTipOptions(), parent) {}

AdjustTipViewModel::AdjustTipViewModel(std::vector<qint64> tipOptions, QObject* parent)
    : QObject(parent), options_(std::move(tipOptions)) {
    messages::addLanguageListener(this, [this] { Q_EMIT changed(); });
}

AdjustTipViewModel::~AdjustTipViewModel() { messages::removeLanguageListener(this); }

void AdjustTipViewModel::setAmount(qint64 cents) {
    if (cents == amount_) return;
    amount_ = cents;
    Q_EMIT changed();
}

void AdjustTipViewModel::setInitialTip(qint64 cents) {
    if (cents == initialTip_) return;
    initialTip_ = cents;
    Q_EMIT changed();
}

QVariantList AdjustTipViewModel::suggestions() const {
    QVariantList out;
    const std::vector<qint64> tips = suggestedTips(amount_, options_);
    for (size_t k = 0; k < options_.size(); ++k)
        out << rowValue(PaymentChoiceChip{.label = QStringLiteral("%1%").arg(options_[k]),
                                          .amount = formatCurrency(double(tips[k])),
                                          .selected = choice_ == int(k) + 1});
    return out;
}

QString AdjustTipViewModel::header() const { return s().suggestionTipDesc(); }

QString AdjustTipViewModel::total() const {
    const qint64 shown = tip_ + initialTip_;
    return s().total() + QStringLiteral(": ") + formatCurrency(double(amount_ + shown)) + QStringLiteral(" (") +
           formatCurrency(double(amount_)) + QStringLiteral(" + ") + formatCurrency(double(shown)) + QLatin1Char(' ') +
           s().tip().toLower() + QLatin1Char(')');
}

QString AdjustTipViewModel::noTipText() const { return s().noTip(); }

QString AdjustTipViewModel::currencySuffix() const {
    return shopContext().currency == Currency::vnd ? QString::fromUtf8("đ") : QStringLiteral("$");
}

void AdjustTipViewModel::choose(int choice, qint64 tip) {
    choice_ = choice;
    tip_ = tip;
    Q_EMIT changed();
    Q_EMIT tipChosen(tip);
}

void AdjustTipViewModel::chooseSuggestion(int index) {
    if (index < 0 || index >= int(options_.size())) return;
    choose(index + 1, PaymentAmounts::percentOf(amount_, options_[size_t(index)]));
}

void AdjustTipViewModel::chooseNoTip() { choose(0, 0); }

void AdjustTipViewModel::customTyped(const QString& text) {
    choose(int(options_.size()) + 1, std::max<qint64>(0, PaymentAmounts::minorUnitsOfText(text)));
}

}  // namespace pos
