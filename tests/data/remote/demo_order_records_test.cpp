// The demo back office answers from its own records and renders its receipts as a real one does: one order store that the
// counter, the kitchen and the serving screen share, order numbers one after another, tips adjusted on the payment and the order,
// online (QR) payments that stay pending until decided, expire unscanned and keep their outcome across a restart, and the manager
// check's error codes.
#include "remote_area_fixture.h"
#include "support/fixture_failure.h"
#include "support/loopback_service.h"
#include "support/printer_transcript.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace pos {
namespace {

using Json = nlohmann::json;

class DemoOrderRecords : public test::DemoBackofficeTest {
protected:
    void SetUp() override {
        DemoBackofficeTest::SetUp();
        token = demo->token();
    }
    // A call as the signed-in manager of Quận 1 to the server on `port` (the suite's by default):
    // the status and the body's JSON.
    std::pair<int, Json> callAs(const QByteArray& method, const QString& path, const Json& body = nullptr,
                                quint16 port = 0) const {
        QNetworkAccessManager nam;
        QNetworkRequest req(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port ? port : demo->port()) + path));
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
    Json dataOf(const QByteArray& method, const QString& path, const Json& body = nullptr, quint16 port = 0) const {
        const auto [status, reply] = callAs(method, path, body, port);
        EXPECT_EQ(status, 200) << path.toStdString() << " " << reply.dump();
        return reply.is_object() ? reply.value("data", Json()) : Json();
    }
    std::string place(const Json& lines, quint16 port = 0) const {
        const Json placed = dataOf("POST", QStringLiteral("/api/v1/kiosk/orders/place-order"), Json{{"orderItems", lines}}, port);
        return placed.value("orderId", std::string());
    }
    Json order(const std::string& id, quint16 port = 0) const {
        return dataOf("GET", QStringLiteral("/api/v1/kiosk/orders/") + QString::fromStdString(id), nullptr, port);
    }
    // Pays the order by an online method (a QR code of MoMo); answers the pending transaction.
    std::string payByQr(const std::string& orderId, quint16 port = 0) const {
        const Json paid =
            dataOf("PUT", QStringLiteral("/api/v1/kiosk/orders/payment"),
                   Json{{"orderId", orderId}, {"paymentMethod", "credit"}, {"paymentProvider", {{"method", "momo"}}}}, port);
        return paid.value("orderTransactionId", std::string());
    }
    static Json transactionOf(const Json& order, const std::string& id) {
        for (const auto& t : order.value("orderTransactions", Json::array()))
            if (t.value("id", std::string()) == id) return t;
        return nullptr;
    }
    static void control(quint16 port, const char* path, const Json& body) {
        const auto [status, reply] =
            test::callLoopback(port, "POST", QString::fromLatin1(path), QByteArray::fromStdString(body.dump()));
        EXPECT_EQ(status, 200) << path << " " << reply.toStdString();
    }
    QString token;
};

const Json kBacXiuWithOatMilk = Json::array(
    {{{"productId", "p03"},
      {"productSizeId", "p03-M"},
      {"qty", 2},
      {"linkedProductGroups",
       Json::array({{{"id", "lg-top-p03"}, {"linkedProducts", Json::array({{{"id", "lp-p03-tp-kemcheese"}, {"qty", 1}}})}},
                    {{"id", "lg-milk-p03"}, {"linkedProducts", Json::array({{{"id", "lp-p03-oat"}, {"qty", 1}}})}}})}}});

