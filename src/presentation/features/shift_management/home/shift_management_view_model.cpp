#include "presentation/features/shift_management/home/shift_management_view_model.h"

#include "common/core/async.h"
#include "common/core/clock.h"
#include "common/utils/date_time_utils.h"
#include "common/utils/money_format.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/common/printer/printer_device_state.h"
#include "presentation/common/setting/setting_cubit.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/common/shift/batch_close_controller.h"
#include "presentation/features/shift_management/common/shift_management_cubit.h"
#include "presentation/features/shift_management/home/shift_mgm_panels.h"
#include "shell/services/registry_lookup.h"

#include <QPointer>

namespace pos {

namespace {
constexpr const char* kShiftManagementScreen = "ShiftManagementScreen";

// The holder stays alive while its load runs.
QCoro::Task<> loadShiftManagementShift(std::shared_ptr<ShiftManagementCubit> cubit, QString shopId) {
    co_await cubit->getShift(shopId);
}
QCoro::Task<> loadShiftManagementCashSafe(std::shared_ptr<ShiftManagementCubit> cubit) { co_await cubit->getCashSafeSetting(); }
QCoro::Task<> closeShiftManagementBatch(std::shared_ptr<ShiftManagementCubit> cubit, ShiftMgmCallback answer,
                                        std::optional<DistributionData> distribution, PaymentProviderMethod provider) {
    co_await cubit->batchClose(std::move(answer), std::move(distribution), provider);
}
}  // namespace

ShiftManagementViewModel::ShiftManagementViewModel(QObject* parent)
    : ShiftManagementViewModel(
          Deps{fromRegistry<ShiftManagementCubit>(kShiftManagementScreen), fromRegistry<UserCubit>(kShiftManagementScreen),
               fromRegistry<SettingCubit>(kShiftManagementScreen), fromRegistry<PrinterDeviceBloc>(kShiftManagementScreen)},
          parent) {}

ShiftManagementViewModel::ShiftManagementViewModel(Deps deps, QObject* parent)
    : QObject(parent),
      deps_(std::move(deps)),
      batchClose_(std::make_unique<BatchCloseController>(deps_.settings, deps_.user)),
      modals_(std::make_unique<ShiftMgmModals>(deps_.cubit, deps_.printers)) {
    if (deps_.cubit) {
        std::weak_ptr<ShiftManagementCubit> cubit = deps_.cubit;
        batchClose_->setCloser([cubit](auto answer, auto distribution, auto provider) {
            auto holder = cubit.lock();
            if (!holder) {
                answer(QStringLiteral("error"));
                return;
            }
            spawn(closeShiftManagementBatch(holder, std::move(answer), std::move(distribution), provider),
                  QStringLiteral("shift management batch close"));
        });
        shiftSub_ = deps_.cubit->listen([this](const ShiftManagementState& s) { onState(s); });
        onState(deps_.cubit->state());
    }
    if (deps_.user) userSub_ = deps_.user->listen([this](const UserState&) { Q_EMIT changed(); });
    if (deps_.settings) settingSub_ = deps_.settings->listen([this](const SettingState&) { Q_EMIT changed(); });
    if (deps_.printers) printerSub_ = deps_.printers->listen([this](const PrinterDeviceState&) { Q_EMIT changed(); });
    messages::addLanguageListener(this, [this] {
        Q_EMIT changed();
        Q_EMIT shiftChanged();
    });
}

ShiftManagementViewModel::~ShiftManagementViewModel() {
    messages::removeLanguageListener(this);
    shiftSub_ = {};
    userSub_ = {};
    settingSub_ = {};
    printerSub_ = {};
    // The route's holder goes with the route.
    if (deps_.cubit) deps_.cubit->close();
}

QObject* ShiftManagementViewModel::cubit() const { return deps_.cubit.get(); }

void ShiftManagementViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    batchClose_->setToasts(t);
    modals_->setToasts(t);
    Q_EMIT changed();
}

const ShiftModel* ShiftManagementViewModel::shift() const {
    return deps_.cubit && deps_.cubit->state().shift ? &*deps_.cubit->state().shift : nullptr;
}

