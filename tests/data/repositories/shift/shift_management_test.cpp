#include "data/repositories/shift/shift_management.h"

#include <gtest/gtest.h>

using namespace pos;

namespace {

json::Json shiftManagementParse(const char* text) { return json::parse(std::string_view(text)); }

TEST(ShiftModelJson, EmptyObjectReadsDefaultsAndWritesFortyTwoKeys) {
    const auto m = ShiftModel::fromJson(json::Json::object());
    EXPECT_EQ(m.startingCash, 0.0);
    EXPECT_FALSE(m.cashOverAndShort || m.cashCount || m.cashSafeUsed || m.shortOverAmount || m.stockLog || m.employee);
    const auto j = m.toJson();
    EXPECT_EQ(j.size(), 42u);
    int nulls = 0;
    for (auto it = j.begin(); it != j.end(); ++it) nulls += it->is_null();
    EXPECT_EQ(nulls, 9);
    EXPECT_EQ(ShiftModel::fromJson(json::toUnordered(j)), m);
    EXPECT_TRUE(ShiftModelX::stockPrint(m).empty());
}

TEST(ShiftModelStock, RowsFollowTheCurrentStock) {
    const auto m = ShiftModel::fromJson(shiftManagementParse(R"({"stockLog":{
        "startStock":[{"ingredientId":"a","stockDetail":[{"unitName":"kg","amount":1}]},
                      {"ingredientId":"a","stockDetail":[{"unitName":"g","amount":9}]},
                      {"ingredientId":"gone","stockDetail":[{"amount":4}]}],
        "currentStock":[{"ingredientId":"a","ingredientName":"Flour","stockDetail":[{"unitName":"kg","amount":2.5}]},
                        {"ingredientId":"b","stockDetail":[{"unitName":"l","amount":3.0}]},
                        {"ingredientId":"c","stockDetail":[{"amount":1.25}]},
                        {"ingredientId":"d","stockDetail":[{"amount":0.1}]},
                        {"ingredientId":"e","stockDetail":[{}]},
                        {"ingredientId":"f","stockDetail":[]}]}})"));
    const auto rows = ShiftModelX::stockPrint(m);
    ASSERT_EQ(rows.size(), 6u);
    struct Expect {
        const char* id;
        std::optional<QString> startUnit;
        QString start, current;
        std::optional<QString> currentUnit;
    };
    const std::vector<Expect> expected = {
        {"a", QStringLiteral("kg"), QStringLiteral("1"), QStringLiteral("2.5"), QStringLiteral("kg")},
        {"b", std::nullopt, QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("l")},
        {"c", std::nullopt, QStringLiteral("0"), QStringLiteral("1.25"), std::nullopt},
        {"d", std::nullopt, QStringLiteral("0"), QStringLiteral("0.1"), std::nullopt},
        {"e", std::nullopt, QStringLiteral("0"), QStringLiteral("0"), std::nullopt},
        {"f", std::nullopt, QStringLiteral("0"), QStringLiteral("0"), std::nullopt},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].ingredientId, QString::fromLatin1(expected[i].id));
        EXPECT_EQ(rows[i].startUnitName, expected[i].startUnit) << i;
        EXPECT_EQ(rows[i].startAmount, expected[i].start) << i;
        EXPECT_EQ(rows[i].currentAmount, expected[i].current) << i;
        EXPECT_EQ(rows[i].currentUnitName, expected[i].currentUnit) << i;
    }
    EXPECT_EQ(rows[0].ingredientName, QStringLiteral("Flour"));
}

TEST(CashSafe, SettingAndRequest) {
    EXPECT_FALSE(CashSafeSetting::fromJson(json::Json::object()).isActive);
    CashSafeRequest r{CashSafeTransactionType::deposits, CashSafeType::manager_withdraw, 500.0, std::nullopt,
                      QStringLiteral("m")};
    EXPECT_EQ(r.toJson().dump(),
              R"({"type":"deposits","actionType":"manager_withdraw","amount":500.0,"reason":null,"approvedById":"m"})");
    EXPECT_EQ(enumName(CashSafeType::cash_count), QStringLiteral("CashSafeType.cash_count"));
    EXPECT_EQ(enumName(CashSafeTransactionType::withdraws), QStringLiteral("CashSafeTransactionType.withdraws"));
}

TEST(ClockInOut, DetailDefaultsAndWrongKinds) {
    const auto d = ShiftClockInOutDetail::fromJson(shiftManagementParse(R"({"id":"x"})"));
    EXPECT_TRUE(d.payments.empty());
    EXPECT_EQ(d.soldOrders, 0);
    EXPECT_EQ(d.toJson().size(), 12u);
    EXPECT_THROW(ShiftClockInOutDetail::fromJson(shiftManagementParse(R"({"soldOrders":true})")), json::ReadError);
    EXPECT_THROW(ShiftClockInOutHistory::fromJson(shiftManagementParse(R"({"checkInTime":"x"})")), json::ReadError);
    EXPECT_THROW(ShiftModel::fromJson(shiftManagementParse(R"({"tipSharing":["a"]})")), json::ReadError);
}

}  // namespace
