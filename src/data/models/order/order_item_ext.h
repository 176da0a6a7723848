#pragma once
// Money values and facts of one order line, computed on every call and never rounded: callers
// multiply by quantities and round where they need to. Two stored settings take part: whether
// prices include tax (the shop context, for the shown prices) and the stored shop (its tax mode
// and rate, for the tax split).
#include "data/models/order/order_item.h"

#include <optional>
#include <vector>

namespace pos {

namespace OrderItemEx {
double groupTotal(const OrderItem& item);           // linked products for one unit of the line
double groupTotalTaxAmount(const OrderItem& item);  // sum of the linked products' tax
double totalPrice(const OrderItem& item);           // unit price with linked products
double itemPrice(const OrderItem& item);            // unit price of the product alone as shown
double totalPriceAndBillable(const OrderItem& item);
double taxAmountAndBillable(const OrderItem& item);  // tax of one unit, linked products included
double calculateGroupTax(const OrderItem& item, std::optional<bool> included, double rate);
std::optional<OrderItemDiscount> manualDiscount(const OrderItem& item);
bool isBillableProcessing(const OrderItem& item);
bool isInventoryTrackingCombo(const OrderItem& item);
std::vector<OrderLinkedProductGroup> linkedProductGroupWithoutQtyRefund(const OrderItem& item);
}  // namespace OrderItemEx
namespace OrderItemExt = OrderItemEx;

namespace OrderLinkProductExt {
// Unit price, its tax share added when prices include tax. An entry without a positive
// quantity has no share to spread and shows its price alone.
double totalPrice(const OrderLinkProduct& product);
QString getName(const OrderLinkProduct& product);
}  // namespace OrderLinkProductExt

}  // namespace pos