TEST_F(DemoOrderRecords, ACounterOrderIsOnTheKitchenDisplayAndServedThereForEveryScreen) {
    const std::string id = place(kBacXiuWithOatMilk);
    ASSERT_FALSE(id.empty());
    const auto onKitchen = [&]() -> Json {
        for (const auto& o : dataOf("GET", QStringLiteral("/api/v1/kds/management/orders")))
            if (o.value("id", std::string()) == id) return o;
        return nullptr;
    };
    const Json shown = onKitchen();
    ASSERT_TRUE(shown.is_object()) << "the order placed at the counter is on the kitchen display";
    EXPECT_EQ(shown["incrementId"], order(id)["incrementId"]);
    ASSERT_EQ(shown["orderItems"].size(), 1u);
    const Json line = shown["orderItems"][0];
    EXPECT_EQ(line["qty"], 2);
    ASSERT_EQ(line["linkedProducts"].size(), 2u) << "the cook sees the topping and the milk";
    EXPECT_EQ(line["linkedProducts"][1]["name"], "Sữa yến mạch");

    // One unit made in the kitchen is one unit served for the serving screen and the order.
    const std::string itemId = line["id"].get<std::string>();
    dataOf("PUT", QStringLiteral("/api/v1/kds/management/mark-as-done/") + QString::fromStdString(itemId));
    EXPECT_EQ(order(id)["orderItems"][0]["deliveryQty"], 1);
    EXPECT_EQ(onKitchen()["orderItems"][0]["deliveryQty"], 1);
    // The order finished in the kitchen leaves its list, and can be recalled.
    dataOf("PUT", QStringLiteral("/api/v1/kds/management/order-completed/") + QString::fromStdString(id));
    EXPECT_TRUE(onKitchen().is_null());
    EXPECT_EQ(order(id)["orderItems"][0]["deliveryQty"], 2);
    bool recallable = false;
    for (const auto& o : dataOf("GET", QStringLiteral("/api/v1/kds/management/recall")))
        recallable = recallable || o.value("id", std::string()) == id;
    EXPECT_TRUE(recallable);
    // An order cancelled at the counter is no longer to be made.
    const std::string other = place(Json::array({{{"productId", "p23"}, {"qty", 1}}}));
    dataOf("PUT", QStringLiteral("/api/v1/kiosk/order/cancel"), Json{{"orderId", other}, {"reason", "guest left"}});
    for (const auto& o : dataOf("GET", QStringLiteral("/api/v1/kds/management/orders")))
        EXPECT_NE(o.value("id", std::string()), other);
}

TEST_F(DemoOrderRecords, OrdersAreNumberedOneAfterAnotherAndSeededOnesSitAtTheirTables) {
    std::vector<qint64> numbers;
    for (int i = 0; i < 3; ++i) {
        const std::string id = place(kBacXiuWithOatMilk);
        dataOf("PUT", QStringLiteral("/api/v1/kiosk/orders/payment"),
               Json{{"orderId", id}, {"paymentMethod", "cash"}, {"proceeds", 100000000}});
        numbers.push_back(order(id)["incrementId"].get<qint64>());
    }
    EXPECT_EQ(numbers[1], numbers[0] + 1);
    EXPECT_EQ(numbers[2], numbers[1] + 1);
    // A new order was last changed when it was made: the table screen's "Last ordered" reads it.
    const Json fresh = order(place(kBacXiuWithOatMilk));
    ASSERT_TRUE(fresh["createdAt"].is_string());
    EXPECT_EQ(fresh["updatedAt"], fresh["createdAt"]);
    // An order merged into it is a change of the order it joins.
    const std::string later = place(kBacXiuWithOatMilk);
    dataOf("PUT", QStringLiteral("/api/v1/kiosk/merge-order"),
           Json{{"fromOrderId", later}, {"toOrderId", fresh["id"]}});
    EXPECT_GE(order(fresh["id"].get<std::string>())["updatedAt"].get<std::string>(),
              order(later)["createdAt"].get<std::string>());

    control(demo->port(), "/__control/orders/history", Json{{"shopId", "shop-hcm"}});
    const Json serving = order("hist-2");
    EXPECT_EQ(serving["status"], "processing");
    EXPECT_EQ(serving["tableName"], "T2");
    EXPECT_EQ(serving["tableId"], "tbl-hcm-2") << "the open order occupies its table";
    EXPECT_EQ(serving["incrementId"], numbers[2] + 4);
    EXPECT_EQ(serving["updatedAt"], serving["createdAt"]);
    bool listed = false;
    for (const auto& o : dataOf("GET", QStringLiteral("/api/v1/kiosk/orders-table/tbl-hcm-2")))
        listed = listed || o.value("id", std::string()) == "hist-2";
    EXPECT_TRUE(listed);
}

TEST_F(DemoOrderRecords, AnAdjustedTipIsChargedAndKeptOnTheOrder) {
    const std::string id = place(Json::array({{{"productId", "p23"}, {"qty", 1}}}));
    const Json paid = dataOf("PUT", QStringLiteral("/api/v1/kiosk/orders/payment"),
                             Json{{"orderId", id}, {"paymentMethod", "credit"}, {"tip", 300000}});
    const std::string txn = paid.value("orderTransactionId", std::string());
    const double charged = transactionOf(order(id), txn)["amount"].get<double>();
    dataOf("POST", QStringLiteral("/api/v1/kiosk/update-tip"), Json{{"orderTransactionId", txn}, {"newTip", 900000}});
    const Json after = order(id);
    EXPECT_EQ(transactionOf(after, txn)["amount"].get<double>(), charged + 600000) << "the charge follows the tip";
    EXPECT_EQ(transactionOf(after, txn)["tip"].get<double>(), 900000);
    EXPECT_EQ(after["tipAmount"].get<double>(), 900000);
    EXPECT_EQ(
        callAs("POST", QStringLiteral("/api/v1/kiosk/update-tip"), Json{{"orderTransactionId", txn}, {"newTip", "x"}}).first,
        400);
}

