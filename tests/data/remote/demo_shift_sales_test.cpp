// The demo back office's shift and report figures as the terminal reads them over HTTP: what a
// shift sold is what its own employee sold, less what was given back; the portal's takings are
// net of the refunds beside them. Every expected figure is worked out from the orders the test
// placed, as the back office recorded them.
#include "remote_area_fixture.h"
#include "support/loopback_service.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QLocale>
#include <cmath>
#include <map>

namespace pos {
namespace {

using Json = nlohmann::json;

// Whole dong, as the Quận 1 shop keeps its amounts (cents in hundreds), halves away from zero.
double wholeDong(double cents) { return std::floor(cents / 100 + 0.5) * 100; }

class DemoShiftSales : public test::DemoBackofficeTest {
protected:
    static std::pair<int, Json> raw(const QByteArray& method, const QString& path, const Json& body, const QString& token) {
        QNetworkAccessManager nam;
        QNetworkRequest req(QUrl(demo->baseUrl() + path));
        req.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        if (!token.isEmpty()) req.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        QNetworkReply* reply =
            nam.sendCustomRequest(req, method, body.is_null() ? QByteArray() : QByteArray::fromStdString(body.dump()));
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray data = reply->readAll();
        reply->deleteLater();
        Json j = Json::parse(data.toStdString(), nullptr, false);
        if (j.is_discarded()) j = Json(data.toStdString());
        return {status, j};
    }
    // The "data" of a call that must succeed.
    static Json call(const QByteArray& method, const QString& path, const Json& body, const QString& token) {
        const auto [status, reply] = raw(method, path, body, token);
        EXPECT_EQ(status, 200) << method.toStdString() << " " << path.toStdString() << " " << reply.dump();
        return reply.is_object() ? reply.value("data", Json()) : Json();
    }
    static Json order(const std::string& id, const QString& token) {
        return call("GET", QString::fromStdString("/api/v1/kiosk/orders/" + id), nullptr, token);
    }
    static std::string place(const Json& lines, const QString& token) {
        return call("POST", "/api/v1/kiosk/orders/place-order", Json{{"orderItems", lines}}, token)["orderId"].get<std::string>();
    }
    static void pay(const std::string& id, const char* method, const QString& token) {
        const double total = order(id, token)["grandTotal"].get<double>();
        call("PUT", "/api/v1/kiosk/orders/payment", Json{{"orderId", id}, {"paymentMethod", method}, {"proceeds", total}}, token);
    }
    static void checkIn(const QString& token) {
        call("POST", "/api/v1/kiosk/management/shift/check-in", Json{{"shopId", "shop-hcm"}, {"startingCash", 0}}, token);
    }
    static Json report(const QString& token) { return call("GET", "/api/v2/kiosk/management/shift/shop-hcm", nullptr, token); }
    static Json summary(const QString& token) { return call("GET", "/api/v1/kiosk/management/shift/shop-hcm", nullptr, token); }
};

// A card order and a cash order; one croissant of the card order given back, the cash order
// given back whole: the shift keeps what is left of the card order, its items, its share of the
// tax, and counts both refunded orders (the partial one too) on both forms.
TEST_F(DemoShiftSales, SalesItemsTaxesAndPaymentsAreWhatTheRefundsLeft) {
    const QString token = demo->token(QStringLiteral("user-manager"), QStringLiteral("shop-hcm"));
    checkIn(token);
    const std::string card = place(Json::array({{{"productId", "p23"}, {"qty", 1}}, {{"productId", "p01"}, {"qty", 2}}}), token);
    pay(card, "credit", token);
    const std::string cash = place(Json::array({{{"productId", "p22"}, {"qty", 1}}, {{"productId", "p25"}, {"qty", 1}}}), token);
    pay(cash, "cash", token);

    // One croissant back to the card, at the price the refund screen offers for it.
    const Json cardOrder = order(card, token);
    const Json offer = call("GET", QString::fromStdString("/api/v2/kiosk/refund-items/" + card), nullptr, token);
    Json croissant;
    for (const auto& line : cardOrder["orderItems"])
        if (line["productId"] == "p23") croissant = line;
    double unitRefund = 0;
    for (const auto& line : offer.value("items", Json::array()))
        if (line.value("id", Json()) == croissant["id"]) unitRefund = line.value("refundPrice", 0.0);
    ASSERT_GT(unitRefund, 0) << offer.dump();
    const std::string payment = cardOrder["orderTransactions"][0]["id"].get<std::string>();
    call("PUT", "/api/v2/kiosk/orders/refund-items",
         Json{{"orderId", card},
              {"orderTransactions", Json::array({{{"id", payment}, {"amount", unitRefund}}})},
              {"refundItem",
               {{"totalAmount", unitRefund}, {"orderItems", Json::array({{{"id", croissant["id"]}, {"amount", unitRefund}}})}}}},
         token);
    call("PUT", "/api/v2/kiosk/orders/refund", Json{{"orderId", cash}}, token);

    // What the records say was sold and given back.
    const Json a = order(card, token);
    const Json b = order(cash, token);
    ASSERT_EQ(b["status"], "refunded");
    const double cardTotal = a["grandTotal"].get<double>(), cashTotal = b["grandTotal"].get<double>();
    const double kept = cardTotal - unitRefund;
    const double taxKept = wholeDong(a["taxAmount"].get<double>() * kept / cardTotal);
    qint64 itemsKept = 0;
    for (const auto& line : a["orderItems"]) itemsKept += line["qty"].get<qint64>() - line.value("qtyRefunded", qint64(0));
    ASSERT_EQ(itemsKept, 2) << "two coffees kept";
    ASSERT_DOUBLE_EQ(a["refundedAmount"].get<double>() + b["refundedAmount"].get<double>(), unitRefund + cashTotal);

    const Json model = report(token);
    EXPECT_EQ(model["grossSale"].get<double>(), kept);
    EXPECT_EQ(model["taxes"].get<double>(), taxKept);
    EXPECT_EQ(model["netSale"].get<double>(), kept - taxKept);
    EXPECT_EQ(model["itemQuantity"], itemsKept);
    EXPECT_EQ(model["refundedOrders"], 2) << "the partly refunded order too";
    EXPECT_EQ(model["refundedAmount"].get<double>(), unitRefund + cashTotal);
    EXPECT_EQ(model["ordersTaken"], 2);
    // The payments by method are what each method kept: the card less its refund, no cash left.
    std::map<std::string, double> byMethod;
    for (const auto& p : model["payments"]) byMethod[p["name"].get<std::string>()] = p["total"].get<double>();
    EXPECT_EQ(byMethod["Thẻ"], kept);
    EXPECT_EQ(byMethod["Tiền mặt"], 0.0);
    // The sold items: the coffees; the croissant went back.
    qint64 listed = 0;
    for (const auto& c : model["categories"])
        for (const auto& p : c["products"]) {
            EXPECT_NE(p["id"], "p23") << "nothing of the croissant is left sold";
            listed += qint64(p["quantity"].get<double>());
        }
    EXPECT_EQ(listed, itemsKept);

    // The cashier's panel: one order sold, two cancelled or refunded, the refunds beside.
    const Json panel = summary(token);
    EXPECT_EQ(panel["soldOrders"], 1) << "the order given back whole is not sold";
    EXPECT_EQ(panel["refundOrders"], model["refundedOrders"]);
    EXPECT_EQ(panel["errorOrders"], 2) << "cancelled & refunded orders: both refunded ones";
    EXPECT_EQ(panel["grossTotal"].get<double>(), kept);
    EXPECT_EQ(panel["totalRefunded"].get<double>(), unitRefund + cashTotal);

    // The clock-in period's report says the same.
    const Json detail = call("GET", QStringLiteral("/api/v2/kiosk/management/shift/clock-in-out/") +
                                        QString::fromStdString(model["id"].get<std::string>()),
                             nullptr, token);
    EXPECT_EQ(detail["netSale"].get<double>(), kept - taxKept);
    EXPECT_EQ(detail["soldOrders"], 1);

    // The report page: the takings kept, the refunds beside them.
    QNetworkAccessManager nam;
    QNetworkRequest req(QUrl(demo->baseUrl() + QStringLiteral("/pos/embed/reports/sales?lang=vi")));
    req.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    QNetworkReply* reply = nam.get(req);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const QString page = QString::fromUtf8(reply->readAll());
    reply->deleteLater();
    const auto dong = [](double cents) {
        return QLocale(QLocale::Vietnamese, QLocale::Vietnam).toString(qint64(cents / 100)) + QStringLiteral(" đ");
    };
    EXPECT_TRUE(page.contains(QStringLiteral("<b id=\"takings\">") + dong(kept) + QStringLiteral("</b>"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("<b id=\"refunds\">") + dong(unitRefund + cashTotal) + QStringLiteral("</b>")))
        << page.toStdString();
}

// Minh places an order on his shift; Lan takes over, opens her own shift and takes the payment;
// the cook opens one and sells nothing: the order is Minh's shift's alone.
TEST_F(DemoShiftSales, AShiftCountsItsOwnEmployeesOrdersOnly) {
    const QString minh = demo->token(QStringLiteral("user-cashier"), QStringLiteral("shop-hcm"));
    const QString lan = demo->token(QStringLiteral("user-manager"), QStringLiteral("shop-hcm"));
    const QString cook = demo->token(QStringLiteral("user-kitchen"), QStringLiteral("shop-hcm"));
    checkIn(minh);
    const std::string id = place(Json::array({{{"productId", "p23"}, {"qty", 1}}}), minh);
    checkIn(lan);
    pay(id, "cash", lan);
    checkIn(cook);
    const Json placed = order(id, lan);
    const double total = placed["grandTotal"].get<double>();
    ASSERT_EQ(placed["status"], "completed");

    struct Case {
        const char* who;
        QString token;
        qint64 orders;
        double sold;
    };
    const Case cases[] = {{"Minh, who took the order", minh, 1, total}, {"Lan, who took the payment", lan, 0, 0}, {"the cook", cook, 0, 0}};
    for (const auto& c : cases) {
        const Json model = report(c.token);
        EXPECT_EQ(model["ordersTaken"], c.orders) << c.who;
        EXPECT_EQ(model["grossSale"].get<double>(), c.sold) << c.who;
        EXPECT_EQ(model["itemQuantity"], c.orders) << c.who;
        EXPECT_EQ(model["payments"].size(), size_t(c.orders)) << c.who;
        const Json panel = summary(c.token);
        EXPECT_EQ(panel["soldOrders"], c.orders) << c.who;
        EXPECT_EQ(panel["grossTotal"].get<double>(), c.sold) << c.who;
    }
}

// Two orders at one table merged into one and paid: one sale on the shift, nothing cancelled,
// one order on the portal's report.
TEST_F(DemoShiftSales, AnOrderMergedIntoAnotherIsNeitherASaleNorACancellation) {
    const QString token = demo->token(QStringLiteral("user-manager"), QStringLiteral("shop-hcm"));
    checkIn(token);
    const std::string first = place(Json::array({{{"productId", "p23"}, {"qty", 2}}}), token);
    const std::string second = place(Json::array({{{"productId", "p25"}, {"qty", 1}}}), token);
    call("PUT", "/api/v1/kiosk/merge-order", Json{{"fromOrderId", second}, {"toOrderId", first}}, token);
    pay(first, "cash", token);
    const double total = order(first, token)["grandTotal"].get<double>();
    ASSERT_EQ(order(second, token)["status"], "canceled") << "the merged-away order stays, empty";

    const Json model = report(token);
    EXPECT_EQ(model["ordersTaken"], 1);
    EXPECT_EQ(model["grossSale"].get<double>(), total);
    EXPECT_EQ(model["itemQuantity"], 3);
    const Json panel = summary(token);
    EXPECT_EQ(panel["soldOrders"], 1);
    EXPECT_EQ(panel["errorOrders"], 0) << "nobody cancelled an order";
    const auto [status, invoices] = raw("GET", "/portal/invoices/data", nullptr, token);
    ASSERT_EQ(status, 200);
    EXPECT_EQ(invoices.value("invoices", Json::array()).size(), 1u) << invoices.dump();
}

}  // namespace
}  // namespace pos
