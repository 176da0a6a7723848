#pragma once
// Starts the built demo back office on a free loopback port for the length of a test (or a
// suite), and talks to its control endpoints: scripted faults, the request log, reset, tokens.
//
//   pos::test::DemoBackoffice demo;           // starts it, or ADD_FAILURE()s
//   demo.fault({{"path", "/api/v1/kiosk/catalog/products"}, {"status", 500}});
//   client.baseUrl = demo.baseUrl();
#include "common/core/json_library.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <QString>
#include <memory>

namespace pos::test {

// The demo's Quận 1 shop counts in dong: an amount in whole dong, as the cents the terminal and
// the back office exchange (29 000 đ is 2900000).
constexpr double dong(double wholeDong) { return wholeDong * 100; }

class DemoBackoffice {
public:
    // `mqttUrl`: the broker the back office announces its pushed events to (none without);
    // `dataDir`: a fixture folder of the test's own (the demo's fixtures without).
    explicit DemoBackoffice(const QString& mqttUrl = {}, const QString& dataDir = {});
    ~DemoBackoffice();
    DemoBackoffice(const DemoBackoffice&) = delete;
    DemoBackoffice& operator=(const DemoBackoffice&) = delete;

    bool running() const { return port_ != 0; }
    quint16 port() const { return port_; }
    QString baseUrl() const;

    // Control endpoints (blocking; each answers the reply's "data").
    nlohmann::json fault(const nlohmann::json& fault);  // see tools/demo-backoffice/routes_control.cpp
    void clearFaults();
    int release();                 // sends the answers that faults with "hold" keep; how many
    void reset();                  // faults, request log and state
    nlohmann::json requests();     // the log since the last reset
    nlohmann::json lastRequest();  // its last entry, or null
    QString token(const QString& userId = QStringLiteral("user-manager"), const QString& shopId = QStringLiteral("shop-hcm"));

    // The printer bytes of the document rendered last for `path` (a receipt route's path without
    // its query, "/api/v2/receipts/customer/ord-3") on paper `size` ("size80" or "size58"); empty
    // when none was.
    QByteArray renderedDocument(const QString& path, const char* size = "size80");
    // The lines of text that document was drawn from (empty when none was rendered).
    QStringList renderedText(const QString& path, const char* size = "size80");

    // A plain blocking call (status, body) for checks outside the terminal's client.
    std::pair<int, QByteArray> call(const QByteArray& method, const QString& path, const QByteArray& body = {});

    static QString binaryPath();
    // Whether the back office's pushed events reach the broker, asked until they do or the time
    // runs out (after a broker's restart it reconnects within about two seconds).
    bool waitUntilPublishing(int timeoutMs);

private:
    std::unique_ptr<QProcess> process_;
    quint16 port_ = 0;
};

// A test suite that shares one demo back office, reset before each test.
class DemoBackofficeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { demo = new DemoBackoffice(); }
    static void TearDownTestSuite() {
        delete demo;
        demo = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(demo->running());
        demo->reset();
    }
    static inline DemoBackoffice* demo = nullptr;
};

}  // namespace pos::test
