#include "data/models/order/billable_metadata.h"

namespace pos {

using rec::patch;
using rec::readField;
using rec::writeField;

BillableMetadataLog BillableMetadataLog::copyWith(const Patch& p) const {
    BillableMetadataLog c = *this;
    patch(c.startTime, p.startTime);
    patch(c.endTime, p.endTime);
    patch(c.productSettingPrices, p.productSettingPrices);
    patch(c.setting, p.setting);
    patch(c.note, p.note);
    return c;
}

BillableMetadataLog BillableMetadataLog::fromJson(const json::Json& j) {
    json::requireObject(j, "billing log");
    BillableMetadataLog r;
    readField(j, "startTime", r.startTime);
    readField(j, "endTime", r.endTime);
    readField(j, "productSettingPrices", r.productSettingPrices);
    readField(j, "setting", r.setting);
    readField(j, "note", r.note);
    return r;
}

json::OJson BillableMetadataLog::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "startTime", startTime);
    writeField(o, "endTime", endTime);
    writeField(o, "productSettingPrices", productSettingPrices);
    writeField(o, "setting", setting);
    writeField(o, "note", note);
    return o;
}

BillableProductMetadata BillableProductMetadata::copyWith(const Patch& p) const {
    BillableProductMetadata c = *this;
    patch(c.startTime, p.startTime);
    patch(c.endTime, p.endTime);
    patch(c.price, p.price);
    patch(c.log, p.log);
    patch(c.discountedPrice, p.discountedPrice);
    patch(c.priceApplyManualDiscount, p.priceApplyManualDiscount);
    return c;
}

BillableProductMetadata BillableProductMetadata::copyWithoutLog() const {
    BillableProductMetadata c;
    c.startTime = startTime;
    c.endTime = endTime;
    c.price = price;
    return c;
}

BillableProductMetadata BillableProductMetadata::fromJson(const json::Json& j) {
    json::requireObject(j, "billing metadata");
    BillableProductMetadata r;
    readField(j, "startTime", r.startTime);
    readField(j, "endTime", r.endTime);
    readField(j, "price", r.price);
    readField(j, "log", r.log);
    readField(j, "discountedPrice", r.discountedPrice);
    readField(j, "priceApplyManualDiscount", r.priceApplyManualDiscount);
    return r;
}

json::OJson BillableProductMetadata::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "startTime", startTime);
    writeField(o, "endTime", endTime);
    writeField(o, "price", price);
    writeField(o, "log", log);
    writeField(o, "discountedPrice", discountedPrice);
    writeField(o, "priceApplyManualDiscount", priceApplyManualDiscount);
    return o;
}

LinkedProductMetadata LinkedProductMetadata::copyWith(const Patch& p) const {
    LinkedProductMetadata c = *this;
    patch(c.discountedPrice, p.discountedPrice);
    return c;
}

LinkedProductMetadata LinkedProductMetadata::fromJson(const json::Json& j) {
    json::requireObject(j, "linked product metadata");
    LinkedProductMetadata r;
    readField(j, "discountedPrice", r.discountedPrice);
    return r;
}

json::OJson LinkedProductMetadata::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "discountedPrice", discountedPrice);
    return o;
}

}  // namespace pos
