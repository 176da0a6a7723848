// The audits in the inventory registry: one list and one detail repository for the section, a
// new list or detail holder for every screen that asks.
#include "common/core/service_locator.h"
#include "data/repositories/inventory/audit/audit_repository.h"
#include "presentation/features/inventory/audit/audit_cubit.h"
#include "presentation/features/inventory/audit/audit_detail_cubit.h"
#include "presentation/features/inventory/shell/inventory_di.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

namespace pos::inventory {
namespace {

class AuditRegistry : public ::testing::Test {
protected:
    void SetUp() override { getIt().reset(); }
    void TearDown() override { getIt().reset(); }
};

TEST_F(AuditRegistry, OneRepositoryOfEachAndANewHolderForEachScreen) {
    test::await(InventoryDI::instance().provides());
    const auto list = getIt().get<AuditRepository>();
    const auto detail = getIt().get<AuditDetailRepository>();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(getIt().get<AuditRepository>(), list);
    EXPECT_EQ(getIt().get<AuditDetailRepository>(), detail);
    const auto a = getIt().get<AuditCubit>();
    const auto b = getIt().get<AuditCubit>();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->state(), AuditState{});
    const auto c = getIt().get<AuditDetailCubit>();
    const auto d = getIt().get<AuditDetailCubit>();
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c, d);
    EXPECT_EQ(c->state(), AuditDetailState{});
    for (const auto& holder : {std::static_pointer_cast<StateHolderBase>(a), std::static_pointer_cast<StateHolderBase>(b),
                               std::static_pointer_cast<StateHolderBase>(c), std::static_pointer_cast<StateHolderBase>(d)})
        holder->close();
}

}  // namespace
}  // namespace pos::inventory
