// The kitchen display's endpoints over the shop's kitchen orders (kitchen_store.h), the ones the
// serving screen reads too. Kept in the state file; an "order_shop" event is pushed to the broker
// after every change.
#include "kitchen_store.h"

#include <algorithm>

namespace {

using demo::Json;
using demo::kitchen::storeOrderOf;
using demo::kitchen::toServe;

QString nowIso() { return demo::kitchen::isoAt(0); }

// Option groups as the kitchen reads them: each group's name and its chosen options' names.
Json optionNames(const Json& types) {
    Json out = Json::array();
    if (!types.is_array()) return out;
    for (const auto& t : types) {
        if (!t.is_object()) continue;
        Json names = Json::array();
        for (const auto& o : t.value("options", Json::array()))
            names.push_back(o.is_object() ? o.value("name", Json()) : o);
        out.push_back({{"name", t.value("name", Json())}, {"options", names}});
    }
    return out;
}

// An entry as the kitchen display reads it: a store order's live lines with their options and
// add-ons, the kitchen's own marks and its place in the list.
Json kitchenView(demo::DemoServer& server, const QString& shopId, const Json& entry, qint64 position) {
    const Json* stored = storeOrderOf(server, shopId, entry);
    // The demo's own orders carry their lines and add-ons in the kitchen's form already; their
    // options are read by name like the store's.
    const bool own = stored == nullptr;
    const Json* order = own ? &entry : stored;
    Json items = Json::array();
    for (const auto& i : order->value("orderItems", Json::array())) {
        if ((i.contains("deletedAt") && !i["deletedAt"].is_null()) || toServe(i) <= 0) continue;
        const Json options = optionNames(i.value("optionTypes", Json::array()));
        Json linked = Json::array();
        const auto addLinked = [&linked](const Json& lp) {
            linked.push_back({{"name", lp.value("name", Json())},
                              {"qty", lp.value("qty", 0)},
                              {"optionTypes", optionNames(lp.value("optionTypes", Json::array()))}});
        };
        if (own)
            for (const auto& lp : i.value("linkedProducts", Json::array())) addLinked(lp);
        else
            for (const auto& g : i.value("linkedProductGroups", Json::array()))
                for (const auto& lp : g.value("linkedProducts", Json::array())) addLinked(lp);
        items.push_back({{"id", i.value("id", Json())},
                         {"productId", i.value("productId", Json())},
                         {"productName", i.value("productName", Json())},
                         {"productSizeName", i.value("productSizeName", Json())},
                         {"productSizeId", i.value("productSizeId", Json())},
                         {"qty", qint64(toServe(i))},
                         {"deliveryQty", qint64(demo::kitchen::served(i))},
                         {"orderId", order->value("id", Json())},
                         {"note", i.value("note", Json())},
                         {"isShow", i.value("isShow", Json(true)).is_boolean() ? i.value("isShow", true) : true},
                         {"optionTypes", options},
                         {"linkedProducts", linked}});
    }
    return Json{{"id", order->value("id", Json())},
                {"note", order->value("note", Json())},
                {"tableId", order->value("tableId", Json())},
                {"tableName", order->value("tableName", Json())},
                {"status", order->value("status", Json())},
                {"shopId", demo::ss(shopId)},
                {"toGo", order->value("toGo", Json()).is_boolean() && (*order)["toGo"].get<bool>()},
                {"incrementId", order->value("incrementId", Json())},
                {"ticketNumber", order->value("ticketNumber", Json())},
                {"createdAt", order->value("createdAt", Json())},
                {"orderType", "product"},
                {"position", own ? entry.value("position", Json(position)) : Json(position)},
                {"priorityTime", entry.value("priorityTime", Json())},
                {"holdOrderTime", entry.value("holdOrderTime", Json())},
                {"orderItems", items}};
}

Json viewsOf(demo::DemoServer& server, const QString& shopId, const Json& entries) {
    Json out = Json::array();
    qint64 position = 0;
    for (const auto& e : entries) out.push_back(kitchenView(server, shopId, e, ++position));
    return out;
}

// A whole number of a line (0 when absent, null or not a number).
qint64 wholeOf(const Json& line, const char* key) {
    const auto it = line.find(key);
    return it != line.end() && it->is_number() ? qint64(it->get<double>()) : 0;
}

// The id of an entry: its own, or the store order's it stands for.
std::string entryId(const Json& e) { return e.contains("ref") ? e.value("ref", std::string()) : e.value("id", std::string()); }

Json* findOrder(Json& orders, const std::string& id) {
    for (auto& o : orders)
        if (entryId(o) == id) return &o;
    return nullptr;
}

// The lines of an entry to change: the kitchen's own, or the store order's (the serving screen's
// too).
Json& linesOf(demo::DemoServer& server, const QString& shopId, Json& entry) {
    if (Json* order = storeOrderOf(server, shopId, entry)) return (*order)["orderItems"];
    return entry["orderItems"];
}

void notify(demo::DemoServer& server, const QString& shopId, const char* event, Json data) {
    data["shopId"] = demo::ss(shopId);
    server.publish(QStringLiteral("order_shop_") + shopId, Json{{"event", event}, {"data", data}});
}

// The after-serving ticket: the order's heading and the lines just served.
Json servedPrint(const Json& order, const Json& items) {
    Json lines = Json::array();
    for (const auto& i : items)
        lines.push_back({{"id", i.value("id", "")},
                         {"productId", i.value("productId", "")},
                         {"productName", i.value("productName", "")},
                         {"productSizeName", i.value("productSizeName", Json())},
                         {"note", i.value("note", Json())},
                         {"qty", i.value("qty", 0)}});
    return Json{{"id", order.value("id", "")},
                {"orderId", order.value("id", "")},
                {"incrementId", order.value("incrementId", 0)},
                {"toGo", order.value("toGo", false)},
                {"tableName", order.value("tableName", Json())},
                {"orderItems", lines},
                {"createdAt", order.value("createdAt", Json())},
                {"ticketNumber", order.value("incrementId", 0)}};
}

using Body = std::function<demo::Reply(const demo::Request&, Json& kitchen, const QString& shopId)>;

void kds(demo::DemoServer& server, const char* method, const char* tail, Body body) {
    server.route(QString::fromLatin1(method), QStringLiteral("/api/v1/kds/management") + QLatin1String(tail),
                 [&server, body](const demo::Request& req) {
                     const auto session = server.currentUser(req);
                     if (!session) return demo::unauthorized();
                     return body(req, demo::kitchen::state(server, session->shopId), session->shopId);
                 });
}

}  // namespace

