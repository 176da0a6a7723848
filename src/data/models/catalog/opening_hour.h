#pragma once
// Sale hours and priced windows: an OpeningHour is one weekday (Sunday 0 .. Saturday 6, or 99
// for every day) with its TimeRanges; a window may carry per-size prices.
//
// A catalogue holds these for every product (its sale hours and each price schedule's days), so
// they are kept small: a window's times are minutes of the day, and each list keeps its first
// element inside the record that holds it (QVarLengthArray of one), so the usual one day with
// one window and one size price costs no allocation.
#include "common/core/codec.h"

#include <QString>
#include <QVarLengthArray>
#include <optional>
#include <string_view>

namespace pos {

// A time of day as a schedule writes it, "HH:mm": held as its minute of the day. A text of any
// other form ("08:00:00", one that names no time) is kept as it came, so that the time is written
// back as it was read; its minute is the one "HH:mm" at its start gives, if any.
class ScheduleTime {
public:
    ScheduleTime() = default;                          // absent
    ScheduleTime(std::nullopt_t) {}                    // NOLINT: as std::optional
    ScheduleTime(const QString& text);                 // NOLINT: a time is given as its text
    ScheduleTime(const char* text);                    // NOLINT
    ScheduleTime(const std::optional<QString>& text);  // NOLINT
    static ScheduleTime fromUtf8(std::string_view text);

    bool has_value() const { return present_; }
    explicit operator bool() const { return present_; }
    // The minute of the day (0 .. 1439); absent when the time is absent or its text names none.
    std::optional<int> minuteOfDay() const {
        if (minute_ < 0) return std::nullopt;
        return minute_;
    }
    // The text as read (or as "HH:mm"); absent when the time is.
    std::optional<QString> text() const;

    friend bool operator==(const ScheduleTime& a, const ScheduleTime& b) {
        if (a.present_ != b.present_) return false;
        if (!a.kept_ && !b.kept_) return a.minute_ == b.minute_;
        return a.text() == b.text();
    }

private:
    static constexpr qint16 kNoMinute = -1;
    qint16 minute_ = kNoMinute;
    bool present_ = false;
    bool kept_ = false;  // the text is not "HH:mm": `other_` holds it
    QString other_;
};

struct SizePrice {
    std::optional<QString> sizeId;
    std::optional<double> price;
    std::optional<QString> sizeName;

    static SizePrice fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const SizePrice&) const = default;
};

// A window's per-size prices (mostly one).
using SizePrices = QVarLengthArray<SizePrice, 1>;

struct TimeRange {
    std::optional<QString> id{};
    ScheduleTime fromHour{};  // "HH:mm"
    ScheduleTime toHour{};    // "HH:mm", inclusive
    std::optional<double> price{};
    SizePrices sizePrices{};

    static TimeRange fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const TimeRange&) const = default;
};

// A day's windows (mostly one).
using TimeRanges = QVarLengthArray<TimeRange, 1>;

struct OpeningHour {
    static constexpr qint64 kEveryDay = 99;

    std::optional<qint64> type;  // weekday number or kEveryDay
    std::optional<QString> name;
    TimeRanges timeRanges;

    static OpeningHour fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const OpeningHour&) const = default;
};

// A product's sale hours (empty: always on sale) and a schedule's days.
using SaleHours = QVarLengthArray<OpeningHour, 1>;

}  // namespace pos
