// The reasons for voiding an order line as the void sheet lists them, in English.
#include "generated/s.h"
#include "presentation/features/order_edit/void_reason_name.h"

#include <gtest/gtest.h>

using namespace pos;

TEST(VoidReasonNames, InEnglish) {
    S::load(QStringLiteral("en"));
    EXPECT_EQ(VoidItemReasonEnumExt::toName(VoidItemReasonEnum::item_out_of_stock), QStringLiteral("Item is out of stock"));
}
