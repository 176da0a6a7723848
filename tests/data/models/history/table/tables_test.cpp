#include "data/models/history/table/tables.h"

#include <gtest/gtest.h>

using namespace pos;

namespace {

json::Json tablesParse(const char* text) { return json::parse(std::string_view(text)); }

TEST(TableInfoJson, EmptyObjectDefaultsAndAllKeys) {
    const auto t = TableInfo::fromJson(json::Json::object());
    EXPECT_EQ(t, TableInfo{});
    EXPECT_EQ(t.toJson().size(), 14u);
    EXPECT_EQ(TableInfo::fromJson(json::toUnordered(t.toJson())), t);
}

TEST(TableInfoJson, StatusStrings) {
    struct Case {
        const char* text;
        std::optional<TableStatusEnum> expected;
    };
    for (const auto& c : std::vector<Case>{{R"({"status":"needHelp"})", TableStatusEnum::needHelp},
                                           {R"({"status":"need_help"})", std::nullopt},
                                           {R"({"status":"printed"})", TableStatusEnum::printed},
                                           {R"({"shape":"hexagon"})", std::nullopt}}) {
        EXPECT_EQ(TableInfo::fromJson(tablesParse(c.text)).status, c.expected) << c.text;
    }
    EXPECT_THROW(TableInfo::fromJson(tablesParse(R"({"seatTime":"noon"})")), json::ReadError);
    EXPECT_THROW(TableInfo::fromJson(tablesParse(R"({"ratioX":"1"})")), json::ReadError);
    const auto a = TableInfo::fromJson(tablesParse(R"({"seatTime":"2024-03-01T08:00:00Z"})"));
    const auto b = TableInfo::fromJson(tablesParse(R"({"seatTime":"2024-03-01T08:01:00Z"})"));
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.copyWith(true).isHelp);
    EXPECT_EQ(enumName(TableStatusEnum::needHelp), QStringLiteral("TableStatusEnum.needHelp"));
}

TEST(TableParts, GroupsEventsSharesAndEditMetadata) {
    EXPECT_FALSE(TableGroup::fromJson(tablesParse(R"({"id":"g"})")).isVisualize);
    const auto g = OrderChangeGateway::fromJson(tablesParse(R"({"orderId":"o"})"));
    EXPECT_TRUE(g.orderIds.empty());
    EXPECT_FALSE(g.isNew);
    EXPECT_THROW(OrderChangeGateway::fromJson(tablesParse(R"({"orderIds":[1]})")), json::ReadError);

    auto share = SplitPayment::create().copyWith({.amount = 500.0, .cashAdvance = 600.0});
    const auto paid = share.copyWith({.isPaid = true, .transactionId = QStringLiteral("t")});
    EXPECT_EQ(paid.amount, 500.0);
    EXPECT_EQ(paid.cashAdvance, 600.0);
    EXPECT_EQ(paid.id, share.id);
    EXPECT_NE(paid, share);
    EXPECT_EQ(paid.toJson().dump().find("isPaid"), std::string::npos);
    EXPECT_EQ(paid.toJson().size(), 4u);
    EXPECT_NE(SplitPayment::create().id, SplitPayment::create().id);

    EditOrderMetadata m{true, QStringLiteral("t1"), QStringLiteral("T1"), 7, std::nullopt};
    EXPECT_EQ(m.copyWith({.ticketNumber = std::nullopt}).ticketNumber, 7);
    const auto cleared = m.copyWithNullable([] { return std::optional<qint64>(); });
    EXPECT_FALSE(cleared.ticketNumber.has_value());
    EXPECT_EQ(cleared.tableId, m.tableId);
    EXPECT_EQ(cleared.toGo, m.toGo);
    EXPECT_EQ(m.copyWithNullable(nullptr), m);

    ItemToCalPrice p{QStringLiteral("i"), 2, 100, 10, ProductType::billable};
    EXPECT_EQ(p.toJson().dump(), R"({"id":"i","qty":2,"price":100.0,"taxAmount":10.0,"type":"billable"})");

    const auto split = SplitOrder::create();
    EXPECT_EQ(split.copyWith({}).id, split.id);
}

}  // namespace
