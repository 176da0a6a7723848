#pragma once
// A point in time as the back end sends it: microsecond precision and a UTC or local flag
// (QDateTime keeps milliseconds only). ISO-8601 is the only text form.
#include <QDateTime>
#include <QString>
#include <compare>
#include <optional>

namespace pos {

class DateTime {
public:
    DateTime() = default;
    static DateTime fromEpochMicros(qint64 micros, bool utc);
    static DateTime fromMSecsSinceEpoch(qint64 ms, bool utc = false) { return fromEpochMicros(ms * 1000, utc); }
    static DateTime fromQDateTime(const QDateTime& dt);
    // Local wall-clock fields (as Dart's DateTime(y, m, d, ...)).
    static DateTime local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0);
    static DateTime utcOf(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0);

    // Accepts "2024-03-01", "2024-03-01T08:30", "2024-03-01 08:30:00.123456Z", "…+07:00".
    // Text with a zone designator reads as UTC; without one, as local time.
    static std::optional<DateTime> parse(QStringView text);

    // "2024-03-01T08:30:00.123Z" (UTC) or without the "Z" (local); microseconds appear only
    // when they are not zero.
    QString toIso() const;

    qint64 epochMicros() const { return micros_; }
    qint64 msecsSinceEpoch() const;
    int microsecond() const;  // 0..999 below the millisecond
    bool isUtc() const { return utc_; }
    DateTime toUtc() const { return fromEpochMicros(micros_, true); }
    DateTime toLocal() const { return fromEpochMicros(micros_, false); }
    QDateTime toQDateTime() const;  // millisecond precision
    DateTime addMicros(qint64 us) const { return fromEpochMicros(micros_ + us, utc_); }
    DateTime addMSecs(qint64 ms) const { return addMicros(ms * 1000); }
    DateTime addSecs(qint64 s) const { return addMicros(s * 1000000); }

    bool operator==(const DateTime&) const = default;
    bool isBefore(const DateTime& o) const { return micros_ < o.micros_; }
    bool isAfter(const DateTime& o) const { return micros_ > o.micros_; }
    bool isAtSameMomentAs(const DateTime& o) const { return micros_ == o.micros_; }

private:
    qint64 micros_ = 0;
    bool utc_ = false;
};

}  // namespace pos
