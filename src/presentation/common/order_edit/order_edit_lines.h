#pragma once
// A loaded order line turned back into a priced catalogue line (a Product as a cart holds it),
// matched against today's catalogue record; and the lines an edit sends: the whole order (to
// price its discounts) or only the changes (to save it).
#include "data/models/catalog/product.h"
#include "data/models/order/order_item.h"
#include "data/repositories/order/place_order_request.h"

#include <vector>

namespace pos {

struct OrderState;

namespace OrderEditLines {

struct Converted {
    Product product;
    bool matches = false;  // size, every chosen linked product and every chosen option still exist
};

// The line as a priced product of `record` carrying `quantity`: the line's size, options, linked
// products, note, manual discount (its price recomputed on today's base, never below 0), seat
// and metadata, with `orderItemId` = the line's id.
Converted convert(const OrderItem& line, const Product& record, qint64 quantity, bool included);

// Two products that are the same line: same id, and equal apart from quantity, totals and
// identity in a cart.
bool sameLine(const Product& a, const Product& b);
// An added line as it compares against converted loaded lines: its metadata is only the base
// price it was charged and the price of its manual discount.
Product comparisonKey(const Product& added);

enum class Form {
    wholeOrder,  // every remaining line with its remaining quantity, identical added lines folded in
    changes,     // added lines under the id of an identical loaded line, and lines whose stay changed
};
// The lines as products, each with its `orderItemId`.
std::vector<Product> lines(const OrderState& s, Form form, bool included);
std::vector<OrderItemRequest> requests(const OrderState& s, Form form, bool included, bool hasSeat);

}  // namespace OrderEditLines
}  // namespace pos
