#include "data/repositories/shift/shift.h"

#include <gtest/gtest.h>

using namespace pos;

namespace {

json::Json shiftParse(const char* text) { return json::parse(std::string_view(text)); }

TEST(ShiftJson, EmptyObjectReadsDefaultsAndWritesAllKeys) {
    const Shift s = Shift::fromJson(json::Json::object());
    EXPECT_FALSE(s.id || s.checkInTime || s.checkOutTime || s.startingCash || s.withdrawals || s.employee ||
                 s.cashOverAndShortAmount || s.stockLog);
    EXPECT_EQ(s.soldOrders, 0);
    EXPECT_EQ(s.grossTotal, 0.0);
    EXPECT_TRUE(s.products.empty() && s.toppings.empty() && s.payments.empty());
    EXPECT_EQ(s.cashOverAndShort, CashOverAndShort{});
    EXPECT_EQ(s.shopName, QString());

    const auto j = s.toJson();
    EXPECT_EQ(j.size(), 33u);
    EXPECT_EQ(j.begin().key(), "id");
    int nulls = 0, ints = 0, floats = 0;
    for (auto it = j.begin(); it != j.end(); ++it) {
        nulls += it->is_null();
        ints += it->is_number_integer();
        floats += it->is_number_float();
    }
    EXPECT_EQ(nulls, 8);
    EXPECT_EQ(ints, 4);
    EXPECT_EQ(floats, 17);
    EXPECT_EQ(j["cashOverAndShort"].dump(), R"({"id":null,"reason":null,"amount":null})");
    EXPECT_EQ(j["grossTotal"].dump(), "0.0");
    EXPECT_TRUE(j["products"].is_array());
}

TEST(ShiftJson, ShopNameTakesPartInEqualityButNotInJson) {
    const Shift s = Shift::fromJson(shiftParse(R"({"id":"s1","soldOrders":3.0,"products":[{"quantity":2.9}]})"));
    EXPECT_EQ(s.soldOrders, 3);
    EXPECT_EQ(s.products[0].quantity, 2);
    const Shift named = s.copyWith(QStringLiteral("Shop"));
    EXPECT_NE(named, s);
    EXPECT_EQ(named.copyWith().shopName, QStringLiteral("Shop"));
    const Shift back = Shift::fromJson(json::toUnordered(named.toJson()));
    EXPECT_EQ(back.shopName, QString());
    EXPECT_NE(back, named);
    EXPECT_EQ(back, s);
}

TEST(ShiftJson, WrongKindsFail) {
    for (const char* bad : {R"({"soldOrders":"3"})", R"({"products":[1]})", R"({"checkInTime":"yesterday"})",
                            R"({"employee":[]})", R"({"id":5})", R"({"withdrawals":{}})"}) {
        EXPECT_THROW(Shift::fromJson(shiftParse(bad)), json::ReadError) << bad;
    }
}

TEST(ShiftExtTest, PaymentSumsByMethod) {
    const Shift s = Shift::fromJson(shiftParse(R"({"payments":[
        {"paymentMethod":"cash","total":1000},{"paymentMethod":"cash"},{"paymentMethod":"credit","total":500},
        {"paymentMethod":"traditional_terminal","total":250},{"paymentMethod":"gift_card","total":300},
        {"paymentMethod":"pay_later","total":100},{"paymentMethod":"voucher","total":70},{"total":9}]})"));
    EXPECT_EQ(ShiftExt::totalCash(s), 1000.0);
    EXPECT_EQ(ShiftExt::totalCredit(s), 750.0);
    EXPECT_EQ(ShiftExt::totalGiftCard(s), 300.0);
    EXPECT_EQ(ShiftExt::totalDeduct(s), 0.0);
    EXPECT_FALSE(s.payments[6].paymentMethod.has_value());
    EXPECT_TRUE(s.payments[6].toJson()["paymentMethod"].is_null());
    const Shift none;
    EXPECT_EQ(ShiftExt::totalCash(none) + ShiftExt::totalCredit(none) + ShiftExt::totalGiftCard(none), 0.0);
}

TEST(ShiftExtTest, Names) {
    struct Case {
        std::optional<QString> first, last;
        QString expected;
    };
    for (const auto& c : std::vector<Case>{{QStringLiteral("Ann"), std::nullopt, QStringLiteral("Ann")},
                                           {std::nullopt, std::nullopt, QString()},
                                           {QStringLiteral("Ann "), QStringLiteral("Lee"), QStringLiteral("Ann  Lee")},
                                           {std::nullopt, QStringLiteral("Lee"), QStringLiteral("Lee")}}) {
        EXPECT_EQ(ShiftEmployeeExtension::fullName(ShiftEmployee{std::nullopt, c.first, c.last, std::nullopt}), c.expected);
    }
    EXPECT_EQ(ShiftExt::employeeName(Shift{}), QString());
}

TEST(ShiftParts, BatchCloseAndEmployees) {
    const auto b = CloseBatchData::fromJson(shiftParse(R"({"tipTotal":12})"));
    EXPECT_TRUE(b.employees.empty());
    const auto e = CloseBatchData::fromJson(shiftParse(R"({"employees":[{"id":"e","firstname":"A","tip":5}]})")).employees[0];
    EXPECT_FALSE(e.tip.has_value());
    EXPECT_NE(e.copyWith(5), e);
    EXPECT_EQ(e.copyWith(5).toJson().size(), 3u);

    IngredientStockToPrint row{QStringLiteral("i"),  QStringLiteral("Milk"), QStringLiteral("l"),
                               QStringLiteral("ml"), QStringLiteral("1"),    QStringLiteral("2")};
    const auto changed = row.copyWith({.currentUnitName = QStringLiteral("l")});
    EXPECT_EQ(changed.currentUnitName, QStringLiteral("l"));
    EXPECT_EQ(changed.startAmount, row.startAmount);
    EXPECT_EQ(changed.ingredientId, row.ingredientId);

    DistributionData d{std::nullopt, std::nullopt, QStringLiteral("T1")};
    EXPECT_EQ(d.toJson().dump(), R"({"timeCloseBatch":null,"tipDistributions":null})");
}

}  // namespace
