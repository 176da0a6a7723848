// The demo back office's shift routes, driven through the terminal's own shift interface and
// repository over HTTP: the sign-in road ends with opening a shift against this server.
#include "common/network/network_error.h"
#include "data/remote/auth/auth_records.h"
#include "data/remote/auth_api.h"
#include "data/repositories/shift/shift_repository.h"
#include "remote_area_fixture.h"
#include "support/loopback_service.h"

#include <QDateTime>
#include <QFile>
#include <QEventLoop>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <cmath>
#include <set>

namespace pos {
namespace {

using Json = nlohmann::json;

class DemoShiftRoutes : public test::DemoBackofficeTest {
protected:
    // Signs in as the terminal does (credentials, then the shop) and answers the token.
    static QString signIn(const QString& phone, const QString& password, const QString& shopId) {
        auto plain = std::make_shared<net::HttpClient>(net::HttpClientOptions{demo->baseUrl()});
        AuthApi auth(plain);
        const LoginRequest login{QStringLiteral("demo"), phone, password, QStringLiteral("dev-1"), QStringLiteral("test")};
        const auto shops = test::run(auth.login(json::toUnordered(login.toJson())));
        EXPECT_TRUE(shops.data && !shops.data->empty());
        const SelectShopRequest choice{QStringLiteral("demo"), phone, password, shopId};
        const auto chosen = test::run(auth.selectShop(json::toUnordered(choice.toJson())));
        if (!chosen.data || !chosen.data->token) {
            ADD_FAILURE() << "no token";
            return {};
        }
        return *chosen.data->token;
    }
    static std::unique_ptr<ShiftRepository> shiftsFor(const QString& token) {
        auto client = std::make_shared<net::HttpClient>(net::HttpClientOptions{demo->baseUrl()});
        client->addInterceptor(std::make_shared<test::BearerToken>(token));
        return std::make_unique<ShiftRepositoryImpl>(std::make_shared<ShiftApiImpl>(client));
    }
    // The error code a failed call carries, or "<no failure>".
    template <class T>
    static std::string failureCode(QCoro::Task<T>&& task, int* status = nullptr) {
        try {
            test::run(std::move(task));
        } catch (const net::HttpClientFailure& f) {
            if (status) *status = f.statusCode().value_or(0);
            return NetworkError::fromFailure(f).error.value_or(QStringLiteral("<none>")).toStdString();
        }
        return "<no failure>";
    }
    // A call with a raw body and an optional token, outside the terminal's client.
    static std::pair<int, Json> raw(const QByteArray& method, const QString& path, const QByteArray& body, const QString& token) {
        QNetworkAccessManager nam;
        QNetworkRequest req(QUrl(demo->baseUrl() + path));
        req.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        if (!token.isEmpty()) req.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        QNetworkReply* reply = nam.sendCustomRequest(req, method, body);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray data = reply->readAll();
        reply->deleteLater();
        Json j;
        try {
            j = Json::parse(data.toStdString());
        } catch (const std::exception&) {
            ADD_FAILURE() << "not JSON: " << data.toStdString();
        }
        return {status, j};
    }
};

TEST_F(DemoShiftRoutes, SignInOpensReadsAndClosesAShift) {
    const QString token = signIn(QStringLiteral("0900000001"), QStringLiteral("1234"), QStringLiteral("shop-hcm"));
    auto shifts = shiftsFor(token);

    const auto none = test::run(shifts->getCurrentShiftSummary());
    EXPECT_TRUE(none.isSuccess) << "no open shift is an answer, not a failure";
    EXPECT_FALSE(none.data);

    ShiftCheckInRequest in;
    in.shopId = QStringLiteral("shop-hcm");
    in.startingCash = 1234;
    const auto opened = test::run(shifts->checkIn(in));
    ASSERT_TRUE(opened.data);
    ASSERT_TRUE(opened.data->id);
    EXPECT_EQ(opened.data->startingCash, 1234.0);
    EXPECT_EQ(opened.data->shopId, QStringLiteral("shop-hcm"));
    EXPECT_EQ(opened.data->employeeId, QStringLiteral("user-manager"));
    EXPECT_TRUE(opened.data->checkInTime);
    EXPECT_FALSE(opened.data->checkOutTime);

    const auto summary = test::run(shifts->getCurrentShiftSummary());
    ASSERT_TRUE(summary.data);
    EXPECT_EQ(summary.data->id, opened.data->id);
    EXPECT_EQ(summary.data->startingCash, 1234.0);
    EXPECT_EQ(summary.data->netCash, 1234.0);
    EXPECT_EQ(ShiftExt::employeeName(*summary.data).contains(QStringLiteral("Lan")), true);
    EXPECT_EQ(test::run(shifts->getShift(QStringLiteral("shop-hcm"))).data->id, opened.data->id);
    EXPECT_EQ(test::run(shifts->getShiftV2(QStringLiteral("shop-hcm"))).data->startingCash, 1234.0);

    const auto closed = test::run(shifts->checkOut({QStringLiteral("shop-hcm")}));
    EXPECT_TRUE(ShiftCheckOut::isDone(closed));
    EXPECT_FALSE(test::run(shifts->getCurrentShiftSummary()).data);
    EXPECT_FALSE(ShiftCheckOut::isDone(test::run(shifts->checkOutV2({QStringLiteral("shop-hcm")}))))
        << "a second check-out has nothing to close";

    // The closed shift stays in the day's history, with its check-out time.
    const QDate day = QDateTime::currentDateTimeUtc().date();
    const DateTime today = DateTime::utcOf(day.year(), day.month(), day.day());
    const auto history = test::run(shifts->getHistoryShift(today.addSecs(-86400)));
    const auto todays = test::run(shifts->getHistoryShift(today));
    ASSERT_TRUE(todays.data);
    ASSERT_EQ(todays.data->size(), 1u);
    EXPECT_TRUE(todays.data->front().checkOutTime);
    EXPECT_TRUE(!history.data || history.data->empty());
}

TEST_F(DemoShiftRoutes, ShiftsArePerEmployeeAndShopAndResetClearsThem) {
    auto manager = shiftsFor(demo->token(QStringLiteral("user-manager"), QStringLiteral("shop-hcm")));
    auto cashier = shiftsFor(demo->token(QStringLiteral("user-cashier"), QStringLiteral("shop-hcm")));
    auto managerNyc = shiftsFor(demo->token(QStringLiteral("user-manager"), QStringLiteral("shop-nyc")));
    ASSERT_TRUE(test::run(manager->checkIn(ShiftCheckInRequest::fromTyped(QStringLiteral("shop-hcm"), 50))).data);
    EXPECT_FALSE(test::run(cashier->getCurrentShiftSummary()).data);
    EXPECT_FALSE(test::run(managerNyc->getCurrentShiftSummary()).data);
    const auto onShift = test::run(manager->getShiftEmployees());
    ASSERT_TRUE(onShift.data);
    ASSERT_EQ(onShift.data->size(), 1u);
    EXPECT_EQ(onShift.data->front().id, QStringLiteral("user-manager"));

    // A new check-in replaces the open shift (closing it) rather than keeping two.
    const auto first = test::run(manager->getCurrentShiftSummary()).data->id;
    ASSERT_TRUE(test::run(manager->checkIn(ShiftCheckInRequest::fromTyped(QStringLiteral("shop-hcm"), 70))).data);
    const auto second = test::run(manager->getCurrentShiftSummary());
    EXPECT_NE(second.data->id, first);
    EXPECT_EQ(second.data->startingCash, 7000.0);

    demo->reset();
    EXPECT_FALSE(test::run(manager->getCurrentShiftSummary()).data);
}

TEST_F(DemoShiftRoutes, CashMovementsNeedAnOpenShiftAndShowInTheSummary) {
    auto shifts = shiftsFor(demo->token());
    const ShiftAddWithdrawalRequest payout =
        ShiftAddWithdrawalRequest::fromTyped(QStringLiteral("shop-hcm"), QStringLiteral("ice"), 2);
    const ShiftAddCashCountRequest count{QStringLiteral("shop-hcm"), 9000,
                                         CashOverAndShortRequest{QStringLiteral("short"), std::nullopt}};
    CashSafeRequest safe;
    safe.amount = 100;
    struct Case {
        const char* what;
        std::function<QCoro::Task<BaseResponse<bool>>()> call;
    };
    const std::vector<Case> cases = {
        {"pay-out", [&] { return shifts->addWithDrawal(payout); }},
        {"manager withdrawal",
         [&] {
             return shifts->addManagerWithdrawal(
                 ShiftAddWithdrawalRequest::fromTyped(QStringLiteral("shop-hcm"), QStringLiteral("bank"), 3,
                                                      WithdrawalType::managerWithdrawal, QStringLiteral("user-manager")));
         }},
        {"cash count", [&] { return shifts->addCashCount(count); }},
        {"cash safe", [&] { return shifts->addCashSafe(safe); }},
    };
    for (const auto& c : cases) {
        int status = 0;
        EXPECT_EQ(failureCode(c.call(), &status), "not_in_shift") << c.what;
        EXPECT_EQ(status, 400) << c.what;
    }
    ASSERT_TRUE(test::run(shifts->checkIn(ShiftCheckInRequest::fromTyped(QStringLiteral("shop-hcm"), 100))).data);
    for (const auto& c : cases) EXPECT_EQ(test::run(c.call()).data, true) << c.what;

    const auto summary = test::run(shifts->getCurrentShiftSummary());
    ASSERT_TRUE(summary.data && summary.data->withdrawals);
    EXPECT_EQ(summary.data->withdrawals->size(), 2u);
    EXPECT_EQ(summary.data->totalWithdrawalsAmount, 500.0);
    EXPECT_EQ(summary.data->netCash, 9500.0);
    EXPECT_EQ(summary.data->cashCount, 9000.0);
    EXPECT_EQ(summary.data->cashOverAndShort.reason, QStringLiteral("short"));
    EXPECT_EQ(summary.data->cashOverAndShortAmount, -500.0);
    const auto model = test::run(shifts->getShiftV2(QStringLiteral("shop-hcm")));
    ASSERT_TRUE(model.data);
    EXPECT_EQ(model.data->managerWithdrawals, 300.0);
    EXPECT_EQ(model.data->cashSafeUsed, 100.0);
    EXPECT_FALSE(test::run(shifts->getCashSafeSetting()).data->isActive);
}

TEST_F(DemoShiftRoutes, EachShopsSafeKeepsItsBalanceAcrossShiftsUntilTheReset) {
    const auto balanceOf = [](const char* shop) {
        const auto [status, body] = raw("GET", QStringLiteral("/__control/cash-safe?shopId=") + QLatin1String(shop), {}, {});
        EXPECT_EQ(status, 200);
        return body["data"].value("balance", -1.0);
    };
    EXPECT_EQ(balanceOf("shop-nyc"), 0.0);
    EXPECT_EQ(raw("GET", QStringLiteral("/__control/cash-safe"), {}, {}).first, 400);
    const QString token = signIn(QStringLiteral("0900000001"), QStringLiteral("1234"), QStringLiteral("shop-nyc"));
    auto shifts = shiftsFor(token);
    ASSERT_TRUE(test::run(shifts->checkIn(ShiftCheckInRequest::fromTyped(QStringLiteral("shop-nyc"), 100))).data);
    const auto move = [&](CashSafeTransactionType type, double cents) {
        CashSafeRequest r;
        r.type = type;
        r.amount = cents;
        return test::run(shifts->addCashSafe(r)).data.value_or(false);
    };
    ASSERT_TRUE(move(CashSafeTransactionType::deposits, 1999));
    ASSERT_TRUE(move(CashSafeTransactionType::deposits, 29));
    ASSERT_TRUE(move(CashSafeTransactionType::withdraws, 101));
    EXPECT_EQ(balanceOf("shop-nyc"), 1927.0);
    EXPECT_EQ(balanceOf("shop-hcm"), 0.0) << "another shop's safe";
    // A new shift starts its own figure; the safe keeps what it holds.
    ASSERT_TRUE(test::run(shifts->checkIn(ShiftCheckInRequest::fromTyped(QStringLiteral("shop-nyc"), 100))).data);
    ASSERT_TRUE(move(CashSafeTransactionType::withdraws, 2000));
    EXPECT_EQ(balanceOf("shop-nyc"), -73.0);
    const auto model = test::run(shifts->getShiftV2(QStringLiteral("shop-nyc")));
    ASSERT_TRUE(model.data);
    EXPECT_EQ(model.data->cashSafeUsed, -2000.0);
    const auto [status, body] = raw("GET", QStringLiteral("/__control/cash-safe?shopId=shop-nyc"), {}, {});
    EXPECT_TRUE(body["data"].value("isActive", false)) << "the fixture's setting";
    demo->reset();
    EXPECT_EQ(balanceOf("shop-nyc"), 0.0);
}

TEST_F(DemoShiftRoutes, EveryShiftPathNeedsTheToken) {
    const std::vector<std::pair<QByteArray, QString>> paths = {
        {"GET", "/api/v1/kiosk/management/shift/summary"},
        {"POST", "/api/v1/kiosk/management/shift/check-in"},
        {"PUT", "/api/v1/kiosk/management/shift/check-out"},
        {"PUT", "/api/v2/kiosk/management/shift/check-out"},
        {"GET", "/api/v1/kiosk/management/shift/shop-hcm"},
        {"GET", "/api/v2/kiosk/management/shift/shop-hcm"},
        {"PUT", "/api/v1/kiosk/management/shift/withdrawal"},
        {"PUT", "/api/v1/kiosk/management/shift/add-cash-count"},
        {"GET", "/api/v1/kiosk/employees/shift"},
        {"GET", "/api/v1/shift/employee?date=2024-03-01T00:00:00.000Z"},
        {"GET", "/api/v2/kiosk/management/shift/clock-in-out?startDate=2024-03-01T00:00:00Z&endDate=2024-03-02T00:00:00Z"},
    };
    for (const auto& [method, path] : paths) {
        for (const QString& token : {QString(), QStringLiteral("demo.forged.token.1")}) {
            const auto [status, body] = raw(method, path, R"({"shopId":"shop-hcm","startingCash":100})", token);
            EXPECT_EQ(status, 401) << method.toStdString() << " " << path.toStdString();
            EXPECT_EQ(body.value("error", ""), "unauthorized");
        }
    }
    // Through the terminal's client the refusal is a failure the auth interceptor acts on.
    auto anonymous = std::make_shared<net::HttpClient>(net::HttpClientOptions{demo->baseUrl()});
    ShiftRepositoryImpl shifts(std::make_shared<ShiftApiImpl>(anonymous));
    int status = 0;
    EXPECT_EQ(failureCode(shifts.getCurrentShiftSummary(), &status), "unauthorized");
    EXPECT_EQ(status, 401);
}

TEST_F(DemoShiftRoutes, BadBodiesAreRefusedWithACodeAndOpenNothing) {
    const QString token = demo->token();
    struct Case {
        QByteArray method;
        const char* path;
        QByteArray body;
        const char* code;
    };
    const std::vector<Case> cases = {
        {"POST", "/api/v1/kiosk/management/shift/check-in", "{\"shopId\": \"shop-hcm\", \"startingCash\": 1", "invalid_body"},
        {"POST", "/api/v1/kiosk/management/shift/check-in", "[1, 2]", "invalid_body"},
        {"POST", "/api/v1/kiosk/management/shift/check-in", R"({"shopId":"shop-hcm"})", "invalid_starting_cash"},
        {"POST", "/api/v1/kiosk/management/shift/check-in", R"({"shopId":"shop-hcm","startingCash":"12"})",
         "invalid_starting_cash"},
        {"POST", "/api/v1/kiosk/management/shift/check-in", R"({"shopId":"shop-hcm","startingCash":-1})",
         "invalid_starting_cash"},
        {"POST", "/api/v1/kiosk/management/shift/check-in", R"({"shopId":7,"startingCash":1})", "invalid_body"},
        {"POST", "/api/v1/kiosk/management/shift/check-in", R"({"shopId":"shop-nyc","startingCash":1})", "shop_mismatch"},
        {"PUT", "/api/v1/kiosk/management/shift/check-out", "not json", "invalid_body"},
        {"PUT", "/api/v1/kiosk/management/shift/withdrawal", R"({"shopId":"shop-hcm","amount":0})", "invalid_amount"},
        {"PUT", "/api/v2/kiosk/management/shift/withdrawal", R"({"shopId":"shop-hcm","amount":5,"type":"gift"})",
         "invalid_withdrawal_type"},
        {"PUT", "/api/v1/kiosk/management/shift/add-cash-count", R"({"shopId":"shop-hcm","cashCount":null})",
         "invalid_cash_count"},
        {"PUT", "/api/v1/kiosk/management/shift/cash-safe", R"({"type":"steal","actionType":"cash_count","amount":1})",
         "invalid_cash_safe_request"},
        {"GET", "/api/v1/shift/employee?date=yesterday", "", "invalid_date"},
        {"GET", "/api/v2/kiosk/management/shift/clock-in-out?startDate=2024-03-01T00:00:00Z", "", "invalid_date"},
    };
    for (const auto& c : cases) {
        const auto [status, body] = raw(c.method, QString::fromLatin1(c.path), c.body, token);
        EXPECT_EQ(status, 400) << c.path << " " << c.body.toStdString();
        EXPECT_EQ(body.value("error", ""), c.code) << c.path << " " << c.body.toStdString();
    }
    EXPECT_FALSE(test::run(shiftsFor(token)->getCurrentShiftSummary()).data) << "no refused check-in opened a shift";
}

TEST_F(DemoShiftRoutes, ClockInRecordsListAndOpenByTheirId) {
    auto shifts = shiftsFor(demo->token());
    const auto opened = test::run(shifts->checkIn(ShiftCheckInRequest::fromTyped(QStringLiteral("shop-hcm"), 1)));
    ASSERT_TRUE(opened.data && opened.data->id);
    const DateTime now = DateTime::fromQDateTime(QDateTime::currentDateTimeUtc());
    const auto list = test::run(shifts->getClockInOutHistory(now.addSecs(-86400), now.addSecs(86400)));
    ASSERT_TRUE(list.data);
    ASSERT_EQ(list.data->size(), 1u);
    EXPECT_EQ(list.data->front().id, opened.data->id);
    const auto detail = test::run(shifts->getClockInOutDetail(*opened.data->id));
    ASSERT_TRUE(detail.data);
    EXPECT_EQ(detail.data->shopId, QStringLiteral("shop-hcm"));
    EXPECT_EQ(failureCode(shifts->getClockInOutDetail(QStringLiteral("shift-none"))), "shift_not_found");
    EXPECT_TRUE(test::run(shifts->getClockInOutHistory(now.addSecs(86400), now.addSecs(2 * 86400))).data->empty());
}

// The money road of one shift: an order paid in cash, part of it refunded in cash, a card order
// refunded whole, and a split: each refund is a transaction of its order, the order's state
// follows, the split order has its own number and no empty line stays behind, and the shift's
// net cash is the opening cash plus the cash sales less the cash refunds.
TEST_F(DemoShiftRoutes, RefundsSplitsAndNetCashFollowTheMoney) {
    const QString token = signIn(QStringLiteral("0900000001"), QStringLiteral("1234"), QStringLiteral("shop-hcm"));
    ASSERT_EQ(
        raw("POST", "/api/v1/kiosk/management/shift/check-in", R"({"shopId":"shop-hcm","startingCash":10000000})", token).first,
        200);
    const auto place = [&](const char* body) {
        const auto [status, reply] = raw("POST", "/api/v1/kiosk/orders/place-order", body, token);
        EXPECT_EQ(status, 200);
        return reply["data"]["orderId"].get<std::string>();
    };
    const auto order = [&](const std::string& id) {
        return raw("GET", QString::fromStdString("/api/v1/kiosk/orders/" + id), {}, token).second["data"];
    };
    // Two croissants (35 000 đ each), paid with 100 000 đ in cash.
    const std::string cash = place(R"({"orderItems":[{"productId":"p23","productName":"Croissant","qty":2,"price":3500000}]})");
    const double total = order(cash)["grandTotal"].get<double>();
    ASSERT_EQ(total, 7000000);
    ASSERT_EQ(
        raw("PUT", "/api/v1/kiosk/orders/payment",
            QByteArray::fromStdString(Json{{"orderId", cash}, {"paymentMethod", "cash"}, {"proceeds", 10000000}}.dump()), token)
            .first,
        200);
    const std::string itemId = order(cash)["orderItems"][0]["id"].get<std::string>();
    const Json refundOne{
        {"orderId", cash},
        {"refundItem", {{"totalAmount", 3500000}, {"orderItems", Json::array({{{"id", itemId}, {"amount", 3500000}}})}}}};
    ASSERT_EQ(raw("PUT", "/api/v1/kiosk/orders/refund-items-by-cash", QByteArray::fromStdString(refundOne.dump()), token).first,
              200);
    Json after = order(cash);
    int refunds = 0;
    for (const auto& t : after["orderTransactions"])
        if (t["status"] == "refunded") {
            ++refunds;
            EXPECT_EQ(t["amount"], 3500000);
            EXPECT_EQ(t["paymentMethod"], "cash");
        }
    EXPECT_EQ(refunds, 1) << "the refund is a transaction";
    EXPECT_EQ(after["orderItems"][0]["qtyRefunded"], 1);
    EXPECT_EQ(after["refundedAmount"], 3500000);
    EXPECT_EQ(after["status"], "completed") << "half of it is still sold";

    // A card order refunded whole: refunded, with its refund transaction beside the payment.
    const std::string card = place(R"({"orderItems":[{"productId":"p25","productName":"Flan","qty":1,"price":2000000}]})");
    ASSERT_EQ(raw("PUT", "/api/v1/kiosk/orders/payment",
                  QByteArray::fromStdString(Json{{"orderId", card}, {"paymentMethod", "credit"}}.dump()), token)
                  .first,
              200);
    ASSERT_EQ(raw("PUT", "/api/v2/kiosk/orders/refund", QByteArray::fromStdString(Json{{"orderId", card}}.dump()), token).first,
              200);
    after = order(card);
    EXPECT_EQ(after["status"], "refunded");
    EXPECT_EQ(after["orderTransactions"].size(), 2u) << "the payment and its refund";

    // A split: the new order is numbered after the others and the moved line leaves the first.
    const std::string table = place(R"({"orderItems":[{"productId":"p22","productName":"Banh mi","qty":1,"price":3000000},
                                                      {"productId":"p25","productName":"Flan","qty":2,"price":2000000}]})");
    const Json before = order(table);
    const Json split{
        {"orderId", table},
        {"splitOrders", Json::array({{{"items", Json::array({{{"orderItemId", before["orderItems"][0]["id"]}, {"qty", 1}}})}}})}};
    ASSERT_EQ(raw("PUT", "/api/v1/kiosk/split-order", QByteArray::fromStdString(split.dump()), token).first, 200);
    const Json left = order(table);
    ASSERT_EQ(left["orderItems"].size(), 1u) << "no line of quantity 0 stays";
    EXPECT_EQ(left["grandTotal"], 4000000);
    const auto [listed, page] = raw("GET", "/api/v1/kiosk/pos/orders?orderStatus=all&pageSize=50", {}, token);
    ASSERT_EQ(listed, 200);
    std::set<qint64> numbers;
    int orders = 0;
    for (const auto& o : page["data"]["data"]) {
        numbers.insert(o["incrementId"].get<qint64>());
        ++orders;
    }
    EXPECT_EQ(int(numbers.size()), orders) << "every order, the split one too, has a number of its own";
    EXPECT_EQ(orders, 4);

