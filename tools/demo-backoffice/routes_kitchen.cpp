// The kitchen display's endpoints over a kitchen per shop: a few dishes of its own (fresh, aged,
// prioritised and held, seeded on its first use) and every order placed at the counter, read from
// the order store, so a line served here is served on the serving screen too and the other way
// round. Kept in the state file; an "order_shop" event is pushed to the broker after every change.
#include "order_store.h"

#include <QDateTime>
#include <algorithm>

namespace {

using demo::Json;

QString isoAt(qint64 offsetSecs) { return QDateTime::currentDateTimeUtc().addSecs(offsetSecs).toString(Qt::ISODateWithMs); }
QString nowIso() { return isoAt(0); }

// Two fresh orders, one that has waited twenty minutes, a prioritised one and one held for
// thirty minutes more; times are taken when the kitchen is first used (or reset).
Json seedOrders(const QString& shopId) {
    const std::string shop = demo::ss(shopId);
    auto item = [&](const char* id, const char* order, const char* name, int qty) {
        return Json{{"id", id},
                    {"productId", std::string("p-") + id},
                    {"productName", name},
                    {"productSizeName", "M"},
                    {"qty", qty},
                    {"deliveryQty", 0},
                    {"orderId", order},
                    {"isShow", true},
                    {"optionTypes", Json::array()},
                    {"linkedProducts", Json::array()}};
    };
    auto order = [&](const char* id, const char* table, bool toGo, int number, qint64 ageSecs, Json items) {
        return Json{{"id", id},
                    {"tableName", table ? Json(table) : Json()},
                    {"shopId", shop},
                    {"toGo", toGo},
                    {"incrementId", number},
                    {"createdAt", demo::ss(isoAt(-ageSecs))},
                    {"orderType", "product"},
                    {"position", number - 100},
                    {"orderItems", std::move(items)}};
    };
    Json aged = order("kds-o3", "T4", false, 103, 20 * 60, Json::array({item("kds-i4", "kds-o3", "Cơm tấm", 1)}));
    Json prioritised = order("kds-o4", nullptr, true, 104, 3 * 60, Json::array({item("kds-i5", "kds-o4", "Cà phê sữa", 2)}));
    prioritised["priorityTime"] = demo::ss(isoAt(-60));
    Json held = order("kds-o5", "T2", false, 105, 5 * 60, Json::array({item("kds-i6", "kds-o5", "Bún chả", 1)}));
    held["holdOrderTime"] = demo::ss(isoAt(30 * 60));
    return Json::array({
        order("kds-o1", "T1", false, 101, 0,
              Json::array({item("kds-i1", "kds-o1", "Phở bò", 2), item("kds-i2", "kds-o1", "Trà đá", 1)})),
        order("kds-o2", nullptr, true, 102, 0, Json::array({item("kds-i3", "kds-o2", "Bánh mì", 1)})),
        aged,
        prioritised,
        held,
    });
}

// The units of a line the kitchen makes: a unit refunded is not made (nor served).
double toServe(const Json& item) {
    const auto n = [&item](const char* key) {
        const auto it = item.find(key);
        return it != item.end() && it->is_number() ? it->get<double>() : 0.0;
    };
    return std::max(0.0, n("qty") - n("qtyRefunded"));
}

// The kitchen of the caller's shop: {"orders": [entry], "completed": [entry], "settings", "sent":
// [order ids placed since the last look]}. An entry is a seeded order of the kitchen's own, or
// {"ref": id} for an order of the store, with the kitchen's own marks (priority, hold) beside it.
// An order placed at the counter joins the list at the next look; one that has nothing left to
// make (served, voided, cancelled, refunded, a sale of gift cards) leaves it.
Json& kitchen(demo::DemoServer& server, const QString& shopId) {
    Json& all = server.state()["kitchen"];
    if (!all.is_object()) all = Json::object();
    Json& k = all[demo::ss(shopId)];
    if (!k.is_object()) k = Json::object();
    if (!k.contains("orders")) {
        k["orders"] = seedOrders(shopId);
        k["completed"] = Json::array();
        k["settings"] = Json::array();
    }
    // An order sent again (lines merged or split into it) is shown once, where it stands.
    for (const auto& id : k.value("sent", Json::array())) {
        const bool shown = std::any_of(k["orders"].begin(), k["orders"].end(),
                                       [&id](const Json& e) { return e.value("ref", Json()) == id; });
        if (!shown) k["orders"].push_back({{"ref", id}});
    }
    k["sent"] = Json::array();
    Json& store = demo::orders::store(server, shopId);
    Json kept = Json::array();
    for (auto& e : k["orders"]) {
        if (!e.contains("ref")) {
            kept.push_back(e);
            continue;
        }
        const Json* order = demo::orders::find(store, e.value("ref", std::string()));
        if (!order) continue;
        const std::string status = order->value("status", "");
        if (status == "canceled" || status == "refunded" || status == "reject" || status == "failed") continue;
        // A sale of gift cards has nothing for the kitchen to make.
        if (order->value("orderItemType", Json()) == "gift_card") continue;
        bool toMake = false;
        for (const auto& i : order->value("orderItems", Json::array()))
            toMake = toMake || (!i.contains("deletedAt") && toServe(i) > i.value("deliveryQty", 0.0));
        if (toMake) kept.push_back(e);
    }
    k["orders"] = kept;
    return k;
}

// The store order an entry stands for (null for the kitchen's own).
Json* storeOrderOf(demo::DemoServer& server, const QString& shopId, const Json& entry) {
    if (!entry.contains("ref")) return nullptr;
    return demo::orders::find(demo::orders::store(server, shopId), entry.value("ref", std::string()));
}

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
    const Json* order = storeOrderOf(server, shopId, entry);
    if (!order) return entry;
    Json items = Json::array();
    for (const auto& i : order->value("orderItems", Json::array())) {
        if (i.contains("deletedAt") || toServe(i) <= 0) continue;
        const Json options = optionNames(i.value("optionTypes", Json::array()));
        Json linked = Json::array();
        for (const auto& g : i.value("linkedProductGroups", Json::array()))
            for (const auto& lp : g.value("linkedProducts", Json::array()))
                linked.push_back({{"name", lp.value("name", Json())},
                                  {"qty", lp.value("qty", 0)},
                                  {"optionTypes", optionNames(lp.value("optionTypes", Json::array()))}});
        items.push_back({{"id", i.value("id", Json())},
                         {"productId", i.value("productId", Json())},
                         {"productName", i.value("productName", Json())},
                         {"productSizeName", i.value("productSizeName", Json())},
                         {"productSizeId", i.value("productSizeId", Json())},
                         {"qty", qint64(toServe(i))},
                         {"deliveryQty", qint64(std::min(toServe(i), i.value("deliveryQty", 0.0)))},
                         {"orderId", order->value("id", Json())},
                         {"note", i.value("note", Json())},
                         {"isShow", true},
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
                {"position", position},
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
                     return body(req, kitchen(server, session->shopId), session->shopId);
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
        Json& k = kitchen(server, session->shopId);
        const std::string itemId = demo::ss(req.param("id"));
        for (auto& o : k["orders"])
            for (auto& i : linesOf(server, session->shopId, o))
                if (i.value("id", "") == itemId) {
                    i["deliveryQty"] = std::min(i.value("qty", 0.0), i.value("deliveryQty", 0.0) + 1);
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
        Json& k = kitchen(server, session->shopId);
        Json& orders = k["orders"];
        const std::string id = demo::ss(req.param("id"));
        for (auto it = orders.begin(); it != orders.end(); ++it) {
            if (entryId(*it) != id) continue;
            for (auto& i : linesOf(server, session->shopId, *it)) i["deliveryQty"] = i.value("qty", 0.0);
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
            for (auto& i : linesOf(server, shop, o)) i["deliveryQty"] = i.value("qty", 0.0);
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
