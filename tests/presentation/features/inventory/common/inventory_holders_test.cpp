// The inventory section's holders: the shared InventoryCubit (its loads, numbered ingredient
// pages, the start over at sign-out and on another user, against the demo inventory service with
// a user of a second tenant) and the four detail holders (saves, pass-through answers, a duplicate
// check that could not be made); the registry module's one client, one shared holder and fresh
// detail holders.
#include "common/core/service_locator.h"
#include "data/models/inventory/ingredient_operations.h"
#include "data/remote/inventory/demo_inventory_wire.h"
#include "data/remote/inventory/inventory_graphql_client.h"
#include "data/repositories/inventory/master_data/master_data_repositories.h"
#include "generated/s.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/features/inventory/common/inventory_cubit.h"
#include "presentation/features/inventory/master_data/master_data_detail_cubits.h"
#include "presentation/features/inventory/shell/inventory_di.h"
#include "support/async_test.h"

#include <gtest/gtest.h>
#include <QCoroFuture>
#include <QPromise>

namespace pos::inventory {
namespace {

using test::await;

// Holds an answer back until the test lets it go. (A future, not a signal of QObject's own: those
// carry a private argument that a queued signal await cannot hand over.)
class HeldAnswer {
public:
    HeldAnswer() { promise_.start(); }
    void release() { promise_.finish(); }
    QFuture<void> released() { return promise_.future(); }

private:
    QPromise<void> promise_;
};

class ScriptedMasterData final : public InventoryRepository,
                                 public IngredientRepository,
                                 public UnitRepository {
public:
    // ---- lists
    QCoro::Task<ListOutcome<VendorModel>> getAllVendors() override { co_return ListOutcome<VendorModel>{vendors, {}}; }
    QCoro::Task<ListOutcome<WarehouseModel>> getAllWarehouses() override {
        ListOutcome<WarehouseModel> out;
        out.failure = QStringLiteral("down");
        co_return out;
    }
    QCoro::Task<ListOutcome<UnitModel>> getAllUnits() override { co_return ListOutcome<UnitModel>{units, {}}; }
    // ---- ingredients: each page waits for its own release
    QCoro::Task<IngredientPageOutcome> getIngredients(qint64 limit, qint64, std::optional<QString> filter) override {
        HeldAnswer* held = holds.emplace_back(std::make_unique<HeldAnswer>()).get();
        co_await held->released();
        IngredientListModel page;
        page.total = limit * 10;
        page.data.push_back(IngredientModel{.name = filter.value_or(QStringLiteral("all"))});
        co_return IngredientPageOutcome{page, {}};
    }
    QCoro::Task<DuplicateOutcome> isDuplicateSku(QString) override {
        DuplicateOutcome out;
        out.value = false;
        out.failure = QStringLiteral("no answer");
        co_return out;
    }
    QCoro::Task<bool> createIngredient(const Input$CreateIngredientRequest&) override { co_return nextSave(); }
    QCoro::Task<bool> updateIngredient(const Input$UpdateIngredientRequest&) override { co_return nextSave(); }
    QCoro::Task<bool> deleteIngredient(QString) override { co_return true; }
    // ---- units
    QCoro::Task<DuplicateOutcome> isDuplicateCode(QString code) override {
        co_return DuplicateOutcome{code == QLatin1String("kg"), {}};
    }
    QCoro::Task<bool> createUnit(UnitModel) override {
        calls << QStringLiteral("create");
        co_return nextSave();
    }
    QCoro::Task<bool> updateUnit(UnitModel unit) override {
        calls << QStringLiteral("update ") + unit.id.value_or(QString());
        co_return nextSave();
    }
    QCoro::Task<bool> deleteUnit(QString) override {
        if (throwOnDelete) throw std::runtime_error("lost");
        co_return true;
    }

    bool nextSave() {
        if (saves.empty()) return true;
        const bool answer = saves.front();
        saves.erase(saves.begin());
        return answer;
    }

    std::vector<VendorModel> vendors{VendorModel{.id = QStringLiteral("v")}};
    std::vector<UnitModel> units{UnitModel{.id = QStringLiteral("u")}};
    std::vector<std::unique_ptr<HeldAnswer>> holds;
    std::vector<bool> saves;
    QStringList calls;
    bool throwOnDelete = false;
};

TEST(InventoryCubitLoads, ListsReplaceOnlyTheirFieldsAndAFailureKeepsItsError) {
    auto data = std::make_shared<ScriptedMasterData>();
    auto cubit = std::make_shared<InventoryCubit>(data, data);
    await(cubit->init());
    EXPECT_EQ(cubit->state().units.size(), 1u);
    EXPECT_EQ(cubit->state().vendors.size(), 1u);
    EXPECT_TRUE(cubit->state().warehouses.empty());
    EXPECT_EQ(cubit->state().warehousesError, QStringLiteral("down")) << "a failure, not an empty list";
    EXPECT_FALSE(cubit->state().unitsError.has_value());
    EXPECT_TRUE(cubit->state().ingredients.empty()) << "init loads no ingredients";
}

TEST(InventoryCubitLoads, AnOlderIngredientPageArrivingLateIsDropped) {
    auto data = std::make_shared<ScriptedMasterData>();
    auto cubit = std::make_shared<InventoryCubit>(data, data);
    QCoro::Task<> first = cubit->getAllIngredientsPaginated(QStringLiteral("sa"), 20, 0);
    QCoro::Task<> second = cubit->getAllIngredientsPaginated(QStringLiteral("salt"), 20, 40);
    ASSERT_EQ(data->holds.size(), 2u);
    data->holds[1]->release();
    await(std::move(second));
    ASSERT_EQ(cubit->state().ingredients.size(), 1u);
    EXPECT_EQ(cubit->state().ingredients[0].name, QStringLiteral("salt"));
    EXPECT_EQ(cubit->state().ingredientsTotal, 200);
    data->holds[0]->release();
    await(std::move(first));
    EXPECT_EQ(cubit->state().ingredients[0].name, QStringLiteral("salt")) << "the later search stays";

    // A reset drops what is still on its way.
    QCoro::Task<> late = cubit->getAllIngredientsPaginated(std::nullopt, 20, 0);
    cubit->reset();
    data->holds[2]->release();
    await(std::move(late));
    EXPECT_EQ(cubit->state(), InventoryState::initial());
}

TEST(InventoryDetailHolders, SavesPassThroughAndAFailedDuplicateCheck) {
    S::load(QStringLiteral("en_US"));
    auto data = std::make_shared<ScriptedMasterData>();
    auto units = std::make_shared<UnitDetailCubit>(data);
    EXPECT_EQ(await(units->isDuplicateCode(QStringLiteral("kg"))), std::optional<bool>(true));
    EXPECT_TRUE(await(units->deleteUnit(QStringLiteral("u"))));
    data->throwOnDelete = true;
    EXPECT_FALSE(await(units->deleteUnit(QStringLiteral("u"))));
    EXPECT_EQ(units->state(), UnitDetailState{}) << "checks and deletes leave the state alone";

    data->saves = {false, true};
    EXPECT_FALSE(await(units->saveUnit({.id = QString(), .name = QStringLiteral("Jar")})));
    EXPECT_EQ(units->state().status, MasterDetailStatus::error);
    EXPECT_EQ(units->state().errorMessage, QStringLiteral("Failed to save unit"));
    EXPECT_TRUE(await(units->saveUnit({.id = QStringLiteral("u-9"), .name = QStringLiteral("Jar")})));
    EXPECT_EQ(units->state().status, MasterDetailStatus::success);
    EXPECT_TRUE(units->state().isSaved);
    EXPECT_EQ(units->state().errorMessage, QStringLiteral("Failed to save unit")) << "the message is never cleared";
    EXPECT_EQ(data->calls, (QStringList{QStringLiteral("create"), QStringLiteral("update u-9")}));

    auto ingredients = std::make_shared<IngredientDetailCubit>(data);
    EXPECT_EQ(await(ingredients->isDuplicateSku(QStringLiteral("S-1"))), std::nullopt)
        << "a check that could not be made is not a free SKU";
    EXPECT_EQ(duplicateCheckFailedText(), QStringLiteral("Something went wrong, please try again!"));
    EXPECT_EQ(ingredients->state(), IngredientDetailState{});
    data->saves = {false};
    EXPECT_FALSE(await(ingredients->createIngredient(Input$CreateIngredientRequest({.name = QStringLiteral("Salt")}))));
    EXPECT_EQ(ingredients->state().errorMessage, QStringLiteral("Failed to save ingredient"));
}

// ---- the registry module and a change of user, against the demo inventory service ----------

// The registry module makes its own client; each test signs its own user in.
class InventoryRegistryRoad : public test::DemoInventoryWire {
protected:
    void SetUp() override {
        DemoInventoryWire::SetUp();
        if (HasFatalFailure()) return;
        token.reset();
        getIt().reset();
        user = std::make_shared<UserCubit>(nullptr, nullptr);
        getIt().registerSingleton<UserCubit>(user);
        InventoryDI::ClientOptions o;
        o.endpoint = [] { return service->endpoint(); };
        o.readAccessToken = [this]() -> QCoro::Task<std::optional<QString>> { co_return std::as_const(token); };
        InventoryDI::instance().setClientOptions(o);
    }
    void TearDown() override {
        InventoryDI::instance().setClientOptions({});
        getIt().reset();
    }
    void signIn(const char* id, const char* shop, const char* tenant) {
        token = backoffice->token(QString::fromLatin1(id), QString::fromLatin1(shop));
        UserInfo info;
        info.id = QString::fromLatin1(id);
        info.tenantId = QString::fromLatin1(tenant);
        user->emitState(user->state().copyWith({.user = info}));
    }
    void signOut() {
        token.reset();
        user->emitState(UserState{});
    }
    std::string lastTenant() {
        const auto headers = service->lastRequest().value("headers", nlohmann::json::object());
        return headers.value("x-tenant-id", std::string());
    }

