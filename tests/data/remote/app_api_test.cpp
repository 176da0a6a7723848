// The shop-settings and management interface and its repository against the demo back office.
#include "data/repositories/app_repository.h"
#include "fakes/fake_deduct_service.h"
#include "remote_area_fixture.h"

#include <QTcpServer>

namespace pos {
namespace {

using test::run;

class AppApiTest : public test::RemoteAreaTest {
protected:
    void SetUp() override {
        RemoteAreaTest::SetUp();
        api = std::make_shared<AppApi>(client);
        repo = std::make_unique<AppRepositoryImpl>(
            api, std::make_shared<CorvaskApiImpl>(CorvaskClientOptions{std::chrono::milliseconds(3000)}));
    }
    void TearDown() override { CorvaskApi::resetForTests(); }
    // The next request to path fails with this status and error code.
    void failOnce(const char* path, int status, const char* code) {
        demo.fault({{"path", path},
                    {"status", status},
                    {"body", {{"code", status}, {"error", code}, {"message", "scripted"}}},
                    {"times", 1}});
    }
    template <class T>
    std::optional<int> statusOf(QCoro::Task<T>&& task) {
        try {
            run(std::move(task));
        } catch (const net::HttpClientFailure& f) {
            return f.statusCode();
        }
        return std::nullopt;
    }
    std::shared_ptr<AppApi> api;
    std::unique_ptr<AppRepositoryImpl> repo;
};

TEST_F(AppApiTest, SettingsOfTheSignedInShop) {
    const auto general = run(repo->getGeneralSetting());
    ASSERT_TRUE(general.data.has_value());
    EXPECT_EQ(general.data->id, QStringLiteral("gs-shop-hcm"));
    EXPECT_EQ(last()["path"], "/api/v1/kiosk/management/general-setting");

    const auto fees = run(repo->getExtraFees());
    ASSERT_TRUE(fees.data.has_value());
    ASSERT_EQ(fees.data->size(), 1u);
    EXPECT_EQ(fees.data->front().id, QStringLiteral("fee-service"));

    const auto refund = run(repo->getRefundSetting());
    EXPECT_TRUE(refund.isSuccess);
    ASSERT_TRUE(refund.data.has_value());
    EXPECT_TRUE(refund.data->empty());
    EXPECT_EQ(last()["path"], "/api/v1/kiosk/management/refund-setting");

    // Scripted payloads for the records the demo shop leaves empty.
    answer("/api/v1/kiosk/management/payment-settings",
           ok({{"id", "ps-1"}, {"shopId", "shop-hcm"}, {"tipOptions", {10, 15, 20}}, {"methods", nlohmann::json::array()}}));
    const auto payment = run(repo->getPaymentSetting());
    ASSERT_TRUE(payment.data.has_value());
    EXPECT_EQ(payment.data->tipOptions, (std::vector<qint64>{10, 15, 20}));

    answer("/api/v1/kiosk/management/refund-setting", ok({{{"id", "r-1"}, {"reason", "Khách đổi ý"}}}));
    const auto reasons = run(repo->getRefundSetting());
    ASSERT_EQ(reasons.data->size(), 1u);
    EXPECT_EQ(reasons.data->front().reason, QStringLiteral("Khách đổi ý"));

    answer("/api/v1/kiosk/management/employee/payouts", ok({{"id", "po-1"},
                                                            {"merchantId", "m-1"},
                                                            {"status", "active"},
                                                            {"paymentInstruments", {{{"name", "VCB"}, {"enabled", true}}}}}));
    const auto payouts = run(repo->getUserPayouts());
    ASSERT_TRUE(payouts.data.has_value());
    EXPECT_EQ(payouts.data->merchantId, QStringLiteral("m-1"));
    ASSERT_EQ(payouts.data->paymentInstruments.size(), 1u);
    EXPECT_TRUE(payouts.data->paymentInstruments[0].enabled);

    answer("/api/v1/kiosk/management/printer-profiles", ok({{{"id", "pp-1"},
                                                             {"name", "Quầy"},
                                                             {"printerIds", {"pr-1"}},
                                                             {"printType", "all"},
                                                             {"printers", nlohmann::json::array()}}}));
    const auto profiles = run(repo->getPrinterProfiles());
    ASSERT_EQ(profiles.data->size(), 1u);
    EXPECT_EQ(profiles.data->front().printerIds, std::vector<QString>{QStringLiteral("pr-1")});
}

TEST_F(AppApiTest, TheOriginHeaderIsSentOnlyWhenGiven) {
    run(api->getGeneralSetting(QStringLiteral("https://pos.example")));
    EXPECT_EQ(last()["headers"].value("origin", ""), "https://pos.example") << last().dump();
    run(repo->getGeneralSetting());
    EXPECT_FALSE(last()["headers"].contains("origin")) << last().dump();
}

TEST_F(AppApiTest, FailuresPassUnchanged) {
    const std::pair<const char*, std::function<std::optional<int>()>> cases[] = {
        {"/api/v1/kiosk/management/general-setting", [&] { return statusOf(repo->getGeneralSetting()); }},
        {"/api/v1/kiosk/management/extra-fees", [&] { return statusOf(repo->getExtraFees()); }},
        {"/api/v1/kiosk/management/payment-settings", [&] { return statusOf(repo->getPaymentSetting()); }},
        {"/api/v1/kiosk/management/refund-setting", [&] { return statusOf(repo->getRefundSetting()); }},
        {"/api/v1/kiosk/management/employee/payouts", [&] { return statusOf(repo->getUserPayouts()); }},
        {"/api/v1/kiosk/management/printer-profiles", [&] { return statusOf(repo->getPrinterProfiles()); }},
        {"/api/v1/kiosk/order/print/ord-1", [&] { return statusOf(repo->getOrderPrint(QStringLiteral("ord-1"))); }},
    };
    for (const auto& [path, call] : cases) {
        failOnce(path, 500, "internal_error");
        EXPECT_EQ(call(), 500) << path;
    }
    // A payload of the wrong kind fails to read.
    answer("/api/v1/kiosk/management/payment-settings", ok({{"tipOptions", "ten"}}));
    EXPECT_ANY_THROW(run(repo->getPaymentSetting()));
}

TEST_F(AppApiTest, ExtraFeesThatAreNotAListReadAsEmpty) {
    answer("/api/v1/kiosk/management/extra-fees", ok({{"id", "fee-1"}}));
    const auto fees = run(repo->getExtraFees());
    ASSERT_TRUE(fees.data.has_value());
    EXPECT_TRUE(fees.data->empty());
    EXPECT_TRUE(fees.isSuccess);
}

TEST_F(AppApiTest, OrderPrintOfAPlacedOrder) {
    net::HttpRequest place;
    place.method = QStringLiteral("POST");
    place.path = QStringLiteral("/api/v1/kiosk/orders/place-order");
    place.body = nlohmann::json::parse(
        R"({"orderItems":[{"productId":"p-1","productName":"Cà phê sữa","qty":2,"price":29000}],"toGo":true})");
    const json::Json placed = run(client->sendForObject(place));
    const std::string id = placed["data"]["orderId"];
    const auto print = run(repo->getOrderPrint(QString::fromStdString(id)));
    ASSERT_TRUE(print.data.has_value());
    EXPECT_EQ(print.data->id, QString::fromStdString(id));
    ASSERT_EQ(print.data->orderItems.size(), 1u);
    EXPECT_EQ(print.data->orderItems[0].productName, QStringLiteral("Cà phê sữa"));
    EXPECT_EQ(print.data->orderItems[0].qty, 2);
    EXPECT_DOUBLE_EQ(print.data->orderItems[0].total, 58000);
    EXPECT_EQ(last()["path"], "/api/v1/kiosk/order/print/" + id);

    EXPECT_EQ(statusOf(repo->getOrderPrint(QStringLiteral("no-such-order"))), 404);
    // An id with a slash stays one segment; a blank id sends nothing.
    EXPECT_EQ(statusOf(repo->getOrderPrint(QStringLiteral("a/b"))), 404);
    const int sent = int(demo.requests().size());
    EXPECT_THROW(run(repo->getOrderPrint(QStringLiteral("  "))), AppApiArgumentError);
    EXPECT_EQ(int(demo.requests().size()), sent);
}

TEST_F(AppApiTest, PublicAddressNeverRaises) {
    EXPECT_EQ(run(repo->getPublicIP()), QStringLiteral("127.0.0.1"));
    answer("/api/v1/kiosk/management/ip", {{"data", nullptr}, {"isSuccess", true}});
    EXPECT_EQ(run(repo->getPublicIP()), std::nullopt);
    answer("/api/v1/kiosk/management/ip", ok(42));
    EXPECT_EQ(run(repo->getPublicIP()), std::nullopt) << "a reply that does not read";
    failOnce("/api/v1/kiosk/management/ip", 500, "internal_error");
    EXPECT_EQ(run(repo->getPublicIP()), std::nullopt);

    // The back office unreachable: a port nobody listens on.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    auto offline = std::make_shared<net::HttpClient>(net::HttpClientOptions{
        QStringLiteral("http://127.0.0.1:%1").arg(port), std::chrono::milliseconds(2000), std::chrono::milliseconds(2000)});
    AppRepositoryImpl away(std::make_shared<AppApi>(offline), std::make_shared<CorvaskApiImpl>());
    EXPECT_EQ(run(away.getPublicIP()), std::nullopt);
}

TEST_F(AppApiTest, LanServiceCheck) {
    CorvaskApi::resetForTests();
    EXPECT_FALSE(run(repo->isCorvask())) << "no address set";

    test::FakeDeductService service;
    service.answer = R"({"rd":"1","rs":"ok"})";
    CorvaskApi::setCorvaskUrl(QStringLiteral("127.0.0.1"), service.port());
    EXPECT_TRUE(run(repo->isCorvask()));
    ASSERT_FALSE(service.received.empty());
    EXPECT_EQ(service.received.back().path, "/fninf");

    service.answer = "not json";
    EXPECT_FALSE(run(repo->isCorvask()));

    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    CorvaskApi::setCorvaskUrl(QStringLiteral("127.0.0.1"), port);
    EXPECT_FALSE(run(repo->isCorvask())) << "nothing listening";
}

}  // namespace
}  // namespace pos
