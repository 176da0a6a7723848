#pragma once
// Field lists of the sale-hour records (read by their own .cpp and by the streaming catalogue
// reader).
#include "common/core/codec.h"
#include "data/models/catalog/opening_hour.h"

namespace pos {

// A window's time travels as its "HH:mm" text (null when absent).
struct ScheduleTimeRule {
    template <class In>
    static void read(In& value, std::string_view key, ScheduleTime& out) {
        if (value.isNull()) {
            out = {};
            return;
        }
        if (!value.isString()) codec::wrongKind(key, "text");
        out = ScheduleTime::fromUtf8(value.string());
    }
    static json::OJson write(const ScheduleTime& time);
};

template <>
struct codec::Fields<SizePrice> {
    static constexpr std::string_view name = "SizePrice";
    static constexpr auto list = std::tuple{field(&SizePrice::sizeId, "sizeId"), field(&SizePrice::price, "price"),
                                            field(&SizePrice::sizeName, "sizeName")};
};

template <>
struct codec::Fields<TimeRange> {
    static constexpr std::string_view name = "TimeRange";
    static constexpr auto list =
        std::tuple{field(&TimeRange::id, "id"), custom<ScheduleTimeRule>(&TimeRange::fromHour, "fromHour"),
                   custom<ScheduleTimeRule>(&TimeRange::toHour, "toHour"), field(&TimeRange::price, "price"),
                   field(&TimeRange::sizePrices, "sizePrices")};
};

template <>
struct codec::Fields<OpeningHour> {
    static constexpr std::string_view name = "OpeningHour";
    static constexpr auto list = std::tuple{field(&OpeningHour::type, "type"), field(&OpeningHour::name, "name"),
                                            field(&OpeningHour::timeRanges, "timeRanges")};
};

}  // namespace pos
