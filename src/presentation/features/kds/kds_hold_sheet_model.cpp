#include "presentation/features/kds/kds_hold_sheet_model.h"

#include "common/core/clock.h"
#include "generated/message_runtime.h"
#include "generated/s.h"

#include <QLocale>

namespace pos {

namespace {
QDateTime localOf(const DateTime& t) { return t.toLocal().toQDateTime(); }
}  // namespace

KdsHoldSheetModel::KdsHoldSheetModel(QObject* parent) : QObject(parent) {
    // The way's title is made here.
    messages::addLanguageListener(this, [this] { Q_EMIT changed(); });
}

KdsHoldSheetModel::~KdsHoldSheetModel() { messages::removeLanguageListener(this); }

void KdsHoldSheetModel::setType(int type) {
    if (type < 0 || type > 2) return;
    // Choosing the date-time way again starts it anew, so the change is always told.
    sheet_.choose(KDSOrderOnHoldType(type));
    Q_EMIT changed();
}

void KdsHoldSheetModel::setPresetIndex(int index) {
    if (index == sheet_.presetIndex()) return;
    sheet_.setPresetIndex(index);
    Q_EMIT changed();
}

QStringList KdsHoldSheetModel::presetLabels() const {
    QStringList out;
    for (int m : kdsOrderOnHoldPresetTimes) out << QStringLiteral("%1:00").arg(m);
    return out;
}

void KdsHoldSheetModel::setCustomTime(int hours, int minutes) {
    sheet_.setCustomTime(hours, minutes);
    Q_EMIT changed();
}

QDate KdsHoldSheetModel::firstDay() const {
    const DateTime floor = sheet_.earliestDateTime().value_or(appClock().now());
    return localOf(floor).date();
}

QStringList KdsHoldSheetModel::dayLabels() const {
    QStringList out;
    const QDate last = localOf(sheet_.latestDateTime()).date();
    for (QDate d = firstDay(); d <= last; d = d.addDays(1)) out << QLocale::c().toString(d, QStringLiteral("dd/MM/yyyy"));
    return out;
}

int KdsHoldSheetModel::dayIndex() const {
    const auto at = sheet_.selectedDateTime();
    return at ? int(firstDay().daysTo(localOf(*at).date())) : 0;
}
int KdsHoldSheetModel::dayHour() const {
    const auto at = sheet_.selectedDateTime();
    return at ? localOf(*at).time().hour() : 0;
}
int KdsHoldSheetModel::dayMinute() const {
    const auto at = sheet_.selectedDateTime();
    return at ? localOf(*at).time().minute() : 0;
}

void KdsHoldSheetModel::setDateParts(int dayIndex, int hour, int minute) {
    const QDate day = firstDay().addDays(dayIndex);
    const DateTime wanted = DateTime::local(day.year(), day.month(), day.day(), hour, minute);
    sheet_.setDateTime(wanted);
    // Told also when refused: the wheels go back to the kept value.
    Q_EMIT changed();
}

QString KdsHoldSheetModel::title() const {
    const S& s = S::current();
    switch (sheet_.type()) {
    case KDSOrderOnHoldType::preset: return s.kdsHoldQuickPreset();
    case KDSOrderOnHoldType::custom_time: return s.kdsHoldCustomTimer();
    case KDSOrderOnHoldType::custom_date_time: return s.kdsHoldCustomDatetime();
    }
    return {};
}

}  // namespace pos
