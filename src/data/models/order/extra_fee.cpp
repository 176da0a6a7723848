#include "data/models/order/extra_fee.h"

namespace pos {

using rec::patch;
using rec::readField;
using rec::writeField;

ExtraFeeShop ExtraFeeShop::copyWith(const Patch& p) const {
    ExtraFeeShop c = *this;
    patch(c.id, p.id);
    patch(c.name, p.name);
    return c;
}

ExtraFeeShop ExtraFeeShop::fromJson(const json::Json& j) {
    json::requireObject(j, "extra fee shop");
    ExtraFeeShop r;
    readField(j, "id", r.id);
    readField(j, "name", r.name);
    return r;
}

json::OJson ExtraFeeShop::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "id", id);
    writeField(o, "name", name);
    return o;
}

ExtraFee ExtraFee::copyWith(const Patch& p) const {
    ExtraFee c = *this;
    patch(c.id, p.id);
    patch(c.name, p.name);
    patch(c.percent, p.percent);
    patch(c.cents, p.cents);
    patch(c.shopIds, p.shopIds);
    patch(c.isAutoApplyForDineIn, p.isAutoApplyForDineIn);
    patch(c.isAutoApplyForTakeAway, p.isAutoApplyForTakeAway);
    patch(c.isPercent, p.isPercent);
    patch(c.shops, p.shops);
    return c;
}

ExtraFee ExtraFee::fromJson(const json::Json& j) {
    json::requireObject(j, "extra fee");
    ExtraFee r;
    readField(j, "id", r.id);
    readField(j, "name", r.name);
    readField(j, "percent", r.percent);
    readField(j, "cents", r.cents);
    readField(j, "shopIds", r.shopIds);
    readField(j, "isAutoApplyForDineIn", r.isAutoApplyForDineIn);
    readField(j, "isAutoApplyForTakeAway", r.isAutoApplyForTakeAway);
    readField(j, "isPercent", r.isPercent);
    readField(j, "shops", r.shops);
    return r;
}

json::OJson ExtraFee::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "id", id);
    writeField(o, "name", name);
    writeField(o, "percent", percent);
    writeField(o, "cents", cents);
    writeField(o, "shopIds", shopIds);
    writeField(o, "isAutoApplyForDineIn", isAutoApplyForDineIn);
    writeField(o, "isAutoApplyForTakeAway", isAutoApplyForTakeAway);
    writeField(o, "isPercent", isPercent);
    writeField(o, "shops", shops);
    return o;
}

OrderExtraFee OrderExtraFee::copyWith(const Patch& p) const {
    OrderExtraFee c = *this;
    patch(c.id, p.id);
    patch(c.name, p.name);
    patch(c.amount, p.amount);
    patch(c.percent, p.percent);
    patch(c.cent, p.cent);
    return c;
}

OrderExtraFee OrderExtraFee::fromJson(const json::Json& j) {
    json::requireObject(j, "order extra fee");
    OrderExtraFee r;
    readField(j, "id", r.id);
    readField(j, "name", r.name);
    readField(j, "amount", r.amount);
    readField(j, "percent", r.percent);
    readField(j, "cent", r.cent);
    return r;
}

json::OJson OrderExtraFee::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "id", id);
    writeField(o, "name", name);
    writeField(o, "amount", amount);
    writeField(o, "percent", percent);
    writeField(o, "cent", cent);
    return o;
}

}  // namespace pos
