#include "data/models/history/printing/print_payloads.h"

#include <gtest/gtest.h>

using namespace pos;

namespace {

json::Json printPayloadsParse(const char* text) { return json::parse(std::string_view(text)); }

TEST(OrderPrintJson, EmptyObjectDefaultsAndFortyKeys) {
    const auto p = OrderPrint::fromJson(json::Json::object());
    EXPECT_TRUE(p.orderItems.empty() && p.orderTransactions.empty() && p.extraFees.empty() && p.tipOptions.empty());
    EXPECT_EQ(p.city, QString());
    EXPECT_EQ(p.totalChange, 0);
    EXPECT_FALSE(p.id || p.status || p.createdAt || p.countryCode);
    const auto j = p.toJson();
    EXPECT_EQ(j.size(), 40u);
    EXPECT_EQ(j["ward"], "");
    EXPECT_TRUE(j["grandTotal"].is_null());
    EXPECT_EQ(OrderPrint::fromJson(json::toUnordered(j)), p);
    EXPECT_EQ(p.copyWith({}), p);
}

TEST(OrderPrintJson, LinesLinkedProductsAndDates) {
    const auto line = OrderItemPrint::fromJson(
        printPayloadsParse(R"({"productType":"voucher","linkedProductGroups":[{"linkedProducts":[{}]}]})"));
    EXPECT_EQ(line.qty, 1);
    EXPECT_FALSE(line.productType.has_value());
    EXPECT_EQ(line.linkedProductGroups[0].linkedProducts[0].qty, 0);
    auto other = line;
    other.codes = {QStringLiteral("c")};
    EXPECT_EQ(other, line);
    EXPECT_NE(line.copyWith(2), line);
    EXPECT_EQ(line.copyWith(2, 5.0).price, 5.0);
    EXPECT_EQ(line.copyWith(2, std::nullopt, 9.0).total, 9.0);

    const auto p = OrderPrint::fromJson(printPayloadsParse(R"({"createdAt":"2024-03-01T08:30:00.000Z","countryCode":"VN"})"));
    EXPECT_TRUE(p.createdAt->isUtc());
    EXPECT_EQ(p.toJson()["createdAt"], "2024-03-01T08:30:00.000Z");
    EXPECT_EQ(p.countryCode, CountryEnum::VN);
    EXPECT_THROW(OrderPrint::fromJson(printPayloadsParse(R"({"createdAt":123})")), json::ReadError);
    EXPECT_THROW(OrderPrint::fromJson(printPayloadsParse(R"({"orderItems":{}})")), json::ReadError);
}

TEST(PrintPayloads, ReceiptImagesAndLabels) {
    const auto r = CustomerReceiptImageRes::fromJson(printPayloadsParse(R"({"size80":[27,64.9]})"));
    EXPECT_EQ(r.size80, (std::vector<qint64>{27, 64}));
    EXPECT_TRUE(r.size58.empty());
    OrderItemToPrint label{7, DateTime::utcOf(2024, 3, 1, 8), OrderItemPrint{}, 1, 3, false, std::nullopt, std::nullopt};
    const auto j = label.toJson();
    EXPECT_EQ(j.size(), 8u);
    EXPECT_EQ(j["createdAt"], "2024-03-01T08:00:00.000Z");
    const auto served = ServedOrderPrint::fromJson(printPayloadsParse(R"({"id":"s","orderItems":[{"qty":2}]})"));
    EXPECT_EQ(served.copyWith({}).orderItems.size(), 0u);
    EXPECT_EQ(served.toJson().size(), 7u);
}

}  // namespace
