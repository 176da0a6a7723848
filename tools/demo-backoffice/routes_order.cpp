// Orders: placing, reading, editing (void and recall), discounts, extra fees, order history,
// online orders, refunds and the table actions, over the in-memory store of order_store.h.
#include "kitchen_store.h"
#include "order_store.h"

#include <algorithm>
#include <map>

namespace {

using demo::Json;
using demo::Reply;
using demo::Request;
namespace o = demo::orders;
using Session = demo::DemoServer::Session;

const char* kOrderFields[] = {"quoteId",     "customerId",   "customerName",  "customerEmail", "customerPhone",
                              "isGuest",     "note",         "taxAmount",     "tableId",       "tableName",
                              "shopId",      "toGo",         "extraFee",      "extraFeeIds",   "pax",
                              "discountIds", "ticketNumber", "orderItemType", "coupon"};

// A line as the terminal sent it, priced from the shop's catalogue and made the order's.
Json newLine(demo::DemoServer& server, const QString& shopId, Json& store, const Json& line, const std::string& orderId) {
    Json item = demo::pricing::priceLine(server, demo::pricing::shopFacts(server, shopId), line).stored;
    if (item.is_null()) item = line;
    if (!item.contains("id") || !item["id"].is_string() || item["id"].get<std::string>().empty())
        item["id"] = o::nextId(store, "item-");
    item["orderId"] = orderId;
    item["deliveryQty"] = 0;
    item["qtyRefunded"] = 0;
    item["createdAt"] = demo::ss(o::nowIso());
    return item;
}

// The lines of a request that the catalogue cannot price, as an error reply; none when all price.
std::optional<Reply> unpriced(demo::DemoServer& server, const QString& shopId, const Json& lines, const Request& req) {
    const auto shop = demo::pricing::shopFacts(server, shopId);
    for (const auto& line : lines) {
        const auto priced = demo::pricing::priceLine(server, shop, line);
        if (!priced.error.isEmpty()) return demo::error(400, QStringLiteral("product_not_found"), priced.error, req.path);
    }
    return std::nullopt;
}

// The name of the shop's table `tableId` on the floor plan (tables.json), or null.
Json tableNameOf(demo::DemoServer& server, const std::string& shopId, const Json& tableId) {
    const Json& f = server.fixture(QStringLiteral("tables"));
    const Json tables = f.is_object() ? f.value("tables", Json::object()).value(shopId, Json::array()) : Json::array();
    for (const auto& t : tables)
        if (tableId.is_string() && t.value("id", Json()) == tableId) return t.value("name", Json());
    return nullptr;
}

// An order seated at `tableId`: its table and the table's name, which the history and the
// kitchen show.
void seatAt(demo::DemoServer& server, Json& order, const Json& tableId) {
    order["tableId"] = tableId;
    order["tableName"] = tableNameOf(server, order.value("shopId", std::string()), tableId);
}

Reply boolAction(Json* order, const Request& req, const std::function<void(Json&)>& change) {
    if (!order) return o::orderNotFound(req);
    change(*order);
    (*order)["updatedAt"] = demo::ss(o::nowIso());
    return demo::ok(true);
}

// What a refund keeps of its request: the reason, by items or by amount, and who gave it (the
// approving manager, else the signed-in employee).
Json refundDetails(const Json& body, const Session& who, const char* defaultType) {
    const Json approved = body.value("approvedById", Json());
    return Json{{"reason", body.value("reason", Json())},
                {"type", body.contains("refundType") && body["refundType"].is_string() ? body["refundType"] : Json(defaultType)},
                {"employeeId", approved.is_string() ? approved : Json(demo::ss(who.userId))}};
}

// The payments that can take a refund, with what is left on each.
QString textOf(const Json& order, const char* key) {
    const auto it = order.find(key);
    if (it == order.end() || it->is_null()) return {};
    return it->is_string() ? demo::qs(it->get<std::string>()) : demo::qs(it->dump());
}

// The history's search: a part of the customer's, table's or server's name, or the whole order
// id, order number or ticket number.
bool matchesSearch(const std::string& id, const Json& order, const QString& filter) {
    const QString server = textOf(order, "employeeFirstName") + QLatin1Char(' ') + textOf(order, "employeeLastName");
    for (const QString& text : {textOf(order, "customerName"), textOf(order, "tableName"), server})
        if (text.contains(filter, Qt::CaseInsensitive)) return true;
    // An order without a customer was found by a part of its id, as before.
    if (textOf(order, "customerName").isEmpty() && demo::qs(id).contains(filter, Qt::CaseInsensitive)) return true;
    return demo::qs(id) == filter || textOf(order, "incrementId") == filter || textOf(order, "ticketNumber") == filter;
}

// The order a control call names: by "orderId", or else by "incrementId", the number the
// terminal shows ("#12"); of several orders with that number, the one made last.
Json* controlledOrder(Json& s, const Json& body) {
    if (body.contains("orderId")) return o::find(s, body.value("orderId", std::string()));
    const auto number = body.find("incrementId");
    if (number == body.end() || !number->is_number_integer()) return nullptr;
    Json* latest = nullptr;
    for (Json& order : s["orders"]) {
        const auto own = order.find("incrementId");
        if (own == order.end() || !own->is_number() || own->get<qint64>() != number->get<qint64>()) continue;
        if (!latest || order.value("createdAt", std::string()) >= latest->value("createdAt", std::string())) latest = &order;
    }
    return latest;
}

Json refundable(const Json& order) {
    Json out = Json::array();
    for (const auto& t : order.value("orderTransactions", Json::array())) {
        if (t.value("status", "") != "succeeded") continue;
        const double left = o::num(t, "amount") - o::num(t, "refundedAmount");
        if (left <= 0) continue;
        // What is left of the payment is what a refund may still take from it.
        Json e = t;
        e["amount"] = left;
        e["amountCanRefund"] = left;
        out.push_back(e);
    }
    return out;
}

// What one unit of a line was paid: its price after its own discount, less its share of the
// order's discount, with its share of the order's fees and, where tax comes on top, its tax as the
// discount leaves it; in the shop's coin. The shares go by the unit's part of the lines' sum, as
// the order's totals were priced over all the lines it was sold with.
double paidForUnit(const demo::pricing::ShopFacts& shop, const Json& order, const Json& item) {
    double gross = 0;
    for (const auto& l : order.value("orderItems", Json::array()))
        if (!l.contains("deletedAt") && o::num(l, "qty") > 0) gross += o::unitPrice(l) * o::num(l, "qty");
    const double unit = o::unitPrice(item);
    if (gross <= 0 || unit <= 0) return 0;
    const double share = unit / gross;
    const double discount = std::min(o::num(order, "discountAmount"), gross) * share;
    const double fee = o::num(order, "extraFee") * share;
    const double tax = shop.included ? 0.0 : demo::pricing::taxAfterDiscount(o::num(item, "unitTax"), unit, discount);
    return std::max(0.0, demo::pricing::inShopUnits(shop, unit - discount + fee + tax));
}

Json paidEntry(const Json& t, double amount) {
    return Json{{"amount", amount},
                {"paymentMethod", t.value("paymentMethod", Json())},
                {"orderTransactionId", t.value("id", Json())},
                {"payment", nullptr},
                {"paymentType", nullptr}};
}

// Saving an edit (void) or sending it to recall. Quantities marked for removal come off their
// lines (a line left with none is voided); a line sent under the id of a line of the order adds
// its quantity to it and takes its times (a stay whose times changed comes with no quantity of its
// own); any other line is added. A removal beyond what a line holds refuses the whole edit, so
// nothing is half applied. Only an open order is voided, only a completed one recalled: the recall
// hands its payments back and reopens it for payment.
Reply saveEdit(demo::DemoServer& server, const Request& req, Json& s, bool recall) {
    const Json body = req.json();
    Json* order = o::find(s, body.value("orderId", Json()).is_string() ? body["orderId"].get<std::string>() : "");
    if (!order) return o::orderNotFound(req);
    const std::string status = (*order).value("status", "");
    if (status == "refunded" || status == "canceled")
        return demo::error(400, QStringLiteral("order_closed"), QStringLiteral("The order can no longer be edited"), req.path);
    if (recall != (status == "completed"))
        return demo::error(400, QStringLiteral("order_invalid"),
                           recall ? QStringLiteral("Only a completed order is recalled")
                                  : QStringLiteral("A completed order is recalled, not voided"),
                           req.path);
    Json& items = (*order)["orderItems"];
    const auto lineOf = [&items](const Json& id) -> Json* {
        if (!id.is_string()) return nullptr;
        for (auto& item : items)
            if (item.value("id", Json()) == id && !item.contains("deletedAt")) return &item;
        return nullptr;
    };
    if (const auto refused =
            unpriced(server, demo::qs((*order).value("shopId", std::string())), body.value("orderItems", Json::array()), req))
        return *refused;
    const Json removals = body.value("deleteOrderItems", Json::array());
    for (const auto& del : removals) {
        const Json* item = lineOf(del.value("id", Json()));
        const double qty = o::num(del, "qty");
        if (!item || qty <= 0 || qty > o::num(*item, "qty") - o::num(*item, "qtyRefunded"))
            return demo::error(400, QStringLiteral("qty_remove_invalid"), QStringLiteral("A removal does not fit its line"),
                               req.path);
    }
    for (const auto& del : removals) {
        Json& item = *lineOf(del.value("id", Json()));
        const double left = o::num(item, "qty") - o::num(del, "qty");
        item["qty"] = qint64(left);
        item["reason"] = del.value("reason", Json());
        if (left <= 0) item["deletedAt"] = demo::ss(o::nowIso());
    }
    for (const auto& line : body.value("orderItems", Json::array())) {
        if (Json* item = lineOf(line.value("id", Json()))) {
            (*item)["qty"] = qint64(o::num(*item, "qty") + o::num(line, "qty"));
            if (line.contains("metaData") && !line["metaData"].is_null()) (*item)["metaData"] = line["metaData"];
        } else if (o::num(line, "qty") > 0) {
            items.push_back(newLine(server, demo::qs((*order).value("shopId", std::string())), s, line, (*order)["id"]));
        }
    }
    for (const char* f : {"extraFeeIds", "discountIds", "coupon", "toGo", "tableId", "tableName", "ticketNumber", "customerId",
                          "customerName", "customerPhone", "customerEmail"})
        if (body.contains(f)) (*order)[f] = body[f];
    if (recall) {
        for (auto& t : (*order)["orderTransactions"])
            if (t.value("status", "") == "succeeded") t["status"] = "recalled";
        (*order)["status"] = "processing";
    }
    o::recompute(server, *order);
    (*order)["updatedAt"] = demo::ss(o::nowIso());
    return demo::ok(true);
}

}  // namespace

