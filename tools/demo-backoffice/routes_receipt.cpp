// Receipts rendered for the paper widths asked ("types[]") as printer bytes (receipt_layout.h):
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

enum class ReceiptKind { customer, card, declined, shiftTotal, shiftProduct, shiftIngredient, managerWithdrawal, staffBank };

using SlipRows = std::vector<std::pair<std::string, std::string>>;

std::string reasonOf(const Json& w) { return w.value("reason", Json()).is_string() ? w["reason"].get<std::string>() : std::string(); }

// The shift summary's withdrawals and count: the manager's withdrawals and the purchase payouts,
// each total with its withdrawals and their reasons below it, then the cash counted and how far
// it is over or short of the net cash (once counted).
void withdrawalAndCountRows(SlipRows& rows, const demo::pricing::ShopFacts& shop, const Json& shift, const o::ShiftCash& cash) {
    namespace r = demo::receipts;
    const auto money = [&shop](double cents) { return demo::pricing::money(shop, cents); };
    const auto listed = [&](const char* type, const char* labelKey, double total) {
        rows.push_back({r::label(shop, labelKey), money(total)});
        for (const auto& w : cash.moves)
            if (w.value("type", Json()) == type) rows.push_back({"  " + reasonOf(w), money(o::num(w, "amount"))});
    };
    listed("manager_withdrawal", "managerWithdrawal", cash.managerWithdrawals);
    listed("purchase_payout", "purchasePayout", cash.purchasePayouts);
    const Json count = shift.value("cashCount", Json());
    if (!count.is_number()) {
        rows.push_back({r::label(shop, "cashCount"), "-"});
        return;
    }
    rows.push_back({r::label(shop, "cashCount"), money(count.get<double>())});
    const double overShort = count.get<double>() - cash.net;
    const char* key = std::abs(overShort) < 0.5 ? "balanced" : overShort > 0 ? "over" : "short";
    rows.push_back({r::label(shop, key), money(std::abs(overShort))});
}

// The rows of a shift's slip, each of its own figures: the drawer's cash and the payments by
// method (totals, staff bank), the items and add-ons sold, the ingredients' starting stock, or
// the manager's withdrawals.
SlipRows slipRows(demo::DemoServer& server, const demo::pricing::ShopFacts& shop, const QString& userId,
                  const std::string& shiftId, ReceiptKind kind) {
    namespace r = demo::receipts;
    SlipRows rows;
    const Json* shift = o::findShift(server, shop.shopId, userId, shiftId);
    if (!shift) return rows;
    const auto money = [&shop](double cents) { return demo::pricing::money(shop, cents); };
    switch (kind) {
    case ReceiptKind::shiftTotal:
    case ReceiptKind::staffBank: {
        for (const auto& [name, amount] : o::shiftFigures(server, shop, userId, shiftId)) rows.push_back({name, money(amount)});
        const o::ShiftSales sales = o::shiftSales(server, shop.shopId, *shift, shop.language);
        for (const auto& p : sales.payments) rows.push_back({p.value("name", std::string()), money(p.value("total", 0.0))});
        if (kind == ReceiptKind::shiftTotal) withdrawalAndCountRows(rows, shop, *shift, o::shiftCash(server, shop.shopId, *shift));
        break;
    }
    case ReceiptKind::shiftProduct: {
        const o::ShiftSales sales = o::shiftSales(server, shop.shopId, *shift, shop.language);
        const auto count = [](const Json& e) { return "x" + std::to_string(qint64(e.value("quantity", 0.0))); };
        for (const auto& c : sales.categories) {
            rows.push_back({c.value("name", std::string()), std::string()});
            for (const auto& p : c.value("products", Json::array())) rows.push_back({p.value("name", std::string()), count(p)});
        }
        if (!sales.toppings.empty()) rows.push_back({r::label(shop, "addOns"), std::string()});
        for (const auto& t : sales.toppings) rows.push_back({t.value("name", std::string()), count(t)});
        break;
    }
    case ReceiptKind::shiftIngredient: {
        // The stock is the inventory's: the shop's figures of the fixture.
        const Json& f = server.fixture(QStringLiteral("management"));
        const Json sales =
            f.is_object() ? f.value(demo::ss(shop.shopId), Json::object()).value("shiftSales", Json::object()) : Json::object();
        const Json log = sales.is_object() ? sales.value("stockLog", Json::object()) : Json::object();
        if (log.is_object() && log.contains("startStock")) rows.push_back({r::label(shop, "startStock"), std::string()});
        for (const auto& i : log.is_object() ? log.value("startStock", Json::array()) : Json::array()) {
            std::string amounts;
            for (const auto& d : i.value("stockDetail", Json::array())) {
                if (!amounts.empty()) amounts += ", ";
                amounts += demo::ss(QString::number(d.value("amount", 0.0))) + " " + d.value("unitName", std::string());
            }
            rows.push_back({i.value("ingredientName", std::string()), amounts});
        }
        break;
    }
    case ReceiptKind::managerWithdrawal: {
        double total = 0;
        // Every manager withdrawal, the ones put into the cash safe too.
        for (const auto& w : o::shiftCash(server, shop.shopId, *shift).moves) {
            if (w.value("type", Json()) != "manager_withdrawal") continue;
            const std::string reason = w.value("reason", Json()).is_string() ? w["reason"].get<std::string>() : std::string();
            rows.push_back({reason.empty() ? r::label(shop, "managerWithdrawals") : reason, money(o::num(w, "amount"))});
            total += o::num(w, "amount");
        }
        if (!rows.empty()) rows.push_back({r::label(shop, "total"), money(total)});
        break;
    }
    default: break;
    }
    return rows;
}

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

