#include "data/models/order/order.h"

#include "common/core/codec/json_reader.h"

namespace pos {

using rec::patch;
using rec::readField;
using rec::writeField;

template <>
struct codec::Fields<DrevikExternalOrderData> {
    static constexpr std::string_view name = "external order data";
    static constexpr auto list = std::tuple{field(&DrevikExternalOrderData::ipPC, "ipPC", looseEnum),
                                            field(&DrevikExternalOrderData::pcName, "pcName", looseEnum),
                                            field(&DrevikExternalOrderData::username, "username", looseEnum),
                                            field(&DrevikExternalOrderData::tenantId, "tenantId", looseEnum)};
};

POS_JSON_RECORD(DrevikExternalOrderData)

Order Order::copyWith(const Patch& p) const {
    Order c = *this;
    patch(c.orderItems, p.orderItems);
    patch(c.status, p.status);
    return c;
}

template <>
struct codec::Fields<Order> {
    static constexpr std::string_view name = "order";
    static constexpr auto list = std::tuple{field(&Order::id, "id", looseEnum),
                                            field(&Order::quoteId, "quoteId", looseEnum),
                                            field(&Order::customerId, "customerId", looseEnum),
                                            field(&Order::customerName, "customerName", looseEnum),
                                            field(&Order::customerPhone, "customerPhone", looseEnum),
                                            field(&Order::customerEmail, "customerEmail", looseEnum),
                                            field(&Order::isGuest, "isGuest", looseEnum),
                                            field(&Order::note, "note", looseEnum),
                                            field(&Order::subTotal, "subTotal", looseEnum),
                                            field(&Order::grandTotal, "grandTotal", looseEnum),
                                            field(&Order::itemCount, "itemCount", looseEnum),
                                            field(&Order::itemQuantity, "itemQuantity", looseEnum),
                                            field(&Order::discountAmount, "discountAmount", looseEnum),
                                            field(&Order::taxAmount, "taxAmount", looseEnum),
                                            field(&Order::status, "status", looseEnum),
                                            field(&Order::shopId, "shopId", looseEnum),
                                            field(&Order::toGo, "toGo", looseEnum),
                                            field(&Order::orderItems, "orderItems", looseEnum),
                                            field(&Order::createdAt, "createdAt", looseEnum),
                                            field(&Order::updatedAt, "updatedAt", looseEnum),
                                            field(&Order::incrementId, "incrementId", looseEnum),
                                            field(&Order::extraFee, "extraFee", looseEnum),
                                            field(&Order::tableId, "tableId", looseEnum),
                                            field(&Order::tableName, "tableName", looseEnum),
                                            field(&Order::orderTransactions, "orderTransactions", looseEnum),
                                            field(&Order::extraFeeIds, "extraFeeIds", looseEnum),
                                            field(&Order::pax, "pax", looseEnum),
                                            field(&Order::discountIds, "discountIds", looseEnum),
                                            field(&Order::reason, "reason", looseEnum),
                                            field(&Order::ticketNumber, "ticketNumber", looseEnum),
                                            field(&Order::deliveryTime, "deliveryTime", looseEnum),
                                            field(&Order::deletedAt, "deletedAt", looseEnum),
                                            field(&Order::giftCardGroups, "giftCardGroups", looseEnum),
                                            field(&Order::orderItemType, "orderItemType", looseEnum),
                                            field(&Order::giftCardAmount, "giftCardAmount", looseEnum),
                                            field(&Order::guestEmail, "guestEmail", looseEnum),
                                            field(&Order::isNeedCompleteItem, "isNeedCompleteItem", looseEnum),
                                            field(&Order::coupon, "coupon", looseEnum),
                                            field(&Order::tenantId, "tenantId", looseEnum),
                                            field(&Order::externalData, "externalData", looseEnum),
                                            field(&Order::numberOfPrinted, "numberOfPrinted", looseEnum),
                                            field(&Order::createdBy, "createdBy", looseEnum)};
};

POS_JSON_RECORD(Order)

}  // namespace pos
