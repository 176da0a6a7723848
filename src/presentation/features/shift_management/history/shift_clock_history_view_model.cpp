#include "presentation/features/shift_management/history/shift_clock_history_view_model.h"

#include "common/core/async.h"
#include "common/core/clock.h"
#include "common/core/gadget_rows.h"
#include "common/utils/date_time_utils.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/features/shift_management/history/shift_history_cubit.h"
#include "presentation/features/shift_management/report/shift_mgm_summary.h"
#include "presentation/features/shift_management/report/shift_summary_report_model.h"
#include "shell/services/registry_lookup.h"

#include <QDate>
#include <QLocale>
#include <QVariantMap>

namespace pos {

using shift_management::ShiftHistoryCubit;
using shift_management::ShiftHistoryState;

namespace ShiftHistoryTexts {

QString buttonLabel(const QStringList& days) {
    const S& s = S::current();
    if (days.size() < 2) return s.selectDateRange();
    const QLocale locale(messages::currentLocaleName());
    const QDate first = QDate::fromString(days.front(), Qt::ISODate);
    const QDate last = QDate::fromString(days.back(), Qt::ISODate);
    const QString firstText = locale.toString(first, QStringLiteral("dd MMM"));
    if (first == last) return s.selectDates(firstText);
    return s.selectDates(firstText + QStringLiteral(" - ") + locale.toString(last, QStringLiteral("dd MMM")));
}

}  // namespace ShiftHistoryTexts

namespace {
constexpr const char* kShiftHistoryScreen = "ShiftHistoryScreen";

QCoro::Task<> loadShiftHistoryList(std::shared_ptr<ShiftHistoryCubit> cubit) { co_await cubit->getClockInOutHistory(); }
QCoro::Task<> loadShiftHistoryReport(std::shared_ptr<ShiftHistoryCubit> cubit, QString id) {
    co_await cubit->selectHistoryReport(std::move(id));
}
QCoro::Task<> loadShiftHistoryRange(std::shared_ptr<ShiftHistoryCubit> cubit, std::vector<DateTime> days) {
    co_await cubit->selectDateRange(std::move(days));
}

QString shiftHistoryDay(const std::optional<DateTime>& d) { return DateTimeUtils::getDate(d.value_or(appClock().now())); }
}  // namespace

ShiftClockHistoryViewModel::ShiftClockHistoryViewModel(QObject* parent)
    : ShiftClockHistoryViewModel(
          Deps{fromRegistry<ShiftHistoryCubit>(kShiftHistoryScreen), fromRegistry<UserCubit>(kShiftHistoryScreen),
               fromRegistry<PrinterDeviceBloc>(kShiftHistoryScreen)},
          parent) {}

ShiftClockHistoryViewModel::ShiftClockHistoryViewModel(Deps deps, QObject* parent) : QObject(parent), deps_(std::move(deps)) {
    if (deps_.cubit) sub_ = deps_.cubit->listen([this](const ShiftHistoryState&) { Q_EMIT changed(); });
    if (deps_.user) userSub_ = deps_.user->listen([this](const UserState&) { Q_EMIT changed(); });
    messages::addLanguageListener(this, [this] { Q_EMIT changed(); });
}

ShiftClockHistoryViewModel::~ShiftClockHistoryViewModel() {
    messages::removeLanguageListener(this);
    sub_ = {};
    userSub_ = {};
    // The page's holder goes with the page.
    if (deps_.cubit) deps_.cubit->close();
}

void ShiftClockHistoryViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT changed();
}

bool ShiftClockHistoryViewModel::loading() const {
    return deps_.cubit && deps_.cubit->state().status == shift_management::ShiftHistoryStatus::loading;
}

