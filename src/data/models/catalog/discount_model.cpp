#include "data/models/catalog/discount_model.h"

#include "common/core/codec/json_reader.h"
#include "data/models/catalog/discount_model_fields.h"

namespace pos {

std::optional<DiscountAction> discountActionFromString(const QString& text) { return enumFromString(kDiscountActionNames, text); }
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

POS_JSON_RECORD(DiscountModel)

}  // namespace pos
