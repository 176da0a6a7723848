// The in-and-out history in the inventory registry: one repository for the section, a new holder
// of each kind for every screen that asks.
#include "common/core/service_locator.h"
#include "data/repositories/inventory/in_out/in_out_repository.h"
#include "presentation/features/inventory/in_out/inv_in_out_bloc.h"
#include "presentation/features/inventory/shell/inventory_di.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

namespace pos::inventory {
namespace {

class InOutRegistry : public ::testing::Test {
protected:
    void SetUp() override { getIt().reset(); }
    void TearDown() override { getIt().reset(); }
};

TEST_F(InOutRegistry, OneRepositoryAndANewHolderForEachScreen) {
    test::await(InventoryDI::instance().provides());
    const auto repository = getIt().get<InvInOutRepository>();
    ASSERT_NE(repository, nullptr);
    EXPECT_EQ(getIt().get<InvInOutRepository>(), repository);
    const auto desktop = getIt().get<InvInOutBloc>();
    const auto again = getIt().get<InvInOutBloc>();
    ASSERT_NE(desktop, nullptr);
    EXPECT_NE(desktop, again);
    EXPECT_EQ(desktop->state().status, InvInOutStatus::initial);
    const auto mobile = getIt().get<InvInOutMobileBloc>();
    ASSERT_NE(mobile, nullptr);
    EXPECT_NE(mobile, getIt().get<InvInOutMobileBloc>());
    EXPECT_TRUE(mobile->state().filter.fromDate.has_value());
    desktop->close();
    again->close();
    mobile->close();
}

}  // namespace
}  // namespace pos::inventory
