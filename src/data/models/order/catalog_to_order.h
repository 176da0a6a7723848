#pragma once
// A configured catalogue line in the order-line form the cart and the item views draw: its
// chosen options and chosen linked products.
#include "data/models/catalog/linked_product.h"
#include "data/models/catalog/product.h"
#include "data/models/catalog/product_option.h"
#include "data/models/order/order_item.h"

#include <vector>

namespace pos {

namespace ProductOptionExt {
// The group's id and name and one option {id, name} per selected option, in list order.
OrderOptionType orderOptionType(const ProductOptionType& g);
}  // namespace ProductOptionExt

namespace LinkedGroupExt {
// The group's id and name and one entry per linked product chosen (qty above 0), in list order.
OrderLinkedProductGroup orderLinkedProductGroup(const LinkedProductGroup& g);
}  // namespace LinkedGroupExt

namespace ProductExt {
std::vector<OrderOptionType> orderOptionTypes(const Product& p);
std::vector<OrderLinkedProductGroup> orderLinkedProductGroups(const Product& p);
}  // namespace ProductExt

}  // namespace pos
