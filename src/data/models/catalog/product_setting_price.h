#pragma once
// A dated price schedule (the days and priced windows that apply between two moments) and a
// product's display order in one category of one shop on one channel.
#include "common/core/codec.h"
#include "common/core/date_time.h"
#include "data/models/catalog/opening_hour.h"
#include "data/models/catalog/product_type.h"

#include <optional>
#include <vector>

namespace pos {

struct ProductSettingPrice {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<DateTime> startAt;  // absent: open start
    std::optional<DateTime> endAt;    // absent: open end
    SaleHours jsonOpeningHourPrices;

    static ProductSettingPrice fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ProductSettingPrice&) const = default;
};

// A product's price schedules (mostly one), held as compactly as its sale hours.
using PriceSchedules = QVarLengthArray<ProductSettingPrice, 1>;

struct ProductPriority {
    std::optional<QString> shopId;
    std::optional<ChannelEnum> channel;  // an unknown text reads as absent
    std::optional<qint64> priority;
    std::optional<QString> categoryId;

    static ProductPriority fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ProductPriority&) const = default;
};

}  // namespace pos