    // The drawer: 100 000 đ opening + 70 000 đ sold in cash − 35 000 đ given back.
    const auto [read, summary] = raw("GET", "/api/v1/kiosk/management/shift/summary", {}, token);
    ASSERT_EQ(read, 200);
    EXPECT_EQ(summary["data"]["netCash"], 10000000 + 7000000 - 3500000);
}

// The drawer's net cash is worked out from the shift's own records: the summary, the
// shift-management report and the printed totals give the same figure after every cash sale,
// refund, pay-out and withdrawal, and a count is over or short against it. The shift's sold,
// refunded and open orders are counted from the orders.
TEST_F(DemoShiftRoutes, NetCashOnScreenAndOnPaperFollowsEveryCashSaleAndMove) {
    const QString token = signIn(QStringLiteral("0900000001"), QStringLiteral("1234"), QStringLiteral("shop-hcm"));
    ASSERT_EQ(
        raw("POST", "/api/v1/kiosk/management/shift/check-in", R"({"shopId":"shop-hcm","startingCash":50000000})", token).first,
        200);
    double expected = 50000000;
    const auto call = [&](const QByteArray& method, const char* path, const Json& body) {
        const auto [status, reply] = raw(method, QString::fromLatin1(path), QByteArray::fromStdString(body.dump()), token);
        EXPECT_EQ(status, 200) << path << " " << reply.dump();
        return reply["data"];
    };
    const auto sellForCash = [&](const char* productId, qint64 qty) {
        const std::string id = call("POST", "/api/v1/kiosk/orders/place-order",
                                    Json{{"orderItems", Json::array({{{"productId", productId}, {"qty", qty}}})}})["orderId"]
                                   .get<std::string>();
        const double total =
            raw("GET", QString::fromStdString("/api/v1/kiosk/orders/" + id), {}, token).second["data"]["grandTotal"];
        call("PUT", "/api/v1/kiosk/orders/payment", Json{{"orderId", id}, {"paymentMethod", "cash"}, {"proceeds", total}});
        expected += total;
        return id;
    };
    // The net cash row of the printed totals, as its text.
    const auto printedNetCash = [&]() {
        EXPECT_EQ(raw("GET", "/api/v2/receipts/shift-total?types[]=size80", {}, token).first, 200);
        const Json kept = test::controlReplyData(demo->call("GET", QStringLiteral("/__control/rendered-receipts")));
        EXPECT_FALSE(kept.empty());
        for (const auto& line : kept.back()["text"]["size80"])
            if (line.get<std::string>().rfind("Tiền mặt thuần", 0) == 0) return line.get<std::string>();
        return std::string("<no net cash row>");
    };
    const auto dongText = [](double cents) {
        return QLocale(QLocale::Vietnamese, QLocale::Vietnam).toString(qint64(cents / 100)).toStdString() + " đ";
    };
    const auto expectNetCash = [&](const std::string& step) {
        const Json summary = raw("GET", "/api/v1/kiosk/management/shift/summary", {}, token).second["data"];
        const Json model = raw("GET", "/api/v2/kiosk/management/shift/shop-hcm", {}, token).second["data"];
        const Json screen = raw("GET", "/api/v1/kiosk/management/shift/shop-hcm", {}, token).second["data"];
        EXPECT_EQ(summary["netCash"].get<double>(), expected) << step;
        EXPECT_EQ(model["netCash"].get<double>(), expected) << step << ": the manager's report";
        EXPECT_EQ(screen["netCash"].get<double>(), expected) << step << ": the cashier's screen";
        const std::string printed = printedNetCash();
        EXPECT_NE(printed.find(dongText(expected)), std::string::npos) << step << ": printed " << printed;
    };

    expectNetCash("opened");
    const std::string first = sellForCash("p23", 2);
    expectNetCash("a cash sale");
    sellForCash("p01", 1);
    expectNetCash("a second cash sale");
    const Json order = raw("GET", QString::fromStdString("/api/v1/kiosk/orders/" + first), {}, token).second["data"];
    const double unit = order["grandTotal"].get<double>() / 2;
    call(
        "PUT", "/api/v1/kiosk/orders/refund-items-by-cash",
        Json{{"orderId", first},
             {"refundItem",
              {{"totalAmount", unit}, {"orderItems", Json::array({{{"id", order["orderItems"][0]["id"]}, {"amount", unit}}})}}}});
    expected -= unit;
    expectNetCash("a cash refund");
    call("PUT", "/api/v1/kiosk/management/shift/withdrawal",
         Json{{"shopId", "shop-hcm"}, {"amount", 2000000}, {"reason", "Ice"}});
    expected -= 2000000;
    expectNetCash("a pay-out");
    call("PUT", "/api/v2/kiosk/management/shift/withdrawal",
         Json{{"shopId", "shop-hcm"}, {"amount", 15000000}, {"reason", "Bank"}, {"type", "manager_withdrawal"}});
    expected -= 15000000;
    expectNetCash("a manager withdrawal");
    call("PUT", "/api/v2/kiosk/management/shift/withdrawal",
         Json{{"shopId", "shop-hcm"}, {"amount", 1000000}, {"reason", "Milk"}, {"type", "purchase_payout"}});
    expected -= 1000000;
    expectNetCash("a purchase pay-out");

    // A count above the net cash is over by the difference, on both forms.
    call("PUT", "/api/v1/kiosk/management/shift/add-cash-count", Json{{"shopId", "shop-hcm"}, {"cashCount", expected + 500000}});
    const Json model = raw("GET", "/api/v2/kiosk/management/shift/shop-hcm", {}, token).second["data"];
    EXPECT_EQ(model["shortOverAmount"].get<double>(), 500000);
    EXPECT_EQ(model["managerWithdrawals"].get<double>(), 15000000);
    EXPECT_EQ(model["purchasePayout"].get<double>(), 1000000);
    const Json summary = raw("GET", "/api/v1/kiosk/management/shift/summary", {}, token).second["data"];
    EXPECT_EQ(summary["cashOverAndShortAmount"].get<double>(), 500000);
    EXPECT_EQ(summary["cashOverAndShort"]["amount"].get<double>(), 500000);
    // A move to the safe is the shift's own figure; the net cash it balanced stays.
    call("PUT", "/api/v1/kiosk/management/shift/cash-safe",
         Json{{"type", "deposits"}, {"actionType", "cash_count"}, {"amount", expected}, {"reason", "Balanced"}});
    expectNetCash("a deposit to the safe");

    // Two orders sold (one with a refund), one left open: counted from the orders.
    call("POST", "/api/v1/kiosk/orders/place-order", Json{{"orderItems", Json::array({{{"productId", "p25"}, {"qty", 1}}})}});
    const Json counts = raw("GET", "/api/v1/kiosk/management/shift/shop-hcm", {}, token).second["data"];
    EXPECT_EQ(counts["soldOrders"], 2);
    EXPECT_EQ(counts["refundOrders"], 1);
    EXPECT_EQ(counts["incompleteOrders"], 1);
    const Json report = raw("GET", "/api/v2/kiosk/management/shift/shop-hcm", {}, token).second["data"];
    EXPECT_EQ(report["ordersTaken"], 3);
    EXPECT_EQ(report["openOrders"], 1);
    EXPECT_EQ(report["itemQuantity"], 2) << "two croissants and a coffee sold, one croissant given back";
    ASSERT_EQ(report["payments"].size(), 1u);
    EXPECT_EQ(report["payments"][0]["name"], "Tiền mặt");
}

