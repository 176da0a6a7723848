#pragma once
// The in-memory orders of the demo back office, per shop, shared by the order, payment and
// receipt routes: placed orders can be read back, edited, paid and refunded.
#include "demo_server.h"
#include "order_pricing.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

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

// The shop's next order number ("#12"): orders are numbered one after another, apart from the
// ids of orders, lines and payments. A store kept before numbering was its own goes on after its
// highest number.
inline qint64 nextNumber(Json& s) {
    if (!s.contains("orderNumber") || !s["orderNumber"].is_number_integer()) {
        qint64 highest = 0;
        for (const auto& [id, order] : s["orders"].items())
            if (order.value("incrementId", Json()).is_number_integer())
                highest = std::max(highest, order["incrementId"].get<qint64>());
        s["orderNumber"] = highest;
    }
    const qint64 n = s["orderNumber"].get<qint64>() + 1;
    s["orderNumber"] = n;
    return n;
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

// Sets the order's amounts from its live lines, discounts and fees (order_pricing.h).
inline void recompute(DemoServer& server, Json& order) { pricing::recompute(server, order); }

// A line's gross unit price as the order was priced.
inline double roundHalfAway(double v) { return v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5); }

inline double unitPrice(const Json& item) {
    const auto it = item.find("unitPrice");
    return it != item.end() && it->is_number() ? it->get<double>() : num(item, "price");
}

// A refund is a transaction of its own: status "refunded", the amount given back, the payment it
// came from ("refundOf", none for cash handed back from the drawer).
inline bool isRefund(const Json& t) { return t.is_object() && t.value("status", "") == "refunded" && t.contains("refundOf"); }

// What has been paid, tips included (payments that went through, a refund taken from them or
// not), and refunded so far.
inline double paid(const Json& order) {
    double sum = 0;
    for (const auto& t : order.value("orderTransactions", Json::array()))
        if (!isRefund(t) && (t.value("status", "") == "succeeded" || t.value("status", "") == "refunded"))
            sum += num(t, "amount");
    return sum;
}
inline double refunded(const Json& order) { return num(order, "refundedAmount"); }
// An order whose lines were merged into another ("mergedInto" names it): kept, canceled and
// empty, for the screens that ask after it, but no sale and no cancellation of its own.
inline bool mergedAway(const Json& order) { return order.contains("mergedInto"); }

// Records a refund of `amount` by `method` from the payment `fromId` (empty: cash from the drawer):
// its transaction, with the refund's own record ({"reason", "type", "employeeId"} of `details`),
// the payment's refunded share, the order's refunded amount and, once nothing is left to refund,
// the order's state. What goes back beyond the payment's own amount left is its tip.
inline Json recordRefund(Json& s, Json& order, double amount, const std::string& method, const std::string& fromId,
                         const QString& at, const Json& details = Json::object()) {
    double tip = 0;
    for (const auto& p : order["orderTransactions"])
        if (!fromId.empty() && p.value("id", "") == fromId) {
            const double ownLeft = std::max(0.0, num(p, "amount") - num(p, "tip") - num(p, "refundedAmount"));
            tip = std::min(num(p, "tip"), std::max(0.0, amount - ownLeft));
        }
    const Json refundId = nextId(s, "refund-");
    const Json record{{"id", refundId},
                      {"amount", amount},
                      {"reason", details.value("reason", Json())},
                      {"employeeId", details.value("employeeId", Json())},
                      {"time", ss(at)},
                      {"type", details.value("type", Json("item"))},
                      {"parentId", fromId.empty() ? Json() : Json(fromId)}};
    Json t{{"id", nextId(s, "txn-")},
           {"status", "refunded"},
           {"amount", amount},
           {"tip", tip},
           {"paymentMethod", method},
           {"transactionType", "payment"},
           {"refundOf", fromId.empty() ? Json() : Json(fromId)},
           {"refund", record},
           {"isRetailTransaction", true},
           {"isBatchClosed", false},
           {"refundedAmount", 0.0},
           {"createdAt", ss(at)}};
    for (auto& p : order["orderTransactions"])
        if (!fromId.empty() && p.value("id", "") == fromId) {
            p["refundedAmount"] = num(p, "refundedAmount") + amount;
            if (p.contains("paymentType")) t["paymentType"] = p["paymentType"];
            if (p.contains("payment")) t["payment"] = p["payment"];
        }
    order["orderTransactions"].push_back(t);
    if (!order["refunds"].is_array()) order["refunds"] = Json::array();
    order["refunds"].push_back(
        {{"amount", amount}, {"paymentMethod", method}, {"transactionId", t["id"]}, {"createdAt", ss(at)}});
    order["refundedAmount"] = refunded(order) + amount;
    if (refunded(order) + 0.001 >= paid(order)) order["status"] = "refunded";
    order["updatedAt"] = ss(at);
    return t;
}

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

