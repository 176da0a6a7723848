#include "data/repositories/shift/shift_repository.h"
#include "remote_area_fixture.h"

#include <QUrl>

namespace pos {
namespace {

using json::Json;

TEST(ShiftRecords, RequestBodiesInOrderWithTypedAmountsInCents) {
    EXPECT_EQ(json::dump(ShiftCheckInRequest::fromTyped("s1", 0.29).toJson()), R"({"shopId":"s1","startingCash":29.0})");
    EXPECT_EQ(ShiftCheckInRequest::fromTyped("s1", 12.345).startingCash, 1235.0);
    EXPECT_EQ(json::dump(ShiftAddWithdrawalRequest::fromTyped("s1", "change", 1.1).toJson()),
              R"({"shopId":"s1","reason":"change","amount":110.0,"type":null,"approvedById":null})");
    const auto purchase = ShiftAddWithdrawalRequest::fromTyped("s1", "milk", 5, WithdrawalType::purchasePayout, "mgr-1");
    EXPECT_EQ(purchase.toJson()["type"], "purchase_payout");
    EXPECT_EQ(purchase.toJson()["approvedById"], "mgr-1");
    EXPECT_EQ(json::dump(ShiftAddCashCountRequest{"s1", 5000, std::nullopt}.toJson()),
              R"({"shopId":"s1","cashCount":5000.0,"cashOverAndShort":null})");
    EXPECT_EQ(json::dump(ShiftAddCashCountRequest{"s1", 5000, CashOverAndShortRequest{"short", std::nullopt}}.toJson()),
              R"({"shopId":"s1","cashCount":5000.0,"cashOverAndShort":{"reason":"short","amount":null}})");
}

TEST(ShiftRecords, ShortShiftReadsStrictlyAndWritesEveryKey) {
    const auto s = ShortShift::fromJson(
        json::parse(std::string_view(R"({"id":"sh1","checkInTime":"2024-03-01T08:00:00Z","startingCash":100})")));
    EXPECT_FALSE(s.checkOutTime);
    EXPECT_FALSE(s.withdrawals);
    const auto back = s.toJson();
    EXPECT_TRUE(back.contains("checkOutTime") && back["checkOutTime"].is_null());
    EXPECT_TRUE(back["withdrawals"].is_null());
    for (const char* bad : {R"({"id":5})", R"({"startingCash":"10"})", R"({"checkInTime":"tomorrow"})", R"({"withdrawals":[1]})"})
        EXPECT_THROW(ShortShift::fromJson(json::parse(std::string_view(bad))), json::ReadError) << bad;
}

TEST(ShiftRecords, CheckOutIsDoneOnlyWhenTheReplySaysSo) {
    EXPECT_TRUE(ShiftCheckOut::isDone({true, std::nullopt, true}));
    EXPECT_FALSE(ShiftCheckOut::isDone({false, std::nullopt, true}));
    EXPECT_FALSE(ShiftCheckOut::isDone({std::nullopt, std::nullopt, true}));
}

class ShiftApiTest : public test::RemoteAreaTest {
protected:
    void SetUp() override {
        test::RemoteAreaTest::SetUp();
        repo = std::make_unique<ShiftRepositoryImpl>(std::make_shared<ShiftApiImpl>(client));
    }
    // Decoded, so that the check does not depend on which characters the client escapes.
    QString target() { return QUrl::fromPercentEncoding(QByteArray::fromStdString(last()["target"].get<std::string>())); }
    std::unique_ptr<ShiftRepository> repo;
};

TEST_F(ShiftApiTest, DatesTravelAsUtcAndQueriesInOrder) {
    answer("/api/v1/shift/employee", ok(nullptr));
    const auto history = test::run(repo->getHistoryShift(DateTime::utcOf(2024, 3, 1)));
    EXPECT_EQ(target(), "/api/v1/shift/employee?date=2024-03-01T00:00:00.000Z");
    EXPECT_FALSE(history.data);
    answer("/api/v2/kiosk/management/shift/clock-in-out", ok(Json::array()));
    test::run(repo->getClockInOutHistory(DateTime::utcOf(2024, 3, 1), DateTime::utcOf(2024, 3, 2)));
    EXPECT_TRUE(target().contains("?startDate=2024-03-01T00:00:00.000Z&endDate=2024-03-02T00:00:00.000Z"))
        << target().toStdString();
    answer("/api/v1/kiosk/transactions/employees", ok(Json::object()));
    test::run(repo->getCloseBatchData(std::nullopt));
    EXPECT_EQ(target(), "/api/v1/kiosk/transactions/employees");
}

TEST_F(ShiftApiTest, ShopIdEndsTheShiftPathsAndCheckOutFalseIsAnAnswer) {
    answer("/api/v1/kiosk/management/shift/shop-hcm", ok(nullptr));
    EXPECT_FALSE(test::run(repo->getShift("shop-hcm")).data);
    answer("/api/v2/kiosk/management/shift/check-out", ok(false));
    const auto out = test::run(repo->checkOutV2({"shop-hcm"}));
    EXPECT_EQ(out.data, false);
    EXPECT_FALSE(ShiftCheckOut::isDone(out));
    EXPECT_EQ(lastBody(), Json::parse(R"({"shopId":"shop-hcm"})"));
    answer("/api/v1/kiosk/management/shift/check-in", ok({{"id", "sh1"}, {"startingCash", 2900}}));
    const auto in = test::run(repo->checkIn(ShiftCheckInRequest::fromTyped("shop-hcm", 29)));
    ASSERT_TRUE(in.data);
    EXPECT_EQ(lastBody()["startingCash"], 2900.0);
}

}  // namespace
}  // namespace pos
