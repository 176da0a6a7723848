// Gift cards from fixtures/orders.json: the paged list with search, and one code with its card,
// in the shop's currency.
#include "demo_server.h"

#include <cmath>

namespace {
using demo::Json;
using demo::Request;
}  // namespace

demo::Reply demoPage(const Request& req, const Json& all, const std::function<bool(const Json&, const QString&)>& matches);

namespace {

void scaleAmounts(Json& node, double factor) {
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            const bool amount = it.key() == "price" || it.key() == "balance" || it.key() == "remainingBalance";
            if (amount && it->is_number())
                *it = std::round(it->get<double>() * factor);
            else
                scaleAmounts(*it, factor);
        }
    } else if (node.is_array()) {
        for (auto& e : node) scaleAmounts(e, factor);
    }
}

}  // namespace

// Gift-card amounts in the fixture are in cents of dong, as the catalogue's prices are; a shop
// whose management data names a "giftCardFactor" sees them scaled (New York sells in dollars).
Json giftCardsForShop(demo::DemoServer& server, Json value, const QString& shopId) {
    const Json& all = server.fixture(QStringLiteral("management"));
    const Json shop = all.is_object() ? all.value(demo::ss(shopId), Json::object()) : Json::object();
    const double factor = shop.is_object() ? shop.value("giftCardFactor", 1.0) : 1.0;
    if (factor != 1.0) scaleAmounts(value, factor);
    return value;
}

DEMO_ROUTES(giftcard) {
    server.route("GET", "/api/v1/kiosk/gift-card", [&server](const Request& req) {
        const auto session = server.currentUser(req);
        if (!session) return demo::unauthorized();
        const Json& f = server.fixture(QStringLiteral("orders"));
        const Json cards =
            giftCardsForShop(server, f.is_object() ? f.value("giftCards", Json::array()) : Json::array(), session->shopId);
        return demoPage(req, cards, [](const Json& g, const QString& text) {
            return demo::qs(g.value("name", "")).contains(text, Qt::CaseInsensitive);
        });
    });
    server.route("GET", "/api/v1/kiosk/gift-card/gift-card-code/:code", [&server](const Request& req) {
        const auto session = server.currentUser(req);
        if (!session) return demo::unauthorized();
        const Json& f = server.fixture(QStringLiteral("orders"));
        if (!f.is_object()) return demo::ok(nullptr);
        for (auto code : f.value("giftCardCodes", Json::array())) {
            if (code.value("code", "") != demo::ss(req.param("code"))) continue;
            for (const auto& g : f.value("giftCards", Json::array()))
                if (g.value("id", "") == code.value("giftCardId", "")) code["giftCard"] = g;
            return demo::ok(giftCardsForShop(server, code, session->shopId));
        }
        return demo::error(404, QStringLiteral("gift_card_code_not_found"), QStringLiteral("No gift card with this code"),
                           req.path);
    });
}