// Sends a placed order to the shop's kitchen orders, which the kitchen display and the serving
// screen show from the store until its lines are served (kitchen_store.h).
inline void sendToKitchen(DemoServer& server, const QString& shopId, const std::string& orderId) {
    Json& all = server.state()["kitchen"];
    if (!all.is_object()) all = Json::object();
    Json& k = all[ss(shopId)];
    if (!k.is_object()) k = Json::object();
    if (!k["sent"].is_array()) k["sent"] = Json::array();
    k["sent"].push_back(orderId);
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

// The id of the shop's table named `name` on the floor plan (tables.json), or null.
inline Json tableIdOf(DemoServer& server, const std::string& shopId, const std::string& name) {
    const Json& f = server.fixture(QStringLiteral("tables"));
    const Json tables = f.is_object() ? f.value("tables", Json::object()).value(shopId, Json::array()) : Json::array();
    for (const auto& t : tables)
        if (t.value("name", std::string()) == name) return t.value("id", Json());
    return nullptr;
}

// A history to browse and refund: orders over the last four days (local to the shop's zone
// offset `utcOffsetMinutes`), of every status, both service types and several payment mixes,
// with a card tip and an earlier partial refund. Ids "hist-1"…; numbers follow the store's own.
inline Json seedHistory(DemoServer& server, Json& s, const QDateTime& nowUtc, int utcOffsetMinutes, const std::string& shopId,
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
        {1,
         12,
         "completed",
         false,
         "user-manager",
         {{"Bánh mì", 3500, 2}, {"Trà đào", 4500, 1}},
         {{"cash", 5000, 0}, {"credit", 6500, 0}},
         0},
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
    // The seeds are in tens of dong (2900: 29 000 đ, as the catalogue's coffee); a shop in another
    // currency sees them scaled like its catalogue.
    const pricing::ShopFacts shop = pricing::shopFacts(server, qs(shopId));
    const auto scaled = [&shop](double tensOfDong) { return roundHalfAway(tensOfDong * 1000 * shop.priceFactor); };
    const QDateTime localNow = nowUtc.addSecs(qint64(utcOffsetMinutes) * 60);
    Json ids = Json::array();
    // A second seeding adds ten more ("hist-11"…) instead of replacing the first.
    const int round = s.value("historySeeds", 0);
    if (!everyStatus) s["historySeeds"] = round + 1;
    int n = 0;
    for (const auto& seed : chosen) {
        ++n;
        const std::string id =
            everyStatus ? "state-" + std::string(seed.status) : "hist-" + std::to_string(round * int(seeds.size()) + n);
        const QDate day = localNow.date().addDays(-seed.daysAgo);
        const QDateTime created = QDateTime(day, QTime(seed.hour, 0), Qt::UTC).addSecs(-qint64(utcOffsetMinutes) * 60);
        Json order = Json::object();
        order["id"] = id;
        order["shopId"] = shopId;
        order["status"] = seed.status;
        order["toGo"] = seed.toGo;
        // Appended rather than "T" + std::to_string(n): GCC 12 at -O2 reports a false overlap
        // (-Wrestrict) in the inlined insert of operator+(const char*, std::string&&).
        std::string table = "T";
        table += std::to_string(n);
        order["tableName"] = seed.toGo ? Json() : Json(table);
        order["tableId"] = seed.toGo ? Json() : tableIdOf(server, shopId, table);
        order["ticketNumber"] = seed.toGo ? Json(100 + n) : Json();
        order["incrementId"] = nextNumber(s);
        order["createdAt"] = ss(created.toString(Qt::ISODateWithMs));
        order["updatedAt"] = order["createdAt"];
        order["createdBy"] = seed.createdBy;
        nameServer(order);
        order["customerName"] = n % 2 ? Json("Nguyễn Lan") : Json();
        order["customerPhone"] = n % 2 ? Json("5551234567") : Json();
        order["taxAmount"] = 0.0;
        order["extraFee"] = 0.0;
        order["discountAmount"] = 0.0;
        order["orderItems"] = Json::array();
        // The bread is made from the shop's stock: a refunded one may return its ingredients.
        for (const auto& line : seed.lines) {
            Json item{{"id", nextId(s, "item-")},
                      {"orderId", id},
                      {"productName", line.name},
                      {"productType", "simple"},
                      {"price", scaled(line.price)},
                      {"qty", line.qty},
                      {"qtyRefunded", 0},
                      {"deliveryQty", 0},
                      {"isInventoryTracking", std::string(line.name) == "Bánh mì"}};
            pricing::setPlainValues(shop, item);
            order["orderItems"].push_back(item);
        }
        recompute(server, order);
        double tips = 0;
        order["orderTransactions"] = Json::array();
        // The payments cover the order: the last one takes what the others leave.
        // A payment's amount includes its tip.
        double paidSoFar = 0;
        for (std::size_t p = 0; p < seed.pays.size(); ++p) {
            const auto& pay = seed.pays[p];
            const double amount =
                p + 1 == seed.pays.size() ? num(order, "grandTotal") - paidSoFar + scaled(pay.tip) : scaled(pay.amount);
            paidSoFar += amount - scaled(pay.tip);
            tips += scaled(pay.tip);
            order["orderTransactions"].push_back({{"id", nextId(s, "txn-")},
                                                  {"status", "succeeded"},
                                                  {"amount", amount},
                                                  {"tip", scaled(pay.tip)},
                                                  {"paymentMethod", pay.method},
                                                  {"transactionType", "payment"},
                                                  {"incrementId", s.value("next", 1)},
                                                  {"isRetailTransaction", true},
                                                  {"isBatchClosed", false},
                                                  {"refundedAmount", 0.0},
                                                  {"createdAt", ss(created.addSecs(600).toString(Qt::ISODateWithMs))}});
        }
        order["tipAmount"] = tips;
        if (!seed.pays.empty()) order["paymentMethod"] = seed.pays.front().method;
        if (seed.refunded > 0) {
            // One unit of the first line, or the whole payment when that is what the seed took.
            const Json first = order["orderTransactions"][0];
            const Json& line = order["orderItems"][0];
            const double unit = roundHalfAway(unitPrice(line) + (shop.included ? 0.0 : num(line, "unitTax")));
            const double refund = seed.refunded >= seed.pays.front().amount ? num(first, "amount") : unit;
            order["orderItems"][0]["qtyRefunded"] = 1;
            recordRefund(s, order, refund, first.value("paymentMethod", std::string("cash")), first.value("id", std::string()),
                         created.addSecs(1200).toString(Qt::ISODateWithMs));
            order["status"] = seed.status;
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
inline Json addOrder(DemoServer& server, Json& s, const Json& body, const std::string& shopId, const QDateTime& nowUtc) {
    const std::string id = body.value("id", nextId(s, "order-"));
    Json order = Json::object();
    order["id"] = id;
    order["shopId"] = shopId;
    order["status"] = body.value("status", std::string("completed"));
    order["toGo"] = false;
    order["tableName"] = "T9";
    order["tableId"] = tableIdOf(server, shopId, "T9");
    order["incrementId"] = nextNumber(s);
    order["createdAt"] = ss(nowUtc.addSecs(-1800).toString(Qt::ISODateWithMs));
    order["updatedAt"] = order["createdAt"];
    order["createdBy"] = "user-manager";
    nameServer(order);
    order["customerName"] = Json();
    order["taxAmount"] = 0.0;
    order["extraFee"] = 0.0;
    order["discountAmount"] = 0.0;
    order["orderItems"] = Json::array();
    // Lines made to measure carry the price given, without tax.
    for (const auto& line : body.value("lines", Json::array()))
        order["orderItems"].push_back({{"id", nextId(s, "item-")},
                                       {"orderId", id},
                                       {"productName", line.value("name", "")},
                                       {"productType", line.value("type", std::string("simple"))},
                                       {"price", num(line, "price")},
                                       {"unitPrice", num(line, "price")},
                                       {"unitTax", 0.0},
                                       {"qty", line.value("qty", 1)},
                                       {"qtyRefunded", 0},
                                       {"deliveryQty", 0},
                                       {"isInventoryTracking", line.value("tracked", false)},
                                       {"linkedProductGroups", line.value("linked", Json::array())}});
    recompute(server, order);
    double tips = 0;
    order["orderTransactions"] = Json::array();
    for (const auto& pay : body.value("pays", Json::array())) {
        tips += num(pay, "tip");
        order["orderTransactions"].push_back({{"id", nextId(s, "txn-")},
                                              {"status", "succeeded"},
                                              {"amount", num(pay, "amount")},
                                              {"tip", num(pay, "tip")},
                                              {"paymentMethod", pay.value("method", "cash")},
                                              {"paymentType", pay.value("type", Json())},
                                              {"transactionType", "payment"},
                                              {"incrementId", s.value("next", 1)},
                                              {"isRetailTransaction", true},
                                              {"isBatchClosed", false},
                                              {"refundedAmount", 0.0},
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

namespace demo::orders {

// The period of a shift: from its check-in to its check-out, or to now while it is open.
struct ShiftPeriod {
    QDateTime from;
    QDateTime until;
    bool holds(const std::string& isoTime) const {
        const QDateTime at = QDateTime::fromString(qs(isoTime), Qt::ISODateWithMs);
        return from.isValid() && at.isValid() && at >= from && at <= until;
    }
};
inline ShiftPeriod periodOf(const Json& shift) {
    const std::string outText =
        shift.value("checkOutTime", Json()).is_string() ? shift["checkOutTime"].get<std::string>() : std::string();
    return {QDateTime::fromString(qs(shift.value("checkInTime", std::string())), Qt::ISODateWithMs),
            outText.empty() ? QDateTime::currentDateTimeUtc().addSecs(1) : QDateTime::fromString(qs(outText), Qt::ISODateWithMs)};
}

// The cash of a shift's drawer, from its employee's orders between its check-in and its check-out
// (or now): cash taken for sales (tips included), cash handed back by refunds, and the net cash
// the drawer should hold: opening cash + sales − refunds − pay-outs and manager withdrawals. A
// manager withdrawal put into the cash safe (a deposit of action "manager_withdraw") is one of
// the manager's withdrawals: it leaves the drawer as the others do. A move of the cash count to
// or from the safe is the shift's own figure beside it ("cashSafeUsed"), the net cash it
// balanced.
struct ShiftCash {
    double starting = 0;
    double cashSales = 0;
    double cashRefunds = 0;
    double otherRefunds = 0;
    double withdrawals = 0;
    double managerWithdrawals = 0;
    double purchasePayouts = 0;
    double net = 0;
    // Every cash withdrawal of the shift in the order made: the pay-outs and withdrawals, then
    // the manager's withdrawals put into the safe ({"type", "reason", "amount", "time"}).
    Json moves = Json::array();
};
// The manager's withdrawals of a shift that went into the cash safe, as withdrawals of the drawer.
inline Json safeWithdrawalsOf(const Json& shift) {
    Json out = Json::array();
    for (const auto& m : shift.value("cashSafeMoves", Json::array()))
        if (m.value("actionType", Json()) == "manager_withdraw" && m.value("type", Json()) == "deposits")
            out.push_back({{"type", "manager_withdrawal"},
                           {"reason", m.value("reason", Json())},
                           {"amount", m.value("amount", 0.0)},
                           {"time", m.value("time", Json())},
                           {"cashSafe", true}});
    return out;
}
inline ShiftCash shiftCash(DemoServer& server, const QString& shopId, const Json& shift) {
    ShiftCash c;
    c.starting = num(shift, "startingCash");
    for (const auto& w : shift.value("withdrawals", Json::array())) c.moves.push_back(w);
    for (const auto& w : safeWithdrawalsOf(shift)) c.moves.push_back(w);
    // One list by time (a move without one keeps its place).
    std::stable_sort(c.moves.begin(), c.moves.end(), [](const Json& a, const Json& b) {
        const Json ta = a.value("time", Json()), tb = b.value("time", Json());
        return ta.is_string() && tb.is_string() && ta.get<std::string>() < tb.get<std::string>();
    });
    for (const auto& w : c.moves) {
        c.withdrawals += num(w, "amount");
        if (w.value("type", Json()) == "manager_withdrawal") c.managerWithdrawals += num(w, "amount");
        if (w.value("type", Json()) == "purchase_payout") c.purchasePayouts += num(w, "amount");
    }
    const ShiftPeriod period = periodOf(shift);
    // The employee's own drawer: another employee's sales and refunds are on that one's shift,
    // as its sales are (shiftSales).
    const Json employee = shift.value("employeeId", Json());
    for (const auto& [id, order] : store(server, shopId)["orders"].items()) {
        if (employee.is_string() && order.value("createdBy", Json()) != employee) continue;
        for (const auto& t : order.value("orderTransactions", Json::array())) {
            if (!period.holds(t.value("createdAt", std::string()))) continue;
            const bool cash = t.value("paymentMethod", "") == "cash";
            if (isRefund(t))
                (cash ? c.cashRefunds : c.otherRefunds) += num(t, "amount");
            else if (cash && (t.value("status", "") == "succeeded" || t.value("status", "") == "refunded"))
                c.cashSales += num(t, "amount");
        }
    }
    c.net = c.starting + c.cashSales - c.cashRefunds - c.withdrawals;
    return c;
}

// A payment method's name on the shift's reports, in the shop's language.
inline std::string paymentMethodName(const std::string& method, const std::string& language) {
    struct Names {
        const char* method;
        const char* vi;
        const char* en;
        const char* es;
    };
    static const Names kNames[] = {{"cash", "Tiền mặt", "Cash", "Efectivo"},
                                   {"credit", "Thẻ", "Card", "Tarjeta"},
                                   {"traditional_terminal", "Thẻ (máy POS)", "Card terminal", "Terminal de tarjeta"},
                                   {"gift_card", "Thẻ quà tặng", "Gift card", "Tarjeta de regalo"},
                                   {"deduct", "Khấu trừ", "Deduct", "Deducción"}};
    for (const auto& n : kNames)
        if (method == n.method) return language == "vi" ? n.vi : language == "es" ? n.es : n.en;
    return method;
}

// What a shift sold: the orders of its employee (the one who took them, or was handed them) that
// were placed or paid in its period. Counted: the orders taken, sold (paid, less those refunded
// whole), refunded (whole or in part), still open and failed, with their amounts; the sales kept
// after the refunds (gross, taxes, fees and tips, each less the refunded share of its order); the
// payments by method less what was given back by that method; the products and add-ons sold by
// category, less the units refunded; and the drawer's cash (shiftCash).
struct ShiftSales {
    ShiftCash cash;
    qint64 ordersTaken = 0, soldOrders = 0, refundedOrders = 0, openOrders = 0, failedOrders = 0, voidedOrders = 0,
           discountedOrders = 0, itemQuantity = 0, servedCustomers = 0, totalCustomers = 0;
    double openAmount = 0, failedAmount = 0, voidedAmount = 0, discountedAmount = 0, refundedAmount = 0;
    double taxes = 0, extraFee = 0, grossSale = 0, tips = 0, cardTips = 0, cardSales = 0;
    Json payments = Json::array();    // [{"paymentMethod", "name", "total", "quantity"}]
    Json products = Json::array();    // [{"id", "name", "quantity", "qtyRefunded"}]: the units kept
    Json toppings = Json::array();    // the same, of the add-ons
    Json categories = Json::array();  // [{"id", "name", "products"}]
    // The orders that were cancelled, failed or refused, and those refunded (whole or in part),
    // each once: what the cashier's shift panel counts as "cancelled & refunded".
    qint64 failedOrRefundedOrders() const { return failedOrders + refundedOrders; }
};
inline ShiftSales shiftSales(DemoServer& server, const QString& shopId, const Json& shift, const std::string& language) {
    ShiftSales r;
    r.cash = shiftCash(server, shopId, shift);
    const ShiftPeriod period = periodOf(shift);
    const pricing::ShopFacts shop = pricing::shopFacts(server, shopId);
    const Json employee = shift.value("employeeId", Json());
    const auto count = [](Json& list, const Json& id, const Json& name, double qty, double refunded) {
        for (auto& e : list)
            if (e["id"] == id) {
                e["quantity"] = e["quantity"].get<double>() + qty;
                e["qtyRefunded"] = e["qtyRefunded"].get<double>() + refunded;
                return;
            }
        list.push_back({{"id", id}, {"name", name}, {"quantity", qty}, {"qtyRefunded", refunded}});
    };
    std::map<std::string, std::pair<double, qint64>> byMethod;
    std::vector<std::string> methodOrder;
    for (const auto& [id, order] : store(server, shopId)["orders"].items()) {
        // Another employee's order is on that employee's shift, not on this one.
        if (employee.is_string() && order.value("createdBy", Json()) != employee) continue;
        if (mergedAway(order)) continue;
        bool inShift = period.holds(order.value("createdAt", std::string()));
        for (const auto& t : order.value("orderTransactions", Json::array()))
            inShift = inShift || period.holds(t.value("createdAt", std::string()));
        if (!inShift) continue;
        // The payments that went through and what was given back of them, by method; a tip given
        // back leaves the tips.
        for (const auto& t : order.value("orderTransactions", Json::array())) {
            const std::string status = t.value("status", "");
            const bool refund = isRefund(t);
            if (!refund && status != "succeeded" && status != "refunded") continue;
            const std::string method = t.value("paymentMethod", std::string("cash"));
            const double sign = refund ? -1.0 : 1.0;
            if (!byMethod.count(method)) methodOrder.push_back(method);
            byMethod[method].first += sign * num(t, "amount");
            if (!refund) byMethod[method].second += 1;
            r.tips += sign * num(t, "tip");
            if (method != "cash") {
                r.cardSales += sign * num(t, "amount");
                r.cardTips += sign * num(t, "tip");
            }
        }
        ++r.ordersTaken;
        const std::string status = order.value("status", "");
        const double total = num(order, "grandTotal");
        const qint64 pax = std::max<qint64>(1, order.value("pax", Json()).is_number() ? order["pax"].get<qint64>() : 1);
        r.totalCustomers += pax;
        if (status == "canceled" || status == "failed" || status == "reject") {
            ++r.failedOrders;
            r.failedAmount += total;
            if (status == "canceled") ++r.voidedOrders, r.voidedAmount += total;
            continue;
        }
        if (status != "completed" && status != "refunded") {
            ++r.openOrders;
            r.openAmount += total;
            continue;
        }
        // What the refunds took of the order's goods (their tips apart), and the share of it kept.
        double goodsRefunded = 0;
        for (const auto& t : order.value("orderTransactions", Json::array()))
            if (isRefund(t)) goodsRefunded += num(t, "amount") - num(t, "tip");
        const double kept = status == "refunded" ? 0.0 : std::clamp(total - goodsRefunded, 0.0, total);
        const double keptShare = total > 0 ? kept / total : 0.0;
        if (refunded(order) > 0) ++r.refundedOrders, r.refundedAmount += refunded(order);
        if (kept <= 0 && status == "refunded") {
            r.servedCustomers += pax;
            continue;
        }
        ++r.soldOrders;
        r.servedCustomers += pax;
        if (num(order, "discountAmount") > 0) ++r.discountedOrders, r.discountedAmount += num(order, "discountAmount");
        const double fee = pricing::inShopUnits(shop, num(order, "extraFee") * keptShare);
        r.taxes += pricing::inShopUnits(shop, num(order, "taxAmount") * keptShare);
        r.extraFee += fee;
        r.grossSale += kept - fee;
        for (const auto& item : order.value("orderItems", Json::array())) {
            const double qty = num(item, "qty");
            const double refundedQty = std::min(qty, num(item, "qtyRefunded"));
            if (qty <= 0 || item.contains("deletedAt") || qty - refundedQty <= 0) continue;
            r.itemQuantity += qint64(qty - refundedQty);
            count(r.products, item.value("productId", item.value("id", Json())), item.value("productName", Json()),
                  qty - refundedQty, refundedQty);
            for (const auto& g : item.value("linkedProductGroups", Json::array()))
                for (const auto& lp : g.value("linkedProducts", Json::array()))
                    count(r.toppings, lp.value("linkedProductId", lp.value("id", Json())), lp.value("name", Json()),
                          num(lp, "qty") * (qty - refundedQty), num(lp, "qty") * refundedQty);
        }
    }
    for (const auto& method : methodOrder)
        r.payments.push_back({{"paymentMethod", method},
                              {"name", paymentMethodName(method, language)},
                              {"total", byMethod[method].first},
                              {"quantity", byMethod[method].second}});
    // The products by the catalogue's categories; a product in none (a quick sale) under "Other".
    const Json& catalogue = server.fixture(QStringLiteral("catalog"));
    Json placed = Json::array();
    for (const auto& c : catalogue.is_object() ? catalogue.value("categories", Json::array()) : Json::array()) {
        Json products = Json::array();
        for (const auto& p : r.products)
            if (!p["id"].is_null())
                for (const auto& itemId : c.value("itemIds", Json::array()))
                    if (itemId == p["id"]) products.push_back(p), placed.push_back(p["id"]);
        if (!products.empty())
            r.categories.push_back({{"id", c.value("id", Json())}, {"name", c.value("name", Json())}, {"products", products}});
    }
    Json rest = Json::array();
    for (const auto& p : r.products)
        if (std::find(placed.begin(), placed.end(), p["id"]) == placed.end()) rest.push_back(p);
    if (!rest.empty())
        r.categories.push_back({{"id", "other"},
                                {"name", language == "vi"   ? "Khác"
                                         : language == "es" ? "Otros"
                                                            : "Other"},
                                {"products", rest}});
    return r;
}

// The shift `shiftId` of the shop ("current": the employee's open one), or null.
inline const Json* findShift(DemoServer& server, const QString& shopId, const QString& userId, const std::string& shiftId) {
    const Json& all = server.state()["shifts"];
    if (!all.is_object()) return nullptr;
    const Json open = all.value("open", Json::object());
    if (open.is_object() && open.contains(ss(shopId)))
        for (const auto& [user, shift] : open[ss(shopId)].items())
            if ((shiftId == "current" && user == ss(userId)) || shift.value("id", "") == shiftId)
                return &all["open"][ss(shopId)][user];
    for (const auto& shift : all.value("closed", Json::array()))
        if (shift.value("id", "") == shiftId)
            for (const auto& s : all["closed"])
                if (s.value("id", "") == shiftId) return &s;
    return nullptr;
}

// The rows of a shift report in the shop's language.
inline std::vector<std::pair<std::string, double>> shiftFigures(DemoServer& server, const pricing::ShopFacts& shop,
                                                                const QString& userId, const std::string& shiftId) {
    const Json* shift = findShift(server, shop.shopId, userId, shiftId);
    const ShiftCash c = shift ? shiftCash(server, shop.shopId, *shift) : ShiftCash{};
    const bool vi = shop.language == "vi", es = shop.language == "es";
    return {{vi   ? "Tiền đầu ca"
             : es ? "Caja inicial"
                  : "Starting cash",
             c.starting},
            {vi   ? "Bán tiền mặt"
             : es ? "Ventas en efectivo"
                  : "Cash sales",
             c.cashSales},
            {vi   ? "Hoàn tiền mặt"
             : es ? "Reembolsos en efectivo"
                  : "Cash refunds",
             c.cashRefunds},
            {vi   ? "Hoàn tiền khác"
             : es ? "Otros reembolsos"
                  : "Other refunds",
             c.otherRefunds},
            {vi   ? "Chi ra"
             : es ? "Retiros"
                  : "Pay-outs",
             c.withdrawals},
            {vi   ? "Tiền mặt thuần"
             : es ? "Efectivo neto"
                  : "Net cash",
             c.net}};
}

}  // namespace demo::orders
