// The floor map: table groups, tables with their shown status, the status counts, help requests
// and clearing tables. The floor plans come from fixtures/tables.json; a table's own marks (help,
// printed, status) are kept in memory per shop, and a table with an open order of the order store
// reads as occupied. The table actions on orders (merge, move, the orders of a table) are order
// routes.
#include "order_store.h"

#include <algorithm>

namespace {

using demo::Json;
using demo::Reply;
using demo::Request;
using RoutesTableSession = demo::DemoServer::Session;

using demo::orders::mayOpen;

// The shop asked for by "shopId", else the token's; absent when the employee may not open it.
std::optional<QString> shopOf(const Request& req, const RoutesTableSession& who) {
    const QString shop = req.queryValue(QStringLiteral("shopId")).value_or(who.shopId);
    if (!mayOpen(who, shop)) return std::nullopt;
    return shop;
}

Reply shopNotAllowed(const Request& req) {
    return demo::error(403, QStringLiteral("shop_not_allowed"), QStringLiteral("This account cannot open the shop"), req.path);
}

// The shop's tables as kept in memory, copied from the fixture on first use.
Json& tablesOf(demo::DemoServer& server, const QString& shopId) {
    Json& all = server.state()["tables"];
    if (!all.is_object()) all = Json::object();
    Json& t = all[demo::ss(shopId)];
    if (!t.is_array()) {
        const Json& fixture = server.fixture(QStringLiteral("tables"));
        const Json seeded =
            fixture.is_object() ? fixture.value("tables", Json::object()).value(demo::ss(shopId), Json::array()) : Json::array();
        t = seeded.is_array() ? seeded : Json::array();
    }
    return t;
}

Json* findTable(demo::DemoServer& server, const QString& shopId, const std::string& id) {
    for (auto& t : tablesOf(server, shopId))
        if (t.value("id", "") == id) return &t;
    return nullptr;
}

// The open orders on a table, oldest first.
Json routesTableOpenOrders(demo::DemoServer& server, const QString& shopId, const std::string& tableId) {
    Json out = Json::array();
    for (const auto& [id, order] : demo::orders::store(server, shopId)["orders"].items())
        if (order.value("tableId", Json()) == tableId && order.value("status", "") == "processing") out.push_back(order);
    std::sort(out.begin(), out.end(),
              [](const Json& a, const Json& b) { return a.value("createdAt", "") < b.value("createdAt", ""); });
    return out;
}

// The table as the terminal reads it: occupied while it has an open order (seated since the
// first one), else its own mark.
Json shownTable(demo::DemoServer& server, const QString& shopId, const Json& table, bool withOrders) {
    Json t = table;
    const Json orders = routesTableOpenOrders(server, shopId, table.value("id", ""));
    if (!orders.empty()) {
        t["status"] = "occupied";
        t["seatTime"] = orders.front().value("createdAt", Json());
    }
    if (withOrders) {
        Json brief = Json::array();
        for (const auto& o : orders)
            brief.push_back({{"id", o.value("id", Json())},
                             {"incrementId", o.value("incrementId", Json())},
                             {"grandTotal", o.value("grandTotal", Json())},
                             {"createdAt", o.value("createdAt", Json())}});
        t["orders"] = brief;
    }
    return t;
}

Json counts(const Json& tables) {
    qint64 free = 0, occupied = 0, booked = 0, done = 0;
    for (const auto& t : tables) {
        const std::string s = t.value("status", "empty");
        if (s == "occupied")
            ++occupied;
        else if (s == "booked")
            ++booked;
        else if (s == "done")
            ++done;
        else
            ++free;
    }
    return Json{{"freeTables", free}, {"occupiedTables", occupied}, {"bookedTables", booked}, {"doneTables", done}};
}

Json shownTables(demo::DemoServer& server, const QString& shopId, bool withOrders) {
    Json out = Json::array();
    for (const auto& t : tablesOf(server, shopId)) out.push_back(shownTable(server, shopId, t, withOrders));
    return out;
}

// Open orders for one table, to merge, move, cancel and split: a dine-in order whose lines were
// partly served, partly refunded and one voided; a paid one; and a gift-card sale. Ids
// "<table>-dine", "<table>-paid" and "<table>-gift" (with "-2", "-3", … when seeded again);
// numbers follow the store's own. The dine-in bill counts `printed` earlier prints.
Json seedTableOrders(demo::DemoServer& server, Json& s, const std::string& shopId, const Json& table, qint64 printed) {
    const std::string tableId = table.value("id", "");
    const QDateTime now = QDateTime::currentDateTimeUtc();
    auto item = [&s](const std::string& orderId, const char* name, const char* type, double price, qint64 qty, qint64 delivered,
                     qint64 refunded, bool voided) {
        Json line{{"id", demo::orders::nextId(s, "item-")},
                  {"orderId", orderId},
                  {"productName", name},
                  {"productType", type},
                  {"price", price},
                  {"unitPrice", price},
                  {"unitTax", 0.0},
                  {"qty", voided ? 0 : qty},
                  {"deliveryQty", delivered},
                  {"qtyRefunded", refunded}};
        if (voided) line["deletedAt"] = demo::ss(demo::orders::nowIso()), line["reason"] = "wrong item";
        return line;
    };
    struct Seed {
        const char* suffix;
        int minutesAgo;
        bool paid;
        bool giftCard;
    };
    const Seed seeds[] = {{"-dine", 50, false, false}, {"-paid", 40, true, false}, {"-gift", 30, false, true}};
    Json ids = Json::array();
    for (const auto& seed : seeds) {
        // Seeding a table again adds three more orders beside the first ones: "<table>-dine-2", …
        std::string id = tableId + seed.suffix;
        for (int n = 2; s["orders"].contains(id); ++n) id = tableId + seed.suffix + "-" + std::to_string(n);
        Json order{{"id", id},
                   {"shopId", shopId},
                   {"status", "processing"},
                   {"toGo", false},
                   {"tableId", tableId},
                   {"tableName", table.value("name", Json())},
                   {"pax", 2},
                   {"incrementId", demo::orders::nextNumber(s)},
                   {"createdAt", demo::ss(now.addSecs(-60 * seed.minutesAgo).toString(Qt::ISODateWithMs))},
                   {"createdBy", "user-manager"},
                   {"taxAmount", 0.0},
                   {"extraFee", 0.0},
                   {"discountAmount", 0.0},
                   {"orderTransactions", Json::array()},
                   {"isPaid", seed.paid},
                   {"numberOfPrinted", std::string(seed.suffix) == "-dine" ? printed : 0}};
        Json items = Json::array();
        if (seed.giftCard) {
            order["orderItemType"] = "gift_card";
            // Amounts are in cents of the shop currency: 200.000 đ.
            items.push_back(item(id, "Gift card 200k", "gift_card", 20000000, 1, 0, 0, false));
        } else if (seed.paid) {
            items.push_back(item(id, "Cà phê sữa đá", "simple", 2900000, 2, 2, 0, false));
        } else {
            items.push_back(item(id, "Phở bò", "simple", 6500000, 3, 2, 1, false));  // 2 served, 1 refunded
            items.push_back(item(id, "Trà đá", "simple", 500000, 2, 0, 0, false));
            items.push_back(item(id, "Bánh flan", "simple", 2500000, 1, 0, 0, true));  // voided
        }
        order["orderItems"] = items;
        demo::orders::recompute(server, order);
        if (seed.paid)
            order["orderTransactions"].push_back({{"id", demo::orders::nextId(s, "txn-")},
                                                  {"status", "succeeded"},
                                                  {"amount", order.value("grandTotal", 0.0)},
                                                  {"tip", 0.0},
                                                  {"paymentMethod", "cash"},
                                                  {"transactionType", "payment"}});
        s["orders"][id] = order;
        ids.push_back(id);
    }
    return ids;
}

using RoutesTableBody = std::function<Reply(const Request&, const RoutesTableSession&)>;
void tableRoute(demo::DemoServer& server, const char* method, const QString& path, RoutesTableBody body) {
    server.route(QString::fromLatin1(method), path, [&server, body](const Request& req) {
        const auto session = server.currentUser(req);
        if (!session) return demo::unauthorized();
        return body(req, *session);
    });
}

}  // namespace

