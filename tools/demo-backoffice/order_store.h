#pragma once
// The in-memory orders of the demo back office, per shop, shared by the order, payment and
// receipt routes: placed orders can be read back, edited, paid and refunded.
#include "demo_server.h"

#include <QDateTime>
#include <cmath>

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
inline void route(DemoServer& server, const char* method, const QString& path, Body body) {
    server.route(QString::fromLatin1(method), path, [&server, body](const Request& req) {
        const auto session = server.currentUser(req);
        if (!session) return unauthorized();
        return body(req, store(server, session->shopId), *session);
    });
}

}  // namespace demo::orders
