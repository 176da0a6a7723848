// Every test of this executable sees the routes of the root view and the feature modules, as the
// application does once start-up has composed them.
#include "app/di/feature_modules.h"

#include <gtest/gtest.h>

namespace {

class FeatureModules : public ::testing::Environment {
public:
    void SetUp() override { pos::registerFeatureModules(); }
};

[[maybe_unused]] ::testing::Environment* const kFeatureModules = ::testing::AddGlobalTestEnvironment(new FeatureModules);

}  // namespace
