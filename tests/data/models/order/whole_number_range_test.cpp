// Whole numbers that do not fit their field fail the read of the order records.
#include "common/core/json.h"
#include "data/models/order/order.h"
#include "data/models/order/order_item.h"

#include <gtest/gtest.h>

namespace pos {
namespace {

TEST(OrderWholeNumbers, OutOfRangeFailsTheRead) {
    for (const char* bad : {"1e300", "-1e300", "18446744073709551616"}) {
        const std::string item = std::string(R"({"qty":)") + bad + "}";
        EXPECT_THROW(OrderItem::fromJson(json::parse(std::string_view(item))), json::ReadError) << item;
        const std::string link = std::string(R"({"qtyRefundIngredient":)") + bad + "}";
        EXPECT_THROW(OrderLinkProduct::fromJson(json::parse(std::string_view(link))), json::ReadError) << link;
    }
    EXPECT_EQ(OrderItem::fromJson(json::parse(std::string_view(R"({"qty":3.7})"))).qty, 3);
}

}  // namespace
}  // namespace pos
