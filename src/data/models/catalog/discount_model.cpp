#include "data/models/catalog/discount_model.h"

#include "data/models/catalog/json_enum.h"

namespace pos {

std::optional<DiscountAction> discountActionFromString(const QString& text) {
    return enumFromString(kDiscountActionNames, text);
}
QString toString(DiscountAction value) { return QString::fromLatin1(enumToString(kDiscountActionNames, value)); }
DiscountAction discountActionFromIndex(int index) {
    return index >= 0 && index <= 2 ? static_cast<DiscountAction>(index) : DiscountAction::fixed_amount;
}

DiscountModel DiscountModel::copyWith(const Patch& p) const {
    DiscountModel r = *this;
    if (p.id) r.id = *p.id;
    if (p.price) r.price = *p.price;
    if (p.jsonOpeningHours) r.jsonOpeningHours = *p.jsonOpeningHours;
    if (p.priority) r.priority = *p.priority;
    if (p.discountAction) r.discountAction = *p.discountAction;
    return r;
}

DiscountModel DiscountModel::fromJson(const json::Json& j) {
    json::requireObject(j, "DiscountModel");
    DiscountModel r;
    r.id = json::optString(j, "id");
    r.price = json::optDouble(j, "price").value_or(0);
    r.jsonOpeningHours = json::recordList<OpeningHour>(j, "jsonOpeningHours");
    r.priority = json::optInt(j, "priority");
    r.discountAction = json::optEnum(j, "discountAction", kDiscountActionNames);
    return r;
}

json::OJson DiscountModel::toJson() const {
    json::OJson o = json::OJson::object();
    o["id"] = json::str(id);
    o["price"] = price;
    o["jsonOpeningHours"] = json::records(jsonOpeningHours);
    o["priority"] = json::opt(priority);
    o["discountAction"] = json::enumValue(kDiscountActionNames, discountAction);
    return o;
}

}  // namespace pos
