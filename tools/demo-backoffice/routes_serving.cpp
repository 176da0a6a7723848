// Serving: the items still to be taken to the guests, by order, by table and by product, and
// marking them served (one item, an order, a table or the whole shop). The orders are the
// kitchen's (kitchen_store.h), the ones the kitchen display shows; a served item has its
// delivered quantity raised to its quantity, and a refunded unit is not served.
#include "kitchen_store.h"

#include <algorithm>
#include <set>

namespace {

using demo::Json;
using demo::Reply;
using demo::Request;
using Session = demo::DemoServer::Session;

using demo::orders::mayOpen;

using demo::kitchen::openOrders;

qint64 whole(const Json& item, const char* key) {
    const auto it = item.find(key);
    return it != item.end() && it->is_number() ? qint64(it->get<double>()) : 0;
}
qint64 left(const Json& item) { return qint64(demo::kitchen::waiting(item)); }

// Option groups as the serving rows carry them: the group's name and its options' names.
Json optionNames(const Json& types) {
    Json out = Json::array();
    if (!types.is_array()) return out;
    for (const auto& t : types) {
        Json names = Json::array();
        for (const auto& o : t.value("options", Json::array())) names.push_back(o.is_object() ? o.value("name", Json("")) : o);
        out.push_back({{"name", t.value("name", Json())}, {"options", names}});
    }
    return out;
}

Json itemView(const Json& item) {
    return Json{{"id", item.value("id", Json())},
                {"productId", item.value("productId", Json())},
                {"productName", item.value("productName", Json())},
                {"productSizeName", item.value("productSizeName", Json())},
                {"qty", qint64(demo::kitchen::toServe(item))},
                {"deliveryQty", qint64(demo::kitchen::served(item))},
                {"note", item.value("note", Json())},
                {"optionTypes", optionNames(item.value("optionTypes", Json::array()))},
                {"linkedProducts", item.value("linkedProducts", Json::array())}};
}

// The order's items still to serve; empty when all are served.
Json waitingItems(const Json& order) {
    Json out = Json::array();
    for (const auto& i : order.value("orderItems", Json::array()))
        if (left(i) > 0) out.push_back(itemView(i));
    return out;
}

qint64 unserved(const std::vector<Json*>& orders) {
    qint64 n = 0;
    for (const Json* o : orders)
        for (const auto& i : o->value("orderItems", Json::array())) n += left(i);
    return n;
}

Json envelopeData(const std::vector<Json*>& orders, Json data) {
    return Json{{"unservedItems", unserved(orders)}, {"delayedItems", 0}, {"data", std::move(data)}};
}

// The served-items ticket of one order: its heading and the lines just served, each with the
// units served now (the after-serving ticket's form; "orderId" and "items" repeat them for older
// readers).
Json servedPrint(const Json& order, const Json& items) {
    Json lines = Json::array();
    for (const auto& i : items)
        lines.push_back({{"id", i.value("id", Json())},
                         {"productId", i.value("productId", Json())},
                         {"productName", i.value("productName", Json())},
                         {"productSizeName", i.value("productSizeName", Json())},
                         {"note", i.value("note", Json())},
                         {"qty", i.value("servedNow", whole(i, "qty"))}});
    return Json{{"id", order.value("id", Json())},
                {"orderId", order.value("id", Json())},
                {"incrementId", order.value("incrementId", Json())},
                {"tableName", order.value("tableName", Json())},
                {"ticketNumber", order.value("ticketNumber", Json())},
                {"toGo", order.value("toGo", Json())},
                {"createdAt", order.value("createdAt", Json())},
                {"orderItems", lines},
                {"items", items}};
}

// Serves every waiting item of the order, answering them (empty when nothing was waiting).
Json serveAll(Json& order) {
    Json served = Json::array();
    for (auto& i : order["orderItems"]) {
        const qint64 now = left(i);
        if (now == 0) continue;
        i["deliveryQty"] = qint64(demo::kitchen::toServe(i));
        Json view = itemView(i);
        view["servedNow"] = now;
        served.push_back(view);
    }
    return served;
}

void notify(demo::DemoServer& server, const QString& shopId, const char* event, const Json& orderIds) {
    server.publish(QStringLiteral("order_shop_") + shopId,
                   Json{{"event", event}, {"data", {{"shopId", demo::ss(shopId)}, {"orderIds", orderIds}}}});
}

// A serve changed these orders: the kitchen hears its own event, every screen the order change.
void served(demo::DemoServer& server, const QString& shopId, const char* kitchenEvent, const Json& orderIds) {
    notify(server, shopId, kitchenEvent, orderIds);
    demo::orders::publishOrderChange(server, shopId, orderIds);
}

using Body = std::function<Reply(const Request&, const Session&)>;
void servingRoute(demo::DemoServer& server, const char* method, const char* tail, Body body) {
    server.route(QString::fromLatin1(method), QStringLiteral("/api/v1/kiosk/serving") + QLatin1String(tail),
                 [&server, body](const Request& req) {
                     const auto session = server.currentUser(req);
                     if (!session) return demo::unauthorized();
                     return body(req, *session);
                 });
}

// The reads name the shop in the path; it must be one of the employee's.
using View = std::function<Json(const std::vector<Json*>&)>;
void servingView(demo::DemoServer& server, const char* tail, View view) {
    servingRoute(server, "GET", tail, [&server, view](const Request& req, const Session& who) {
        const QString shop = req.param("shopId");
        if (!mayOpen(who, shop))
            return demo::error(403, QStringLiteral("shop_not_allowed"), QStringLiteral("This account cannot open the shop"),
                               req.path);
        const auto orders = openOrders(server, shop);
        return demo::ok(envelopeData(orders, view(orders)));
    });
}

}  // namespace