QVariantList ShiftClockHistoryViewModel::items() const {
    QVariantList out;
    if (!deps_.cubit) return out;
    const ShiftHistoryState& s = deps_.cubit->state();
    const DateTime now = appClock().now();
    for (const auto& h : s.history) {
        const DateTime in = h.checkInTime.value_or(now);
        out.push_back(rowValue(ShiftHistoryEntry{
            h.id.value_or(QString()), h.incrementId ? QString::number(*h.incrementId) : QString(),
            DateTimeUtils::shownTime(in, ShownParts::dateTime),
            h.checkOutTime ? DateTimeUtils::shownTime(*h.checkOutTime, ShownParts::dateTime) : QString(),
            DateTimeUtils::formatTimeDifference(in, h.checkOutTime.value_or(now)), h.id && h.id == s.selectedHistoryId}));
    }
    return out;
}

QString ShiftClockHistoryViewModel::rangeText() const {
    const ShiftHistoryState* s = deps_.cubit ? &deps_.cubit->state() : nullptr;
    return shiftHistoryDay(s ? s->startDate : std::nullopt) + QStringLiteral(" - ") +
           shiftHistoryDay(s ? s->endDate : std::nullopt);
}

QString ShiftClockHistoryViewModel::rangeStart() const {
    const auto& d = deps_.cubit ? deps_.cubit->state().startDate : std::optional<DateTime>();
    return d.value_or(appClock().now()).toQDateTime().toLocalTime().date().toString(Qt::ISODate);
}

QString ShiftClockHistoryViewModel::rangeEnd() const {
    const auto& d = deps_.cubit ? deps_.cubit->state().endDate : std::optional<DateTime>();
    return d.value_or(appClock().now()).toQDateTime().toLocalTime().date().toString(Qt::ISODate);
}

QDate ShiftClockHistoryViewModel::today() const { return appClock().now().toQDateTime().toLocalTime().date(); }

bool ShiftClockHistoryViewModel::summaryLoading() const {
    return deps_.cubit && deps_.cubit->state().summaryStatus == shift_management::ShiftSummaryHistoryStatus::loading;
}

bool ShiftClockHistoryViewModel::hasSummary() const { return deps_.cubit && deps_.cubit->state().summary.has_value(); }

QString ShiftClockHistoryViewModel::reportTitle() const {
    const auto* summary = hasSummary() ? &*deps_.cubit->state().summary : nullptr;
    const QString name = summary && summary->employee ? ShiftEmployeeExtension::fullName(*summary->employee) : QString();
    return S::current().summaryShiftReport().toUpper() + QStringLiteral(": ") + name;
}

QString ShiftClockHistoryViewModel::shopName() const {
    const auto shop = deps_.user ? deps_.user->state().currentShop : std::nullopt;
    return shop ? shop->shopName.value_or(QString()) : QString();
}

QVariantList ShiftClockHistoryViewModel::reportRows() const {
    if (!hasSummary()) return {};
    return ShiftMgmSummary::toVariant(
        ShiftMgmSummary::historyRows(*deps_.cubit->state().summary, appClock().now(), S::current()));
}

void ShiftClockHistoryViewModel::start() {
    if (started_ || !deps_.cubit) return;
    started_ = true;
    spawn(loadShiftHistoryList(deps_.cubit), QStringLiteral("shift history load"));
}

void ShiftClockHistoryViewModel::select(const QString& id) {
    if (!deps_.cubit || id.isEmpty() || deps_.cubit->state().selectedHistoryId == id) return;
    spawn(loadShiftHistoryReport(deps_.cubit, id), QStringLiteral("shift history report"));
}

void ShiftClockHistoryViewModel::chooseDays(const QStringList& days) {
    if (!deps_.cubit || days.size() < 2) return;
    std::vector<DateTime> range;
    for (const QString& d : days) {
        const QDate day = QDate::fromString(d, Qt::ISODate);
        if (!day.isValid()) return;
        range.push_back(DateTime::local(day.year(), day.month(), day.day()));
    }
    spawn(loadShiftHistoryRange(deps_.cubit, std::move(range)), QStringLiteral("shift history range"));
}

void ShiftClockHistoryViewModel::print() {
    if (!deps_.cubit || !deps_.printers || !hasSummary()) return;
    const auto& id = deps_.cubit->state().summary->id;
    if (!id) return;
    printShiftSummary(this, *deps_.printers, deps_.user.get(), *id, toasts_);
}

}  // namespace pos
