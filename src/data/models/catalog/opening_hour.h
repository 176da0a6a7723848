#pragma once
// Sale hours and priced windows: an OpeningHour is one weekday (Sunday 0 .. Saturday 6, or 99
// for every day) with its TimeRanges; a window may carry per-size prices.
#include "common/core/codec.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {

struct SizePrice {
    std::optional<QString> sizeId;
    std::optional<double> price;
    std::optional<QString> sizeName;

    static SizePrice fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const SizePrice&) const = default;
};

struct TimeRange {
    std::optional<QString> id{};
    std::optional<QString> fromHour{};  // "HH:mm"
    std::optional<QString> toHour{};    // "HH:mm", inclusive
    std::optional<double> price{};
    std::vector<SizePrice> sizePrices{};

    static TimeRange fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const TimeRange&) const = default;
};

struct OpeningHour {
    static constexpr qint64 kEveryDay = 99;

    std::optional<qint64> type;  // weekday number or kEveryDay
    std::optional<QString> name;
    std::vector<TimeRange> timeRanges;

    static OpeningHour fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const OpeningHour&) const = default;
};

}  // namespace pos
