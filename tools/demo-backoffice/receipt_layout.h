#pragma once
// The receipts the back office renders for the terminal's printers: a customer receipt, a card
// bill and a shift report, each as ESC/POS bytes for 58 mm and for 80 mm paper, in the shop's
// language ("vi", "en" or "es"), with the shop's money.
#include "demo_server.h"
#include "order_pricing.h"

#include <string>
#include <utility>
#include <vector>

namespace demo::receipts {

// The customer receipt of an order: the shop's header, the order's number, table or ticket,
// server and time, every live line with its size, options and linked products, the subtotal,
// discount, fees, tax, total, each payment with its tip, the cash received and the change, and
// the footer.
Json customerReceipt(const pricing::ShopFacts& shop, const Json& order, const QStringList& types);

// The bill of one card payment of an order (`declined`: the card was refused).
Json cardBill(const pricing::ShopFacts& shop, const Json& order, const Json& transaction, bool declined,
              const QStringList& types);

// A shift report: `title` over the label and amount rows of the shift.
Json shiftReport(const pricing::ShopFacts& shop, const std::string& title, const std::string& reference,
                 const std::vector<std::pair<std::string, double>>& rows, const QStringList& types);

// A text label of the shop's language ("subtotal", "total", …).
std::string label(const pricing::ShopFacts& shop, const std::string& key);

}  // namespace demo::receipts