// A manager withdrawal put into the cash safe leaves the drawer as the one kept in hand does: the
// Brooklyn shift (start $100, two croissants for cash, $25 "Lunch" kept, a $10 purchase payout,
// $20 "Bank run" into the safe) holds its opening cash plus the sale less the three, a count of
// that is balanced, the withdrawal slip lists both withdrawals with their reasons, and the paper
// summary lists each withdrawal under its kind with the count and the over or short.
TEST_F(DemoShiftRoutes, AManagerWithdrawalIntoTheSafeLeavesTheDrawerAndTheSlipsListIt) {
    const QString token = signIn(QStringLiteral("0900000001"), QStringLiteral("1234"), QStringLiteral("shop-nyc"));
    const auto call = [&](const QByteArray& method, const char* path, const Json& body) {
        const auto [status, reply] = raw(method, QString::fromLatin1(path), QByteArray::fromStdString(body.dump()), token);
        EXPECT_EQ(status, 200) << path << " " << reply.dump();
        return reply["data"];
    };
    call("POST", "/api/v1/kiosk/management/shift/check-in", Json{{"shopId", "shop-nyc"}, {"startingCash", 10000}});
    const std::string id = call("POST", "/api/v1/kiosk/orders/place-order",
                                Json{{"orderItems", Json::array({{{"productId", "p23"}, {"qty", 2}}})}})["orderId"]
                                   .get<std::string>();
    const double sale = raw("GET", QString::fromStdString("/api/v1/kiosk/orders/" + id), {}, token).second["data"]["grandTotal"];
    call("PUT", "/api/v1/kiosk/orders/payment", Json{{"orderId", id}, {"paymentMethod", "cash"}, {"proceeds", sale}});
    call("PUT", "/api/v2/kiosk/management/shift/withdrawal",
         Json{{"shopId", "shop-nyc"}, {"amount", 2500}, {"reason", "Lunch"}, {"type", "manager_withdrawal"}, {"approvedById", "user-manager"}});
    call("PUT", "/api/v2/kiosk/management/shift/withdrawal",
         Json{{"shopId", "shop-nyc"}, {"amount", 1000}, {"reason", "Milk"}, {"type", "purchase_payout"}, {"approvedById", "user-manager"}});
    // "Yes" to the safe: only the deposit is sent.
    call("PUT", "/api/v1/kiosk/management/shift/cash-safe",
         Json{{"type", "deposits"}, {"actionType", "manager_withdraw"}, {"amount", 2000}, {"reason", "Bank run"}, {"approvedById", "user-manager"}});
    const double drawer = 10000 + sale - 2500 - 1000 - 2000;

    const Json report = raw("GET", "/api/v2/kiosk/management/shift/shop-nyc", {}, token).second["data"];
    EXPECT_EQ(report["netCash"].get<double>(), drawer);
    EXPECT_EQ(report["managerWithdrawals"].get<double>(), 4500) << "the one into the safe is a manager withdrawal too";
    EXPECT_EQ(report["purchasePayout"].get<double>(), 1000);
    EXPECT_EQ(report["totalAmountWithdrawal"].get<double>(), 5500);
    EXPECT_EQ(report["startingCash"].get<double>() + report["drawerCashSale"].get<double>() -
                  report["totalAmountWithdrawal"].get<double>(),
              drawer)
        << "the report adds up";
    EXPECT_EQ(raw("GET", "/api/v1/kiosk/management/shift/summary", {}, token).second["data"]["netCash"].get<double>(), drawer);

    // Counting what is in the drawer is balanced.
    call("PUT", "/api/v1/kiosk/management/shift/add-cash-count", Json{{"shopId", "shop-nyc"}, {"cashCount", drawer}});
    const Json counted = raw("GET", "/api/v2/kiosk/management/shift/shop-nyc", {}, token).second["data"];
    EXPECT_EQ(counted["shortOverAmount"].get<double>(), 0);
    EXPECT_EQ(raw("GET", "/api/v1/kiosk/management/shift/summary", {}, token).second["data"]["cashOverAndShortAmount"].get<double>(), 0);

    const auto dollars = [](double cents) { return (QStringLiteral("$") + QString::number(cents / 100.0, 'f', 2)).toStdString(); };
    const auto printed = [&](const char* path) {
        EXPECT_EQ(raw("GET", QString::fromLatin1(path) + QStringLiteral("?types[]=size80"), {}, token).first, 200);
        const Json kept = test::controlReplyData(demo->call("GET", QStringLiteral("/__control/rendered-receipts")));
        std::vector<std::string> lines;
        if (!kept.empty())
            for (const auto& l : kept.back()["text"]["size80"]) lines.push_back(l.get<std::string>());
        return lines;
    };
    // The index of the first line from `from` that holds both texts, or -1.
    const auto lineWith = [](const std::vector<std::string>& lines, const std::string& a, const std::string& b, int from = 0) {
        for (int i = from; i < int(lines.size()); ++i)
            if (lines[i].find(a) != std::string::npos && lines[i].find(b) != std::string::npos) return i;
        return -1;
    };
    const std::vector<std::string> slip = printed("/api/v2/receipts/shift-manager-withdraw");
    EXPECT_GE(lineWith(slip, "Lunch", dollars(2500)), 0);
    EXPECT_GE(lineWith(slip, "Bank run", dollars(2000)), 0);
    EXPECT_GE(lineWith(slip, "Total", dollars(4500)), 0);

    const std::vector<std::string> summary = printed("/api/v2/receipts/shift-total");
    const int withdrawals = lineWith(summary, "Manager Withdrawal", dollars(4500));
    const int payouts = lineWith(summary, "Purchase Payout", dollars(1000));
    ASSERT_GE(withdrawals, 0);
    ASSERT_GT(payouts, withdrawals);
    const int lunch = lineWith(summary, "Lunch", dollars(2500), withdrawals);
    const int bank = lineWith(summary, "Bank run", dollars(2000), withdrawals);
    EXPECT_TRUE(lunch > withdrawals && lunch < payouts) << "listed under the manager's withdrawals";
    EXPECT_TRUE(bank > withdrawals && bank < payouts);
    EXPECT_GT(lineWith(summary, "Milk", dollars(1000), payouts), payouts);
    EXPECT_GE(lineWith(summary, "Cash Count", dollars(drawer)), 0);
    EXPECT_GE(lineWith(summary, "Balanced", dollars(0)), 0);
    const int net = lineWith(summary, "Net cash", dollars(drawer));
    EXPECT_GE(net, 0) << "the net cash on paper is the drawer's";

    // Counted short by a dollar: "Short $1.00".
    call("PUT", "/api/v1/kiosk/management/shift/add-cash-count", Json{{"shopId", "shop-nyc"}, {"cashCount", drawer - 100}});
    EXPECT_GE(lineWith(printed("/api/v2/receipts/shift-total"), "Short", dollars(100)), 0);
}