void ShiftManagementViewModel::onState(const ShiftManagementState& s) {
    if (s.shift != seenShift_) {
        seenShift_ = s.shift;
        Q_EMIT shiftChanged();
    }
    // The clock starts again only for another check-in time.
    const std::optional<QDateTime> checkIn =
        s.shift && s.shift->checkInTime ? std::optional<QDateTime>(s.shift->checkInTime->toQDateTime()) : std::nullopt;
    if (checkIn != seenCheckIn_) {
        seenCheckIn_ = checkIn;
        Q_EMIT checkInChanged();
    }
    Q_EMIT changed();
}

bool ShiftManagementViewModel::loading() const { return deps_.cubit && deps_.cubit->state().status == ShiftMgmStatus::loading; }

bool ShiftManagementViewModel::showOpenDrawer() const { return deps_.printers && !deps_.printers->customerDevices().empty(); }

bool ShiftManagementViewModel::showEnterCashCount() const {
    const std::optional<UserInfo> user = deps_.user ? deps_.user->state().user : std::nullopt;
    return !user || !UserExt::isStaffBank(*user);
}

bool ShiftManagementViewModel::showBatchClose() const {
    if (!deps_.settings || !deps_.user) return false;
    return BatchCloseRules::desktopShows(deps_.settings->paymentMethodCanBatchClose(), deps_.user->state().user);
}

QString ShiftManagementViewModel::employeeName() const {
    const ShiftModel* s = shift();
    return s && s->employee ? ShiftEmployeeExtension::fullName(*s->employee) : QString();
}

QString ShiftManagementViewModel::employeeRole() const {
    return UserRoleExt::toName(deps_.user ? deps_.user->state().role : UserRole::unknown);
}

QString ShiftManagementViewModel::startText() const {
    const ShiftModel* s = shift();
    const DateTime start = s && s->checkInTime ? *s->checkInTime : appClock().now();
    return DateTimeUtils::shownTime(start, ShownParts::dateTime);
}

bool ShiftManagementViewModel::hasCheckIn() const { return seenCheckIn_.has_value(); }
QDateTime ShiftManagementViewModel::checkInTime() const { return seenCheckIn_.value_or(QDateTime()); }

QVariantList ShiftManagementViewModel::statistics() const {
    return ShiftMgmPanels::toVariant(ShiftMgmPanels::statistics(shift(), S::current()));
}

QString ShiftManagementViewModel::creditTip() const { return formatCurrency(shift() ? shift()->totalCreditTip : 0); }
QString ShiftManagementViewModel::totalTips() const { return formatCurrency(shift() ? shift()->totalTips : 0); }
QString ShiftManagementViewModel::netTips() const { return formatCurrency(shift() ? shift()->totalNetTips : 0); }
QVariantList ShiftManagementViewModel::tipShares() const { return ShiftMgmPanels::toVariant(ShiftMgmPanels::tipShares(shift())); }

QString ShiftManagementViewModel::currentShopId() const {
    if (!deps_.user || !deps_.user->state().currentShop) return QString();
    return deps_.user->state().currentShop->shopId.value_or(QString());
}

void ShiftManagementViewModel::start() {
    if (started_ || !deps_.cubit) return;
    started_ = true;
    spawn(loadShiftManagementShift(deps_.cubit, currentShopId()), QStringLiteral("shift management load"));
    spawn(loadShiftManagementCashSafe(deps_.cubit), QStringLiteral("cash safe setting"));
}

void ShiftManagementViewModel::refreshShift() {
    if (!deps_.cubit) return;
    spawn(loadShiftManagementShift(deps_.cubit, currentShopId()), QStringLiteral("shift management reload"));
}

void ShiftManagementViewModel::openDrawer() {
    if (deps_.printers) deps_.printers->add(StartOpenDrawerEvent{});
}

void ShiftManagementViewModel::enterCashCount() {
    // The shift reloads when the cash count is finished, saved or not, while the area is open.
    QPointer<ShiftManagementViewModel> self(this);
    navigator_.pushCashCount([self] {
        if (self) self->refreshShift();
    });
}

void ShiftManagementViewModel::openHistory() { navigator_.pushHistory(); }

QString ShiftManagementViewModel::hoursWorkedText(const QString& day, const QString& hour, const QString& minute,
                                                  const QString& second) const {
    return ShiftMgmPanels::hoursWorkedText(day, hour, minute, second);
}

}  // namespace pos
