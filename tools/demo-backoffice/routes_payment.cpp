// Payments over the in-memory orders: full payment (cash needs enough cash for what the gift
// cards leave), gift cards, split shares (never above what is unpaid), card terminal calls,
// signatures and batch close.
//
// A transaction's amount includes its tip, so what an order still owes is its grand total less
// the amounts without tips of its succeeded transactions.
//
// Online methods (a card method whose provider is Finix, SmartPay, gpay, baokim, ocb or momo)
// only open a pending ("draft") transaction: the QR code or card prompt the terminal shows. Like
// a real gateway's, it stays pending until it is decided, and one nobody scans expires after
// three minutes as canceled, which is final: the terminal's wait for it ends, and a later scan is
// refused rather than charged. The terminal's cancel ("cancel-processing-payment") ends it the
// same way, and so does the order being paid in full by another payment; a decision that comes
// for a transaction no longer waiting charges nothing and is kept on it as refused
// ("refusedDecisions"). A QR payment is recorded with its provider's key as "paymentType" and
// printed as a QR payment. Each outcome is kept in the state file and announced on
// "payment_shop_<shopId>". By default a payment succeeds ten seconds after it opens (time to see
// the QR); the test and demo control sets the outcome of the next ones:
//     POST /__control/online-payment {"outcome": "succeeded" | "failed" | "pending",
//                                     "delayMs": 10000, "failureMessage": "...", "expiresMs": 180000}
// "pending" leaves the transactions waiting (GET /__control/online-payment/pending lists them), until
//     POST /__control/online-payment/decide {"shopId", "transactionId", "outcome", "failureMessage"}
// decides one at once (the customer's scan; an expired or cancelled one answers "qr_expired").
// Reset restores the default.
#include "order_store.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <limits>

// The gift-card amounts of the fixture in the shop's currency (routes_giftcard.cpp).
demo::Json giftCardsForShop(demo::DemoServer& server, demo::Json value, const QString& shopId);