DEMO_ROUTES(kitchen) {
    kds(server, "GET", "/orders",
        [&server](const demo::Request&, Json& k, const QString& shop) { return demo::ok(viewsOf(server, shop, k["orders"])); });
    kds(server, "GET", "/orders-by-ids", [&server](const demo::Request& req, Json& k, const QString& shop) {
        Json out = Json::array();
        const Json ids = req.json().value("orderIds", Json::array());
        // Finished orders are found too, as the kitchen's history keeps them.
        for (const char* list : {"orders", "completed"})
            for (const auto& o : viewsOf(server, shop, k[list]))
                for (const auto& id : ids)
                    if (o.value("id", Json()) == id) out.push_back(o);
        // An order of the shop the kitchen does not hold (merged into another, cancelled at the
        // till) is answered with nothing left to make: a display that asks for it after the change
        // drops its card.
        Json& store = demo::orders::store(server, shop);
        for (const auto& id : ids) {
            if (!id.is_string()) continue;
            const bool found = std::any_of(out.begin(), out.end(), [&id](const Json& o) { return o.value("id", Json()) == id; });
            if (found) continue;
            if (demo::orders::find(store, id.get<std::string>())) {
                Json gone = kitchenView(server, shop, Json{{"ref", id}}, 0);
                gone["orderItems"] = Json::array();
                out.push_back(std::move(gone));
            }
        }
        return demo::ok(out);
    });
    // What is still to make, one line per product and size (a line without a size, or without a
    // product id, is summed with its like), in the order the kitchen first meets them; the lines
    // the kitchen does not show are counted as hidden.
    kds(server, "GET", "/summary-items", [&server](const demo::Request&, Json& k, const QString& shop) {
        Json items = Json::array();
        qint64 hidden = 0;
        const auto textOr = [](const Json& line, const char* key) {
            const auto it = line.find(key);
            return it != line.end() && it->is_string() ? *it : Json();
        };
        for (const auto& o : viewsOf(server, shop, k["orders"]))
            for (const auto& i : o.value("orderItems", Json::array())) {
                const qint64 left = std::max<qint64>(0, wholeOf(i, "qty") - wholeOf(i, "deliveryQty"));
                if (left == 0) continue;
                if (i.contains("isShow") && i["isShow"].is_boolean() && !i["isShow"].get<bool>()) {
                    hidden += left;
                    continue;
                }
                const Json line{{"productId", textOr(i, "productId")},
                                {"productName", textOr(i, "productName")},
                                {"productSizeId", textOr(i, "productSizeId")},
                                {"productSizeName", textOr(i, "productSizeName")}};
                bool added = false;
                for (auto& e : items)
                    if (e["productId"] == line["productId"] && e["productName"] == line["productName"] &&
                        e["productSizeId"] == line["productSizeId"] && e["productSizeName"] == line["productSizeName"]) {
                        e["qty"] = e["qty"].get<qint64>() + left;
                        added = true;
                    }
                if (!added) {
                    Json entry = line;
                    entry["qty"] = left;
                    items.push_back(entry);
                }
            }
        return demo::ok(Json{{"summaryItems", items}, {"hiddenItems", hidden}});
    });
    kds(server, "GET", "/recall", [&server](const demo::Request&, Json& k, const QString& shop) {
        return demo::ok(viewsOf(server, shop, k["completed"]));
    });
    kds(server, "PUT", "/clear-recall", [](const demo::Request&, Json& k, const QString&) {
        k["completed"] = Json::array();
        return demo::ok(true);
    });
    kds(server, "PUT", "/recall", [&server](const demo::Request& req, Json& k, const QString& shop) {
        const Json body = req.json();
        const std::string id = body.value("orderId", "");
        Json& completed = k["completed"];
        for (auto it = completed.begin(); it != completed.end(); ++it) {
            if (entryId(*it) != id) continue;
            Json order = *it;
            for (auto& item : linesOf(server, shop, order))
                for (const auto& line : body.value("orderItems", Json::array()))
                    if (line.value("orderItemId", "") == item.value("id", ""))
                        item["deliveryQty"] = std::max(0.0, item.value("deliveryQty", 0.0) - line.value("qty", 0.0));
            completed.erase(it);
            k["orders"].push_back(order);
            notify(server, shop, "recall", Json{{"orderId", id}, {"orderIds", Json::array({id})}});
            return demo::ok(true);
        }
        return demo::ok(false);
    });
    kds(server, "PUT", "/hold", [&server](const demo::Request& req, Json& k, const QString& shop) {
        Json* o = findOrder(k["orders"], req.json().value("orderId", ""));
        if (!o) return demo::ok(false);
        (*o)["holdOrderTime"] = req.json().value("holdDateTime", Json());
        notify(server, shop, "hold", Json{{"orderId", entryId(*o)}, {"orderIds", Json::array({entryId(*o)})}});
        return demo::ok(true);
    });
    kds(server, "PUT", "/release", [&server](const demo::Request& req, Json& k, const QString& shop) {
        Json* o = findOrder(k["orders"], req.json().value("orderId", ""));
        if (!o) return demo::ok(false);
        (*o)["holdOrderTime"] = nullptr;
        notify(server, shop, "hold_expired", Json{{"orderId", entryId(*o)}, {"orderIds", Json::array({entryId(*o)})}});
        return demo::ok(true);
    });
    kds(server, "PUT", "/priority", [&server](const demo::Request& req, Json& k, const QString& shop) {
        const Json body = req.json();
        Json* o = findOrder(k["orders"], body.value("orderId", ""));
        if (!o) return demo::error(404, QStringLiteral("order_not_found"));
        const Json time = body.value("isPriority", false) ? Json(demo::ss(nowIso())) : Json();
        (*o)["priorityTime"] = time;
        notify(server, shop, "priority", Json{{"orderId", entryId(*o)}, {"orderIds", Json::array({entryId(*o)})}});
        return demo::ok(Json{{"priorityTime", time}});
    });
    kds(server, "PUT", "/order-position", [&server](const demo::Request& req, Json& k, const QString& shop) {
        const Json body = req.json();
        Json& orders = k["orders"];
        const std::string id = body.value("orderId", "");
        const std::string key = body.value("positionKey", "");
        auto at = [&](const std::string& oid) -> int {
            for (size_t i = 0; i < orders.size(); ++i)
                if (entryId(orders[i]) == oid) return int(i);
            return -1;
        };
        const int from = at(id);
        if (from < 0) return demo::ok(false);
        Json moved = orders[size_t(from)];
        if (key == "to_front" || key == "to_back") {
            orders.erase(orders.begin() + from);
            if (key == "to_front")
                orders.insert(orders.begin(), moved);
            else
                orders.push_back(moved);
        } else {
            const int to = body.contains("swapToOrderId") && body["swapToOrderId"].is_string() ? at(body["swapToOrderId"]) : -1;
            if (to < 0) return demo::ok(false);
            std::swap(orders[size_t(from)], orders[size_t(to)]);
        }
        notify(server, shop, "position", Json{{"orderId", id}, {"orderIds", Json::array({id})}});
        return demo::ok(true);
    });
    server.route("PUT", "/api/v1/kds/management/mark-as-done/:id", [&server](const demo::Request& req) {
        const auto session = server.currentUser(req);
        if (!session) return demo::unauthorized();
        Json& k = demo::kitchen::state(server, session->shopId);
        const std::string itemId = demo::ss(req.param("id"));
        for (auto& o : k["orders"])
            for (auto& i : linesOf(server, session->shopId, o))
                if (i.value("id", "") == itemId) {
                    i["deliveryQty"] = std::min(toServe(i), i.value("deliveryQty", 0.0) + 1);
                    const Json view = kitchenView(server, session->shopId, o, 0);
                    Json served = Json::array();
                    for (const auto& line : view["orderItems"])
                        if (line.value("id", "") == itemId) served.push_back(line);
                    notify(server, session->shopId, "kds_item_change",
                           Json{{"orderId", entryId(o)}, {"orderIds", Json::array({entryId(o)})}});
                    return demo::ok(servedPrint(view, served));
                }
        return demo::error(404, QStringLiteral("order_item_not_found"));
    });
    server.route("PUT", "/api/v1/kds/management/order-completed/:id", [&server](const demo::Request& req) {
        const auto session = server.currentUser(req);
        if (!session) return demo::unauthorized();
        Json& k = demo::kitchen::state(server, session->shopId);
        Json& orders = k["orders"];
        const std::string id = demo::ss(req.param("id"));
        for (auto it = orders.begin(); it != orders.end(); ++it) {
            if (entryId(*it) != id) continue;
            for (auto& i : linesOf(server, session->shopId, *it)) i["deliveryQty"] = toServe(i);
            const Json view = kitchenView(server, session->shopId, *it, 0);
            const Json print = servedPrint(view, view["orderItems"]);
            k["completed"].push_back(*it);
            orders.erase(it);
            notify(server, session->shopId, "served_all", Json{{"orderId", id}, {"orderIds", Json::array({id})}});
            return demo::ok(print);
        }
        return demo::error(404, QStringLiteral("order_not_found"));
    });
    kds(server, "PUT", "/served-all-orders", [&server](const demo::Request&, Json& k, const QString& shop) {
        for (auto& o : k["orders"]) {
            for (auto& i : linesOf(server, shop, o)) i["deliveryQty"] = toServe(i);
            k["completed"].push_back(o);
        }
        k["orders"] = Json::array();
        notify(server, shop, "served_all", Json{{"orderIds", Json::array()}});
        return demo::ok(true);
    });
    kds(server, "GET", "/shop-setting", [](const demo::Request&, Json& k, const QString&) { return demo::ok(k["settings"]); });
    kds(server, "POST", "/shop-setting", [&server](const demo::Request& req, Json& k, const QString& shop) {
        const auto session = server.currentUser(req);
        const Json body = req.json();
        const std::string key = body.value("settingKey", "");
        static const std::map<std::string, std::string> field = {{"appearance", "appearance"},
                                                                 {"item_summary", "itemSummary"},
                                                                 {"filtering", "filtering"},
                                                                 {"transition_times", "transitionTimes"},
                                                                 {"display_mode", "displayMode"}};
        auto f = field.find(key);
        if (f == field.end()) return demo::error(400, QStringLiteral("invalid_setting_key"));
        const Json stored{{"shopId", demo::ss(shop)}, {"settingKey", key}, {"settingValue", body.value(f->second, Json())}};
        Json& settings = k["settings"];
        bool replaced = false;
        for (auto& s : settings)
            if (s.value("settingKey", "") == key) s = stored, replaced = true;
        if (!replaced) settings.push_back(stored);
        notify(server, shop, "setting",
               Json{{"settingKey", key},
                    {"settingValue", stored["settingValue"]},
                    {"employeeId", session ? demo::ss(session->userId) : std::string()},
                    {"orderIds", Json::array()}});
        return demo::ok(stored);
    });
}
