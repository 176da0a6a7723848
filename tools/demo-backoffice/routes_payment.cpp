// Payments over the in-memory orders: full payment (cash needs enough cash), gift cards, split
// shares (never above what is unpaid), card terminal calls, signatures and batch close.
#include "order_store.h"

namespace {

using demo::Json;
using demo::Reply;
using demo::Request;
namespace o = demo::orders;
using Session = demo::DemoServer::Session;

Json* findTransaction(Json& s, const std::string& id) {
    for (auto& [oid, order] : s["orders"].items())
        for (auto& t : order["orderTransactions"])
            if (t.value("id", "") == id) return &t;
    return nullptr;
}

Json transaction(Json& s, const Json& body, const std::string& method, double amount, Json tip, Json proceeds) {
    return Json{{"id", o::nextId(s, "txn-")},
                {"status", "succeeded"},
                {"amount", amount},
                {"paymentMethod", method},
                {"tip", std::move(tip)},
                {"proceeds", std::move(proceeds)},
                {"transactionType", "payment"},
                {"payment", body.value("paymentProvider", Json())},
                {"deviceSerialNumber", body.value("terminalId", Json())},
                {"createdAt", demo::ss(o::nowIso())}};
}

Reply payInFull(const Request& req, Json& s, bool giftCard) {
    const Json body = req.json();
    Json* order = o::find(s, body.value("orderId", ""));
    if (!order) return o::orderNotFound(req);
    const double due = o::num(*order, "grandTotal") - o::paid(*order);
    if ((*order).value("status", "") == "completed" || due <= 0)
        return demo::error(400, QStringLiteral("order_already_paid"), QStringLiteral("The order is already paid"), req.path);
    const std::string method = body.value("paymentMethod", Json()).is_string() ? body["paymentMethod"].get<std::string>() : "";
    if (method.empty()) return demo::error(400, QStringLiteral("missing_payment_method"), {}, req.path);
    if (giftCard != ((*order).value("orderItemType", Json()) == "gift_card"))
        return demo::error(400, QStringLiteral("wrong_payment_endpoint"), {}, req.path);
    if (method == "cash" && o::num(body, "proceeds") + 0.001 < due)
        return demo::error(400, QStringLiteral("proceeds_not_enough"), QStringLiteral("The cash does not cover the order"), req.path);
    const Json t = transaction(s, body, method, due, body.value("tip", Json()), body.value("proceeds", Json()));
    (*order)["orderTransactions"].push_back(t);
    (*order)["status"] = "completed";
    if (body.contains("giftCardGroups")) (*order)["giftCardGroups"] = body.value("giftCardGroups", Json());
    return demo::ok(Json{{"result", true}, {"clientSecret", nullptr}, {"paymentIntentId", nullptr},
                         {"orderId", (*order)["id"]}, {"orderTransactionId", t["id"]}});
}

}  // namespace

DEMO_ROUTES(payment) {
    o::route(server, "PUT", "/api/v1/kiosk/orders/payment",
             [](const Request& req, Json& s, const Session&) { return payInFull(req, s, false); });
    o::route(server, "PUT", "/api/v1/kiosk/orders/payment-gift-card",
             [](const Request& req, Json& s, const Session&) { return payInFull(req, s, true); });
    o::route(server, "PUT", "/api/v1/kiosk/orders/split-payment", [](const Request& req, Json& s, const Session&) {
        const Json body = req.json();
        Json* order = o::find(s, body.value("orderId", Json()).is_string() ? body["orderId"].get<std::string>() : "");
        if (!order) return o::orderNotFound(req);
        const double price = o::num(body, "price");
        const double unpaid = o::num(*order, "grandTotal") - o::paid(*order);
        if (price <= 0 || price > unpaid + 0.001)
            return demo::error(400, QStringLiteral("invalid_amount"), QStringLiteral("The share is above what is unpaid"), req.path);
        const std::string method = body.value("paymentMethod", Json()).is_string() ? body["paymentMethod"].get<std::string>() : "cash";
        const Json t = transaction(s, body, method, price, nullptr, body.value("proceeds", Json()));
        (*order)["orderTransactions"].push_back(t);
        if (o::paid(*order) + 0.001 >= o::num(*order, "grandTotal")) (*order)["status"] = "completed";
        return demo::ok(Json{{"orderTransactionId", t["id"]}, {"clientSecret", nullptr}});
    });
    o::route(server, "PUT", "/api/v1/kiosk/orders/cancel-processing-payment", [](const Request& req, Json& s, const Session&) {
        return o::find(s, req.json().value("orderId", "")) ? demo::ok(true) : o::orderNotFound(req);
    });
    o::route(server, "PUT", "/api/v1/kiosk/transactions/sign/:id", [](const Request& req, Json& s, const Session&) {
        Json* t = findTransaction(s, demo::ss(req.param("id")));
        if (!t) return demo::error(404, QStringLiteral("transaction_not_found"), {}, req.path);
        const Json body = req.json();
        if (!body.value("file", Json()).is_string() || body["file"].get<std::string>().empty())
            return demo::error(400, QStringLiteral("missing_signature"), {}, req.path);
        (*t)["tip"] = body.value("newTip", Json());
        (*t)["signed"] = true;
        return demo::ok(true);
    });
    o::route(server, "GET", "/api/v1/kiosk/orders-transaction/:id/authorization", [](const Request& req, Json& s, const Session&) {
        Json* t = findTransaction(s, demo::ss(req.param("id")));
        return t ? demo::ok(*t) : demo::error(404, QStringLiteral("transaction_not_found"), {}, req.path);
    });
    server.route("GET", "/api/v1/kiosk/management/payment/terminals", [&server](const Request& req) {
        if (!server.currentUser(req)) return demo::unauthorized();
        const Json& f = server.fixture(QStringLiteral("orders"));
        return demo::ok(f.is_object() ? f.value("terminals", Json::array()) : Json::array());
    });
    o::route(server, "PUT", "/api/v2/kiosk/orders/batch-close", [](const Request& req, Json& s, const Session&) {
        const Json body = req.json();
        if (body.value("provider", Json()) != "finix")
            return demo::error(400, QStringLiteral("unsupported_provider"), {}, req.path);
        for (auto& [id, order] : s["orders"].items())
            for (auto& t : order["orderTransactions"]) t["isBatchClosed"] = true;
        return demo::ok(true);
    });
}
