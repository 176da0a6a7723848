#pragma once
// The in-memory orders of the demo back office, per shop, shared by the order, payment and
// receipt routes: placed orders can be read back, edited, paid and refunded.
#include "demo_server.h"

#include <QDateTime>
#include <cmath>
#include <map>
#include <string>

namespace demo::orders {

// Whether the signed-in employee may open the shop: the token's own, or one of the user's shops.
inline bool mayOpen(const DemoServer::Session& who, const QString& shopId) {
    if (shopId == who.shopId) return true;
    for (const auto& id : who.user.value("shopIds", Json::array()))
        if (id.is_string() && qs(id.get<std::string>()) == shopId) return true;
    return false;
}

inline QString nowIso() { return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs); }

// The shop's store {"orders": {id: order}, "next": n}, made on first use.
inline Json& store(DemoServer& server, const QString& shopId) {
    Json& all = server.state()["orderStore"];
    if (!all.is_object()) all = Json::object();
    Json& s = all[ss(shopId)];
    if (!s.is_object()) s = Json{{"orders", Json::object()}, {"next", 1}};
    return s;
}

inline std::string nextId(Json& s, const char* prefix) {
    const int n = s.value("next", 1);
    s["next"] = n + 1;
    return std::string(prefix) + std::to_string(n);
}

inline Json* find(Json& s, const std::string& id) {
    Json& orders = s["orders"];
    auto it = orders.find(id);
    return it == orders.end() ? nullptr : &*it;
}

inline double num(const Json& j, const char* key) {
    const auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<double>() : 0.0;
}

// Live lines only (a voided line keeps its place with qty 0 and a deletedAt).
inline void recompute(Json& order) {
    double sub = 0;
    qint64 count = 0, quantity = 0;
    for (auto& item : order["orderItems"]) {
        const double qty = num(item, "qty");
        item["total"] = num(item, "price") * qty;
        if (qty <= 0) continue;
        sub += num(item, "price") * qty;
        ++count;
        quantity += qint64(qty);
    }
    order["subTotal"] = sub;
    order["itemCount"] = count;
    order["itemQuantity"] = quantity;
    const double total = sub + num(order, "taxAmount") + num(order, "extraFee") - num(order, "discountAmount");
    order["grandTotal"] = total < 0 ? 0.0 : total;
}

// What has been paid (succeeded payments) and refunded so far.
inline double paid(const Json& order) {
    double sum = 0;
    for (const auto& t : order.value("orderTransactions", Json::array()))
        if (t.value("status", "") == "succeeded" || t.value("status", "") == "refunded") sum += num(t, "amount");
    return sum;
}
inline double refunded(const Json& order) { return num(order, "refundedAmount"); }

inline Reply orderNotFound(const Request& req) {
    return error(404, QStringLiteral("order_not_found"), QStringLiteral("No order with this id"), req.path);
}

// Routes of the caller's shop.
using Body = std::function<Reply(const Request&, Json& store, const DemoServer::Session&)>;
// Tells the shop's screens that these orders changed: "item_change" with their ids on
// "order_shop_<shop>" (the serving screen and the kitchen refetch them; a new one also sounds).
inline void publishOrderChange(DemoServer& server, const QString& shopId, const Json& orderIds, bool isNew = false) {
    Json data{{"shopId", ss(shopId)}, {"orderIds", orderIds}, {"isNew", isNew}};
    if (orderIds.is_array() && orderIds.size() == 1) data["orderId"] = orderIds[0];
    server.publish(QStringLiteral("order_shop_") + shopId, Json{{"event", "item_change"}, {"data", data}});
}

// A waiting order of the serving fixture (see routes_serving.cpp), once the serving routes have
// copied the shop's fixture; null otherwise.
inline Json* findServingOrder(DemoServer& server, const QString& shopId, const std::string& id) {
    Json& all = server.state()["serving"];
    if (!all.is_object() || !all.contains(ss(shopId))) return nullptr;
    for (auto& o : all[ss(shopId)])
        if (o.value("id", "") == id) return &o;
    return nullptr;
}

inline void route(DemoServer& server, const char* method, const QString& path, Body body) {
    server.route(QString::fromLatin1(method), path, [&server, body](const Request& req) {
        const auto session = server.currentUser(req);
        if (!session) return unauthorized();
        return body(req, store(server, session->shopId), *session);
    });
}

}  // namespace demo::orders