TEST_F(DemoOrderRecords, AnUnscannedQrExpiresCanceledAndALateScanIsRefused) {
    control(demo->port(), "/__control/online-payment", Json{{"outcome", "pending"}, {"expiresMs", 200}});
    const std::string id = place(Json::array({{{"productId", "p23"}, {"qty", 1}}}));
    const std::string txn = payByQr(id);
    ASSERT_FALSE(txn.empty());
    EXPECT_EQ(transactionOf(order(id), txn)["status"], "draft") << "pending until decided";
    // The expiry is the control's; the wait only gives the server's timer its turn.
    QElapsedTimer waited;
    waited.start();
    while (transactionOf(order(id), txn)["status"] == "draft" && waited.elapsed() < 5000) QTest::qWait(50);
    EXPECT_EQ(transactionOf(order(id), txn)["status"], "canceled") << "an unscanned QR ends canceled";
    const auto [status, reply] = test::callLoopback(
        demo->port(), "POST", QStringLiteral("/__control/online-payment/decide"),
        QByteArray::fromStdString(Json{{"shopId", "shop-hcm"}, {"transactionId", txn}, {"outcome", "succeeded"}}.dump()));
    EXPECT_EQ(status, 409);
    EXPECT_NE(reply.indexOf("qr_expired"), -1);
    EXPECT_EQ(order(id)["status"], "processing") << "a scan of an expired QR charges nothing";
}

