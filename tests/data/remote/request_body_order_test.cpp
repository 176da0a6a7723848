// Request bodies reach the back office byte for byte as the records' writers put them, keys in
// the writer's order (the back end and its signatures read the body as sent).
#include "data/remote/auth_api.h"
#include "data/remote/kds_order_api.h"
#include "data/repositories/order/order_api.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/kds_repository.h"
#include "data/repositories/order/order_repository.h"
#include "remote_area_fixture.h"

#include <functional>

namespace pos {
namespace {

class RequestBodyOrderTest : public test::RemoteAreaTest {};

std::vector<std::string> keysOf(const json::OJson& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
}

TEST_F(RequestBodyOrderTest, BodiesGoOutInTheWritersKeyOrder) {
    LoginRequest login{QStringLiteral("demo"), QStringLiteral("0900000001"), QStringLiteral("1234"), QStringLiteral("dev-42"),
                       QStringLiteral("Quầy 1")};
    CancelOrderRequest cancel{QStringLiteral("o-1"), QStringLiteral("guest left"), QStringLiteral("m-7")};
    KdsHoldOrderRequest hold{QStringLiteral("o-2"), DateTime::utcOf(2026, 3, 1, 12, 30)};

    struct Case {
        const char* name;
        const char* path;
        json::OJson written;
        std::vector<std::string> keys;  // the writer's order, which is not the sorted one
        std::function<void()> send;
    };
    const Case cases[] = {
        {"login",
         "/api/v1/auth/kiosk/login",
         login.toJson(),
         {"brandCode", "phoneNumber", "password", "deviceUUID", "deviceName"},
         [&] {
             AuthRepositoryImpl repo(std::make_shared<AuthApi>(client), nullptr);
             test::run(repo.login(login));
         }},
        {"cancel order",
         "/api/v1/kiosk/order/cancel",
         cancel.toJson(),
         {"orderId", "reason", "approvedById"},
         [&] {
             OrderRepositoryImpl repo(std::make_shared<OrderApi>(client), nullptr);
             test::run(repo.cancelOrder(cancel));
         }},
        {"kitchen hold",
         "/api/v1/kds/management/hold",
         hold.toJson(),
         {"orderId", "holdDateTime"},
         [&] {
             KdsRepositoryImpl repo(std::make_shared<KdsOrderApiImpl>(client));
             test::run(repo.holdOrder(hold));
         }},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(keysOf(c.written), c.keys) << c.name << ": the writer's own order";
        answer(c.path, ok(c.path == std::string("/api/v1/auth/kiosk/login") ? nlohmann::json::array() : nlohmann::json(true)));
        c.send();
        const auto sent = last();
        EXPECT_EQ(sent.value("path", ""), c.path) << c.name;
        const std::string body = sent.value("body", std::string());
        EXPECT_EQ(body, c.written.dump()) << c.name;
        EXPECT_EQ(keysOf(json::OJson::parse(body)), c.keys) << c.name;
    }
}

}  // namespace
}  // namespace pos
