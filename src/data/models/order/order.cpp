#include "data/models/order/order.h"

#include "generated/s.h"

namespace pos {

using rec::patch;
using rec::readField;
using rec::writeField;

namespace OrderStatusEnumExt {
QString toPosTitle(OrderStatusEnum status) {
    const S& s = S::current();
    switch (status) {
        case OrderStatusEnum::draft: return {};
        case OrderStatusEnum::confirm: return s.confirm();
        case OrderStatusEnum::reject: return s.reject();
        case OrderStatusEnum::processing: return s.processing();
        case OrderStatusEnum::completed: return s.completed();
        case OrderStatusEnum::canceled: return s.canceled();
        case OrderStatusEnum::failed: return s.failed();
        case OrderStatusEnum::waiting: return s.waiting();
        case OrderStatusEnum::refunded: return s.refunded();
        case OrderStatusEnum::recalled: return s.recalled();
    }
    return {};
}
}  // namespace OrderStatusEnumExt

namespace CartTypeExt {
QString toName(CartType type) { return type == CartType::toGo ? S::current().toGo() : S::current().dineIn(); }
}  // namespace CartTypeExt

namespace VoidItemReasonEnumExt {
QString toName(VoidItemReasonEnum reason) {
    const S& s = S::current();
    switch (reason) {
        case VoidItemReasonEnum::no_response_from_customer: return s.reasonNoResponseFromCustomer();
        case VoidItemReasonEnum::customer_require_to_cancel: return s.reasonCustomerRequireToCancel();
        case VoidItemReasonEnum::item_out_of_stock: return s.reasonItemIsOutOfStock();
        case VoidItemReasonEnum::other: return s.other();
    }
    return {};
}
}  // namespace VoidItemReasonEnumExt

DrevikExternalOrderData DrevikExternalOrderData::fromJson(const json::Json& j) {
    json::requireObject(j, "external order data");
    DrevikExternalOrderData r;
    readField(j, "ipPC", r.ipPC);
    readField(j, "pcName", r.pcName);
    readField(j, "username", r.username);
    readField(j, "tenantId", r.tenantId);
    return r;
}

json::OJson DrevikExternalOrderData::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "ipPC", ipPC);
    writeField(o, "pcName", pcName);
    writeField(o, "username", username);
    writeField(o, "tenantId", tenantId);
    return o;
}

Order Order::copyWith(const Patch& p) const {
    Order c = *this;
    patch(c.orderItems, p.orderItems);
    patch(c.status, p.status);
    return c;
}

Order Order::fromJson(const json::Json& j) {
    json::requireObject(j, "order");
    Order r;
    readField(j, "id", r.id);
    readField(j, "quoteId", r.quoteId);
    readField(j, "customerId", r.customerId);
    readField(j, "customerName", r.customerName);
    readField(j, "customerPhone", r.customerPhone);
    readField(j, "customerEmail", r.customerEmail);
    readField(j, "isGuest", r.isGuest);
    readField(j, "note", r.note);
    readField(j, "subTotal", r.subTotal);
    readField(j, "grandTotal", r.grandTotal);
    readField(j, "itemCount", r.itemCount);
    readField(j, "itemQuantity", r.itemQuantity);
    readField(j, "discountAmount", r.discountAmount);
    readField(j, "taxAmount", r.taxAmount);
    readField(j, "status", r.status);
    readField(j, "shopId", r.shopId);
    readField(j, "toGo", r.toGo);
    readField(j, "orderItems", r.orderItems);
    readField(j, "createdAt", r.createdAt);
    readField(j, "updatedAt", r.updatedAt);
    readField(j, "incrementId", r.incrementId);
    readField(j, "extraFee", r.extraFee);
    readField(j, "tableId", r.tableId);
    readField(j, "tableName", r.tableName);
    readField(j, "orderTransactions", r.orderTransactions);
    readField(j, "extraFeeIds", r.extraFeeIds);
    readField(j, "pax", r.pax);
    readField(j, "discountIds", r.discountIds);
    readField(j, "reason", r.reason);
    readField(j, "ticketNumber", r.ticketNumber);
    readField(j, "deliveryTime", r.deliveryTime);
    readField(j, "deletedAt", r.deletedAt);
    readField(j, "giftCardGroups", r.giftCardGroups);
    readField(j, "orderItemType", r.orderItemType);
    readField(j, "giftCardAmount", r.giftCardAmount);
    readField(j, "guestEmail", r.guestEmail);
    readField(j, "isNeedCompleteItem", r.isNeedCompleteItem);
    readField(j, "coupon", r.coupon);
    readField(j, "tenantId", r.tenantId);
    readField(j, "externalData", r.externalData);
    readField(j, "numberOfPrinted", r.numberOfPrinted);
    readField(j, "createdBy", r.createdBy);
    return r;
}

json::OJson Order::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "id", id);
    writeField(o, "quoteId", quoteId);
    writeField(o, "customerId", customerId);
    writeField(o, "customerName", customerName);
    writeField(o, "customerPhone", customerPhone);
    writeField(o, "customerEmail", customerEmail);
    writeField(o, "isGuest", isGuest);
    writeField(o, "note", note);
    writeField(o, "subTotal", subTotal);
    writeField(o, "grandTotal", grandTotal);
    writeField(o, "itemCount", itemCount);
    writeField(o, "itemQuantity", itemQuantity);
    writeField(o, "discountAmount", discountAmount);
    writeField(o, "taxAmount", taxAmount);
    writeField(o, "status", status);
    writeField(o, "shopId", shopId);
    writeField(o, "toGo", toGo);
    writeField(o, "orderItems", orderItems);
    writeField(o, "createdAt", createdAt);
    writeField(o, "updatedAt", updatedAt);
    writeField(o, "incrementId", incrementId);
    writeField(o, "extraFee", extraFee);
    writeField(o, "tableId", tableId);
    writeField(o, "tableName", tableName);
    writeField(o, "orderTransactions", orderTransactions);
    writeField(o, "extraFeeIds", extraFeeIds);
    writeField(o, "pax", pax);
    writeField(o, "discountIds", discountIds);
    writeField(o, "reason", reason);
    writeField(o, "ticketNumber", ticketNumber);
    writeField(o, "deliveryTime", deliveryTime);
    writeField(o, "deletedAt", deletedAt);
    writeField(o, "giftCardGroups", giftCardGroups);
    writeField(o, "orderItemType", orderItemType);
    writeField(o, "giftCardAmount", giftCardAmount);
    writeField(o, "guestEmail", guestEmail);
    writeField(o, "isNeedCompleteItem", isNeedCompleteItem);
    writeField(o, "coupon", coupon);
    writeField(o, "tenantId", tenantId);
    writeField(o, "externalData", externalData);
    writeField(o, "numberOfPrinted", numberOfPrinted);
    writeField(o, "createdBy", createdBy);
    return o;
}

}  // namespace pos
