#pragma once
// Date parsing and formatting for screens, receipts and clocks: dates day-first in dong shops and
// month-first in dollar shops, day boundaries, "HH:mm:ss" durations, relative times in the
// application language, time-zone conversion and the count-up parts of clocks.
#include "common/core/date_time.h"

#include <QDateTime>
#include <QString>
#include <chrono>
#include <optional>
#include <stdexcept>

namespace pos {

// A text that should have been an ISO-8601 date-time was not.
class FormatError : public std::runtime_error {
public:
    explicit FormatError(const QString& input);
    const QString& input() const { return input_; }

private:
    QString input_;
};

struct TimeOfDay {
    int hour = 0;    // 0-23
    int minute = 0;  // 0-59
    bool operator==(const TimeOfDay&) const = default;
};

// What of an instant a person reads.
enum class ShownParts {
    date,             // the day
    dateTime,         // the day with hours and minutes
    dateTimeSeconds,  // the day with hours, minutes and seconds
    time,             // hours and minutes
    timeSeconds,      // hours, minutes and seconds
    shortDateTime,    // a two-digit year with hours and minutes, for small labels
};

namespace DateTimeUtils {

// Checks that the time-zone database is there (zones load on demand); the relative-time texts
// of the three languages are built in.
void init();

// `value` in the terminal's local time, with `format` (ICU pattern letters: yyyy MM dd HH mm ss,
// h and a for 12-hour times, EEE for day names) or the shop currency's default pattern.
QString getDate(const DateTime& value, const std::optional<QString>& format = std::nullopt, bool isShowHhMM = false);
// The one way a time that a person reads is written, on screen and on paper: the instant in the
// shop's time zone (the terminal's own when the shop has none), its day in the order of the
// application language (day first in Vietnamese and Spanish, month first in English).
QString shownTime(const DateTime& value, ShownParts parts = ShownParts::dateTime);
// The same instant in the shop's zone with a pattern of the caller's (ICU letters, as getDate).
QString shownTime(const DateTime& value, const QString& pattern);
// A calendar day (no instant: a day of a list or of a filter) in the language's order.
QString shownDay(const QDate& day);
// The pattern (ICU letters) shownTime writes `parts` with in the application language.
QString shownPattern(ShownParts parts);

// getDate of an ISO text; throws FormatError when it does not parse.
QString date(const QString& isoText, const std::optional<QString>& format = std::nullopt);
bool isDate(const QString& text);
// The parsed text in local time; now when it does not parse.
DateTime parseDateFromString(const QString& text);
// From now until the parsed instant (negative when it lies in the past); throws FormatError.
std::chrono::microseconds getDuration(const QString& isoText);

DateTime startOfDay(const std::optional<DateTime>& value = std::nullopt);  // 00:00:00 local
DateTime endOfDay(const std::optional<DateTime>& value = std::nullopt);    // 23:59:59.000 local

// "HH:mm:ss" of |b - a|; hours are not wrapped at 24.
QString formatTimeDifference(const DateTime& a, const DateTime& b);
QString formatDuration(std::chrono::microseconds duration);

// The relative time from the instant to now in the application language ("5 minutes ago",
// "hace 5 minutos", "5 phút trước"; short: "5m", "5 min", "5 ph"). The ISO form throws FormatError.
QString timeAgo(const QString& isoText, bool shortForm = false);
QString timeAgo(const DateTime& instant, bool shortForm = false);
// The same for a given language code ("en", "es", "vi"; anything else falls back to English).
QString timeAgo(const DateTime& instant, const DateTime& now, const QString& languageCode, bool shortForm);

// "08:30" (characters after the minutes are ignored); none when it does not parse.
std::optional<TimeOfDay> stringToTimeOfDay(const QString& text);

// The instant in a named IANA zone; none when the zone is unknown.
std::optional<QDateTime> toTimeZone(const DateTime& value, const QString& ianaZone);
// The instant in the shop's time zone; local time when the shop has none or it is unknown.
QDateTime toShopTimeZone(const DateTime& value);

// ICU date pattern letters to Qt's ("h:mm a" -> "h:mm AP", "EEE" -> "ddd").
QString toQtPattern(const QString& pattern);

}  // namespace DateTimeUtils

namespace DateOnlyCompare {
// Seconds and below set to 0; a UTC value stays UTC.
DateTime withoutSecond(const DateTime& value);
// Sunday 0, Monday 1, ..., Saturday 6 (of the value's own calendar: UTC or local).
int dayOfWeek(const DateTime& value);
// Whole calendar days between the two dates, never negative; 23- and 25-hour days count as one.
int daysBetween(const DateTime& a, const DateTime& b);
// The same for values of a named zone: each date is taken in its own zone.
int daysBetween(const QDateTime& a, const QDateTime& b);
}  // namespace DateOnlyCompare

// Parts of a count-up clock ("02:03:04:05s"): whole units, truncated, two digits at least.
QString dTOss(std::chrono::microseconds duration);  // seconds modulo 60, never empty
QString dTOmm(std::chrono::microseconds duration);  // minutes modulo 60, empty under one minute
QString dTOhh(std::chrono::microseconds duration);  // hours modulo 24, empty under one hour
QString dTOdd(std::chrono::microseconds duration);  // whole days, empty under one day

}  // namespace pos
