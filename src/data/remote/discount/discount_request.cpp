#include "data/remote/discount/discount_request.h"

#include "common/core/rounding.h"
#include "data/remote/request_codec.h"

namespace pos {

using rec::readField;
using reqjson::writeField;

ManualDiscountValue ManualDiscountValue::percent(double typedPercent) { return {typedPercent, QStringLiteral("fixed_percent")}; }
ManualDiscountValue ManualDiscountValue::amount(double typedUnits) {
    return {double(toCents(typedUnits)), QStringLiteral("fixed_amount")};
}
bool ManualDiscountValue::isValid() const {
    if (!(value > 0)) return false;
    return discountAction != QLatin1String("fixed_percent") || value <= 100;
}

CreateDiscountRequest CreateDiscountRequest::make(QString shopId, ManualDiscountValue v, QString reason,
                                                  std::optional<QString> approvedById, qint64 nowMs) {
    return {QStringLiteral("Manual_Discount_%1").arg(nowMs),
            std::move(shopId),
            v.value,
            std::move(reason),
            v.discountAction,
            std::move(approvedById)};
}

json::OJson CreateDiscountRequest::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "name", name);
    writeField(o, "shopId", shopId);
    writeField(o, "value", value);
    writeField(o, "reason", reason);
    writeField(o, "discountAction", discountAction);
    writeField(o, "approvedById", approvedById);
    return o;
}

json::OJson UpdateDiscountRequest::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "id", id);
    writeField(o, "value", value);
    writeField(o, "reason", reason);
    writeField(o, "discountAction", discountAction);
    writeField(o, "approvedById", approvedById);
    return o;
}

DiscountRequest DiscountRequest::priceChange(double basePriceCents, double newPriceCents) {
    return {roundHalfAwayFromZero(basePriceCents - newPriceCents), QStringLiteral("fixed_amount")};
}

json::OJson DiscountRequest::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "value", value);
    writeField(o, "discountAction", discountAction);
    return o;
}

json::OJson CreateDiscountItemRequest::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "productId", productId);
    writeField(o, "productSizeId", productSizeId);
    writeField(o, "applyDiscountedId", applyDiscountedId);
    writeField(o, "shopId", shopId);
    writeField(o, "discount", discount);
    writeField(o, "approvedById", approvedById);
    return o;
}

DiscountItemRes DiscountItemRes::fromJson(const json::Json& j) {
    json::requireObject(j, "DiscountItemRes");
    DiscountItemRes r;
    readField(j, "price", r.price);
    readField(j, "discountId", r.discountId);
    return r;
}
json::OJson DiscountItemRes::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "price", price);
    writeField(o, "discountId", discountId);
    return o;
}

}  // namespace pos