namespace demo::orders {

// The server's names on an order, from the demo brand's employees (an unknown id keeps none).
inline void nameServer(Json& order) {
    static const std::map<std::string, std::pair<const char*, const char*>> kEmployees = {
        {"user-manager", {"Lan", "Nguyễn"}}, {"user-cashier", {"Minh", "Trần"}}, {"user-kitchen", {"Hùng", "Phạm"}}};
    const auto found = kEmployees.find(order.value("createdBy", std::string()));
    order["employeeFirstName"] = found == kEmployees.end() ? Json() : Json(found->second.first);
    order["employeeLastName"] = found == kEmployees.end() ? Json() : Json(found->second.second);
}

// A history to browse and refund: orders over the last four days (local to the shop's zone
// offset `utcOffsetMinutes`), of every status, both service types and several payment mixes,
// with a card tip and an earlier partial refund. Ids "hist-1"…; numbers follow the store's own.
inline Json seedHistory(Json& s, const QDateTime& nowUtc, int utcOffsetMinutes, const std::string& shopId,
                        bool everyStatus = false) {
    struct Line {
        const char* name;
        double price;
        int qty;
    };
    struct Pay {
        const char* method;
        double amount;
        double tip;
    };
    struct Seed {
        int daysAgo, hour;
        const char* status;
        bool toGo;
        const char* createdBy;
        std::vector<Line> lines;
        std::vector<Pay> pays;
        double refunded;  // already refunded from the first payment
    };
    const std::vector<Seed> seeds = {
        {0, 9, "waiting", true, "user-cashier", {{"Cà phê sữa đá", 2900, 2}}, {}, 0},
        {0, 8, "processing", false, "user-manager", {{"Bánh mì", 3500, 1}, {"Trà đào", 4500, 1}}, {}, 0},
        {0, 7, "completed", false, "user-manager", {{"Cà phê sữa đá", 2900, 2}, {"Bánh mì", 3500, 1}}, {{"cash", 9300, 0}}, 0},
        {1, 20, "completed", true, "user-cashier", {{"Trà đào", 4500, 2}}, {{"credit", 9300, 300}}, 0},
        {1, 12, "completed", false, "user-manager", {{"Bánh mì", 3500, 2}, {"Trà đào", 4500, 1}},
         {{"cash", 5000, 0}, {"credit", 6500, 0}}, 0},
        {1, 10, "completed", false, "user-manager", {{"Cà phê sữa đá", 2900, 3}}, {{"credit", 8700, 0}}, 2900},
        {2, 18, "refunded", true, "user-cashier", {{"Bánh mì", 3500, 1}}, {{"cash", 3500, 0}}, 3500},
        {2, 11, "failed", false, "user-manager", {{"Trà đào", 4500, 1}}, {}, 0},
        {3, 15, "canceled", true, "user-cashier", {{"Cà phê sữa đá", 2900, 1}}, {}, 0},
        {3, 9, "completed", false, "user-manager", {{"Bánh mì", 3500, 1}}, {{"deduct", 3500, 0}}, 0},
    };
    // The statuses the history above lacks, for screens that show one order of each.
    const std::vector<Seed> rest = {
        {0, 6, "confirm", true, "user-cashier", {{"Trà đào", 4500, 1}}, {}, 0},
        {0, 5, "reject", true, "user-cashier", {{"Bánh mì", 3500, 1}}, {}, 0},
        {0, 4, "recalled", false, "user-manager", {{"Cà phê sữa đá", 2900, 1}}, {}, 0},
        {0, 3, "draft", false, "user-manager", {{"Bánh mì", 3500, 1}}, {}, 0},
    };
    const std::vector<Seed>& chosen = everyStatus ? rest : seeds;
    const QDateTime localNow = nowUtc.addSecs(qint64(utcOffsetMinutes) * 60);
    Json ids = Json::array();
    // A second seeding adds ten more ("hist-11"…) instead of replacing the first.
    const int round = s.value("historySeeds", 0);
    if (!everyStatus) s["historySeeds"] = round + 1;
    int n = 0;
    for (const auto& seed : chosen) {
        ++n;
        const std::string id = everyStatus ? "state-" + std::string(seed.status)
                                           : "hist-" + std::to_string(round * int(seeds.size()) + n);
        const QDate day = localNow.date().addDays(-seed.daysAgo);
        const QDateTime created =
            QDateTime(day, QTime(seed.hour, 0), Qt::UTC).addSecs(-qint64(utcOffsetMinutes) * 60);
        Json order = Json::object();
        order["id"] = id;
        order["shopId"] = shopId;
        order["status"] = seed.status;
        order["toGo"] = seed.toGo;
        order["tableName"] = seed.toGo ? Json() : Json("T" + std::to_string(n));
        order["ticketNumber"] = seed.toGo ? Json(100 + n) : Json();
        order["incrementId"] = s.value("next", 1);
        s["next"] = s.value("next", 1) + 1;
        order["createdAt"] = ss(created.toString(Qt::ISODateWithMs));
        order["createdBy"] = seed.createdBy;
        nameServer(order);
        order["customerName"] = n % 2 ? Json("Nguyễn Lan") : Json();
        order["customerPhone"] = n % 2 ? Json("5551234567") : Json();
        order["taxAmount"] = 0.0;
        order["extraFee"] = 0.0;
        order["discountAmount"] = 0.0;
        order["orderItems"] = Json::array();
        // The bread is made from the shop's stock: a refunded one may return its ingredients.
        for (const auto& line : seed.lines)
            order["orderItems"].push_back({{"id", nextId(s, "item-")}, {"orderId", id}, {"productName", line.name},
                                           {"productType", "simple"}, {"price", line.price}, {"qty", line.qty},
                                           {"qtyRefunded", 0}, {"deliveryQty", 0},
                                           {"isInventoryTracking", std::string(line.name) == "Bánh mì"}});
        recompute(order);
        double tips = 0;
        order["orderTransactions"] = Json::array();
        for (const auto& pay : seed.pays) {
            tips += pay.tip;
            order["orderTransactions"].push_back(
                {{"id", nextId(s, "txn-")}, {"status", "succeeded"}, {"amount", pay.amount}, {"tip", pay.tip},
                 {"paymentMethod", pay.method}, {"transactionType", "payment"}, {"incrementId", s.value("next", 1)},
                 {"isRetailTransaction", true}, {"isBatchClosed", false}, {"refundedAmount", 0.0},
                 {"createdAt", ss(created.addSecs(600).toString(Qt::ISODateWithMs))}});
        }
        order["tipAmount"] = tips;
        if (!seed.pays.empty()) order["paymentMethod"] = seed.pays.front().method;
        if (seed.refunded > 0) {
            Json& first = order["orderTransactions"][0];
            first["refundedAmount"] = seed.refunded;
            if (seed.refunded >= num(first, "amount")) first["status"] = "refunded";
            order["refundedAmount"] = seed.refunded;
            order["orderItems"][0]["qtyRefunded"] = 1;
        }
        s["orders"][id] = order;
        ids.push_back(id);
    }
    return ids;
}

// One completed order made to measure, for refunds the seeded history lacks:
// {"id", "status" ("completed"), "lines": [{"name", "price", "qty", "tracked", "type" ("simple";
//  "bundle" with "linked": its linkedProductGroups as the terminal reads them)}],
//  "pays": [{"method", "amount", "tip", "type" (the card provider, e.g. "finix")}]}; amounts in
// cents. Answers the order.
inline Json addOrder(Json& s, const Json& body, const std::string& shopId, const QDateTime& nowUtc) {
    const std::string id = body.value("id", nextId(s, "order-"));
    Json order = Json::object();
    order["id"] = id;
    order["shopId"] = shopId;
    order["status"] = body.value("status", std::string("completed"));
    order["toGo"] = false;
    order["tableName"] = "T9";
    order["incrementId"] = s.value("next", 1);
    s["next"] = s.value("next", 1) + 1;
    order["createdAt"] = ss(nowUtc.addSecs(-1800).toString(Qt::ISODateWithMs));
    order["createdBy"] = "user-manager";
    nameServer(order);
    order["customerName"] = Json();
    order["taxAmount"] = 0.0;
    order["extraFee"] = 0.0;
    order["discountAmount"] = 0.0;
    order["orderItems"] = Json::array();
    for (const auto& line : body.value("lines", Json::array()))
        order["orderItems"].push_back({{"id", nextId(s, "item-")}, {"orderId", id}, {"productName", line.value("name", "")},
                                       {"productType", line.value("type", std::string("simple"))}, {"price", num(line, "price")},
                                       {"qty", line.value("qty", 1)}, {"qtyRefunded", 0}, {"deliveryQty", 0},
                                       {"isInventoryTracking", line.value("tracked", false)},
                                       {"linkedProductGroups", line.value("linked", Json::array())}});
    recompute(order);
    double tips = 0;
    order["orderTransactions"] = Json::array();
    for (const auto& pay : body.value("pays", Json::array())) {
        tips += num(pay, "tip");
        order["orderTransactions"].push_back(
            {{"id", nextId(s, "txn-")}, {"status", "succeeded"}, {"amount", num(pay, "amount")}, {"tip", num(pay, "tip")},
             {"paymentMethod", pay.value("method", "cash")}, {"paymentType", pay.value("type", Json())},
             {"transactionType", "payment"}, {"incrementId", s.value("next", 1)},
             {"isRetailTransaction", true}, {"isBatchClosed", false}, {"refundedAmount", 0.0},
             {"createdAt", ss(nowUtc.addSecs(-1200).toString(Qt::ISODateWithMs))}});
    }
    order["tipAmount"] = tips;
    if (!order["orderTransactions"].empty()) order["paymentMethod"] = order["orderTransactions"][0]["paymentMethod"];
    s["orders"][id] = order;
    return order;
}

// A line's units whose ingredients went back to stock with a refund.
inline void returnStock(Json& order, const std::string& itemId, double qty) {
    for (auto& item : order["orderItems"])
        if (item.value("id", "") == itemId && item.value("isInventoryTracking", false))
            item["qtyStockReturned"] = num(item, "qtyStockReturned") + qty;
}

}  // namespace demo::orders
