// Receipts rendered for the paper widths asked ("types[]"): a short text per receipt as the
// printer bytes, so that tests can tell which receipt came back. A customer receipt asked for by
// e-mail or text message ("displayType" "email"/"sms") is recorded in "sentReceipts" as
// {orderId, displayType, email, phoneNumber}; one fetched for paper counts as a print of the order
// ("numberOfPrinted"). The control makes deliveries by e-mail or text message fail:
//     POST /__control/receipt-delivery {"fail": true}
#include "order_store.h"

namespace {

using demo::Json;
using demo::Request;
namespace o = demo::orders;

Json rendered(const Request& req, const std::string& text) {
    Json bytes = Json::array();
    for (unsigned char c : text) bytes.push_back(int(c));
    Json out = {{"size80", Json::array()}, {"size58", Json::array()}};
    for (const auto& type : req.queryValues(QStringLiteral("types[]")))
        if (type == QLatin1String("size80") || type == QLatin1String("size58")) out[demo::ss(type)] = bytes;
    return out;
}

void receipt(demo::DemoServer& server, const char* path, const char* kind, const char* idParam, bool needsOrder) {
    server.route("GET", QString::fromLatin1(path), [&server, kind, idParam, needsOrder](const Request& req) {
        const auto who = server.currentUser(req);
        if (!who) return demo::unauthorized();
        std::string id;
        // "?name": an optional query; without it the receipt is of the current shift.
        const bool optional = idParam[0] == '?';
        const char* name = optional ? idParam + 1 : idParam;
        if (name[0] == ':') id = demo::ss(req.param(QString::fromLatin1(name + 1)));
        else if (name[0]) id = demo::ss(req.queryValue(QString::fromLatin1(name)).value_or(QString()));
        if (optional && id.empty()) id = "current";
        if (name[0] && id.empty()) return demo::error(400, QStringLiteral("missing_id"), {}, req.path);
        Json* order = needsOrder ? o::find(o::store(server, who->shopId), id) : nullptr;
        if (needsOrder && !order) return o::orderNotFound(req);
        const QString displayType = req.queryValue(QStringLiteral("displayType")).value_or(QString());
        // A customer receipt fetched for paper counts as one more print of the order ("Re - Print (n)").
        if (order && displayType != QLatin1String("email") && displayType != QLatin1String("sms"))
            (*order)["numberOfPrinted"] = qint64(o::num(*order, "numberOfPrinted")) + 1;
        if (needsOrder && (displayType == QLatin1String("email") || displayType == QLatin1String("sms"))) {
            if (server.state().is_object() && server.state().value("receiptDeliveryFails", false))
                return demo::error(502, QStringLiteral("receipt_not_sent"), QStringLiteral("The receipt could not be sent"), req.path);
            const auto field = [&req](const char* key) {
                const auto v = req.queryValue(QString::fromLatin1(key));
                return v ? Json(demo::ss(*v)) : Json();
            };
            server.state()["sentReceipts"].push_back(
                Json{{"orderId", id}, {"displayType", demo::ss(displayType)}, {"email", field("email")}, {"phoneNumber", field("phoneNumber")}});
        }
        return demo::ok(rendered(req, std::string(kind) + " " + id + "\n"));
    });
}

}  // namespace

DEMO_ROUTES(receipt) {
    receipt(server, "/api/v2/receipts/customer/:id", "CUSTOMER", ":id", true);
    receipt(server, "/api/v2/receipts/transaction/:id", "TRANSACTION", ":id", false);
    receipt(server, "/api/v2/receipts/transaction/decline/:id", "DECLINED", ":id", false);
    receipt(server, "/api/v1/receipts/staff-bank", "STAFF-BANK", "shiftId", false);
    receipt(server, "/api/v2/receipts/shift-manager-withdraw", "MANAGER-WITHDRAW", "", false);
    receipt(server, "/api/v2/receipts/shift-ingredient", "SHIFT-INGREDIENT", "?shiftId", false);
    receipt(server, "/api/v2/receipts/shift-product", "SHIFT-PRODUCT", "?shiftId", false);
    receipt(server, "/api/v2/receipts/shift-total", "SHIFT-TOTAL", "?shiftId", false);
    server.route("POST", "/__control/receipt-delivery", [&server](const Request& req) {
        server.state()["receiptDeliveryFails"] = req.json().value("fail", false);
        return demo::ok(true);
    });
    server.route("GET", "/__control/sent-receipts", [&server](const Request&) {
        const Json& sent = server.state()["sentReceipts"];
        return demo::ok(sent.is_array() ? sent : Json::array());
    });
}