TEST_F(DemoOrderRecords, ADecidedQrPaymentOutlivesARestart) {
    QTemporaryDir stateDir;
    ASSERT_TRUE(stateDir.isValid());
    const auto start = [&](QProcess& process) {
        return test::startLoopbackService(
            process, test::DemoBackoffice::binaryPath(),
            {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--state"), stateDir.path()},
            "demo back office with a state folder", 60000);
    };
    std::string id, txn;
    {
        QProcess first;
        const quint16 port = start(first);
        ASSERT_NE(port, 0);
        // Decided by the gateway on its own, after the delay the control sets.
        control(port, "/__control/online-payment", Json{{"outcome", "succeeded"}, {"delayMs", 50}});
        id = place(Json::array({{{"productId", "p23"}, {"qty", 1}}}), port);
        txn = payByQr(id, port);
        QElapsedTimer waited;
        waited.start();
        while (order(id, port)["status"] != "completed" && waited.elapsed() < 5000) QTest::qWait(50);
        ASSERT_EQ(order(id, port)["status"], "completed");
        first.kill();
        first.waitForFinished(10000);
    }
    QProcess second;
    const quint16 port = start(second);
    ASSERT_NE(port, 0);
    const Json kept = order(id, port);
    EXPECT_EQ(kept["status"], "completed") << "the paid order stays paid";
    EXPECT_EQ(transactionOf(kept, txn)["status"], "succeeded");
    second.kill();
    second.waitForFinished(10000);
}

TEST_F(DemoOrderRecords, AWrongManagerPinIsAnsweredWithTheCodesTheTerminalKnows) {
    struct Case {
        const char* pin;
        int status;
        const char* code;
    };
    const Case cases[] = {{"0000", 400, "user_incorrect_password"}, {"5678", 400, "user_not_manager"}, {"1234", 200, nullptr}};
    for (const auto& c : cases) {
        const auto [status, reply] =
            callAs("POST", QStringLiteral("/api/v1/auth/kiosk/verify-manager"), Json{{"password", c.pin}});
        EXPECT_EQ(status, c.status) << c.pin;
        if (c.code) {
            EXPECT_NE(reply.dump().find(c.code), std::string::npos) << c.pin << " " << reply.dump();
        } else {
            EXPECT_EQ(reply["data"]["userId"], "user-manager");
        }
    }
}

// Every receipt is a picture of the document in the shop's language, drawn on the paper's width as
// raster printer bytes: no text for the printer's code page, and no reference line at its end. The
// text it was drawn from is the shop's own, with every accent; a bill before payment says that it
// is not paid; each shift slip has its own figures.
TEST_F(DemoOrderRecords, ReceiptsArePicturesOfTheShopsTextWithoutAReferenceLine) {
    dataOf("POST", QStringLiteral("/api/v1/kiosk/management/shift/check-in"),
           Json{{"shopId", "shop-hcm"}, {"startingCash", 50000000}});
    const std::string id = place(kBacXiuWithOatMilk);
    // The paper's picture and the text it was drawn from, for one width.
    const auto fetch = [&](const QString& path, const char* size) {
        const Json reply = dataOf("GET", path + (path.contains(u'?') ? "&" : "?") + "types[]=" + QString::fromLatin1(size));
        QByteArray bytes;
        for (const auto& b : reply.value(size, Json::array())) bytes.append(char(b.get<int>()));
        const Json kept = test::controlReplyData(demo->call("GET", QStringLiteral("/__control/rendered-receipts")));
        QStringList text;
        if (!kept.empty())
            for (const auto& line : kept.back()["text"].value(size, Json::array()))
                text << QString::fromStdString(line.get<std::string>());
        return std::pair{bytes, text.join(u'\n')};
    };
    const auto expectPicture = [](const QByteArray& bytes, int widthDots, const std::string& what) {
        const test::EscposTranscript t = test::decodeEscpos(bytes);
        EXPECT_GT(t.rasterStrips, 5) << what;
        for (const auto& line : t.printed) {
            EXPECT_GT(line.rasterWidth, 0) << what << ": a line of text for the printer's code page: " << line.text.toStdString();
            if (line.rasterWidth) {
                EXPECT_EQ(line.rasterWidth, widthDots) << what;
            }
        }
        const QImage paper = test::renderReceipt(t, widthDots);
        int dark = 0;
        for (int y = 0; y < paper.height(); ++y)
            for (int x = 0; x < paper.width(); ++x) dark += qGray(paper.pixel(x, y)) < 128;
        EXPECT_GT(dark, paper.width() * 4) << what << ": the picture holds the document";
        EXPECT_FALSE(bytes.contains("CUSTOMER")) << what;
    };
    const QString customer = QStringLiteral("/api/v2/receipts/customer/") + QString::fromStdString(id);
    for (const auto& [size, dots] : {std::pair{"size58", 372}, std::pair{"size80", 558}}) {
        const auto [bytes, text] = fetch(customer, size);
        expectPicture(bytes, dots, std::string("bill ") + size);
        EXPECT_TRUE(text.contains(QString::fromUtf8("HÓA ĐƠN TẠM TÍNH"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8("CHƯA THANH TOÁN"))) << "a bill before payment is marked not paid";
        EXPECT_TRUE(text.contains(QString::fromUtf8("+ Sữa yến mạch x1")));
        EXPECT_TRUE(text.contains(QString::fromUtf8("Cà Phê Sương Sớm – Quận 1")));
        EXPECT_FALSE(text.contains(QStringLiteral("CUSTOMER"))) << "no reference line";
    }
    const double total = order(id)["grandTotal"].get<double>();
    dataOf("PUT", QStringLiteral("/api/v1/kiosk/orders/payment"),
           Json{{"orderId", id}, {"paymentMethod", "cash"}, {"proceeds", total + 5000000}});
    {
        const auto [bytes, text] = fetch(customer, "size80");
        expectPicture(bytes, 558, "receipt");
        EXPECT_FALSE(text.contains(QString::fromUtf8("CHƯA THANH TOÁN"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8("Tiền khách đưa")));
        EXPECT_TRUE(text.contains(QString::fromUtf8("Thuế VAT 8% (đã gồm)")));
        EXPECT_TRUE(text.contains(QString::fromUtf8("Tiền thừa")));
    }

    // The shift's slips, each with its own figures and title in the shop's language.
    dataOf("PUT", QStringLiteral("/api/v2/kiosk/management/shift/withdrawal"),
           Json{{"shopId", "shop-hcm"}, {"amount", 15000000}, {"reason", "Nộp ngân hàng"}, {"type", "manager_withdrawal"}});
    struct Slip {
        const char* path;
        const char* title;
        const char* figure;
    };
    const Slip slips[] = {
        {"/api/v2/receipts/shift-total", "Tổng kết ca", "Tiền mặt thuần"},
        {"/api/v2/receipts/shift-product", "Món & topping đã bán", "Bạc xỉu"},
        {"/api/v2/receipts/shift-manager-withdraw", "Rút tiền của quản lý", "Nộp ngân hàng"},
        {"/api/v2/receipts/shift-ingredient", "Nguyên liệu", "Sữa đặc"},
    };
    for (const auto& slip : slips) {
        const auto [bytes, text] = fetch(QString::fromLatin1(slip.path), "size80");
        expectPicture(bytes, 558, slip.path);
        EXPECT_TRUE(text.contains(QString::fromUtf8(slip.title))) << slip.path << "\n" << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(slip.figure))) << slip.path << "\n" << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("SHIFT-"))) << slip.path;
    }
    EXPECT_TRUE(fetch(QStringLiteral("/api/v2/receipts/shift-manager-withdraw"), "size80")
                    .second.contains(QString::fromUtf8("150.000 đ")))
        << "the withdrawal's amount";
}

}  // namespace
}  // namespace pos
