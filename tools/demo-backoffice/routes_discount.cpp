// Discounts: coupons by code, the shop's list (by search text or ids), manual discounts on one
// item (priced from the catalogue) and on whole orders (kept in memory, with the approving
// manager's id as the terminal sent it).
#include "demo_server.h"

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

// The fixture's price list first (what earlier cases rely on), then the catalogue price of the
// product, or of its size when one is named; null when neither knows it.
Json unitPrice(demo::DemoServer& server, const std::string& productId, const Json& sizeId) {
    const Json prices = data(server).value("productPrices", Json::object());
    const auto it = prices.find(productId);
    if (it != prices.end()) return *it;
    for (const auto& p : server.fixture(QStringLiteral("catalog")).value("products", Json::array())) {
        if (p.value("id", "") != productId) continue;
        if (sizeId.is_string())
            for (const auto& s : p.value("productSizes", Json::array()))
                if (s.value("id", "") == sizeId.get<std::string>()) return s.value("price", Json());
        return p.value("price", Json());
    }
    return Json(nullptr);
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
        manual(server).push_back({{"id", id}, {"shopId", body.value("shopId", "")}, {"name", id}, {"discountType", "product"},
                                  {"discountAction", "fixed_amount"}, {"discountValue", off},
                                  {"approvedById", body.value("approvedById", Json())}});
        const Json base = unitPrice(server, body.value("productId", ""), body.value("productSizeId", Json()));
        // An unknown product gets no price: the terminal must not take that as a free item.
        const Json price = base.is_number() ? Json(std::max(0.0, base.get<double>() - off)) : Json(nullptr);
        return demo::ok(Json{{"price", price}, {"discountId", id}});
    });
    server.route("POST", "/api/v1/kiosk/management/discounts", [&server](const Request& req) {
        const auto who = server.currentUser(req);
        if (!who) return demo::unauthorized();
        const Json body = req.json();
        const double value = body.value("value", 0.0);
        const std::string action = body.value("discountAction", "");
        if (value <= 0 || (action == "fixed_percent" && value > 100) || (action != "fixed_percent" && action != "fixed_amount"))
            return demo::error(400, QStringLiteral("discount_value_invalid"), QStringLiteral("Discount value invalid!"), req.path);
        const std::string id = "disc-manual-" + std::to_string(manual(server).size() + 1);
        Json d = {{"id", id}, {"shopId", body.value("shopId", "")}, {"name", body.value("name", "")},
                  {"reason", body.value("reason", Json())}, {"discountType", "kiosk"}, {"discountAction", action},
                  {"discountActionSetting", {{"discountValue", value}}}, {"approvedById", body.value("approvedById", Json())}};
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