DEMO_ROUTES(serving) {
    servingView(server, "/by-orders/:shopId", [](const std::vector<Json*>& orders) {
        Json out = Json::array();
        for (const Json* o : orders) {
            const Json items = waitingItems(*o);
            if (items.empty()) continue;
            qint64 quantity = 0;
            for (const auto& i : items) quantity += whole(i, "qty") - whole(i, "deliveryQty");
            out.push_back({{"id", o->value("id", Json())},
                           {"incrementId", o->value("incrementId", Json())},
                           {"itemQuantity", quantity},
                           {"orderItems", items},
                           {"createdAt", o->value("createdAt", Json())},
                           {"toGo", o->value("toGo", Json())},
                           {"tableId", o->value("tableId", Json())},
                           {"tableName", o->value("tableName", Json())},
                           {"ticketNumber", o->value("ticketNumber", Json())},
                           {"note", o->value("note", Json())}});
        }
        return out;
    });
    servingView(server, "/by-tables/:shopId", [](const std::vector<Json*>& orders) {
        Json out = Json::array();
        std::map<std::string, size_t> at;
        for (const Json* o : orders) {
            const Json table = o->value("tableId", Json());
            const Json items = waitingItems(*o);
            if (!table.is_string() || items.empty()) continue;
            auto [it, added] = at.emplace(table.get<std::string>(), out.size());
            if (added)
                out.push_back({{"tableId", table},
                               {"tableName", o->value("tableName", Json())},
                               {"createdAt", o->value("createdAt", Json())},
                               {"itemQuantity", 0},
                               {"orders", Json::array()}});
            Json& t = out[it->second];
            for (const auto& i : items)
                t["itemQuantity"] = t["itemQuantity"].get<qint64>() + whole(i, "qty") - whole(i, "deliveryQty");
            t["orders"].push_back({{"id", o->value("id", Json())},
                                   {"incrementId", o->value("incrementId", Json())},
                                   {"toGo", o->value("toGo", Json())},
                                   {"items", items}});
        }
        return out;
    });
    servingView(server, "/by-items/:shopId", [](const std::vector<Json*>& orders) {
        Json out = Json::array();
        std::map<std::string, size_t> at;
        for (const Json* o : orders)
            for (const auto& i : waitingItems(*o)) {
                const std::string product = i.value("productId", Json()).is_string() ? i["productId"].get<std::string>() : "";
                auto [it, added] = at.emplace(product, out.size());
                if (added)
                    out.push_back({{"productName", i.value("productName", Json())},
                                   {"productId", i.value("productId", Json())},
                                   {"orders", Json::array()}});
                out[it->second]["orders"].push_back({{"id", o->value("id", Json())},
                                                     {"tableName", o->value("tableName", Json())},
                                                     {"incrementId", o->value("incrementId", Json())},
                                                     {"toGo", o->value("toGo", Json())},
                                                     {"item", i},
                                                     {"ticketNumber", o->value("ticketNumber", Json())}});
            }
        return out;
    });

    // Serves one more unit of each item named; all must exist, be waiting and belong to one order
    // (one ticket).
    servingRoute(server, "PUT", "/served-item", [&server](const Request& req, const Session& who) {
        const QStringList ids = req.queryValues(QStringLiteral("orderItemIds[]"));
        if (ids.isEmpty())
            return demo::error(400, QStringLiteral("order_item_ids_required"), QStringLiteral("No item to serve"), req.path);
        const std::set<std::string> wanted = [&] {
            std::set<std::string> s;
            for (const auto& id : ids) s.insert(demo::ss(id));
            return s;
        }();
        Json* owner = nullptr;
        std::vector<Json*> items;
        for (Json* o : openOrders(server, who.shopId))
            for (auto& i : (*o)["orderItems"])
                if (wanted.count(i.value("id", ""))) {
                    if (owner && owner != o)
                        return demo::error(400, QStringLiteral("order_items_of_several_orders"),
                                           QStringLiteral("The items belong to different orders"), req.path);
                    owner = o;
                    items.push_back(&i);
                }
        if (items.size() != wanted.size())
            return demo::error(404, QStringLiteral("order_item_not_found"), QStringLiteral("No open item with this id"),
                               req.path);
        for (Json* i : items)
            if (left(*i) == 0)
                return demo::error(400, QStringLiteral("order_item_is_served"), QStringLiteral("The item is already served"),
                                   req.path);
        Json done = Json::array();
        for (Json* i : items) {
            (*i)["deliveryQty"] = whole(*i, "deliveryQty") + 1;
            Json view = itemView(*i);
            view["servedNow"] = 1;
            done.push_back(view);
        }
        served(server, who.shopId, "kds_item_change", Json::array({owner->value("id", Json())}));
        return demo::ok(servedPrint(*owner, done));
    });
    servingRoute(server, "PUT", "/served-all-by-order/:orderId", [&server](const Request& req, const Session& who) {
        for (Json* o : openOrders(server, who.shopId)) {
            if (o->value("id", "") != demo::ss(req.param("orderId"))) continue;
            const Json done = serveAll(*o);
            served(server, who.shopId, "served_all", Json::array({o->value("id", Json())}));
            return demo::ok(servedPrint(*o, done));
        }
        return demo::error(404, QStringLiteral("order_not_found"), QStringLiteral("No open order with this id"), req.path);
    });
    // One ticket per order of the table that had something waiting.
    servingRoute(server, "PUT", "/served-all-by-table/:tableId", [&server](const Request& req, const Session& who) {
        Json prints = Json::array();
        Json ids = Json::array();
        for (Json* o : openOrders(server, who.shopId)) {
            if (o->value("tableId", Json()) != demo::ss(req.param("tableId"))) continue;
            const Json done = serveAll(*o);
            if (done.empty()) continue;
            prints.push_back(servedPrint(*o, done));
            ids.push_back(o->value("id", Json()));
        }
        if (!ids.empty()) served(server, who.shopId, "served_all", ids);
        return demo::ok(prints);
    });
    servingRoute(server, "PUT", "/shop-orders", [&server](const Request&, const Session& who) {
        Json ids = Json::array();
        for (Json* o : openOrders(server, who.shopId))
            if (!serveAll(*o).empty()) ids.push_back(o->value("id", Json()));
        notify(server, who.shopId, "served_all", ids);
        return demo::ok(true);
    });
}
