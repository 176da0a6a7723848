// Sign-in: login with brand, phone and password, shop choice, account switch by PIN,
// password checks and the profile. The accounts live in fixtures/auth.json.
#include "demo_server.h"

namespace {

demo::Json shopById(demo::DemoServer& server, const std::string& shopId) {
    const demo::Json& shops = server.fixture(QStringLiteral("shops"))["shops"];
    if (shops.is_array())
        for (const auto& s : shops)
            if (s.value("shopId", "") == shopId) return s;
    return nullptr;
}

demo::Json shopsOf(demo::DemoServer& server, const demo::Json& account) {
    demo::Json out = demo::Json::array();
    for (const auto& id : account.value("shopIds", demo::Json::array())) {
        demo::Json shop = shopById(server, id.get<std::string>());
        if (shop.is_null()) continue;
        shop["role"] = account.value("user", demo::Json::object()).value("role", "unknown");
        out.push_back(shop);
    }
    return out;
}

const demo::Json* findAccount(demo::DemoServer& server, const std::string& brand, const std::string& phone) {
    const demo::Json& users = server.fixture(QStringLiteral("auth"))["users"];
    if (!users.is_array()) return nullptr;
    for (const auto& u : users)
        if (u.value("brandCode", "") == brand && u.value("phoneNumber", "") == phone) return &u;
    return nullptr;
}

bool brandExists(demo::DemoServer& server, const std::string& brand) {
    const demo::Json& users = server.fixture(QStringLiteral("auth"))["users"];
    if (!users.is_array()) return false;
    for (const auto& u : users)
        if (u.value("brandCode", "") == brand) return true;
    return false;
}

// The refusal a real back office gives for a failed sign-in, by its error code.
std::optional<demo::Reply> refuseSignIn(demo::DemoServer& server, const demo::Request& req, const demo::Json& body,
                                        const demo::Json* account) {
    if (!brandExists(server, body.value("brandCode", "")))
        return demo::error(400, QStringLiteral("tenant_not_found"), QStringLiteral("No brand with this code"), req.path);
    if (!account) return demo::error(400, QStringLiteral("user_not_found"), QStringLiteral("No user with this phone"), req.path);
    if (account->value("password", "") != body.value("password", std::string("\x01")))
        return demo::error(400, QStringLiteral("user_incorrect_password"), QStringLiteral("Wrong password"), req.path);
    return std::nullopt;
}

bool hasShop(const demo::Json& account, const std::string& shopId) {
    for (const auto& id : account.value("shopIds", demo::Json::array()))
        if (id == shopId) return true;
    return false;
}

demo::Json userFor(const demo::Json& account, const std::string& shopId) {
    demo::Json user = account.value("user", demo::Json::object());
    user["shopId"] = shopId;
    return user;
}

}  // namespace

DEMO_ROUTES(auth) {
    server.route("POST", "/api/v1/auth/kiosk/login", [&server](const demo::Request& req) {
        const demo::Json body = req.json();
        const demo::Json* account = findAccount(server, body.value("brandCode", ""), body.value("phoneNumber", ""));
        if (auto refused = refuseSignIn(server, req, body, account)) return *refused;
        return demo::ok(shopsOf(server, *account));
    });

    server.route("POST", "/api/v1/auth/kiosk/select-shop", [&server](const demo::Request& req) {
        const demo::Json body = req.json();
        const demo::Json* account = findAccount(server, body.value("brandCode", ""), body.value("phoneNumber", ""));
        if (auto refused = refuseSignIn(server, req, body, account)) return *refused;
        const std::string shopId = body.value("shopId", "");
        if (!hasShop(*account, shopId))
            return demo::error(403, QStringLiteral("shop_not_allowed"), QStringLiteral("This account cannot open the shop"),
                               req.path);
        const std::string userId = account->value("user", demo::Json::object()).value("id", "");
        return demo::ok(
            {{"token", demo::ss(server.issueToken(demo::qs(userId), demo::qs(shopId)))}, {"user", userFor(*account, shopId)}});
    });

    server.route("POST", "/api/v1/auth/kiosk/switch-account", [&server](const demo::Request& req) {
        const auto session = server.currentUser(req);
        if (!session) return demo::unauthorized();
        const std::string pin = req.json().value("pin", std::string("\x01"));
        const demo::Json& users = server.fixture(QStringLiteral("auth"))["users"];
        const demo::Json* current = server.findUser(session->userId);
        for (const auto& u : users) {
            if (u.value("pin", "") != pin) continue;
            if (current && u.value("brandCode", "") != current->value("brandCode", "")) continue;
            if (!hasShop(u, demo::ss(session->shopId))) continue;
            const std::string userId = u.value("user", demo::Json::object()).value("id", "");
            return demo::ok({{"token", demo::ss(server.issueToken(demo::qs(userId), session->shopId))},
                             {"user", userFor(u, demo::ss(session->shopId))}});
        }
        return demo::error(400, QStringLiteral("invalid_pin"), QStringLiteral("Wrong PIN"), req.path);
    });

    server.route("POST", "/api/v1/auth/kiosk/verify", [&server](const demo::Request& req) {
        const auto session = server.currentUser(req);
        if (!session) return demo::unauthorized();
        const std::string typed = req.json().value("password", std::string("\x01"));
        const bool right = typed == session->user.value("pin", "") || typed == session->user.value("password", "");
        return demo::ok(right);
    });

    server.route("POST", "/api/v1/auth/kiosk/verify-manager", [&server](const demo::Request& req) {
        const auto session = server.currentUser(req);
        if (!session) return demo::unauthorized();
        const std::string typed = req.json().value("password", std::string("\x01"));
        bool someone = false;
        for (const auto& u : server.fixture(QStringLiteral("auth"))["users"]) {
            const demo::Json user = u.value("user", demo::Json::object());
            if (!hasShop(u, demo::ss(session->shopId))) continue;
            if (typed != u.value("pin", "") && typed != u.value("password", "")) continue;
            if (user.value("role", "") != "manager" && user.value("role", "") != "admin") {
                someone = true;
                continue;
            }
            return demo::ok({{"userId", user.value("id", "")}});
        }
        // The PIN of an employee who is no manager, or of nobody at the shop.
        if (someone)
            return demo::error(400, QStringLiteral("user_not_manager"), QStringLiteral("This employee is not a manager"),
                               req.path);
        return demo::error(400, QStringLiteral("user_incorrect_password"), QStringLiteral("No manager with this password"),
                           req.path);
    });

    server.route("GET", "/api/v1/auth/kiosk/profile", [&server](const demo::Request& req) {
        const auto session = server.currentUser(req);
        if (!session) return demo::unauthorized();
        demo::Json shop = shopById(server, demo::ss(session->shopId));
        if (!shop.is_null()) shop["role"] = session->user.value("user", demo::Json::object()).value("role", "unknown");
        return demo::ok({{"user", userFor(session->user, demo::ss(session->shopId))}, {"token", nullptr}, {"shop", shop}});
    });
}
