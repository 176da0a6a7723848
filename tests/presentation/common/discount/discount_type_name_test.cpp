// The names of an order discount's kinds in English.
#include "generated/s.h"
#include "presentation/common/discount/discount_type_name.h"

#include <gtest/gtest.h>

using namespace pos;

TEST(DiscountTypeNames, InEnglish) {
    S::load(QStringLiteral("en"));
    EXPECT_EQ(OrderDiscountTypeEnumExt::toName(OrderDiscountTypeEnum::coupon), QStringLiteral("Coupon"));
    EXPECT_EQ(OrderDiscountTypeEnumExt::toName(OrderDiscountTypeEnum::discount), QStringLiteral("Discount"));
}
