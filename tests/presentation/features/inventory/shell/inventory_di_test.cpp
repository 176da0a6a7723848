// The inventory registry module: everything is registered on the first opening and only then;
// later openings find the same client and the same shared holder.
#include "common/core/service_locator.h"
#include "data/remote/inventory/inventory_graphql_client.h"
#include "presentation/features/inventory/shell/inventory_di.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

namespace pos::inventory {
namespace {

class InventoryRegistry : public ::testing::Test {
protected:
    void SetUp() override { getIt().reset(); }
    void TearDown() override { getIt().reset(); }
};

TEST_F(InventoryRegistry, TwoOpeningsRegisterOnceAndShareOneClient) {
    InventoryDI& di = InventoryDI::instance();
    EXPECT_FALSE(di.done());
    EXPECT_EQ(InventoryDI::client(), nullptr) << "no client before the first opening";
    test::await(di.provides());
    ASSERT_TRUE(di.done());
    const auto client = InventoryDI::client();
    ASSERT_NE(client, nullptr);
    test::await(di.provides());  // a second registration of any type would throw
    EXPECT_EQ(InventoryDI::client(), client);
}

}  // namespace
}  // namespace pos::inventory
