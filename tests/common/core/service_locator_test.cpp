#include "common/core/service_locator.h"

#include <gtest/gtest.h>

using namespace pos;

namespace {
struct Repository {
    virtual ~Repository() = default;
    virtual int id() const = 0;
};
struct RepositoryImpl : Repository {
    explicit RepositoryImpl(int i) : i(i) {}
    int id() const override { return i; }
    int i;
};
struct Clock2 {
    int made = 0;
};
}  // namespace

TEST(ServiceLocator, TheThreeKindsOfRegistration) {
    ServiceLocator registry;
    auto eager = std::make_shared<Clock2>();
    registry.registerSingleton<Clock2>(eager);
    int lazyMade = 0;
    registry.registerLazySingleton<Repository>([&] {
        ++lazyMade;
        return std::make_shared<RepositoryImpl>(7);
    });
    int next = 0;
    registry.registerFactory<RepositoryImpl>([&] { return std::make_shared<RepositoryImpl>(++next); });

    EXPECT_EQ(registry.get<Clock2>(), eager);
    EXPECT_FALSE(registry.isMade<Repository>());
    EXPECT_EQ(lazyMade, 0);
    auto a = registry.get<Repository>();
    auto b = registry.get<Repository>();
    EXPECT_EQ(a, b);
    EXPECT_EQ(lazyMade, 1);
    EXPECT_EQ(a->id(), 7);

    auto f1 = registry.get<RepositoryImpl>();
    auto f2 = registry.get<RepositoryImpl>();
    EXPECT_NE(f1, f2);
    EXPECT_EQ(f2->id(), 2);
}

TEST(ServiceLocator, UnregisteredLookupAndDoubleRegistrationThrow) {
    ServiceLocator registry;
    EXPECT_THROW(registry.get<Clock2>(), RegistryError);
    registry.registerSingleton<Clock2>(std::make_shared<Clock2>());
    EXPECT_THROW(registry.registerSingleton<Clock2>(std::make_shared<Clock2>()), RegistryError);
    registry.reset();
    EXPECT_FALSE(registry.isRegistered<Clock2>());
}

TEST(ServiceLocator, AFactoryMayNameTypesRegisteredAfterIt) {
    ServiceLocator registry;
    registry.registerFactory<RepositoryImpl>([&] { return std::make_shared<RepositoryImpl>(registry.get<Clock2>()->made); });
    auto clock = std::make_shared<Clock2>();
    clock->made = 42;
    registry.registerSingleton<Clock2>(clock);
    EXPECT_EQ(registry.get<RepositoryImpl>()->id(), 42);
}