DEMO_ROUTES(tables) {
    const QString base = QStringLiteral("/api/v1/kiosk/management");

    auto tables = [&server](const Request& req, const RoutesTableSession& who) {
        const auto shop = shopOf(req, who);
        if (!shop) return shopNotAllowed(req);
        const auto include = req.queryValue(QStringLiteral("includeOrderInfo"));
        if (include && *include != QLatin1String("true") && *include != QLatin1String("false"))
            return demo::error(400, QStringLiteral("invalid_include_order_info"), QStringLiteral("Must be true or false"),
                               req.path);
        const auto group = req.queryValue(QStringLiteral("tableGroupId"));
        const QString filter = req.queryValue(QStringLiteral("filter")).value_or(QString()).trimmed();
        const Json all = shownTables(server, *shop, include && *include == QLatin1String("true"));
        Json picked = Json::array();
        for (const auto& t : all) {
            if (group && t.value("tableGroupId", "") != demo::ss(*group)) continue;
            if (!filter.isEmpty() && !demo::qs(t.value("name", "")).contains(filter, Qt::CaseInsensitive)) continue;
            picked.push_back(t);
        }
        // The counts are of the whole floor, whichever group is shown.
        Json reply = counts(all);
        reply["tables"] = picked;
        return demo::ok(reply);
    };
    tableRoute(server, "GET", base + "/tables", tables);
    tableRoute(server, "GET", QStringLiteral("/api/v2/kiosk/management/tables"), tables);

    tableRoute(server, "GET", base + "/tables/count-by-status", [&server](const Request&, const RoutesTableSession& who) {
        return demo::ok(counts(shownTables(server, who.shopId, false)));
    });

    tableRoute(server, "GET", base + "/group-table", [&server](const Request& req, const RoutesTableSession& who) {
        const auto shop = shopOf(req, who);
        if (!shop) return shopNotAllowed(req);
        const Json& fixture = server.fixture(QStringLiteral("tables"));
        const Json groups =
            fixture.is_object() ? fixture.value("groups", Json::object()).value(demo::ss(*shop), Json::array()) : Json::array();
        return demo::ok(groups.is_array() ? groups : Json::array());
    });

    // Answers true when the table had asked for help.
    tableRoute(server, "PUT", base + "/tables/solve/:id", [&server](const Request& req, const RoutesTableSession& who) {
        Json* t = findTable(server, who.shopId, demo::ss(req.param("id")));
        if (!t) return demo::error(404, QStringLiteral("table_not_found"), QStringLiteral("No table with this id"), req.path);
        const bool asked = t->value("isHelp", false);
        (*t)["isHelp"] = false;
        return demo::ok(asked);
    });

    // Clearing frees the table's own marks; its open orders stay where they are.
    auto clear = [](Json& t) {
        t["status"] = "empty";
        t["isHelp"] = false;
        t["isPrinted"] = false;
        t["seatTime"] = nullptr;
    };
    tableRoute(server, "PUT", base + "/clear/:id", [&server, clear](const Request& req, const RoutesTableSession& who) {
        Json* t = findTable(server, who.shopId, demo::ss(req.param("id")));
        if (!t) return demo::error(404, QStringLiteral("table_not_found"), QStringLiteral("No table with this id"), req.path);
        clear(*t);
        return demo::ok(true);
    });
    tableRoute(server, "PUT", base + "/tables/clear", [&server, clear](const Request&, const RoutesTableSession& who) {
        for (auto& t : tablesOf(server, who.shopId)) clear(t);
        return demo::ok(true);
    });

    // Test and demo control: a table's own marks {"shopId": "shop-hcm", "tableId": "tbl-hcm-1",
    // "isHelp": true, "isPrinted": false, "status": "done"}; a mark not given stays.
    server.route("POST", "/__control/tables/mark", [&server](const Request& req) {
        const Json body = req.json();
        const QString shopId = demo::qs(body.value("shopId", std::string("shop-hcm")));
        Json* table = findTable(server, shopId, body.value("tableId", std::string()));
        if (!table) return demo::error(404, QStringLiteral("table_not_found"), QStringLiteral("No table with this id"), req.path);
        for (const char* key : {"isHelp", "isPrinted"})
            if (body.contains(key) && body[key].is_boolean()) (*table)[key] = body[key];
        if (body.contains("status") && body["status"].is_string()) (*table)["status"] = body["status"];
        return demo::ok(*table);
    });

    // Test and demo control: open orders on a table {"shopId": "shop-hcm", "tableId": "tbl-hcm-3",
    // "printed": 0}; answers the new orders' ids.
    server.route("POST", "/__control/tables/orders", [&server](const Request& req) {
        const Json body = req.json();
        const QString shopId = demo::qs(body.value("shopId", std::string("shop-hcm")));
        const Json* table = findTable(server, shopId, body.value("tableId", std::string("tbl-hcm-3")));
        if (!table) return demo::error(404, QStringLiteral("table_not_found"), QStringLiteral("No table with this id"), req.path);
        const Json copy = *table;  // the store lives beside the tables in the server's state
        const Json printed = body.value("printed", Json(0));
        if (!printed.is_number_integer() || printed.get<qint64>() < 0)
            return demo::error(400, QStringLiteral("invalid_printed"), QStringLiteral("Must be a whole number, 0 or more"),
                               req.path);
        return demo::ok(
            seedTableOrders(server, demo::orders::store(server, shopId), demo::ss(shopId), copy, printed.get<qint64>()));
    });
}
