#include "presentation/features/shift_start/start_shift_view_model.h"

#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "common/core/rounding.h"
#include "common/core/service_locator.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "common/utils/date_time_utils.h"
#include "common/utils/money_format.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/common/setting/setting_cubit.h"
#include "presentation/mixins/loading_overlay.h"
#include "shell/routes/app_navigate.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"
#include "ui_core/utils/masked_text.h"

namespace pos {

namespace {

// The open shift, if any; nothing without a user holder or when it cannot be read.
QCoro::Task<std::optional<Shift>> readOpenShift(std::shared_ptr<UserCubit> user) {
    if (!user) co_return std::nullopt;
    try {
        co_return co_await user->getCurrentShift();
    } catch (...) {
        logger().w(QStringLiteral("the current shift could not be read"));
    }
    co_return std::nullopt;
}

// The check-in under the app's loading overlay, which goes away whatever the answer.
QCoro::Task<bool> checkInUnderOverlay(std::shared_ptr<UserCubit> user, std::optional<QString> shopId, qint64 cents) {
    LoadingOverlay::instance().show();
    bool ok = false;
    try {
        ok = co_await user->checkInNewShift(shopId, static_cast<double>(cents));
    } catch (...) {
        ok = false;
    }
    LoadingOverlay::instance().hide();
    co_return ok;
}

}  // namespace

namespace {
const S& s() { return S::isLoaded() ? S::current() : S::load(QStringLiteral("en_US")); }

}  // namespace

StartShiftViewModel::StartShiftViewModel(QObject* parent)
    : StartShiftViewModel(fromRegistry<UserCubit>("Start shift"), fromRegistry<SettingCubit>("Start shift"), parent) {}

StartShiftViewModel::StartShiftViewModel(std::shared_ptr<UserCubit> user, std::shared_ptr<SettingCubit> setting, QObject* parent)
    : QObject(parent), user_(std::move(user)), setting_(std::move(setting)) {
    connect(this, &StartShiftViewModel::textsChanged, texts_.get(), &StartShiftTexts::changed);
    dong_ = isDong();
    if (setting_) {
        settingSub_ = setting_->listen([this](const SettingState&) {
            const bool dong = isDong();
            if (dong == dong_) return;
            dong_ = dong;
            // The amount so far is shown again in the shop's own currency.
            if (!amount_.isEmpty())
                amount_ = MoneyMaskedTextController::applyMask(lastValue_, dong ? 0 : 2,
                                                               dong ? QStringLiteral(".") : QStringLiteral(","));
            Q_EMIT changed();
            Q_EMIT amountChanged();
        });
    }
    messages::addLanguageListener(this, [this]() {
        Q_EMIT textsChanged();
        Q_EMIT changed();
    });
}

StartShiftViewModel::~StartShiftViewModel() { messages::removeLanguageListener(this); }

void StartShiftViewModel::setNewShift(bool v) {
    if (v == newShift_) return;
    newShift_ = v;
    Q_EMIT changed();
}

bool StartShiftViewModel::isDong() const {
    return (setting_ ? setting_->state().currency : shopContext().currency) == Currency::vnd;
}

bool StartShiftViewModel::kitchenOnly() const {
    return user_ && user_->state().user && UserExt::onlyViewKitchen(*user_->state().user);
}

void StartShiftViewModel::setAmountText(const QString& typed) {
    // The field always shows the masked amount ("0.00" or "0" when nothing is typed), so digits
    // shift in from the right as the cashier types them after it.
    const bool dong = isDong();
    MoneyMaskedTextController mask(dong ? QStringLiteral(".") : QStringLiteral(","), dong ? 0 : 2, lastValue_);
    mask.setText(typed);
    lastValue_ = mask.numberValue();
    amount_ = mask.text();
    Q_EMIT amountChanged();  // always: the field shows the masked text back
}

void StartShiftViewModel::replaceAmount(const QString& typed) {
    const bool dong = isDong();
    MoneyMaskedTextController mask(dong ? QStringLiteral(".") : QStringLiteral(","), dong ? 0 : 2, lastValue_);
    mask.replaceText(typed);
    lastValue_ = mask.numberValue();
    amount_ = mask.text();
    Q_EMIT amountChanged();
}

QString StartShiftViewModel::amountText() const {
    if (amount_.isEmpty()) {
        const bool dong = isDong();
        return MoneyMaskedTextController::applyMask(lastValue_, dong ? 0 : 2, dong ? QStringLiteral(".") : QStringLiteral(","));
    }
    return amount_;
}

QString StartShiftViewModel::currencySuffix() const { return isDong() ? QStringLiteral("đ") : QStringLiteral("$"); }

qint64 StartShiftViewModel::openingCashCents(const QString& text, bool dong) {
    const QString cleaned = dong ? getOnlyNumbers(text) : getOnlyDoubles(text);
    return static_cast<qint64>(toCents(parseAmount(cleaned)));
}

qint64 StartShiftViewModel::amountCents() const { return openingCashCents(amount_, isDong()); }

StartShiftInfo StartShiftViewModel::shiftInfo() const {
    if (!shift_) return {};
    const Shift& sh = *shift_;
    const UserRole role = user_ ? user_->state().role : UserRole::unknown;
    return {
        .roleTitle = UserRoleExt::toName(role),
        .employeeName = ShiftExt::employeeName(sh),
        .soldOrders = QString::number(sh.soldOrders),
        .startTime = sh.checkInTime ? DateTimeUtils::shownTime(*sh.checkInTime, ShownParts::dateTime) : QStringLiteral("..."),
        .errorOrders = QString::number(sh.errorOrders),
    };
}

QString StartShiftTexts::title() const { return vm_.hasShift() ? s().alreadyShift() : s().inputAmountShift(); }
QString StartShiftTexts::amountHint() const { return s().inputInitAmountHint(); }
QString StartShiftTexts::kitchenNote() const { return s().disableInputStartingCash(); }
QString StartShiftTexts::confirm() const { return s().confirm(); }
QString StartShiftTexts::soldOrders() const { return s().soldOrders(); }
QString StartShiftTexts::startShift() const { return s().startShift(); }
QString StartShiftTexts::errorOrders() const { return s().errorOrders(); }
QString StartShiftTexts::continueShift() const { return s().goToCurrentShift(); }
QString StartShiftTexts::startNewShift() const { return s().startNewShift(); }

void StartShiftViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT changed();
}