// The tips of a shift are shared out by the fixture's percentages of the shift's own tips: none
// shared where none were taken, and shares that add up to the tips, in whole units of the shop
// currency, where some were.
TEST_F(DemoShiftRoutes, TipsAreSharedFromTheShiftsOwnTipsByTheFixturesPercentages) {
    QFile file(QStringLiteral(POS_SOURCE_DIR "/tools/demo-backoffice/fixtures/shift.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const Json fixture = Json::parse(file.readAll().toStdString());
    struct Shop {
        const char* id;
        double start;
        double tip;   // the card tip taken
        double unit;  // the currency's smallest unit in cents
    };
    for (const Shop& shop : {Shop{"shop-nyc", 10000, 100, 1}, Shop{"shop-hcm", 10000000, 1500000, 100}}) {
        SCOPED_TRACE(shop.id);
        demo->reset();
        const QString token = signIn(QStringLiteral("0900000001"), QStringLiteral("1234"), QString::fromLatin1(shop.id));
        const auto call = [&](const QByteArray& method, const QString& path, const Json& body) {
            const auto [status, reply] = raw(method, path, QByteArray::fromStdString(body.dump()), token);
            EXPECT_EQ(status, 200) << path.toStdString() << " " << reply.dump();
            return reply["data"];
        };
        const QString report = QStringLiteral("/api/v2/kiosk/management/shift/") + QString::fromLatin1(shop.id);
        call("POST", QStringLiteral("/api/v1/kiosk/management/shift/check-in"), Json{{"shopId", shop.id}, {"startingCash", shop.start}});
        const Json staff = fixture[shop.id]["report"]["tipSharing"];
        ASSERT_FALSE(staff.empty());

        const auto expectShares = [&](double tips) {
            const Json r = raw("GET", report, {}, token).second["data"];
            EXPECT_EQ(r["totalTips"].get<double>(), tips);
            const Json shares = r["tipSharing"];
            ASSERT_EQ(shares.size(), staff.size());
            double sum = 0;
            for (std::size_t i = 0; i < staff.size(); ++i) {
                EXPECT_EQ(shares[i]["employeeId"], staff[i]["employeeId"]);
                EXPECT_EQ(shares[i]["tipPercentage"].get<double>(), staff[i]["tipPercentage"].get<double>());
                const double share = shares[i]["tipAmount"].get<double>();
                EXPECT_NEAR(share, tips * staff[i]["tipPercentage"].get<double>() / 100, shop.unit) << i;
                EXPECT_EQ(std::fmod(share, shop.unit), 0) << "whole units of the currency";
                sum += share;
            }
            EXPECT_EQ(sum, tips) << "the shares add up to the tips";
        };
        expectShares(0);

        const std::string id = call("POST", QStringLiteral("/api/v1/kiosk/orders/place-order"),
                                    Json{{"orderItems", Json::array({{{"productId", "p23"}, {"qty", 1}}})}})["orderId"]
                                       .get<std::string>();
        call("PUT", QStringLiteral("/api/v1/kiosk/orders/payment"), Json{{"orderId", id}, {"paymentMethod", "credit"}, {"tip", shop.tip}});
        expectShares(shop.tip);
    }
}

}  // namespace
}  // namespace pos
