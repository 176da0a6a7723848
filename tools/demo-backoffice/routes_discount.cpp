// Discounts: coupons by code, the shop's list (by search text or ids), manual discounts on one
// item (priced from the catalogue) and on whole orders (kept in memory, with the approving
// manager's id as the terminal sent it).
#include "demo_server.h"
#include "order_pricing.h"

#include <QDateTime>

namespace {

using demo::Json;
using demo::Request;

const Json& data(demo::DemoServer& server) { return server.fixture(QStringLiteral("orders")); }

// The fixture's discounts of the shop plus the manual ones made since the last reset.
Json& manual(demo::DemoServer& server) {
    Json& m = server.state()["manualDiscounts"];
    if (!m.is_array()) m = Json::array();
    return m;
}

// The catalogue price of the product, or of its size when one is named, as the shop sees it;
// null when the catalogue does not know it.
Json unitPrice(demo::DemoServer& server, const QString& shopId, const std::string& productId, const Json& sizeId) {
    const Json p = demo::pricing::catalogueProduct(server, demo::pricing::shopFacts(server, shopId), productId);
    if (!p.is_object()) return Json(nullptr);
    if (sizeId.is_string())
        for (const auto& s : p.value("productSizes", Json::array()))
            if (s.value("id", "") == sizeId.get<std::string>()) return s.value("price", Json());
    return p.value("price", Json());
}

}  // namespace

DEMO_ROUTES(discount) {
    server.route("GET", "/api/v1/kiosk/management/discount-coupon/:code", [&server](const Request& req) {
        if (!server.currentUser(req)) return demo::unauthorized();
        for (const auto& c : data(server).value("coupons", Json::array()))
            if (c.value("couponCode", "") == demo::ss(req.param("code"))) return demo::ok(c);
        return demo::ok(nullptr);
    });
    server.route("GET", "/api/v1/kiosk/management/discounts", [&server](const Request& req) {
        if (!server.currentUser(req)) return demo::unauthorized();
        const auto shop = req.queryValue(QStringLiteral("shopId"));
        if (!shop) return demo::error(400, QStringLiteral("missing_shop_id"), {}, req.path);
        const auto filter = req.queryValue(QStringLiteral("filter"));
        const QStringList ids = req.queryValues(QStringLiteral("ids[]"));
        Json out = Json::array();
        Json all = data(server).value("discounts", Json::array());
        for (const auto& d : manual(server)) all.push_back(d);
        for (const auto& d : all) {
            if (d.value("shopId", "") != demo::ss(*shop)) continue;
            if (filter && !demo::qs(d.value("name", "")).contains(*filter, Qt::CaseInsensitive)) continue;
            if (!ids.isEmpty() && !ids.contains(demo::qs(d.value("id", "")))) continue;
            out.push_back(d);
        }
        return demo::ok(out);
    });
    server.route("POST", "/api/v1/kiosk/management/discount-item", [&server](const Request& req) {
        if (!server.currentUser(req)) return demo::unauthorized();
        const Json body = req.json();
        const Json discount = body.value("discount", Json::object());
        const double off = discount.value("value", 0.0);
        if (off <= 0) return demo::error(400, QStringLiteral("discount_value_invalid"), {}, req.path);
        const std::string id = "disc-item-" + std::to_string(manual(server).size() + 1);
        const QString shopId = body.value("shopId", Json()).is_string() ? demo::qs(body["shopId"].get<std::string>())
                                                                        : server.currentUser(req)->shopId;
        const Json base = unitPrice(server, shopId, body.value("productId", ""), body.value("productSizeId", Json()));
        // An unknown product gets no price: the terminal must not take that as a free item.
        const Json price = base.is_number() ? Json(std::max(0.0, base.get<double>() - off)) : Json(nullptr);
        // The unit price is kept with the rule: an order line that names it is priced at it.
        manual(server).push_back({{"id", id},
                                  {"shopId", body.value("shopId", "")},
                                  {"name", id},
                                  {"discountType", "product"},
                                  {"discountAction", "fixed_amount"},
                                  {"discountValue", off},
                                  {"price", price},
                                  {"approvedById", body.value("approvedById", Json())}});
        return demo::ok(Json{{"price", price}, {"discountId", id}});
    });
    server.route("POST", "/api/v1/kiosk/management/discounts", [&server](const Request& req) {
        const auto who = server.currentUser(req);
        if (!who) return demo::unauthorized();
        const Json body = req.json();
        const double value = body.value("value", 0.0);
        const std::string action = body.value("discountAction", "");
        if (value <= 0 || (action == "fixed_percent" && value > 100) || (action != "fixed_percent" && action != "fixed_amount"))
            return demo::error(400, QStringLiteral("discount_value_invalid"), QStringLiteral("Discount value invalid!"),
                               req.path);
        const std::string id = "disc-manual-" + std::to_string(manual(server).size() + 1);
        Json d = {{"id", id},
                  {"shopId", body.value("shopId", "")},
                  {"name", body.value("name", "")},
                  {"reason", body.value("reason", Json())},
                  {"discountType", "kiosk"},
                  {"discountAction", action},
                  {"discountActionSetting", {{"discountValue", value}}},
                  {"approvedById", body.value("approvedById", Json())}};
        manual(server).push_back(d);
        return demo::ok(d);
    });
    server.route("PUT", "/api/v1/kiosk/management/discounts", [&server](const Request& req) {
        if (!server.currentUser(req)) return demo::unauthorized();
        const Json body = req.json();
        for (auto& d : manual(server))
            if (body.value("id", Json()).is_string() && d.value("id", "") == body["id"].get<std::string>()) {
                d["discountActionSetting"]["discountValue"] = body.value("value", 0.0);
                d["discountAction"] = body.value("discountAction", "");
                d["reason"] = body.value("reason", Json());
                return demo::ok(d);
            }
        return demo::error(404, QStringLiteral("discount_not_found"), {}, req.path);
    });
    server.route("DELETE", "/api/v1/kiosk/management/discounts/:id", [&server](const Request& req) {
        if (!server.currentUser(req)) return demo::unauthorized();
        Json& m = manual(server);
        for (auto it = m.begin(); it != m.end(); ++it)
            if (it->value("id", "") == demo::ss(req.param("id"))) {
                m.erase(it);
                return demo::ok(true);
            }
        return demo::error(404, QStringLiteral("discount_not_found"), {}, req.path);
    });
}
