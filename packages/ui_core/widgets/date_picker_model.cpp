#include "ui_core/widgets/date_picker_model.h"

#include "common/core/clock.h"
#include "generated/message_runtime.h"

#include <QLocale>

namespace pos {

DatePickerModel::DatePickerModel(QObject* parent) : QObject(parent) { setInitialDate(appClock().now().toQDateTime().date()); }

QDate DatePickerModel::clamp(const QDate& d) const {
    if (d < first_) return first_;
    if (d > last_) return last_;
    return d;
}

void DatePickerModel::setInitialDate(const QDate& date) {
    initial_ = clamp(date.isValid() ? date : appClock().now().toQDateTime().date());
    selected_ = initial_;
    shown_ = QDate(initial_.year(), initial_.month(), 1);
    Q_EMIT changed();
}

QDate DatePickerModel::dayOf(const QDateTime& date) {
    if (!date.isValid()) return {};
    const QDateTime utc = date.toUTC();
    return utc.time() == QTime(0, 0) ? utc.date() : date.date();
}

void DatePickerModel::setFirstDate(const QDate& date) {
    if (!date.isValid()) return;
    first_ = date;
    setInitialDate(initial_);
}

void DatePickerModel::setLastDate(const QDate& date) {
    if (!date.isValid()) return;
    last_ = date;
    setInitialDate(initial_);
}

QLocale DatePickerModel::locale() const { return QLocale(messages::currentLocaleName()); }

QString DatePickerModel::monthTitle() const { return locale().toString(shown_, QStringLiteral("MMMM yyyy")); }

QString DatePickerModel::selectedTitle() const { return locale().toString(selected_, QLocale::ShortFormat); }

QStringList DatePickerModel::weekdayNames() const {
    QStringList out;
    const QLocale l = locale();
    out.append(l.dayName(7, QLocale::NarrowFormat));
    for (int d = 1; d <= 6; ++d) out.append(l.dayName(d, QLocale::NarrowFormat));
    return out;
}

QList<CalendarDay> DatePickerModel::days() const {
    QList<CalendarDay> out;
    const int lead = shown_.dayOfWeek() % 7;  // Sunday first
    const QDate start = shown_.addDays(-lead);
    const QDate today = appClock().now().toQDateTime().date();
    for (int i = 0; i < 42; ++i) {
        const QDate d = start.addDays(i);
        CalendarDay cell;
        cell.day = d.day();
        cell.iso = d.toString(Qt::ISODate);
        cell.inMonth = d.month() == shown_.month();
        cell.enabled = isSelectable(d);
        cell.selected = rangeMode_ ? (d == rangeFirst_ || d == rangeLast_) : d == selected_;
        cell.inRange = rangeMode_ && rangeFirst_.isValid() && rangeLast_.isValid() && d > rangeFirst_ && d < rangeLast_;
        cell.today = d == today;
        out.append(cell);
    }
    return out;
}

bool DatePickerModel::isSelectable(const QDate& date) const { return date.isValid() && date >= first_ && date <= last_; }

bool DatePickerModel::canPrevious() const { return shown_ > QDate(first_.year(), first_.month(), 1); }

bool DatePickerModel::canNext() const { return shown_ < QDate(last_.year(), last_.month(), 1); }

void DatePickerModel::previousMonth() {
    if (!canPrevious()) return;
    shown_ = shown_.addMonths(-1);
    Q_EMIT changed();
}

void DatePickerModel::nextMonth() {
    if (!canNext()) return;
    shown_ = shown_.addMonths(1);
    Q_EMIT changed();
}

bool DatePickerModel::select(const QString& isoDate) {
    const QDate d = QDate::fromString(isoDate, Qt::ISODate);
    if (!isSelectable(d)) return false;
    if (rangeMode_) {
        if (!rangeFirst_.isValid() || rangeLast_.isValid() || d < rangeFirst_) {
            rangeFirst_ = d;
            rangeLast_ = QDate();
        } else {
            rangeLast_ = d;
        }
    }
    selected_ = d;
    shown_ = QDate(d.year(), d.month(), 1);
    Q_EMIT changed();
    return true;
}

void DatePickerModel::setRangeMode(bool on) {
    if (rangeMode_ == on) return;
    rangeMode_ = on;
    Q_EMIT changed();
}

QStringList DatePickerModel::rangeDates() const {
    QStringList out;
    if (rangeFirst_.isValid()) out << rangeFirst_.toString(Qt::ISODate);
    if (rangeFirst_.isValid() && rangeLast_.isValid()) out << rangeLast_.toString(Qt::ISODate);
    return out;
}

void DatePickerModel::setRange(const QDate& first, const QDate& last) {
    rangeFirst_ = isSelectable(first) ? first : QDate();
    rangeLast_ = rangeFirst_.isValid() && isSelectable(last) && last >= rangeFirst_ ? last : QDate();
    if (rangeFirst_.isValid()) {
        selected_ = rangeFirst_;
        shown_ = QDate(rangeFirst_.year(), rangeFirst_.month(), 1);
    }
    Q_EMIT changed();
}

void DatePickerModel::setRangeDays(const QString& first, const QString& last) {
    setRange(QDate::fromString(first, Qt::ISODate), QDate::fromString(last, Qt::ISODate));
}

}  // namespace pos
