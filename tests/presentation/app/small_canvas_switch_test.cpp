// The debug-build switch that starts the desktop window on the small-device canvas.
#include "support/small_canvas_switch.h"
#include "presentation/app/app_root.h"
#include "shell/window/app_handler.h"
#include "support/async_test.h"
#include "support/quick_fixture.h"

#include <gtest/gtest.h>
#include <QQuickWindow>

using namespace pos;

namespace {

TEST(SmallCanvasSwitch, OnlyTheValueOneChoosesTheSmallLayouts) {
#ifdef NDEBUG
    GTEST_SKIP() << "the switch exists in debug builds only";
#endif
    struct Case {
        const char* value;
        bool small;
    };
    for (const Case& c : {Case{"1", true}, Case{"0", false}, Case{"", false}, Case{"yes", false}}) {
        test::SmallCanvasSwitch set(c.value);
        AppHandler handler{nullptr};
        test::await(handler.handleAppSizeChanged());
        EXPECT_EQ(handler.isSmallDevice(), c.small) << c.value;
    }
    qunsetenv(AppHandler::kSmallCanvasVariable);
    AppHandler plain{nullptr};
    test::await(plain.handleAppSizeChanged());
    EXPECT_FALSE(plain.isSmallDevice());
}

TEST(SmallCanvasSwitch, TheMainWindowOpensOnTheSmallCanvas) {
#ifdef NDEBUG
    GTEST_SKIP() << "the switch exists in debug builds only";
#endif
    test::SmallCanvasSwitch set("1");
    auto handler = std::make_shared<AppHandler>(nullptr);
    test::await(handler->handleAppSizeChanged());
    test::QuickFixture fx;
    AppRootOptions o;
    o.prepareWindow = false;
    o.appHandler = handler;
    o.configureAutoUpdater = []() -> QCoro::Task<> { co_return; };
    AppRoot root(o);
    ASSERT_TRUE(root.load(fx.engine())) << fx.errors().toStdString();
    AppHandler::prepareWindow(root.window(), handler->isSmallDevice());
    fx.adoptWindow(root.window());
    EXPECT_EQ(root.window()->width(), 375);
    EXPECT_EQ(root.window()->height(), 900);
    EXPECT_EQ(root.window()->minimumWidth(), 375);
    ASSERT_TRUE(fx.waitFor([&]() { return root.navigator()->currentName() == "/onboarding"; }, 3000));
    ASSERT_TRUE(fx.waitFor([&]() { return fx.findVisible("brandField") != nullptr; }));
    test::spin(400);
    fx.screenshot("small_canvas_switch_onboarding");
}

}  // namespace