    std::shared_ptr<UserCubit> user;
};

TEST_F(InventoryRegistryRoad, OneClientAndOneSharedHolderAfterTwoOpeningsAndFreshDetailHolders) {
    await(InventoryDI::instance().provides());
    const auto client = InventoryDI::client();
    const auto shared = getIt().get<InventoryCubit>();
    const auto repository = getIt().get<UnitRepository>();
    await(InventoryDI::instance().provides());
    EXPECT_EQ(InventoryDI::client(), client);
    EXPECT_EQ(getIt().get<InventoryCubit>(), shared);
    const auto a = getIt().get<UnitDetailCubit>();
    const auto b = getIt().get<UnitDetailCubit>();
    EXPECT_NE(a, b);
    EXPECT_EQ(a->state(), UnitDetailState{});
    EXPECT_NE(getIt().get<VendorDetailCubit>(), getIt().get<VendorDetailCubit>());
    EXPECT_NE(getIt().get<WarehouseDetailCubit>(), getIt().get<WarehouseDetailCubit>());
    EXPECT_NE(getIt().get<IngredientDetailCubit>(), getIt().get<IngredientDetailCubit>());
    signIn("user-second-manager", "shop-nyc", "tenant-second");
    EXPECT_EQ(getIt().get<UnitRepository>(), repository) << "another user keeps the first opening's repositories";
}

TEST_F(InventoryRegistryRoad, ASecondTenantsUserSendsTheirTenantAndSeesNoOldLists) {
    signIn("user-manager", "shop-hcm", "tenant-demo");
    await(InventoryDI::instance().provides());
    const auto cubit = getIt().get<InventoryCubit>();
    await(cubit->init());
    EXPECT_EQ(lastTenant(), "tenant-demo");
    EXPECT_EQ(cubit->state().vendors.size(), 3u);
    EXPECT_FALSE(cubit->state().warehouses.empty());
    EXPECT_FALSE(cubit->state().unitsError.has_value());
    EXPECT_EQ(cubit->state().units.size(), 8u);

    signOut();
    EXPECT_EQ(cubit->state(), InventoryState::initial()) << "nothing of the signed-out user stays";
    signIn("user-second-manager", "shop-nyc", "tenant-second");
    EXPECT_EQ(cubit->state(), InventoryState::initial());
    await(cubit->init());
    EXPECT_EQ(lastTenant(), "tenant-second");
    EXPECT_TRUE(cubit->state().vendors.empty());
    EXPECT_FALSE(cubit->state().vendorsError.has_value());
    ASSERT_EQ(cubit->state().warehouses.size(), 1u);
    EXPECT_EQ(cubit->state().warehouses[0].id, QStringLiteral("wh-second"));
    EXPECT_EQ(cubit->state().units.size(), 6u);
}

}  // namespace
}  // namespace pos::inventory