namespace {

using demo::Json;
using demo::Reply;
using demo::Request;
namespace o = demo::orders;
using RoutesPaymentSession = demo::DemoServer::Session;

constexpr double kCent = 0.001;

Json* findTransaction(Json& s, const std::string& id, Json** owner = nullptr) {
    for (auto& [oid, order] : s["orders"].items())
        for (auto& t : order["orderTransactions"])
            if (t.value("id", "") == id) {
                if (owner) *owner = &order;
                return &t;
            }
    return nullptr;
}

std::string textOr(const Json& j, const char* key, const std::string& fallback = {}) {
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// What succeeded transactions paid, without their tips.
double paidNet(const Json& order) {
    double sum = 0;
    for (const auto& t : order.value("orderTransactions", Json::array()))
        if (t.value("status", "") == "succeeded" && t.value("transactionType", "") != "tip")
            sum += o::num(t, "amount") - o::num(t, "tip");
    return sum;
}
double unpaid(const Json& order) { return std::max(0.0, o::num(order, "grandTotal") - paidNet(order)); }

// Ends a pending transaction unpaid, with what it held beside it (a gift card waiting on it).
void endPending(Json& order, Json& t, const char* status, const char* why) {
    t["status"] = status;
    t["endedBy"] = why;
    t["endedAt"] = demo::ss(o::nowIso());
    const std::string id = t.value("id", std::string());
    for (auto& other : order["orderTransactions"])
        if (other.value("pendingWith", "") == id) {
            other["status"] = status;
            other["endedBy"] = why;
            other.erase("pendingWith");
        }
}

// An order paid in full is completed, and whatever of it was still pending ends: a QR shown for
// it can no longer charge it. Answers the transactions it ended.
std::vector<std::string> settleStatus(Json& order) {
    std::vector<std::string> ended;
    if (paidNet(order) + kCent < o::num(order, "grandTotal")) return ended;
    order["status"] = "completed";
    for (auto& t : order["orderTransactions"])
        if (t.value("status", "") == "draft" && !t.contains("pendingWith")) {
            endPending(order, t, "canceled", "order_paid");
            ended.push_back(t.value("id", std::string()));
        }
    return ended;
}

// Records a decision that came for a transaction no longer waiting: nothing is charged, and the
// transaction keeps what was refused and why.
void refuseDecision(Json& t, const std::string& outcome) {
    if (!t["refusedDecisions"].is_array()) t["refusedDecisions"] = Json::array();
    t["refusedDecisions"].push_back(
        {{"outcome", outcome}, {"reason", t.value("status", Json())}, {"at", demo::ss(o::nowIso())}});
}

Json providerMethodOf(const Json& body) {
    const Json provider = body.value("paymentProvider", Json());
    const std::string p = provider.is_object() ? textOr(provider, "method") : std::string();
    return p.empty() ? Json() : Json(p);
}

bool isOnline(const std::string& method, const Json& body) {
    if (method != "credit") return false;
    const Json provider = body.value("paymentProvider", Json());
    const std::string p = provider.is_object() ? textOr(provider, "method") : std::string();
    return p == "finix" || p == "smart_pay" || p == "gpay" || p == "baokim" || p == "ocb" || p == "momo";
}

Json transaction(Json& s, const Json& body, const std::string& method, double amount, double tip, Json proceeds,
                 const char* status) {
    return Json{{"id", o::nextId(s, "txn-")},
                {"status", status},
                {"amount", amount},
                {"paymentMethod", method},
                {"tip", tip},
                {"proceeds", std::move(proceeds)},
                {"transactionType", "payment"},
                {"payment", body.value("paymentProvider", Json())},
                // The provider's method key ("gpay", "momo" …): a QR payment is recorded as one.
                {"paymentType", providerMethodOf(body)},
                {"deviceSerialNumber", body.value("terminalId", Json())},
                // Taken at the shop's own terminal, in a batch still open: its tip can be adjusted.
                {"isRetailTransaction", true},
                {"isBatchClosed", false},
                {"createdAt", demo::ss(o::nowIso())}};
}

// The outcome the control asked for, for the next online payments.
struct OnlineControl {
    std::string outcome = "succeeded";
    int delayMs = 10000;
    std::string failureMessage = "Card declined";
    int expiresMs = 180000;
};
OnlineControl onlineControl(demo::DemoServer& server) {
    OnlineControl c;
    const Json& j = server.state()["onlinePaymentControl"];
    if (!j.is_object()) return c;
    c.outcome = textOr(j, "outcome", c.outcome);
    c.delayMs = j.value("delayMs", c.delayMs);
    c.failureMessage = textOr(j, "failureMessage", c.failureMessage);
    c.expiresMs = j.value("expiresMs", c.expiresMs);
    return c;
}

// Announces a transaction's new status to the shop's terminals.
void announce(demo::DemoServer& server, const QString& shopId, const Json& order, const Json& t, const Json& failureMessage) {
    const bool ok = t.value("status", "") == "succeeded";
    const std::string txnId = t.value("id", std::string());
    server.publish(QStringLiteral("payment_shop_") + shopId, Json{{"orderId", order["id"]},
                                                                  {"status", t["status"]},
                                                                  {"incrementId", order.value("incrementId", Json())},
                                                                  {"tableName", order.value("tableName", Json())},
                                                                  {"toGo", order.value("toGo", Json())},
                                                                  {"shopId", demo::ss(shopId)},
                                                                  {"orderTransactionId", txnId},
                                                                  {"failureMessage", failureMessage},
                                                                  {"amount", t["amount"]},
                                                                  {"cardLastFourNumber", ok ? Json("4242") : Json()},
                                                                  {"authorizationId", ok ? Json("AUTH-" + txnId) : Json()}});
}

// Completes an order paid in full and tells the shop's terminals of what that ended, with the
// code a terminal answers as "the order is paid already".
void settle(demo::DemoServer& server, const QString& shopId, Json& order) {
    for (const std::string& id : settleStatus(order))
        for (const auto& t : order["orderTransactions"])
            if (t.value("id", "") == id) announce(server, shopId, order, t, Json("order_already_paid"));
}

enum class Decision { decided, expired, unknown };

// Decides a pending transaction, keeps and announces it; `expired` when it is no longer waiting
// (expired, cancelled or decided already), `unknown` when there is no such transaction.
Decision decide(demo::DemoServer& server, const QString& shopId, const std::string& txnId, const OnlineControl& c) {
    Json& s = o::store(server, shopId);
    Json* order = nullptr;
    Json* t = findTransaction(s, txnId, &order);
    if (!t) return Decision::unknown;
    // A decision for a payment cancelled, expired or decided already, or for an order paid
    // another way meanwhile, charges nothing: it is kept as refused.
    if (t->value("status", "") == "draft" && (order->value("status", "") == "completed" || unpaid(*order) <= kCent))
        endPending(*order, *t, "canceled", "order_paid");
    if (t->value("status", "") != "draft") {
        refuseDecision(*t, c.outcome);
        server.saveState();
        return Decision::expired;
    }
    const bool ok = c.outcome == "succeeded";
    (*t)["status"] = ok ? "succeeded" : "failed";
    for (auto& other : (*order)["orderTransactions"])
        if (other.value("pendingWith", "") == txnId) {
            other["status"] = ok ? "succeeded" : "failed";
            other.erase("pendingWith");
        }
    if (ok) {
        (*t)["cardLastFourNumber"] = "4242";
        (*t)["authorizationId"] = "AUTH-" + txnId;
    }
    announce(server, shopId, *order, *t, ok ? Json() : Json(c.failureMessage));
    if (ok) settle(server, shopId, *order);
    server.saveState();
    return Decision::decided;
}

// A pending transaction nobody decided ends canceled (with what it held beside it), kept and
// announced. `opened` names it with its id (a reset starts the ids again).
void expire(demo::DemoServer& server, const QString& shopId, const std::string& txnId, const std::string& opened) {
    Json* order = nullptr;
    Json* t = findTransaction(o::store(server, shopId), txnId, &order);
    if (!t || t->value("status", "") != "draft" || textOr(*t, "createdAt") != opened) return;
    endPending(*order, *t, "canceled", "expired");
    server.saveState();
    announce(server, shopId, *order, *t, Json("QR code expired"));
}

// When the pending transaction opened at `createdAt` expires, from now.
int msUntilExpiry(const Json& t, int expiresMs) {
    const QDateTime opened = QDateTime::fromString(demo::qs(textOr(t, "createdAt")), Qt::ISODateWithMs);
    if (!opened.isValid()) return 0;
    const qint64 left = QDateTime::currentDateTimeUtc().msecsTo(opened.addMSecs(expiresMs));
    return int(std::clamp<qint64>(left, 0, std::numeric_limits<int>::max()));
}

// Decides a pending transaction as the control says, after its delay, and expires it when the
// control leaves it waiting.
void decideLater(demo::DemoServer& server, const QString& shopId, const std::string& txnId) {
    const OnlineControl c = onlineControl(server);
    Json* t = findTransaction(o::store(server, shopId), txnId);
    if (!t) return;
    (*t)["expiresMs"] = c.expiresMs;
    const std::string opened = textOr(*t, "createdAt");
    QTimer::singleShot(std::max(0, c.expiresMs), &server,
                       [&server, shopId, txnId, opened] { expire(server, shopId, txnId, opened); });
    if (c.outcome == "pending") return;
    QTimer::singleShot(std::max(0, c.delayMs), &server, [&server, shopId, txnId, opened, c] {
        // The customer's scan: one of a payment that ended meanwhile is refused and kept as such.
        const Json* waiting = findTransaction(o::store(server, shopId), txnId);
        if (waiting && textOr(*waiting, "createdAt") == opened) decide(server, shopId, txnId, c);
    });
}

// The gift-card codes of the request: each must exist, be enabled and hold what it gives.
std::optional<Reply> takeGiftCards(demo::DemoServer& server, const Request& req, const QString& shopId, const Json& groups,
                                   double& total) {
    total = 0;
    if (!groups.is_array()) return std::nullopt;
    const Json& f = server.fixture(QStringLiteral("orders"));
    const Json codes = giftCardsForShop(server, f.is_object() ? f.value("giftCardCodes", Json::array()) : Json::array(), shopId);
    Json& used = server.state()["giftCardUsed"];
    if (!used.is_object()) used = Json::object();
    for (const auto& g : groups) {
        const std::string id = textOr(g, "giftCardCodeId");
        const double amount = o::num(g, "balance");
        Json code;
        for (const auto& c : codes)
            if (c.value("id", "") == id) code = c;
        if (!code.is_object() || code.value("isDisable", false) || amount <= 0 ||
            amount > o::num(code, "remainingBalance") - used.value(id, 0.0) + kCent)
            return demo::error(400, QStringLiteral("invalid_gift_card"), QStringLiteral("The gift card cannot pay this"),
                               req.path);
        total += amount;
    }
    for (const auto& g : groups)
        used[textOr(g, "giftCardCodeId")] = used.value(textOr(g, "giftCardCodeId"), 0.0) + o::num(g, "balance");
    return std::nullopt;
}

Reply payInFull(demo::DemoServer& server, const Request& req, Json& s, const RoutesPaymentSession& who, bool giftCardSale) {
    const Json body = req.json();
    Json* order = o::find(s, textOr(body, "orderId"));
    if (!order) return o::orderNotFound(req);
    const double due = unpaid(*order);
    if ((*order).value("status", "") == "completed" || due <= 0)
        return demo::error(400, QStringLiteral("order_already_paid"), QStringLiteral("The order is already paid"), req.path);
    const std::string method = textOr(body, "paymentMethod");
    if (method.empty()) return demo::error(400, QStringLiteral("missing_payment_method"), {}, req.path);
    if (giftCardSale != ((*order).value("orderItemType", Json()) == "gift_card"))
        return demo::error(400, QStringLiteral("wrong_payment_endpoint"), {}, req.path);
    const double tip = std::max(0.0, o::num(body, "tip"));
    const double giftCards = o::num(body, "giftCardAmount");
    if (giftCards > due + tip + kCent)
        return demo::error(400, QStringLiteral("invalid_amount"), QStringLiteral("The gift cards are above the amount due"),
                           req.path);
    // What the method itself takes: the rest after the gift cards, tip included.
    const double rest = std::max(0.0, due + tip - giftCards);
    if (method == "cash" && rest > kCent && o::num(body, "proceeds") + kCent < rest)
        return demo::error(400, QStringLiteral("proceeds_not_enough"), QStringLiteral("The cash does not cover the order"),
                           req.path);
    if (method == "cash" && rest <= kCent && body.contains("proceeds") && !body["proceeds"].is_null())
        return demo::error(400, QStringLiteral("proceeds_not_expected"), QStringLiteral("The gift cards cover the order"),
                           req.path);
    double taken = 0;
    if (auto refused = takeGiftCards(server, req, who.shopId, body.value("giftCardGroups", Json()), taken)) return *refused;

    const bool online = isOnline(method, body);
    const char* status = online ? "draft" : "succeeded";
    const double giftTip = std::max(0.0, giftCards - due);
    Json methodTxn = transaction(s, body, method, rest, tip - giftTip, body.value("proceeds", Json()), status);
    if (giftCards > 0) {
        Json gift = transaction(s, body, "gift_card", giftCards, giftTip, nullptr, status);
        if (online) gift["pendingWith"] = methodTxn["id"];
        (*order)["orderTransactions"].push_back(gift);
        (*order)["giftCardGroups"] = body.value("giftCardGroups", Json::array());
        (*order)["giftCardAmount"] = giftCards;
    }
    if (rest > kCent || giftCards <= 0) (*order)["orderTransactions"].push_back(methodTxn);
    const std::string txnId = methodTxn["id"].get<std::string>();
    if (online) {
        decideLater(server, who.shopId, txnId);
        return demo::ok(Json{{"result", true},
                             {"clientSecret", "demo-pay://" + txnId},
                             {"paymentIntentId", nullptr},
                             {"orderId", (*order)["id"]},
                             {"orderTransactionId", txnId}});
    }
    settle(server, who.shopId, *order);
    server.saveState();
    return demo::ok(Json{{"result", true},
                         {"clientSecret", nullptr},
                         {"paymentIntentId", nullptr},
                         {"orderId", (*order)["id"]},
                         {"orderTransactionId", txnId}});
}

Reply payShare(demo::DemoServer& server, const Request& req, Json& s, const RoutesPaymentSession& who) {
    const Json body = req.json();
    Json* order = o::find(s, textOr(body, "orderId"));
    if (!order) return o::orderNotFound(req);
    const double price = o::num(body, "price");
    if (price <= 0 || price > unpaid(*order) + kCent)
        return demo::error(400, QStringLiteral("invalid_amount"), QStringLiteral("The share is above what is unpaid"), req.path);
    const std::string method = textOr(body, "paymentMethod", "cash");
    if (method == "cash" && o::num(body, "proceeds") + kCent < price)
        return demo::error(400, QStringLiteral("proceeds_not_enough"), QStringLiteral("The cash does not cover the share"),
                           req.path);
    const bool online = isOnline(method, body);
    const Json t = transaction(s, body, method, price, 0, body.value("proceeds", Json()), online ? "draft" : "succeeded");
    (*order)["orderTransactions"].push_back(t);
    const std::string txnId = t["id"].get<std::string>();
    if (online) {
        decideLater(server, who.shopId, txnId);
        return demo::ok(Json{{"orderTransactionId", txnId}, {"clientSecret", "demo-pay://" + txnId}});
    }
    settle(server, who.shopId, *order);
    server.saveState();
    return demo::ok(Json{{"orderTransactionId", txnId}, {"clientSecret", nullptr}});
}

}  // namespace

DEMO_ROUTES(payment) {
    // Payments left pending by a stop expire when they would have.
    server.onStarted([&server] {
        const Json& all = server.state()["orderStore"];
        if (!all.is_object()) return;
        for (const auto& [shop, store] : all.items()) {
            if (!store.is_object() || !store.contains("orders") || !store["orders"].is_object()) continue;
            for (const auto& [id, order] : store["orders"].items())
                for (const auto& t : order.value("orderTransactions", Json::array()))
                    if (t.value("status", "") == "draft" && t.contains("expiresMs"))
                        QTimer::singleShot(
                            msUntilExpiry(t, t.value("expiresMs", 180000)), &server,
                            [&server, shopId = demo::qs(shop), txnId = t.value("id", std::string()),
                             opened = t.value("createdAt", std::string())] { expire(server, shopId, txnId, opened); });
        }
    });
    o::route(server, "PUT", "/api/v1/kiosk/orders/payment",
             [&server](const Request& req, Json& s, const RoutesPaymentSession& who) {
                 return payInFull(server, req, s, who, false);
             });
    o::route(
        server, "PUT", "/api/v1/kiosk/orders/payment-gift-card",
        [&server](const Request& req, Json& s, const RoutesPaymentSession& who) { return payInFull(server, req, s, who, true); });
    o::route(server, "PUT", "/api/v1/kiosk/orders/split-payment",
             [&server](const Request& req, Json& s, const RoutesPaymentSession& who) { return payShare(server, req, s, who); });
    // Cancels the payment the terminal or the QR is still processing: it ends canceled and can
    // no longer charge. One that ended unpaid already answers true again; one that was paid
    // cannot be cancelled (false).
    o::route(server, "PUT", "/api/v1/kiosk/orders/cancel-processing-payment",
             [&server](const Request& req, Json& s, const RoutesPaymentSession&) {
                 const Json body = req.json();
                 Json* order = o::find(s, textOr(body, "orderId"));
                 if (!order) return o::orderNotFound(req);
                 const std::string txnId = textOr(body, "orderTransactionId");
                 if (txnId.empty()) return demo::ok(true);
                 Json* owner = nullptr;
                 Json* t = findTransaction(s, txnId, &owner);
                 if (!t || owner != order) return demo::error(404, QStringLiteral("transaction_not_found"), {}, req.path);
                 const std::string status = t->value("status", "");
                 if (status == "canceled" || status == "failed") return demo::ok(true);
                 if (status != "draft") return demo::ok(false);
                 endPending(*order, *t, "canceled", "terminal");
                 server.saveState();
                 return demo::ok(true);
             });
    o::route(server, "PUT", "/api/v1/kiosk/transactions/sign/:id", [](const Request& req, Json& s, const RoutesPaymentSession&) {
        Json* t = findTransaction(s, demo::ss(req.param("id")));
        if (!t) return demo::error(404, QStringLiteral("transaction_not_found"), {}, req.path);
        const Json body = req.json();
        if (!body.value("file", Json()).is_string() || body["file"].get<std::string>().empty())
            return demo::error(400, QStringLiteral("file_empty"), {}, req.path);
        // The tip chosen on the signature replaces the one taken with the card.
        const double newTip = std::max(0.0, o::num(body, "newTip"));
        (*t)["amount"] = o::num(*t, "amount") - o::num(*t, "tip") + newTip;
        (*t)["tip"] = body.value("newTip", Json());
        (*t)["signed"] = true;
        return demo::ok(true);
    });
    o::route(server, "GET", "/api/v1/kiosk/orders-transaction/:id/authorization",
             [](const Request& req, Json& s, const RoutesPaymentSession&) {
                 Json* t = findTransaction(s, demo::ss(req.param("id")));
                 return t ? demo::ok(*t) : demo::error(404, QStringLiteral("authorization_not_found"), {}, req.path);
             });
    server.route("GET", "/api/v1/kiosk/management/payment/terminals", [&server](const Request& req) {
        if (!server.currentUser(req)) return demo::unauthorized();
        const Json& f = server.fixture(QStringLiteral("orders"));
        return demo::ok(f.is_object() ? f.value("terminals", Json::array()) : Json::array());
    });
    o::route(server, "PUT", "/api/v2/kiosk/orders/batch-close", [](const Request& req, Json& s, const RoutesPaymentSession&) {
        const Json body = req.json();
        if (body.value("provider", Json()) != "finix")
            return demo::error(400, QStringLiteral("unsupported_provider"), {}, req.path);
        for (auto& [id, order] : s["orders"].items())
            for (auto& t : order["orderTransactions"]) t["isBatchClosed"] = true;
        // The shop's open batch is empty from now on (its close-batch figures read 0).
        s["batchClosed"] = true;
        return demo::ok(true);
    });
    server.route("POST", "/__control/online-payment", [&server](const Request& req) {
        const Json j = req.json();
        const std::string outcome = textOr(j, "outcome", "succeeded");
        if (outcome != "succeeded" && outcome != "failed" && outcome != "pending")
            return demo::error(400, QStringLiteral("unknown_outcome"));
        server.state()["onlinePaymentControl"] = j;
        return demo::ok(true);
    });
    // The transactions waiting for their outcome, oldest first:
    // [{"shopId", "orderId", "incrementId", "transactionId", "amount", "createdAt"}].
    server.route("GET", "/__control/online-payment/pending", [&server](const Request&) {
        Json out = Json::array();
        const Json& all = server.state()["orderStore"];
        if (all.is_object())
            for (const auto& [shop, store] : all.items()) {
                if (!store.is_object() || !store.contains("orders") || !store["orders"].is_object()) continue;
                for (const auto& [id, order] : store["orders"].items())
                    for (const auto& t : order.value("orderTransactions", Json::array()))
                        if (t.value("status", "") == "draft" && !t.contains("pendingWith"))
                            out.push_back({{"shopId", shop},
                                           {"orderId", id},
                                           {"incrementId", order.value("incrementId", Json())},
                                           {"transactionId", t.value("id", Json())},
                                           {"amount", t.value("amount", Json())},
                                           {"createdAt", t.value("createdAt", Json())}});
            }
        std::sort(out.begin(), out.end(),
                  [](const Json& a, const Json& b) { return a.value("createdAt", "") < b.value("createdAt", ""); });
        return demo::ok(out);
    });
    // Decides one waiting transaction now, whatever the control says (tests that must know the
    // terminal is listening before the outcome goes out).
    server.route("POST", "/__control/online-payment/decide", [&server](const Request& req) {
        const Json j = req.json();
        OnlineControl c;
        c.outcome = textOr(j, "outcome", c.outcome);
        c.failureMessage = textOr(j, "failureMessage", c.failureMessage);
        if (c.outcome != "succeeded" && c.outcome != "failed") return demo::error(400, QStringLiteral("unknown_outcome"));
        const QString shopId = QString::fromStdString(textOr(j, "shopId", ""));
        switch (decide(server, shopId, textOr(j, "transactionId", ""), c)) {
        case Decision::decided: return demo::ok(true);
        case Decision::expired:
            return demo::error(409, QStringLiteral("qr_expired"), QStringLiteral("The payment is no longer waiting"), req.path);
        case Decision::unknown: break;
        }
        return demo::error(404, QStringLiteral("transaction_not_waiting"), {}, req.path);
    });
}
