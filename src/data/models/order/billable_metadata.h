#pragma once
// Time-billing data of a line charged by the time spent: when the billed time started and ended,
// the hourly rate and the back end's log of how it priced the time; and the discounted price of
// a linked product. Defined in the header: the catalogue's products carry the metadata too.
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
        std::optional<DateTime> startTime{};
        std::optional<DateTime> endTime{};
        std::optional<std::vector<TimeRange>> productSettingPrices{};
        std::optional<std::vector<ProductSettingPrice>> setting{};
        std::optional<QString> note{};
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
        std::optional<DateTime> startTime{};
        std::optional<DateTime> endTime{};
        std::optional<double> price{};
        std::optional<BillableMetadataLog> log{};
        std::optional<double> discountedPrice{};
        std::optional<double> priceApplyManualDiscount{};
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
        std::optional<double> discountedPrice{};
    };
    LinkedProductMetadata copyWith(const Patch& p) const;

    static LinkedProductMetadata fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const LinkedProductMetadata&) const = default;
};

// ---- definitions

inline BillableMetadataLog BillableMetadataLog::copyWith(const Patch& p) const {
    BillableMetadataLog c = *this;
    rec::patch(c.startTime, p.startTime);
    rec::patch(c.endTime, p.endTime);
    rec::patch(c.productSettingPrices, p.productSettingPrices);
    rec::patch(c.setting, p.setting);
    rec::patch(c.note, p.note);
    return c;
}

inline BillableMetadataLog BillableMetadataLog::fromJson(const json::Json& j) {
    json::requireObject(j, "billing log");
    BillableMetadataLog r;
    rec::readField(j, "startTime", r.startTime);
    rec::readField(j, "endTime", r.endTime);
    rec::readField(j, "productSettingPrices", r.productSettingPrices);
    rec::readField(j, "setting", r.setting);
    rec::readField(j, "note", r.note);
    return r;
}

inline json::OJson BillableMetadataLog::toJson() const {
    json::OJson o = json::OJson::object();
    rec::writeField(o, "startTime", startTime);
    rec::writeField(o, "endTime", endTime);
    rec::writeField(o, "productSettingPrices", productSettingPrices);
    rec::writeField(o, "setting", setting);
    rec::writeField(o, "note", note);
    return o;
}

inline BillableProductMetadata BillableProductMetadata::copyWith(const Patch& p) const {
    BillableProductMetadata c = *this;
    rec::patch(c.startTime, p.startTime);
    rec::patch(c.endTime, p.endTime);
    rec::patch(c.price, p.price);
    rec::patch(c.log, p.log);
    rec::patch(c.discountedPrice, p.discountedPrice);
    rec::patch(c.priceApplyManualDiscount, p.priceApplyManualDiscount);
    return c;
}

inline BillableProductMetadata BillableProductMetadata::copyWithoutLog() const {
    BillableProductMetadata c;
    c.startTime = startTime;
    c.endTime = endTime;
    c.price = price;
    return c;
}

inline BillableProductMetadata BillableProductMetadata::fromJson(const json::Json& j) {
    json::requireObject(j, "billing metadata");
    BillableProductMetadata r;
    rec::readField(j, "startTime", r.startTime);
    rec::readField(j, "endTime", r.endTime);
    rec::readField(j, "price", r.price);
    rec::readField(j, "log", r.log);
    rec::readField(j, "discountedPrice", r.discountedPrice);
    rec::readField(j, "priceApplyManualDiscount", r.priceApplyManualDiscount);
    return r;
}

inline json::OJson BillableProductMetadata::toJson() const {
    json::OJson o = json::OJson::object();
    rec::writeField(o, "startTime", startTime);
    rec::writeField(o, "endTime", endTime);
    rec::writeField(o, "price", price);
    rec::writeField(o, "log", log);
    rec::writeField(o, "discountedPrice", discountedPrice);
    rec::writeField(o, "priceApplyManualDiscount", priceApplyManualDiscount);
    return o;
}

inline LinkedProductMetadata LinkedProductMetadata::copyWith(const Patch& p) const {
    LinkedProductMetadata c = *this;
    rec::patch(c.discountedPrice, p.discountedPrice);
    return c;
}

inline LinkedProductMetadata LinkedProductMetadata::fromJson(const json::Json& j) {
    json::requireObject(j, "linked product metadata");
    LinkedProductMetadata r;
    rec::readField(j, "discountedPrice", r.discountedPrice);
    return r;
}

inline json::OJson LinkedProductMetadata::toJson() const {
    json::OJson o = json::OJson::object();
    rec::writeField(o, "discountedPrice", discountedPrice);
    return o;
}

}  // namespace pos
