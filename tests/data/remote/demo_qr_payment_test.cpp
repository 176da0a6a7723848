// A QR payment at the demo back office, called over HTTP as the terminal calls it: the terminal's
// cancel ends the transaction being processed, an order paid another way ends what of it was
// still pending, a scan that comes afterwards charges nothing and is kept as refused, and a QR
// payment is recorded and printed as a QR payment, not as a card.
#include "support/demo_backoffice.h"
#include "support/loopback_service.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <QTimer>

namespace pos {
namespace {

using Json = nlohmann::json;

class DemoQrPayment : public test::DemoBackofficeTest {
protected:
    void SetUp() override {
        DemoBackofficeTest::SetUp();
        token = demo->token();
    }
    // A call as the signed-in manager of Quận 1: the status and the body's JSON.
    std::pair<int, Json> callAs(const QByteArray& method, const QString& path, const Json& body = nullptr) const {
        QNetworkAccessManager nam;
        QNetworkRequest req(QUrl(demo->baseUrl() + path));
        req.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        req.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        QNetworkReply* reply =
            nam.sendCustomRequest(req, method, body.is_null() ? QByteArray() : QByteArray::fromStdString(body.dump()));
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const Json j = Json::parse(reply->readAll().toStdString(), nullptr, false);
        reply->deleteLater();
        return {status, j};
    }
    Json dataOf(const QByteArray& method, const QString& path, const Json& body = nullptr) const {
        const auto [status, reply] = callAs(method, path, body);
        EXPECT_EQ(status, 200) << path.toStdString() << " " << reply.dump();
        return reply.is_object() ? reply.value("data", Json()) : Json();
    }
    std::string place() const {
        const Json placed = dataOf("POST", QStringLiteral("/api/v1/kiosk/orders/place-order"),
                                   Json{{"orderItems", Json::array({{{"productId", "p23"}, {"qty", 1}}})}});
        return placed.value("orderId", std::string());
    }
    Json order(const std::string& id) const {
        return dataOf("GET", QStringLiteral("/api/v1/kiosk/orders/") + QString::fromStdString(id));
    }
    // The shop's QR method ("Quét mã QR": a card method whose provider is gpay).
    std::string payByQr(const std::string& orderId) const {
        const Json paid = dataOf("PUT", QStringLiteral("/api/v1/kiosk/orders/payment"),
                                 Json{{"orderId", orderId},
                                      {"paymentMethod", "credit"},
                                      {"paymentProvider", {{"method", "gpay"}, {"service", nullptr}, {"provider", nullptr}}}});
        return paid.value("orderTransactionId", std::string());
    }
    Json payCash(const std::string& orderId) const {
        const double due = order(orderId)["grandTotal"].get<double>();
        return callAs("PUT", QStringLiteral("/api/v1/kiosk/orders/payment"),
                      Json{{"orderId", orderId}, {"paymentMethod", "cash"}, {"proceeds", due}})
            .second;
    }
    Json cancel(const std::string& orderId, const std::string& txn) const {
        return dataOf("PUT", QStringLiteral("/api/v1/kiosk/orders/cancel-processing-payment"),
                      Json{{"orderId", orderId}, {"orderTransactionId", txn}});
    }
    static Json transactionOf(const Json& order, const std::string& id) {
        for (const auto& t : order.value("orderTransactions", Json::array()))
            if (t.value("id", std::string()) == id) return t;
        return nullptr;
    }
    static int succeeded(const Json& order) {
        int n = 0;
        for (const auto& t : order.value("orderTransactions", Json::array())) n += t.value("status", "") == "succeeded";
        return n;
    }
    std::pair<int, QByteArray> decide(const std::string& txn) const {
        return demo->call(
            "POST", QStringLiteral("/__control/online-payment/decide"),
            QByteArray::fromStdString(Json{{"shopId", "shop-hcm"}, {"transactionId", txn}, {"outcome", "succeeded"}}.dump()));
    }
    void control(const Json& body) const {
        const auto [status, reply] =
            demo->call("POST", QStringLiteral("/__control/online-payment"), QByteArray::fromStdString(body.dump()));
        EXPECT_EQ(status, 200) << reply.toStdString();
    }
    bool listedPending(const std::string& txn) const {
        const auto [status, reply] = demo->call("GET", QStringLiteral("/__control/online-payment/pending"));
        const Json j = Json::parse(reply.toStdString(), nullptr, false);
        for (const auto& p : j.value("data", Json::array()))
            if (p.value("transactionId", std::string()) == txn) return true;
        return false;
    }
    QString token;
};

// The QR is cancelled at the terminal (or not), the order is paid in cash, then the customer
// scans: the cash alone pays the order, the QR ends unpaid and its scan is kept as refused.
TEST_F(DemoQrPayment, AScanAfterTheQrWasCancelledOrTheOrderPaidInCashChargesNothing) {
    struct Case {
        const char* name;
        bool cancelFirst;
        const char* endedBy;
    };
    const Case cases[] = {{"cancelled at the terminal", true, "terminal"}, {"left open, paid in cash", false, "order_paid"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        control(Json{{"outcome", "pending"}});
        const std::string id = place();
        const std::string qr = payByQr(id);
        ASSERT_FALSE(qr.empty());
        EXPECT_TRUE(listedPending(qr));
        if (c.cancelFirst) {
            EXPECT_EQ(cancel(id, qr), true);
            EXPECT_EQ(transactionOf(order(id), qr)["status"], "canceled") << "read back as no longer pending";
            EXPECT_FALSE(listedPending(qr));
            EXPECT_EQ(cancel(id, qr), true) << "a second cancel finds it ended";
        }
        const Json cash = payCash(id);
        ASSERT_EQ(cash.value("data", Json()).value("result", false), true) << cash.dump();
        const Json paid = order(id);
        EXPECT_EQ(paid["status"], "completed");
        EXPECT_EQ(transactionOf(paid, qr)["status"], "canceled") << "the paid order's QR is no longer pending";
        EXPECT_EQ(transactionOf(paid, qr)["endedBy"], c.endedBy);
        EXPECT_FALSE(listedPending(qr));

        const auto [status, reply] = decide(qr);
        EXPECT_EQ(status, 409) << reply.toStdString();
        const Json after = order(id);
        EXPECT_EQ(succeeded(after), 1) << "one payment: the cash";
        EXPECT_EQ(transactionOf(after, qr)["status"], "canceled");
        const Json refused = transactionOf(after, qr).value("refusedDecisions", Json::array());
        ASSERT_EQ(refused.size(), 1u) << "the scan is kept as refused";
        EXPECT_EQ(refused[0]["outcome"], "succeeded");
        EXPECT_EQ(refused[0]["reason"], "canceled");
        EXPECT_EQ(cancel(id, cash["data"].value("orderTransactionId", std::string())), false) << "a paid payment is not cancelled";
    }
}

// The gateway's own decision (ten seconds after the QR opened, here sooner) of a QR the cashier
// cancelled before paying in cash: the order keeps one payment, and the decision is refused.
TEST_F(DemoQrPayment, TheGatewaysDelayedDecisionOfACancelledQrIsRefused) {
    control(Json{{"outcome", "succeeded"}, {"delayMs", 400}});
    const std::string id = place();
    const std::string qr = payByQr(id);
    ASSERT_FALSE(qr.empty());
    EXPECT_EQ(cancel(id, qr), true);
    ASSERT_EQ(payCash(id).value("data", Json()).value("result", false), true);
    QElapsedTimer waited;
    waited.start();
    while (transactionOf(order(id), qr).value("refusedDecisions", Json::array()).empty() && waited.elapsed() < 5000)
        QTest::qWait(50);
    const Json after = order(id);
    EXPECT_EQ(transactionOf(after, qr).value("refusedDecisions", Json::array()).size(), 1u);
    EXPECT_EQ(succeeded(after), 1);
    EXPECT_EQ(transactionOf(after, qr)["status"], "canceled");
}

// A QR paid is a QR payment on the records and on the receipt, not a card.
TEST_F(DemoQrPayment, AQrPaymentIsRecordedAndPrintedAsAQr) {
    control(Json{{"outcome", "pending"}});
    const std::string id = place();
    const std::string qr = payByQr(id);
    ASSERT_FALSE(qr.empty());
    const auto [status, reply] = decide(qr);
    ASSERT_EQ(status, 200) << reply.toStdString();
    const Json t = transactionOf(order(id), qr);
    EXPECT_EQ(t["status"], "succeeded");
    EXPECT_EQ(t["paymentMethod"], "credit");
    EXPECT_EQ(t["paymentType"], "gpay");
    EXPECT_EQ(t["payment"]["method"], "gpay");

    const QString path = QStringLiteral("/api/v2/receipts/customer/") + QString::fromStdString(id);
    dataOf("GET", path + QStringLiteral("?types[]=size80"));
    const QStringList lines = demo->renderedText(path);
    ASSERT_FALSE(lines.isEmpty());
    bool qrLine = false;
    for (const QString& line : lines) {
        qrLine = qrLine || line.startsWith(QString::fromUtf8("Quét mã QR"));
        EXPECT_FALSE(line.startsWith(QString::fromUtf8("Thẻ ")) && !line.startsWith(QString::fromUtf8("Thẻ số")))
            << "a card line: " << line.toStdString();
    }
    EXPECT_TRUE(qrLine) << lines.join(u'\n').toStdString();
}

}  // namespace
}  // namespace pos
