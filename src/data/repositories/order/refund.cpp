#include "data/repositories/order/refund.h"

#include "common/core/codec/json_reader.h"
#include "data/models/history/history_json.h"
#include "generated/s.h"

namespace pos {

using hjson::Json;
using hjson::OJson;

QString enumName(RefundItemEnum v) { return QStringLiteral("RefundItemEnum.") + hjson::enumText(kRefundItemStrings, v); }
QString enumName(RefundReasonEnum v) { return QStringLiteral("RefundReasonEnum.") + hjson::enumText(kRefundReasonStrings, v); }
QString memberName(RefundReasonEnum v) { return hjson::enumText(kRefundReasonStrings, v); }
std::vector<RefundReasonEnum> allRefundReasons() {
    return {RefundReasonEnum::returned_goods, RefundReasonEnum::accidental_charge, RefundReasonEnum::canceled_order,
            RefundReasonEnum::fraudulent_charge};
}

QString RefundTypeEnumExt::toName(RefundTypeEnum v, const S& s) {
    return v == RefundTypeEnum::item ? s.items() : s.refundValue();
}

QString RefundReasonEnumExt::toName(RefundReasonEnum v) {
    const S& s = S::isLoaded() ? S::current() : S::load(S::localeName());
    switch (v) {
    case RefundReasonEnum::returned_goods: return s.reasonReturnedGoods();
    case RefundReasonEnum::accidental_charge: return s.reasonAccidentalCharge();
    case RefundReasonEnum::canceled_order: return s.reasonCanceledOrder();
    case RefundReasonEnum::fraudulent_charge: return s.reasonFraudulentCharge();
    }
    return {};
}

TransactionToRefund TransactionToRefund::copyWith(double newAmountToRefund) const {
    TransactionToRefund c = *this;
    c.amountToRefund = newAmountToRefund;
    return c;
}

TransactionToRefund TransactionToRefund::fromJson(const Json& j) {
    json::requireObject(j);
    TransactionToRefund t;
    t.id = json::optString(j, "id");
    t.status = hjson::lenientEnum(j, "status", EnumInfo<OrderTransactionStatus>::strings);
    t.amount = json::optDouble(j, "amount").value_or(0);
    t.paymentMethod = hjson::strictEnum(j, "paymentMethod", EnumInfo<PaymentMethodTypeEnum>::strings);
    t.tip = json::optDouble(j, "tip").value_or(0);
    t.payment = hjson::optRecord<PaymentProvider>(j, "payment");
    t.paymentType = json::optString(j, "paymentType");
    return t;
}

OJson TransactionToRefund::toJson() const {
    OJson o = OJson::object();
    o["id"] = json::str(id);
    o["status"] = hjson::enumJson(EnumInfo<OrderTransactionStatus>::strings, status);
    o["amount"] = amount;
    o["paymentMethod"] = hjson::enumJson(EnumInfo<PaymentMethodTypeEnum>::strings, paymentMethod);
    o["tip"] = tip;
    o["payment"] = hjson::recordJson(payment);
    o["paymentType"] = json::str(paymentType);
    return o;
}

std::optional<PaymentMethodModel> TransactionRefundEx::method(const TransactionToRefund& t) {
    return TransactionUtils::getMethod(t.paymentMethod, t.paymentType, t.payment);
}

ItemToRefund ItemToRefund::copyWith(const Patch& p) const {
    ItemToRefund c = *this;
    hjson::patch(c.isRefundIngredient, p.isRefundIngredient);
    hjson::patch(c.isSelect, p.isSelect);
    hjson::patch(c.linkedProductGroups, p.linkedProductGroups);
    hjson::patch(c.uuid, p.uuid);
    return c;
}

template <>
struct codec::Fields<ItemToRefund> {
    static constexpr std::string_view name = "ItemToRefund";
    static constexpr auto list = std::tuple{field(&ItemToRefund::id, "id"),
                                            field(&ItemToRefund::name, "name"),
                                            field(&ItemToRefund::type, "type"),
                                            field(&ItemToRefund::refundPrice, "refundPrice"),
                                            field(&ItemToRefund::isInventoryTracking, "isInventoryTracking"),
                                            field(&ItemToRefund::productType, "productType"),
                                            field(&ItemToRefund::linkedProductGroups, "linkedProductGroups")};
};

POS_JSON_RECORD(ItemToRefund)

bool ItemToRefundExt::isItemNotRefundable(const ItemToRefund& i) {
    return i.type == RefundItemEnum::extra_fee || i.type == RefundItemEnum::tip;
}

QString ItemToRefundExt::toName(const ItemToRefund& i, const S& s) {
    if (!i.type) return {};
    const QString name = i.name.value_or(QString());
    switch (*i.type) {
    case RefundItemEnum::order_item: return name;
    case RefundItemEnum::extra_fee: return s.extraFee() + QStringLiteral(": ") + name;
    case RefundItemEnum::gift_card: return s.giftCard() + QStringLiteral(": ") + name;
    case RefundItemEnum::tip: return s.tip();
    }
    return {};
}

}  // namespace pos
