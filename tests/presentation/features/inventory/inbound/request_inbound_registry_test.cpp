// The stock-request repository in the inventory registry: one instance over the section's one
// client, from the first opening on.
#include "common/core/service_locator.h"
#include "data/remote/inventory/inventory_graphql_client.h"
#include "data/repositories/inventory/inbound/request_inbound_repository.h"
#include "presentation/features/inventory/inbound/request_inbound_edit_bloc.h"
#include "presentation/features/inventory/shell/inventory_di.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

namespace pos::inventory {
namespace {

class RequestInboundRegistry : public ::testing::Test {
protected:
    void SetUp() override { getIt().reset(); }
    void TearDown() override { getIt().reset(); }
};

TEST_F(RequestInboundRegistry, OneRepositoryFromTheFirstOpeningOn) {
    EXPECT_FALSE(getIt().isRegistered<RequestInboundRepository>());
    test::await(InventoryDI::instance().provides());
    ASSERT_TRUE(getIt().isRegistered<RequestInboundRepository>());
    const auto first = getIt().get<RequestInboundRepository>();
    ASSERT_NE(dynamic_cast<RequestInboundRepositoryImpl*>(first.get()), nullptr);
    test::await(InventoryDI::instance().provides());
    EXPECT_EQ(getIt().get<RequestInboundRepository>(), first);
}

TEST_F(RequestInboundRegistry, EachFormGetsANewEditHolder) {
    test::await(InventoryDI::instance().provides());
    ASSERT_TRUE(getIt().isRegistered<RequestInboundEditBloc>());
    const auto first = getIt().get<RequestInboundEditBloc>();
    const auto second = getIt().get<RequestInboundEditBloc>();
    EXPECT_NE(first, second);
    EXPECT_EQ(first->state(), RequestInboundEditState{});
    first->close();
    second->close();
}

}  // namespace
}  // namespace pos::inventory
