// Hardware set-up data of a shop: printer profiles and the employee's payout account, with the
// portal's payout onboarding page (the card-payment terminals are the payment routes'). Starts from
// fixtures/printer_setup.json and lives in memory; the control routes change it so that a
// profile edited on the back office can be played.
#include "demo_server.h"

namespace {

using demo::Json;

// The shop's set-up data in the shared state, from the fixture on first use.
Json& shopSetup(demo::DemoServer& server, const QString& shopId) {
    Json& all = server.state()["printerSetup"];
    if (!all.is_object()) all = Json::object();
    const std::string key = demo::ss(shopId);
    if (!all.contains(key)) {
        const Json& fixture = server.fixture(QStringLiteral("printer_setup"));
        Json initial = fixture.is_object() ? fixture.value(key, Json::object()) : Json::object();
        if (!initial.is_object()) initial = Json::object();
        all[key] = initial;
    }
    return all[key];
}

Json& payouts(demo::DemoServer& server) {
    Json& p = server.state()["payouts"];
    if (!p.is_object()) p = Json::object();
    return p;
}

// An account as the portal's onboarding form leaves it.
Json newPayout(const QString& userId, const Json& form) {
    const std::string name = form.value("name", std::string("Demo employee"));
    const std::string bank = form.value("bankCode", std::string("970436"));
    std::string account = form.value("account", std::string("0011223344"));
    const std::string last = account.size() > 4 ? account.substr(account.size() - 4) : account;
    return Json{{"id", "payout-" + demo::ss(userId)},
                {"merchantId", "MER-" + demo::ss(userId)},
                {"status", "VERIFIED"},
                {"paymentInstruments", Json::array({{{"name", name},
                                                     {"enabled", true},
                                                     {"bankCode", bank},
                                                     {"maskedAccountNumber", "******" + last},
                                                     {"accountType", "CHECKING"},
                                                     {"instrumentType", "BANK_ACCOUNT"}}})}};
}

demo::Reply printerHtml(int status, const QString& text) {
    demo::Reply r;
    r.status = status;
    r.body = text.toUtf8();
    r.contentType = "text/html; charset=utf-8";
    return r;
}

}  // namespace

DEMO_ROUTES(printer) {
    server.route("GET", "/api/v1/kiosk/management/printer-profiles", [&server](const demo::Request& req) {
        const auto session = server.currentUser(req);
        if (!session) return demo::unauthorized();
        return demo::ok(shopSetup(server, session->shopId).value("printerProfiles", Json::array()));
    });
    server.route("GET", "/api/v1/kiosk/management/employee/payouts", [&server](const demo::Request& req) {
        const auto session = server.currentUser(req);
        if (!session) return demo::unauthorized();
        return demo::ok(payouts(server).value(demo::ss(session->userId), Json()));
    });

    // The portal's onboarding form. Sending it comes back to the same page with
    // "status=success", which is what the terminal watches for.
    server.route("GET", "/pos/employee/payouts", [&server](const demo::Request& req) {
        const auto session = server.currentUser(req);
        if (!session)
            return printerHtml(401, QStringLiteral("<!DOCTYPE html><p id=\"signed-out\">Sign in on the terminal first.</p>"));
        if (req.queryValue(QStringLiteral("status")).value_or(QString()) == QLatin1String("success")) {
            Json form = Json::object();
            for (const char* key : {"name", "bankCode", "account"})
                if (const auto v = req.queryValue(QString::fromLatin1(key)); v && !v->isEmpty()) form[key] = demo::ss(*v);
            payouts(server)[demo::ss(session->userId)] = newPayout(session->userId, form);
            return printerHtml(200, QStringLiteral("<!DOCTYPE html><h1 id=\"done\">Payout account created</h1>"));
        }
        return printerHtml(200,
                           QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Payout</title></head><body>"
                                          "<h1>Payout account</h1><form method=\"get\" action=\"/pos/employee/payouts\">"
                                          "<input type=\"hidden\" name=\"status\" value=\"success\">"
                                          "<p><label>Name <input name=\"name\"></label></p>"
                                          "<p><label>Bank code <input name=\"bankCode\"></label></p>"
                                          "<p><label>Account number <input name=\"account\"></label></p>"
                                          "<button type=\"submit\" id=\"submit\">Create</button></form></body></html>"));
    });

    // Test control: {"shopId": "shop-hcm", "printerProfiles": [...]};
    // {"userId": "...", "payout": {...} or null}.
    server.route("POST", "/__control/printer-setup", [&server](const demo::Request& req) {
        const Json j = req.json();
        const QString shop = demo::qs(j.value("shopId", std::string("shop-hcm")));
        Json& setup = shopSetup(server, shop);
        if (j.contains("printerProfiles")) setup["printerProfiles"] = j["printerProfiles"];
        if (j.contains("userId")) {
            const std::string user = j.value("userId", std::string());
            if (j.value("payout", Json()).is_null())
                payouts(server).erase(user);
            else
                payouts(server)[user] = j["payout"];
        }
        return demo::ok(true);
    });
}
