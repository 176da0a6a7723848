#pragma once
// What every pushed message has in common: its topic is the kind, "_" and the shop id, and its
// text is one JSON object. Readers of the payload records take the keys listed and ignore the
// rest; an enumeration text that names no member reads as absent unless a field says otherwise;
// a value of the wrong JSON kind fails the whole message (json::ReadError).
#include "common/core/json.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {

// Topic kinds.
namespace mqttkind {
inline const QString tableShop = QStringLiteral("table_shop");
inline const QString orderShop = QStringLiteral("order_shop");
inline const QString productShop = QStringLiteral("product_shop");
inline const QString ipWhitelist = QStringLiteral("ip_whitelist");
inline const QString paygate = QStringLiteral("paygate");
inline const QString paymentShop = QStringLiteral("payment_shop");
}  // namespace mqttkind

// Parses a message text as one JSON object; anything else throws json::ReadError.
json::Json parseEventObject(const QString& text);

}  // namespace pos
