// Shop settings and management data, per shop from fixtures/management.json.
#include "demo_server.h"

namespace {

// The management data of the caller's shop, or null.
demo::Json shopData(demo::DemoServer& server, const QString& shopId) {
    const demo::Json& all = server.fixture(QStringLiteral("management"));
    if (!all.is_object()) return nullptr;
    return all.value(demo::ss(shopId), demo::Json());
}

void serve(demo::DemoServer& server, const char* path, const char* key, demo::Json fallback) {
    server.route("GET", QString::fromLatin1(path), [&server, key, fallback](const demo::Request& req) {
        const auto session = server.currentUser(req);
        if (!session) return demo::unauthorized();
        const demo::Json data = shopData(server, session->shopId);
        if (!data.is_object()) return demo::ok(fallback);
        return demo::ok(data.value(key, fallback));
    });
}

}  // namespace

DEMO_ROUTES(management) {
    serve(server, "/api/v1/kiosk/management/extra-fees", "extraFees", demo::Json::array());
    // With the LAN deduct service running (Drevik), the shop pays by deduct too.
    server.route("GET", "/api/v1/kiosk/management/payment-settings", [&server](const demo::Request& req) {
        const auto session = server.currentUser(req);
        if (!session) return demo::unauthorized();
        const demo::Json data = shopData(server, session->shopId);
        demo::Json setting = data.is_object() ? data.value("paymentSetting", demo::Json()) : demo::Json();
        if (server.options().deductPort != 0 && setting.is_object() && setting["methods"].is_array())
            setting["methods"].push_back({{"type", "deduct"},
                                          {"isActive", true},
                                          {"name", "LAN deduct"},
                                          {"provider", nullptr},
                                          {"isTipDistribution", false},
                                          {"isESignature", false},
                                          {"minimumAmount", 0},
                                          {"key", "demo-deduct-key"},
                                          {"ip", "127.0.0.1"},
                                          {"port", server.options().deductPort}});
        return demo::ok(setting);
    });
    serve(server, "/api/v1/kiosk/management/refund-setting", "refundSetting", demo::Json::array());
    serve(server, "/api/v1/kiosk/management/general-setting", "generalSetting", nullptr);
    // Printer profiles, payment terminals and payouts: routes_printer.cpp.
    server.route("GET", "/api/v1/kiosk/management/ip", [&server](const demo::Request& req) {
        if (!server.currentUser(req)) return demo::unauthorized();
        return demo::ok("127.0.0.1");
    });
}
