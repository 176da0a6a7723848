#pragma once
// Time-billing data of a line charged by the time spent: when the billed time started and ended,
// the hourly rate and the back end's log of how it priced the time; and the discounted price of
// a linked product.
#include "data/models/catalog/opening_hour.h"
#include "data/models/catalog/product_setting_price.h"
#include "data/models/order/record_codec.h"

#include <optional>
#include <vector>

namespace pos {

struct BillableMetadataLog {
    std::optional<DateTime> startTime;
    std::optional<DateTime> endTime;
    std::vector<TimeRange> productSettingPrices;  // the priced windows applied
    std::vector<ProductSettingPrice> setting;     // the schedules applied (key "setting")
    std::optional<QString> note;

    struct Patch {
        std::optional<DateTime> startTime;
        std::optional<DateTime> endTime;
        std::optional<std::vector<TimeRange>> productSettingPrices;
        std::optional<std::vector<ProductSettingPrice>> setting;
        std::optional<QString> note;
    };
    BillableMetadataLog copyWith(const Patch& p) const;

    static BillableMetadataLog fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const BillableMetadataLog&) const = default;
};

struct BillableProductMetadata {
    std::optional<DateTime> startTime;
    std::optional<DateTime> endTime;  // absent while the time is running
    std::optional<double> price;      // hourly rate
    std::optional<BillableMetadataLog> log;
    std::optional<double> discountedPrice;           // base unit price when the line was added
    std::optional<double> priceApplyManualDiscount;  // price of the manual discount then

    struct Patch {
        std::optional<DateTime> startTime;
        std::optional<DateTime> endTime;
        std::optional<double> price;
        std::optional<BillableMetadataLog> log;
        std::optional<double> discountedPrice;
        std::optional<double> priceApplyManualDiscount;
    };
    BillableProductMetadata copyWith(const Patch& p) const;
    // Same start, end and rate; no log, discounted price or manual-discount price.
    BillableProductMetadata copyWithoutLog() const;

    static BillableProductMetadata fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const BillableProductMetadata&) const = default;
};

struct LinkedProductMetadata {
    std::optional<double> discountedPrice;

    struct Patch {
        std::optional<double> discountedPrice;
    };
    LinkedProductMetadata copyWith(const Patch& p) const;

    static LinkedProductMetadata fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const LinkedProductMetadata&) const = default;
};

}  // namespace pos
