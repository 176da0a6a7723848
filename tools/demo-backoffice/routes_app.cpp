// The print data of an order: the stored order as the receipt printer needs it, with the shop's
// address lines from fixtures/shops.json.
#include "order_store.h"

namespace {

using demo::Json;
namespace o = demo::orders;

// The value under key, or null.
Json pick(const Json& from, const char* key) {
    const auto it = from.find(key);
    return it == from.end() ? Json() : *it;
}
Json textOrNull(const Json& from, const char* key) {
    const auto it = from.find(key);
    return it != from.end() && it->is_string() ? *it : Json();
}

Json printLine(const Json& line) {
    Json p = Json::object();
    for (const char* k : {"id", "productName", "note", "productSizeName", "categoryId", "productId", "productType", "seat"})
        p[k] = textOrNull(line, k);
    const double qty = o::num(line, "qty");
    p["qty"] = qint64(qty);
    p["price"] = o::num(line, "price");
    p["originPrice"] = o::num(line, "price");
    p["total"] = o::unitPrice(line) * qty;
    p["taxAmount"] = o::num(line, "taxAmount");
    // The kitchen makes what was chosen: every option by name, every add-on or combo part with
    // its quantity.
    const auto optionsOf = [](const Json& from) {
        Json types = Json::array();
        const auto list = from.find("optionTypes");
        if (list == from.end() || !list->is_array()) return types;
        for (const auto& t : *list) {
            Json names = Json::array();
            for (const auto& o : t.value("options", Json::array()))
                if (o.is_object() && o.value("name", Json()).is_string()) names.push_back(o["name"]);
            types.push_back({{"name", textOrNull(t, "name")}, {"options", names}});
        }
        return types;
    };
    Json groups = Json::array();
    const auto lineGroups = line.find("linkedProductGroups");
    if (lineGroups != line.end() && lineGroups->is_array())
        for (const auto& g : *lineGroups) {
            Json parts = Json::array();
            for (const auto& lp : g.value("linkedProducts", Json::array()))
                if (o::num(lp, "qty") > 0)
                    parts.push_back({{"name", textOrNull(lp, "name")},
                                     {"qty", qint64(o::num(lp, "qty"))},
                                     {"price", o::num(lp, "price")},
                                     {"taxAmount", o::num(lp, "taxAmount")},
                                     {"optionTypes", optionsOf(lp)}});
            if (!parts.empty()) groups.push_back({{"name", textOrNull(g, "name")}, {"linkedProducts", parts}});
        }
    p["linkedProductGroups"] = groups;
    p["optionTypes"] = optionsOf(line);
    return p;
}

// The caller's shop in the shops fixture (a list, or an object holding one), or an empty object.
Json shopOf(demo::DemoServer& server, const QString& shopId) {
    const Json& f = server.fixture(QStringLiteral("shops"));
    const Json list = f.is_array() ? f : (f.is_object() ? f.value("shops", Json::array()) : Json::array());
    for (const auto& s : list)
        if (s.is_object() &&
            (s.value("shopId", Json()) == Json(demo::ss(shopId)) || s.value("id", Json()) == Json(demo::ss(shopId))))
            return s;
    return Json::object();
}

}  // namespace

DEMO_ROUTES(app) {
    o::route(server, "GET", "/api/v1/kiosk/order/print/:id",
             [&server](const demo::Request& req, Json& s, const demo::DemoServer::Session& who) {
                 const Json* order = o::find(s, demo::ss(req.param("id")));
                 if (!order) return o::orderNotFound(req);
                 Json p = Json::object();
                 for (const char* k :
                      {"id", "tableName", "note", "customerName", "customerPhone", "createdAt", "status", "orderItemType"})
                     p[k] = textOrNull(*order, k);
                 for (const char* k : {"grandTotal", "taxAmount", "subTotal", "extraFee", "discountAmount"})
                     p[k] = o::num(*order, k);
                 for (const char* k : {"incrementId", "ticketNumber", "itemQuantity"})
                     p[k] = pick(*order, k).is_number() ? pick(*order, k) : Json();
                 p["toGo"] = pick(*order, "toGo").is_boolean() ? pick(*order, "toGo") : Json(false);
                 p["tipAmount"] = o::num(*order, "tipAmount");
                 p["totalProceed"] = o::paid(*order);
                 p["totalChange"] = 0.0;
                 p["orderItems"] = Json::array();
                 for (const auto& line : order->value("orderItems", Json::array()))
                     if (o::num(line, "qty") > 0) p["orderItems"].push_back(printLine(line));
                 p["orderTransactions"] = order->value("orderTransactions", Json::array());
                 p["extraFees"] = Json::array();
                 p["tipOptions"] = Json::array();
                 const Json shop = shopOf(server, who.shopId);
                 for (const char* k : {"city", "country", "stateName", "orderingAddress", "postalCode", "ward", "district"})
                     p[k] = shop.value(k, Json()).is_string() ? shop[k] : Json("");
                 p["phoneNumber"] = textOrNull(shop, "phoneNumber");
                 return demo::ok(p);
             });
}