DEMO_ROUTES(orders) {
    o::route(server, "POST", "/api/v1/kiosk/orders/place-order", [&server](const Request& req, Json& s, const Session& who) {
        const Json body = req.json();
        const Json lines = body.value("orderItems", Json::array());
        if (!lines.is_array() || lines.empty())
            return demo::error(400, QStringLiteral("order_items_empty"), QStringLiteral("An order needs at least one line"),
                               req.path);
        if (const auto refused = unpriced(server, who.shopId, lines, req)) return *refused;
        const std::string id = o::nextId(s, "ord-");
        Json order = Json::object();
        for (const char* f : kOrderFields) order[f] = body.value(f, Json());
        order["id"] = id;
        order["shopId"] = demo::ss(who.shopId);
        order["status"] = "processing";
        order["incrementId"] = o::nextNumber(s);
        order["createdAt"] = demo::ss(o::nowIso());
        order["updatedAt"] = order["createdAt"];
        order["createdBy"] = demo::ss(who.userId);
        order["orderItems"] = Json::array();
        order["orderTransactions"] = Json::array();
        for (const auto& line : lines) order["orderItems"].push_back(newLine(server, who.shopId, s, line, id));
        // The amounts are the back office's own, from the catalogue, the discounts and the fees.
        o::recompute(server, order);
        s["orders"][id] = order;
        o::sendToKitchen(server, who.shopId, id);
        o::publishOrderChange(server, who.shopId, Json::array({id}), true);
        return demo::ok(Json{{"result", true},
                             {"clientSecret", nullptr},
                             {"paymentIntentId", nullptr},
                             {"orderId", id},
                             {"orderTransactionId", nullptr}});
    });
    o::route(server, "GET", "/api/v1/kiosk/orders/:id", [](const Request& req, Json& s, const Session&) {
        Json* order = o::find(s, demo::ss(req.param("id")));
        return order ? demo::ok(*order) : o::orderNotFound(req);
    });
    // An edit changes what is left to serve: the order is announced once it is saved.
    const auto edited = [&server](bool recall) {
        return [&server, recall](const Request& req, Json& s, const Session& who) {
            Reply r = saveEdit(server, req, s, recall);
            const Json body = req.json();
            if (r.status == 200 && body.value("orderId", Json()).is_string())
                o::publishOrderChange(server, who.shopId, Json::array({body["orderId"]}));
            return r;
        };
    };
    o::route(server, "PUT", "/api/v2/kiosk/orders/void-order", edited(false));
    o::route(server, "PUT", "/api/v2/kiosk/orders/recall", edited(true));
    o::route(server, "POST", "/api/v1/kiosk/unique-ticket", [](const Request& req, Json& s, const Session&) {
        const Json body = req.json();
        const Json ticket = body.value("ticketNumber", Json());
        const std::string self = body.value("orderId", Json()).is_string() ? body["orderId"].get<std::string>() : "";
        for (const auto& [id, order] : s["orders"].items())
            if (id != self && order.value("ticketNumber", Json()) == ticket) return demo::ok(false);
        return demo::ok(true);
    });
    server.route("POST", "/api/v1/kiosk/order/apply-discount", [&server](const Request& req) {
        const auto who = server.currentUser(req);
        if (!who) return demo::unauthorized();
        const Json body = req.json();
        const QString shopId =
            body.value("shopId", Json()).is_string() ? demo::qs(body["shopId"].get<std::string>()) : who->shopId;
        const auto shop = demo::pricing::shopFacts(server, shopId);
        Json lines = Json::array();
        for (const auto& line : body.value("orderItems", Json::array())) {
            auto priced = demo::pricing::priceLine(server, shop, line);
            if (!priced.error.isEmpty()) return demo::error(400, QStringLiteral("product_not_found"), priced.error, req.path);
            lines.push_back(priced.stored);
        }
        const auto t = demo::pricing::totalsOf(server, shop, lines, body.value("discountIds", Json::array()),
                                               body.value("coupon", Json()), Json::array());
        return demo::ok(
            Json{{"discountedAmount", t.discountAmount}, {"taxAmount", t.taxAmount}, {"discountErrorIds", t.refused}});
    });
    server.route("PUT", "/api/v1/kiosk/orders/handle-cart-rule", [&server](const Request& req) {
        const auto who = server.currentUser(req);
        if (!who) return demo::unauthorized();
        const Json body = req.json();
        Json* order = o::find(o::store(server, who->shopId), body.value("orderId", ""));
        if (!order) return o::orderNotFound(req);
        const auto shop = demo::pricing::shopFacts(server, who->shopId);
        const auto t = demo::pricing::totalsOf(server, shop, (*order)["orderItems"], body.value("discountIds", Json::array()),
                                               body.value("coupon", Json()), Json::array());
        // A refused rule is not kept on the order.
        Json kept = Json::array();
        for (const auto& id : body.value("discountIds", Json::array()))
            if (std::find(t.refused.begin(), t.refused.end(), id) == t.refused.end()) kept.push_back(id);
        (*order)["discountIds"] = kept;
        const Json coupon = body.value("coupon", Json());
        const bool couponRefused = coupon.is_object() && coupon.contains("discountId") &&
                                   std::find(t.refused.begin(), t.refused.end(), coupon["discountId"]) != t.refused.end();
        (*order)["coupon"] = couponRefused ? Json() : coupon;
        o::recompute(server, *order);
        Json expired = Json::array();
        for (const auto& id : t.refused) expired.push_back({{"id", id}, {"name", nullptr}});
        return demo::ok(Json{{"order", *order}, {"expiredDiscount", expired}});
    });
    o::route(server, "PUT", "/api/v1/kiosk/orders/extra-fees", [&server](const Request& req, Json& s, const Session&) {
        const Json body = req.json();
        return boolAction(o::find(s, body.value("orderId", Json()).is_string() ? body["orderId"].get<std::string>() : ""), req,
                          [&](Json& order) {
                              order["extraFeeIds"] = body.value("extraFeeIds", Json::array());
                              o::recompute(server, order);
                          });
    });
    o::route(server, "PUT", "/api/v1/kiosk/complete-time-order/:id", [](const Request& req, Json& s, const Session&) {
        return boolAction(o::find(s, demo::ss(req.param("id"))), req, [](Json& order) { order["isNeedCompleteItem"] = false; });
    });
    // The history, newest first, under the list's filters: status ("all" for every one;
    // "serving" and "failed" take in the statuses they stand for), service type, the day that
    // starts at "date" (an instant), search text, and the signed-in employee's own orders.
    o::route(server, "GET", "/api/v1/kiosk/pos/orders", [](const Request& req, Json& s, const Session& who) {
        const auto status = req.queryValue(QStringLiteral("orderStatus"));
        const auto filter = req.queryValue(QStringLiteral("filter"));
        const auto type = req.queryValue(QStringLiteral("type"));
        const auto date = req.queryValue(QStringLiteral("date"));
        const bool mine = req.queryValue(QStringLiteral("isMyOrder")) == QStringLiteral("true");
        const qint64 size =
            std::max<qint64>(1, req.queryValue(QStringLiteral("pageSize")).value_or(QStringLiteral("10")).toLongLong());
        const qint64 index =
            std::max<qint64>(1, req.queryValue(QStringLiteral("pageIndex")).value_or(QStringLiteral("1")).toLongLong());
        const auto statusMatches = [&status](const std::string& st) {
            if (!status || *status == QLatin1String("all")) return true;
            if (demo::qs(st) == *status) return true;
            if (*status == QLatin1String("serving")) return st == "processing" || st == "confirm";
            if (*status == QLatin1String("failed")) return st == "canceled" || st == "reject";
            return false;
        };
        QDateTime from, to;
        if (date && !date->isEmpty()) {
            from = QDateTime::fromString(*date, Qt::ISODateWithMs);
            if (!from.isValid()) from = QDateTime::fromString(*date, Qt::ISODate);
            to = from.addDays(1);
        }
        Json all = Json::array();
        for (const auto& [id, order] : s["orders"].items()) {
            if (!statusMatches(order.value("status", ""))) continue;
            if (type && (order.value("toGo", false) ? "to_go" : "dine_in") != demo::ss(*type)) continue;
            if (mine && order.value("createdBy", Json()) != demo::ss(who.userId)) continue;
            if (from.isValid()) {
                const QDateTime at = QDateTime::fromString(demo::qs(order.value("createdAt", "")), Qt::ISODateWithMs);
                if (!at.isValid() || at < from || at >= to) continue;
            }
            if (filter && !matchesSearch(id, order, *filter)) continue;
            all.push_back(order);
        }
        std::stable_sort(all.begin(), all.end(),
                         [](const Json& a, const Json& b) { return a.value("createdAt", "") > b.value("createdAt", ""); });
        Json page = Json::array();
        for (qint64 i = (index - 1) * size; i < qint64(all.size()) && i < index * size; ++i) page.push_back(all[size_t(i)]);
        return demo::ok(Json{{"data", page}, {"total", all.size()}, {"pageSize", size}, {"pageIndex", index}});
    });
    // Test and demo control: seeds a shop with a browsable history
    // {"shopId": "shop-hcm", "utcOffsetMinutes": 420}; answers the new orders' ids. With
    // "everyStatus": true it adds one order of each status the history lacks ("state-confirm"…).
    // Test control: the payment {"shopId", "orderId", "transactionId"} declines every later refund
    // (a partial refund then answers its share as still to be refunded).
    server.route("POST", "/__control/orders/decline-refund", [&server](const Request& req) {
        const Json body = req.json();
        Json& s = o::store(server, demo::qs(body.value("shopId", std::string("shop-hcm"))));
        Json* order = o::find(s, body.value("orderId", std::string()));
        if (!order) return o::orderNotFound(req);
        for (auto& t : (*order)["orderTransactions"])
            if (t.value("id", "") == body.value("transactionId", "")) {
                t["declinesRefund"] = true;
                return demo::ok(true);
            }
        return demo::error(404, QStringLiteral("transaction_not_found"), QStringLiteral("No such payment"), req.path);
    });
    // Test and demo control: sets top-level fields of one order {"shopId", "orderId" or
    // "incrementId", "set": {...}} (an online order charged by the LAN deduct service, or one
    // already paid online, say).
    server.route("POST", "/__control/orders/patch", [&server](const Request& req) {
        const Json body = req.json();
        Json& s = o::store(server, demo::qs(body.value("shopId", std::string("shop-hcm"))));
        Json* order = controlledOrder(s, body);
        if (!order) return o::orderNotFound(req);
        const Json set = body.value("set", Json::object());
        if (!set.is_object())
            return demo::error(400, QStringLiteral("invalid_patch"), QStringLiteral("\"set\" is an object"), req.path);
        for (const auto& [key, value] : set.items()) (*order)[key] = value;
        return demo::ok(*order);
    });
    // Test and demo control: one completed order made to measure (lines, payments; see addOrder
    // in order_store.h), e.g. paid by two cards; answers the order.
    server.route("POST", "/__control/orders/add", [&server](const Request& req) {
        const Json body = req.json();
        const std::string shopId = body.value("shopId", std::string("shop-hcm"));
        return demo::ok(o::addOrder(server, o::store(server, demo::qs(shopId)), body, shopId, QDateTime::currentDateTimeUtc()));
    });
    server.route("POST", "/__control/orders/history", [&server](const Request& req) {
        const Json body = req.json();
        const std::string shopId = body.value("shopId", std::string("shop-hcm"));
        Json& s = o::store(server, demo::qs(shopId));
        return demo::ok(o::seedHistory(server, s, QDateTime::currentDateTimeUtc(), body.value("utcOffsetMinutes", 0), shopId,
                                       body.value("everyStatus", false)));
    });
    o::route(server, "GET", "/api/v1/kiosk/pos/order/:id", [](const Request& req, Json& s, const Session&) {
        Json* order = o::find(s, demo::ss(req.param("id")));
        return order ? demo::ok(*order) : o::orderNotFound(req);
    });
    o::route(server, "GET", "/api/v1/kiosk/orders-by-ids", [&server](const Request& req, Json& s, const Session& who) {
        Json out = Json::array();
        for (const auto& id : req.queryValues(QStringLiteral("orderIds[]"))) {
            if (Json* order = o::find(s, demo::ss(id)))
                out.push_back(*order);
            else if (Json* waiting = demo::kitchen::findSeeded(server, who.shopId, demo::ss(id)))
                out.push_back(*waiting);
        }
        return demo::ok(out);
    });
    o::route(server, "GET", "/api/v1/kiosk/orders-table/:id", [](const Request& req, Json& s, const Session&) {
        Json out = Json::array();
        for (const auto& [id, order] : s["orders"].items())
            if (order.value("tableId", Json()) == demo::ss(req.param("id")) && order.value("status", "") == "processing")
                out.push_back(order);
        return demo::ok(out);
    });
    o::route(server, "GET", "/api/v1/kiosk/count-online-orders", [](const Request&, Json& s, const Session&) {
        qint64 n = 0;
        for (const auto& [id, order] : s["orders"].items()) n += order.value("status", "") == "waiting";
        return demo::ok(Json{{"count", n}});
    });
    o::route(server, "PUT", "/api/v2/kiosk/orders/confirm-order/:id", [](const Request& req, Json& s, const Session&) {
        Json* order = o::find(s, demo::ss(req.param("id")));
        if (!order) return o::orderNotFound(req);
        (*order)["status"] = "confirm";
        (*order)["approvedById"] = req.json().value("approvedById", Json());
        return demo::ok(Json{{"orderStatus", "confirm"}});
    });
    o::route(server, "PUT", "/api/v1/kiosk/orders/reject-order/:id", [](const Request& req, Json& s, const Session&) {
        return boolAction(o::find(s, demo::ss(req.param("id"))), req, [](Json& order) { order["status"] = "reject"; });
    });
    o::route(server, "PUT", "/api/v1/kiosk/order/cancel", [](const Request& req, Json& s, const Session&) {
        const Json body = req.json();
        return boolAction(o::find(s, body.value("orderId", "")), req, [&](Json& order) {
            order["status"] = "canceled";
            order["reason"] = body.value("reason", Json());
        });
    });
    o::route(server, "PUT", "/api/v2/kiosk/orders/recall-payment", [](const Request& req, Json& s, const Session&) {
        Json* order = o::find(s, req.json().value("orderId", ""));
        if (!order) return o::orderNotFound(req);
        Json ids = Json::array();
        for (auto& t : (*order)["orderTransactions"])
            if (t.value("status", "") == "succeeded") t["status"] = "recalled", ids.push_back(t["id"]);
        (*order)["status"] = "processing";
        return demo::ok(Json{{"result", true}, {"transactionIds", ids}});
    });
    o::route(server, "POST", "/api/v1/kiosk/update-tip", [](const Request& req, Json& s, const Session&) {
        const Json body = req.json();
        for (auto& [id, order] : s["orders"].items())
            for (auto& t : order["orderTransactions"])
                if (t.value("id", "") == body.value("orderTransactionId", "")) {
                    // A payment's amount holds its tip: the new tip replaces the old in both, and
                    // the order's tip is its payments' again.
                    const auto newTip = body.find("newTip");
                    if (newTip == body.end() || !newTip->is_number() || newTip->get<double>() < 0)
                        return demo::error(400, QStringLiteral("invalid_amount"), QStringLiteral("The tip is not an amount"),
                                           req.path);
                    t["amount"] = o::num(t, "amount") - o::num(t, "tip") + newTip->get<double>();
                    t["tip"] = newTip->get<double>();
                    double tips = 0;
                    for (const auto& other : order["orderTransactions"])
                        if (!o::isRefund(other)) tips += o::num(other, "tip");
                    order["tipAmount"] = tips;
                    return demo::ok(true);
                }
        return demo::error(404, QStringLiteral("transaction_not_found"), QStringLiteral("No payment with this id"), req.path);
    });
    o::route(server, "PUT", "/api/v1/kiosk/orders/transfer", [](const Request& req, Json& s, const Session&) {
        const Json body = req.json();
        Json* order = o::find(s, body.value("orderId", ""));
        if (!order) return o::orderNotFound(req);
        (*order)["createdBy"] = body.value("employeeId", Json());
        o::nameServer(*order);
        return demo::ok(*order);
    });
    o::route(server, "GET", "/api/v2/kiosk/order-transactions", [](const Request& req, Json& s, const Session&) {
        Json* order = o::find(s, demo::ss(req.queryValue(QStringLiteral("orderId")).value_or(QString())));
        if (!order) return o::orderNotFound(req);
        return demo::ok(
            Json{{"data", refundable(*order)}, {"remainAmount", o::paid(*order) - o::refunded(*order)}, {"isAcceptCash", false}});
    });
    auto refundItems = [&server](const Request& req, Json& s, const Session&) {
        Json* order = o::find(s, demo::ss(req.param("id")));
        if (!order) return o::orderNotFound(req);
        const auto shop = demo::pricing::shopFacts(server, demo::qs((*order).value("shopId", std::string())));
        // A unit refunds what was paid for it, never more than is left to refund.
        const double left = std::max(0.0, o::paid(*order) - o::refunded(*order));
        const auto refundUnit = [&](const Json& item) { return std::min(paidForUnit(shop, *order, item), left); };
        Json items = Json::array();
        for (const auto& item : (*order)["orderItems"]) {
            const double qty = o::num(item, "qty") - o::num(item, "qtyRefunded");
            for (int i = 0; i < int(qty); ++i)
                items.push_back({{"id", item["id"]},
                                 {"name", item.value("productName", Json())},
                                 {"type", "order_item"},
                                 {"refundPrice", refundUnit(item)},
                                 {"productType", item.value("productType", Json())},
                                 {"isInventoryTracking", item.value("isInventoryTracking", false)},
                                 {"linkedProductGroups", item.value("linkedProductGroups", Json::array())}});
        }
        return demo::ok(Json{{"items", items}, {"type", "item"}});
    };
    o::route(server, "GET", "/api/v2/kiosk/refund-items/:id", refundItems);
    o::route(server, "GET", "/api/v1/kiosk/refund-gift-cards/:id", refundItems);
    // A refund changes what the kitchen and the serving screen have left to make: the order is
    // announced.
    o::route(server, "PUT", "/api/v2/kiosk/orders/refund", [&server](const Request& req, Json& s, const Session& who) {
        Json* order = o::find(s, req.json().value("orderId", ""));
        if (!order) return o::orderNotFound(req);
        Json paidList = Json::array();
        const Json payments = (*order)["orderTransactions"];
        for (const auto& t : payments) {
            if (t.value("status", "") != "succeeded") continue;
            const double left = o::num(t, "amount") - o::num(t, "refundedAmount");
            if (left <= 0) continue;
            paidList.push_back(paidEntry(t, left));
            o::recordRefund(s, *order, left, t.value("paymentMethod", std::string("cash")), t.value("id", std::string()),
                            o::nowIso(), refundDetails(req.json(), who, "item"));
        }
        // Every unit left on the order went back with it.
        if (!paidList.empty())
            for (auto& item : (*order)["orderItems"])
                if (!item.contains("deletedAt")) item["qtyRefunded"] = qint64(o::num(item, "qty"));
        if (paidList.empty())
            return demo::error(400, QStringLiteral("nothing_to_refund"), QStringLiteral("The order has no payment to refund"),
                               req.path);
        for (const auto& r : req.json().value("ingredientsRefunds", Json::array()))
            o::returnStock(*order, r.value("orderItemId", std::string()), o::num(r, "qty"));
        o::publishOrderChange(server, who.shopId, Json::array({(*order)["id"]}));
        return demo::ok(
            Json{{"result", true}, {"paid", paidList}, {"remain", Json::array()}, {"creditTransactions", Json::array()}});
    });
    // A partial refund: to the payments named (amount each), or in cash.
    auto partialRefund = [&server](bool cash) {
        return [&server, cash](const Request& req, Json& s, const Session& who) {
            const Json body = req.json();
            Json* order = o::find(s, body.value("orderId", Json()).is_string() ? body["orderId"].get<std::string>() : "");
            if (!order) return o::orderNotFound(req);
            const double total = o::num(body.value("refundItem", Json::object()), "totalAmount");
            const double left = o::paid(*order) - o::refunded(*order);
            if (total <= 0 || total > left + 0.001)
                return demo::error(400, QStringLiteral("invalid_refund_amount"),
                                   QStringLiteral("The refund exceeds what is left"), req.path);
            // Each line given back refunds at most what was paid for one unit of it, and only a
            // unit not refunded yet.
            const auto shop = demo::pricing::shopFacts(server, demo::qs((*order).value("shopId", std::string())));
            std::map<std::string, double> units;
            for (const auto& line : body.value("refundItem", Json::object()).value("orderItems", Json::array())) {
                const std::string id =
                    line.is_object() && line.value("id", Json()).is_string() ? line["id"].get<std::string>() : std::string();
                const Json* item = nullptr;
                for (const auto& i : (*order)["orderItems"])
                    if (i.value("id", "") == id) item = &i;
                if (!item || ++units[id] > o::num(*item, "qty") - o::num(*item, "qtyRefunded"))
                    return demo::error(400, QStringLiteral("invalid_refund_item"),
                                       QStringLiteral("The order has no such unit left to refund"), req.path);
                if (o::num(line, "amount") > paidForUnit(shop, *order, *item) + 0.001)
                    return demo::error(400, QStringLiteral("invalid_refund_amount"),
                                       QStringLiteral("The refund of a line exceeds what was paid for it"), req.path);
            }
            Json paidList = Json::array();
            Json remainList = Json::array();
            std::vector<std::pair<std::string, std::pair<std::string, double>>> refunds;  // payment, method, amount
            if (cash) {
                refunds.push_back({std::string(), {std::string("cash"), total}});
                paidList.push_back({{"amount", total},
                                    {"paymentMethod", "cash"},
                                    {"orderTransactionId", nullptr},
                                    {"payment", nullptr},
                                    {"paymentType", nullptr}});
            } else {
                const Json wanted = body.value("orderTransactions", Json());
                if (!wanted.is_array() || wanted.empty())
                    return demo::error(400, QStringLiteral("missing_transactions"), QStringLiteral("No payment to refund from"),
                                       req.path);
                for (const auto& w : wanted)
                    for (auto& t : (*order)["orderTransactions"])
                        if (t.value("id", "") == w.value("id", "")) {
                            const double amount = o::num(w, "amount");
                            if (amount > o::num(t, "amount") - o::num(t, "refundedAmount") + 0.001)
                                return demo::error(400, QStringLiteral("invalid_refund_amount"),
                                                   QStringLiteral("The refund exceeds the payment"), req.path);
                            // A card terminal that declines the refund: that share stays to be
                            // refunded, the others go through.
                            if (t.value("declinesRefund", false)) {
                                remainList.push_back(paidEntry(t, amount));
                                continue;
                            }
                            refunds.push_back(
                                {t.value("id", std::string()), {t.value("paymentMethod", std::string("cash")), amount}});
                            paidList.push_back(paidEntry(t, amount));
                        }
            }
            for (const auto& line : body.value("refundItem", Json::object()).value("orderItems", Json::array()))
                for (auto& item : (*order)["orderItems"])
                    if (item.value("id", "") == line.value("id", "")) {
                        item["qtyRefunded"] = o::num(item, "qtyRefunded") + 1;
                        if (line.value("isRefundIngredient", false)) o::returnStock(*order, item.value("id", std::string()), 1);
                    }
            for (const auto& [from, refund] : refunds)
                if (refund.second > 0)
                    o::recordRefund(s, *order, refund.second, refund.first, from, o::nowIso(), refundDetails(body, who, "item"));
            o::publishOrderChange(server, who.shopId, Json::array({(*order)["id"]}));
            return demo::ok(
                Json{{"result", true}, {"paid", paidList}, {"remain", remainList}, {"creditTransactions", Json::array()}});
        };
    };
    o::route(server, "PUT", "/api/v2/kiosk/orders/refund-items", partialRefund(false));
    o::route(server, "PUT", "/api/v1/kiosk/orders/refund-items-by-cash", partialRefund(true));
    // The table actions change what the kitchen and the serving screen show: the orders they
    // touch are announced, and an order that has lines to make again is sent to the kitchen (it
    // shows an order once, however often it is sent).
    o::route(server, "PUT", "/api/v1/kiosk/merge-table", [&server](const Request& req, Json& s, const Session& who) {
        const Json body = req.json();
        if (body.value("oldTableId", "") == body.value("newTableId", ""))
            return demo::error(400, QStringLiteral("table_duplicate"), {}, req.path);
        Json moved = Json::array();
        for (auto& [id, order] : s["orders"].items())
            if (order.value("tableId", Json()) == body.value("oldTableId", Json())) {
                seatAt(server, order, body.value("newTableId", Json()));
                order["updatedAt"] = demo::ss(o::nowIso());
                moved.push_back(id);
            }
        if (!moved.empty()) o::publishOrderChange(server, who.shopId, moved);
        return demo::ok(true);
    });
    o::route(server, "PUT", "/api/v1/kiosk/merge-order", [&server](const Request& req, Json& s, const Session& who) {
        const Json body = req.json();
        Json* from = o::find(s, body.value("fromOrderId", ""));
        Json* to = o::find(s, body.value("toOrderId", ""));
        if (!from || !to || from == to) return o::orderNotFound(req);
        for (auto item : (*from)["orderItems"]) {
            item["orderId"] = (*to)["id"];
            (*to)["orderItems"].push_back(item);
        }
        (*from)["status"] = "canceled";
        (*from)["mergedInto"] = (*to)["id"];
        (*from)["orderItems"] = Json::array();
        o::recompute(server, *from);
        o::recompute(server, *to);
        (*from)["updatedAt"] = (*to)["updatedAt"] = demo::ss(o::nowIso());
        o::sendToKitchen(server, who.shopId, (*to).value("id", std::string()));
        o::publishOrderChange(server, who.shopId, Json::array({(*from)["id"], (*to)["id"]}));
        return demo::ok(true);
    });
    o::route(server, "PUT", "/api/v1/kiosk/move-order", [&server](const Request& req, Json& s, const Session& who) {
        const Json body = req.json();
        Reply r = boolAction(o::find(s, body.value("orderId", "")), req,
                             [&](Json& order) {
                                 seatAt(server, order, body.value("newTableId", Json()));
                                 order["updatedAt"] = demo::ss(o::nowIso());
                             });
        if (r.status == 200) o::publishOrderChange(server, who.shopId, Json::array({body.value("orderId", Json())}));
        return r;
    });
    o::route(server, "PUT", "/api/v1/kiosk/split-order", [&server](const Request& req, Json& s, const Session& who) {
        const Json body = req.json();
        Json* order = o::find(s, body.value("orderId", ""));
        if (!order) return o::orderNotFound(req);
        const Json base = *order;
        Json made = Json::array();
        for (const auto& part : body.value("splitOrders", Json::array())) {
            const std::string id = o::nextId(s, "ord-");
            Json split = base;
            split["id"] = id;
            // The new order is numbered like any other, after the store's last.
            split["incrementId"] = o::nextNumber(s);
            split["createdAt"] = demo::ss(o::nowIso());
            split["updatedAt"] = split["createdAt"];
            split["orderItems"] = Json::array();
            split["orderTransactions"] = Json::array();
            split.erase("refunds");
            split["refundedAmount"] = 0.0;
            for (const auto& line : part.value("items", Json::array()))
                for (auto& item : (*order)["orderItems"])
                    if (item.value("id", "") == line.value("orderItemId", "")) {
                        const double moved = std::max(0.0, std::min(o::num(item, "qty"), o::num(line, "qty")));
                        // The units that go were served or not as the request says; the line
                        // keeps the rest of its served count.
                        const double served = std::clamp(o::num(line, "deliveryQty"), 0.0, moved);
                        item["qty"] = qint64(o::num(item, "qty") - moved);
                        item["deliveryQty"] = qint64(std::clamp(o::num(item, "deliveryQty") - served, 0.0, o::num(item, "qty")));
                        Json copy = item;
                        copy["id"] = o::nextId(s, "item-");
                        copy["orderId"] = id;
                        copy["qty"] = qint64(moved);
                        copy["deliveryQty"] = qint64(served);
                        copy["qtyRefunded"] = 0;
                        split["orderItems"].push_back(copy);
                    }
            if (split["orderItems"].empty()) continue;
            o::recompute(server, split);
            s["orders"][id] = split;
            made.push_back(id);
            order = o::find(s, base.value("id", ""));  // the store may have moved
        }
        // A line moved whole leaves the order rather than staying with no quantity.
        Json kept = Json::array();
        for (const auto& item : (*order)["orderItems"])
            if (o::num(item, "qty") > 0 || item.contains("deletedAt")) kept.push_back(item);
        (*order)["orderItems"] = kept;
        o::recompute(server, *order);
        (*order)["updatedAt"] = demo::ss(o::nowIso());
        // The new orders go to the kitchen as placed ones do; the first keeps its place there.
        for (const auto& id : made) o::sendToKitchen(server, who.shopId, id.get<std::string>());
        if (!made.empty()) o::publishOrderChange(server, who.shopId, made, true);
        o::publishOrderChange(server, who.shopId, Json::array({base["id"]}));
        return demo::ok(true);
    });
}
