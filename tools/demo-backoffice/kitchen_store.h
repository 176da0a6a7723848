#pragma once
// The shop's kitchen orders, one list read by the kitchen display (routes_kitchen.cpp) and the
// serving screen (routes_serving.cpp) alike: a few waiting orders of the demo's own (fresh, aged,
// prioritised and held dishes, and those of fixtures/serving.json) seeded on first use, and every
// order sent from the order store while it has something left to make. A dish made on the kitchen
// display is served on the serving screen and the other way round, and both count the same units.
#include "order_store.h"

#include <QDateTime>
#include <algorithm>
#include <vector>

namespace demo::kitchen {

inline QString isoAt(qint64 offsetSecs) {
    return QDateTime::currentDateTimeUtc().addSecs(offsetSecs).toString(Qt::ISODateWithMs);
}

// Two fresh orders, one that has waited twenty minutes, a prioritised one and one held for
// thirty minutes more; times are taken when the kitchen is first used (or reset). The tables are
// the shop's own where its floor has them.
inline Json seedOrders(DemoServer& server, const QString& shopId) {
    const std::string shop = ss(shopId);
    auto item = [&](const char* id, const char* order, const char* product, const char* name, int qty) {
        return Json{{"id", id},
                    {"productId", product},
                    {"productName", name},
                    {"productSizeName", "M"},
                    {"qty", qty},
                    {"deliveryQty", 0},
                    {"orderId", order},
                    {"isShow", true},
                    {"note", nullptr},
                    {"optionTypes", Json::array()},
                    {"linkedProducts", Json::array()}};
    };
    auto order = [&](const char* id, const char* table, bool toGo, int number, qint64 ageSecs, Json items) {
        return Json{{"id", id},
                    {"tableId", table ? orders::tableIdOf(server, shop, table) : Json()},
                    {"tableName", table ? Json(table) : Json()},
                    {"shopId", shop},
                    {"status", "processing"},
                    {"toGo", toGo},
                    {"incrementId", number},
                    {"ticketNumber", nullptr},
                    {"note", nullptr},
                    {"createdAt", ss(isoAt(-ageSecs))},
                    {"orderType", "product"},
                    {"position", number - 100},
                    {"orderItems", std::move(items)}};
    };
    Json aged = order("kds-o3", "T4", false, 103, 20 * 60, Json::array({item("kds-i4", "kds-o3", "p-comtam", "Cơm tấm", 1)}));
    Json prioritised =
        order("kds-o4", nullptr, true, 104, 3 * 60, Json::array({item("kds-i5", "kds-o4", "p-caphesua", "Cà phê sữa", 2)}));
    prioritised["priorityTime"] = ss(isoAt(-60));
    Json held = order("kds-o5", "T2", false, 105, 5 * 60, Json::array({item("kds-i6", "kds-o5", "p-buncha", "Bún chả", 1)}));
    held["holdOrderTime"] = ss(isoAt(30 * 60));
    return Json::array({
        order("kds-o1", "T1", false, 101, 0,
              Json::array({item("kds-i1", "kds-o1", "p-pho", "Phở bò", 2), item("kds-i2", "kds-o1", "p-tra", "Trà đá", 1)})),
        order("kds-o2", nullptr, true, 102, 0, Json::array({item("kds-i3", "kds-o2", "p-banhmi", "Bánh mì", 1)})),
        aged,
        prioritised,
        held,
    });
}

// The shop's waiting orders of fixtures/serving.json, waiting since a few minutes before the
// first look, one after the other. A state kept before the kitchen and the serving screen shared
// their orders hands over its serving orders as they stood.
inline Json servingSeeds(DemoServer& server, const QString& shopId) {
    Json& old = server.state()["serving"];
    if (old.is_object() && old.contains(ss(shopId)) && old[ss(shopId)].is_array()) {
        Json kept = old[ss(shopId)];
        old.erase(ss(shopId));
        return kept;
    }
    const Json& fixture = server.fixture(QStringLiteral("serving"));
    Json list = fixture.is_object() ? fixture.value("orders", Json::object()).value(ss(shopId), Json::array()) : Json::array();
    if (!list.is_array()) return Json::array();
    qint64 minutes = 7 * qint64(list.size());
    for (auto& o : list) {
        if (!o.contains("createdAt") || o["createdAt"].is_null()) o["createdAt"] = ss(isoAt(-60 * minutes));
        minutes -= 7;
    }
    return list;
}

// The units of a line the kitchen makes and the serving screen brings: a unit refunded is
// neither made nor served.
inline double toServe(const Json& item) {
    const auto n = [&item](const char* key) {
        const auto it = item.find(key);
        return it != item.end() && it->is_number() ? it->get<double>() : 0.0;
    };
    return std::max(0.0, n("qty") - n("qtyRefunded"));
}
// The units of a line made or served so far (never more than are to serve).
inline double served(const Json& item) {
    const auto it = item.find("deliveryQty");
    return std::min(toServe(item), it != item.end() && it->is_number() ? it->get<double>() : 0.0);
}
// The units of a live line still to make and serve.
inline double waiting(const Json& item) {
    if (item.contains("deletedAt") && !item["deletedAt"].is_null()) return 0;
    return toServe(item) - served(item);
}

inline bool hasWaiting(const Json& order) {
    const Json& items = order.value("orderItems", Json::array());
    return std::any_of(items.begin(), items.end(), [](const Json& i) { return waiting(i) > 0; });
}

// The kitchen of the shop: {"orders": [entry], "completed": [entry], "settings", "sent": [order
// ids placed since the last look]}. An entry is a seeded order of the demo's own, or {"ref": id}
// for an order of the store, with the kitchen's own marks (priority, hold) beside it. An order
// placed at the counter joins the list at the next look; one with nothing left to make leaves it,
// for the kitchen's history when it was served (on either screen), for good when it was voided,
// cancelled or refunded; a sale of gift cards never joins it. The demo's own leave it when the kitchen completes them.
inline Json& state(DemoServer& server, const QString& shopId) {
    Json& all = server.state()["kitchen"];
    if (!all.is_object()) all = Json::object();
    Json& k = all[ss(shopId)];
    if (!k.is_object()) k = Json::object();
    if (!k.contains("orders")) {
        k["orders"] = seedOrders(server, shopId);
        k["completed"] = Json::array();
        k["settings"] = Json::array();
    }
    if (!k.value("servingSeeded", false)) {
        for (auto& o : servingSeeds(server, shopId)) k["orders"].push_back(std::move(o));
        k["servingSeeded"] = true;
    }
    // An order sent again (lines merged or split into it) is shown once, where it stands.
    for (const auto& id : k.value("sent", Json::array())) {
        const bool shown = std::any_of(k["orders"].begin(), k["orders"].end(),
                                       [&id](const Json& e) { return e.value("ref", Json()) == id; });
        if (!shown) k["orders"].push_back({{"ref", id}});
    }
    k["sent"] = Json::array();
    Json& store = orders::store(server, shopId);
    Json kept = Json::array();
    for (auto& e : k["orders"]) {
        // The demo's own orders stay until the kitchen completes them (their lines shown served).
        if (!e.contains("ref")) {
            kept.push_back(e);
            continue;
        }
        const Json* order = orders::find(store, e.value("ref", std::string()));
        if (!order) continue;
        const std::string status = order->value("status", "");
        if (status == "canceled" || status == "refunded" || status == "reject" || status == "failed") continue;
        // A sale of gift cards has nothing for the kitchen to make.
        if (order->value("orderItemType", Json()) == "gift_card") continue;
        if (hasWaiting(*order))
            kept.push_back(e);
        else
            k["completed"].push_back(e);
    }
    k["orders"] = kept;
    return k;
}

// The store order an entry stands for (null for the demo's own).
inline Json* storeOrderOf(DemoServer& server, const QString& shopId, const Json& entry) {
    if (!entry.contains("ref")) return nullptr;
    return orders::find(orders::store(server, shopId), entry.value("ref", std::string()));
}

// The kitchen's orders as records with their lines, in the kitchen's order: the demo's own entries
// and the store's orders they stand for, changed in place by whoever serves them.
inline std::vector<Json*> openOrders(DemoServer& server, const QString& shopId) {
    std::vector<Json*> out;
    for (auto& e : state(server, shopId)["orders"])
        if (Json* order = e.contains("ref") ? storeOrderOf(server, shopId, e) : &e) out.push_back(order);
    return out;
}

// A waiting or finished order of the demo's own, or null.
inline Json* findSeeded(DemoServer& server, const QString& shopId, const std::string& id) {
    Json& k = state(server, shopId);
    for (const char* list : {"orders", "completed"})
        for (auto& e : k[list])
            if (!e.contains("ref") && e.value("id", "") == id) return &e;
    return nullptr;
}

}  // namespace demo::kitchen
