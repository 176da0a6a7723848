// The registry the feature modules fill: what a builder answers, replacement on a second add, and
// the composed routes of the application's registry.
#include "shell/routes/route_registry.h"
#include "app/di/feature_modules.h"

#include <gtest/gtest.h>

using namespace pos;

namespace {
RouteBuilder pageOfKind(const QString& kind) {
    return [kind](const RouteSettings& s, const RouteEnvironment&) {
        return RoutePage{
            s.name, kind, Routes::qmlUrl(QStringLiteral("X.qml"), QStringLiteral("Pos.Test")), {}, RouteTransition::standard};
    };
}
}  // namespace

TEST(RouteRegistry, AddFindAndReplace) {
    RouteRegistry registry;
    EXPECT_EQ(registry.find("/report"), nullptr);
    registry.add("/report", pageOfKind("first"));
    registry.add("/report", pageOfKind("second"));
    registry.add("/setting", RouteBuilder{});  // an empty builder is no route
    ASSERT_NE(registry.find("/report"), nullptr);
    EXPECT_FALSE(registry.contains("/setting"));
    const RoutePage p = (*registry.find("/report"))(RouteSettings{"/report", {}}, RouteEnvironment{});
    EXPECT_EQ(p.pageKind, "second");
    EXPECT_EQ(p.url, "qrc:/qt/qml/Pos/Test/X.qml");
}

TEST(RouteRegistry, FeatureModulesGiveTheirRoutesOnce) {
    registerFeatureModules();
    registerFeatureModules();  // composing twice changes nothing
    struct Case {
        const char* name;
        const char* kind;
        const char* module;
    };
    const Case cases[] = {
        {"init", "splash", "qrc:/qt/qml/Pos/App/"},
        {"/onboarding", "onboarding", "qrc:/qt/qml/Pos/Features/Onboarding/"},
        {"/startShift", "startShift", "qrc:/qt/qml/Pos/Features/ShiftStart/"},
        {"/setting", "setting", "qrc:/qt/qml/Pos/Features/Settings/"},
        {"/report", "report", "qrc:/qt/qml/Pos/Features/Report/"},
    };
    for (const Case& c : cases) {
        const RoutePage p = Routes::generateRoute(RouteSettings{c.name, {}}, RouteEnvironment{});
        EXPECT_EQ(p.pageKind, c.kind) << c.name;
        EXPECT_TRUE(p.url.startsWith(c.module)) << c.name << " " << p.url.toStdString();
    }
}
