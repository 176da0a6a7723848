#pragma once
// The receipts the back office renders for the terminal's printers: a customer receipt (a
// provisional bill while the order is not paid), a card bill and a shift's slips, each drawn as a
// picture of the document for 58 mm and for 80 mm paper and sent as raster printer bytes, in the
// shop's language ("vi", "en" or "es") with every letter of it, and the shop's money.
#include "demo_server.h"
#include "order_pricing.h"

#include <string>
#include <utility>
#include <vector>

namespace demo::receipts {

// A rendered document: the reply ({"size80", "size58"}: the printer bytes of each paper width
// asked for) and, per width, the lines of text it was drawn from.
struct Rendered {
    Json reply;
    Json text = Json::object();
};

// The customer receipt of an order: the shop's header, the order's number, table or ticket,
// server and time, every live line with its size, options and linked products, the subtotal,
// discount, fees, tax, total, each payment with its tip, the cash received and the change, and
// the footer.
Rendered customerReceipt(const pricing::ShopFacts& shop, const Json& order, const QStringList& types);

// The bill of one card payment of an order (`declined`: the card was refused).
Rendered cardBill(const pricing::ShopFacts& shop, const Json& order, const Json& transaction, bool declined,
                  const QStringList& types);

// A shift's slip: `title` over its rows (a label and its value; a row without a value is a
// heading).
Rendered shiftReport(const pricing::ShopFacts& shop, const std::string& title,
                     const std::vector<std::pair<std::string, std::string>>& rows, const QStringList& types);

// A text label of the shop's language ("subtotal", "total", …).
std::string label(const pricing::ShopFacts& shop, const std::string& key);

}  // namespace demo::receipts