void StartShiftViewModel::start() {
    if (started_) return;
    started_ = true;
    spawn(load(), QStringLiteral("start shift load"));
}

QCoro::Task<> StartShiftViewModel::load() {
    QCoro::Task<std::optional<Shift>> reading = readOpenShift(newShift_ ? nullptr : user_);
    const auto show = [this](std::optional<Shift> shift) {
        shift_ = shift;
        loading_ = false;
        Q_EMIT changed();
        Q_EMIT textsChanged();
    };
    QCoro::Task<bool> applying = bound(this, std::move(reading), show);
    co_await std::move(applying);
}

void StartShiftViewModel::startNewShift() {
    shift_.reset();
    Q_EMIT changed();
    Q_EMIT textsChanged();
}

void StartShiftViewModel::confirm() {
    if (submitting_ || !user_) return;
    spawn(checkIn(), QStringLiteral("shift check-in"));
}

QCoro::Task<> StartShiftViewModel::checkIn() {
    const qint64 cents = kitchenOnly() ? 0 : amountCents();
    const auto& shop = user_->state().currentShop;
    const std::optional<QString> shopId = shop ? shop->shopId : std::nullopt;
    submitting_ = true;
    Q_EMIT changed();
    QCoro::Task<bool> checking = checkInUnderOverlay(user_, shopId, cents);
    const auto finish = [this](bool ok) {
        submitting_ = false;
        Q_EMIT changed();
        if (!ok) {
            if (auto* t = qobject_cast<ToastCenter*>(toasts_.data())) t->showError(s().networkFailed());
            return;
        }
        goNext();
    };
    QCoro::Task<bool> applying = bound(this, std::move(checking), finish);
    co_await std::move(applying);
}

void StartShiftViewModel::continueShift() { goNext(); }

void StartShiftViewModel::goNext() {
    if (kitchenOnly())
        AppNavigate::pushReplacementKds();
    else
        AppNavigate::pushReplacementNamed(QStringLiteral("/home"), HomeArgs{true});
}

}  // namespace pos
