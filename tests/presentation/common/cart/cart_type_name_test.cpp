// The names of a cart's type in English.
#include "generated/s.h"
#include "presentation/common/cart/cart_type_name.h"

#include <gtest/gtest.h>

using namespace pos;

TEST(CartTypeNames, InEnglish) {
    S::load(QStringLiteral("en"));
    EXPECT_EQ(CartTypeExt::toName(CartType::toGo), QStringLiteral("To go"));
    EXPECT_EQ(CartTypeExt::toName(CartType::dineIn), QStringLiteral("Dine in"));
}