// The reply of a rendered document; the text it was drawn from is kept for the control below.
demo::Reply rendered(demo::DemoServer& server, const Request& req, demo::receipts::Rendered document) {
    Json& kept = server.state()["renderedReceipts"];
    if (!kept.is_array()) kept = Json::array();
    if (kept.size() >= 50) kept.erase(kept.begin());
    Json bytes = Json::object();
    for (const auto& [size, list] : document.reply.items()) {
        QByteArray raw;
        for (const auto& b : list) raw.append(char(b.get<int>()));
        bytes[size] = raw.toBase64().toStdString();
    }
    kept.push_back({{"path", demo::ss(req.path)}, {"text", std::move(document.text)}, {"bytes", bytes}});
    return demo::ok(document.reply);
}

void receipt(demo::DemoServer& server, const char* path, ReceiptKind kind, const char* titleKey, const char* idParam) {
    server.route("GET", QString::fromLatin1(path), [&server, kind, titleKey, idParam](const Request& req) {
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
            return rendered(server, req,
                            demo::receipts::cardBill(shop, order ? *order : Json::object(), order ? *transaction : unknown,
                                                     kind == ReceiptKind::declined, types));
        }
        if (kind != ReceiptKind::customer)
            return rendered(server, req,
                            demo::receipts::shiftReport(shop, demo::receipts::label(shop, titleKey),
                                                        slipRows(server, shop, who->userId, id, kind), types));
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
        return rendered(server, req, demo::receipts::customerReceipt(shop, *order, types));
    });
}

}  // namespace

DEMO_ROUTES(receipt) {
    receipt(server, "/api/v2/receipts/customer/:id", ReceiptKind::customer, "", ":id");
    receipt(server, "/api/v2/receipts/transaction/:id", ReceiptKind::card, "", ":id");
    receipt(server, "/api/v2/receipts/transaction/decline/:id", ReceiptKind::declined, "", ":id");
    receipt(server, "/api/v1/receipts/staff-bank", ReceiptKind::staffBank, "staffBank", "shiftId");
    receipt(server, "/api/v2/receipts/shift-manager-withdraw", ReceiptKind::managerWithdrawal, "managerWithdrawals", "?shiftId");
    receipt(server, "/api/v2/receipts/shift-ingredient", ReceiptKind::shiftIngredient, "ingredients", "?shiftId");
    receipt(server, "/api/v2/receipts/shift-product", ReceiptKind::shiftProduct, "products", "?shiftId");
    receipt(server, "/api/v2/receipts/shift-total", ReceiptKind::shiftTotal, "totals", "?shiftId");
    // Test control: each rendered document, oldest first (the last 50): the text it was drawn from
    // and its printer bytes (base64), per paper width:
    // [{"path", "text": {"size80": [lines], "size58": [lines]}, "bytes": {"size80": "...", "size58": "..."}}].
    server.route("GET", "/__control/rendered-receipts", [&server](const Request&) {
        const Json& kept = server.state()["renderedReceipts"];
        return demo::ok(kept.is_array() ? kept : Json::array());
    });
    server.route("POST", "/__control/receipt-delivery", [&server](const Request& req) {
        server.state()["receiptDeliveryFails"] = req.json().value("fail", false);
        return demo::ok(true);
    });
    server.route("GET", "/__control/sent-receipts", [&server](const Request&) {
        const Json& sent = server.state()["sentReceipts"];
        return demo::ok(sent.is_array() ? sent : Json::array());
    });
}
