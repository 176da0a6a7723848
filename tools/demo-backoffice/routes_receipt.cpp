// Receipts rendered for the paper widths asked ("types[]") as ESC/POS bytes (receipt_layout.h):
// the customer receipt of an order, the bill of a card payment (or its decline) and the shift
// reports. A customer receipt asked for by
// e-mail or text message ("displayType" "email"/"sms") is recorded in "sentReceipts" as
// {orderId, displayType, email, phoneNumber}; one fetched for paper counts as a print of the order
// ("numberOfPrinted"). The control makes deliveries by e-mail or text message fail:
//     POST /__control/receipt-delivery {"fail": true}
#include "order_store.h"
#include "receipt_layout.h"

namespace {

using demo::Json;
using demo::Request;
namespace o = demo::orders;

enum class ReceiptKind { customer, card, declined, shift };

// The order holding the transaction `id`, or null.
Json* orderOfTransaction(Json& s, const std::string& id, Json** transaction) {
    for (auto& [orderId, order] : s["orders"].items())
        for (auto& t : order["orderTransactions"])
            if (t.value("id", "") == id) {
                *transaction = &t;
                return &order;
            }
    return nullptr;
}

void receipt(demo::DemoServer& server, const char* path, ReceiptKind kind, const char* title, const char* reference,
             const char* idParam) {
    server.route("GET", QString::fromLatin1(path), [&server, kind, title, reference, idParam](const Request& req) {
        const auto who = server.currentUser(req);
        if (!who) return demo::unauthorized();
        std::string id;
        // "?name": an optional query; without it the receipt is of the current shift.
        const bool optional = idParam[0] == '?';
        const char* name = optional ? idParam + 1 : idParam;
        if (name[0] == ':')
            id = demo::ss(req.param(QString::fromLatin1(name + 1)));
        else if (name[0])
            id = demo::ss(req.queryValue(QString::fromLatin1(name)).value_or(QString()));
        if (optional && id.empty()) id = "current";
        if (name[0] && id.empty()) return demo::error(400, QStringLiteral("missing_id"), {}, req.path);
        const QStringList types = req.queryValues(QStringLiteral("types[]"));
        Json& s = o::store(server, who->shopId);
        const auto shop = demo::pricing::shopFacts(server, who->shopId);
        if (kind == ReceiptKind::card || kind == ReceiptKind::declined) {
            Json* transaction = nullptr;
            Json* order = orderOfTransaction(s, id, &transaction);
            // A payment the demo does not hold (one a test names) gets a bill of its id alone.
            const Json unknown{{"id", id}};
            return demo::ok(demo::receipts::cardBill(shop, order ? *order : Json::object(), order ? *transaction : unknown,
                                                     kind == ReceiptKind::declined, types));
        }
        if (kind == ReceiptKind::shift)
            return demo::ok(demo::receipts::shiftReport(shop, title, std::string(reference) + " " + id,
                                                        o::shiftFigures(server, shop, who->userId, id), types));
        Json* order = o::find(s, id);
        if (!order) return o::orderNotFound(req);
        const QString displayType = req.queryValue(QStringLiteral("displayType")).value_or(QString());
        // A customer receipt fetched for paper counts as one more print of the order ("Re - Print (n)").
        if (displayType != QLatin1String("email") && displayType != QLatin1String("sms"))
            (*order)["numberOfPrinted"] = qint64(o::num(*order, "numberOfPrinted")) + 1;
        if (displayType == QLatin1String("email") || displayType == QLatin1String("sms")) {
            if (server.state().is_object() && server.state().value("receiptDeliveryFails", false))
                return demo::error(502, QStringLiteral("receipt_not_sent"), QStringLiteral("The receipt could not be sent"),
                                   req.path);
            const auto field = [&req](const char* key) {
                const auto v = req.queryValue(QString::fromLatin1(key));
                return v ? Json(demo::ss(*v)) : Json();
            };
            server.state()["sentReceipts"].push_back(Json{{"orderId", id},
                                                          {"displayType", demo::ss(displayType)},
                                                          {"email", field("email")},
                                                          {"phoneNumber", field("phoneNumber")}});
        }
        return demo::ok(demo::receipts::customerReceipt(shop, *order, types));
    });
}

}  // namespace

DEMO_ROUTES(receipt) {
    receipt(server, "/api/v2/receipts/customer/:id", ReceiptKind::customer, "", "CUSTOMER", ":id");
    receipt(server, "/api/v2/receipts/transaction/:id", ReceiptKind::card, "", "TRANSACTION", ":id");
    receipt(server, "/api/v2/receipts/transaction/decline/:id", ReceiptKind::declined, "", "DECLINED", ":id");
    receipt(server, "/api/v1/receipts/staff-bank", ReceiptKind::shift, "Staff bank", "STAFF-BANK", "shiftId");
    receipt(server, "/api/v2/receipts/shift-manager-withdraw", ReceiptKind::shift, "Manager withdrawals", "MANAGER-WITHDRAW", "");
    receipt(server, "/api/v2/receipts/shift-ingredient", ReceiptKind::shift, "Ingredients", "SHIFT-INGREDIENT", "?shiftId");
    receipt(server, "/api/v2/receipts/shift-product", ReceiptKind::shift, "Products", "SHIFT-PRODUCT", "?shiftId");
    receipt(server, "/api/v2/receipts/shift-total", ReceiptKind::shift, "Totals", "SHIFT-TOTAL", "?shiftId");
    server.route("POST", "/__control/receipt-delivery", [&server](const Request& req) {
        server.state()["receiptDeliveryFails"] = req.json().value("fail", false);
        return demo::ok(true);
    });
    server.route("GET", "/__control/sent-receipts", [&server](const Request&) {
        const Json& sent = server.state()["sentReceipts"];
        return demo::ok(sent.is_array() ? sent : Json::array());
    });
}
