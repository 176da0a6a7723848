// The start window: the splash's logo shown before the rest of the terminal is made, and the root
// view made inside it, which takes it over as the main window.
#include "app/start_window.h"
#include "presentation/app/app_root.h"
#include "shell/theme/theme.h"
#include "shell/window/app_handler.h"
#include "support/async_test.h"
#include "support/quick_fixture.h"
#include "support/small_canvas_switch.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace pos;

namespace {

TEST(StartWindow, ShowsTheLogoWhereTheMainWindowWillStandThenLetsItGoAndStaysOnScreen) {
    struct Case {
        const char* smallSwitch;
        int width;
    };
    std::vector<Case> cases{{"", 1280}};
#ifndef NDEBUG
    cases.push_back({"1", 375});  // the small-device switch exists in debug builds only
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        test::SmallCanvasSwitch set(c.smallSwitch);
        QQmlEngine engine;
        StartWindow start(engine);
        QQuickWindow* window = start.window();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->width(), c.width);
        EXPECT_EQ(window->height(), 900);
        EXPECT_EQ(window->color(), QColor(Qt::white));

        // The logo is found and decoded; once drawn, it stands in the middle of the page.
        auto* content = window->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(content, nullptr) << "an application window, with the content item the root view goes into";
        // The logo and, under a cover, the first frame's drawings of each kind (nothing else).
        const auto items = content->childItems();
        ASSERT_EQ(items.size(), 2);
        QQuickItem* logo = window->findChild<QQuickItem*>(QStringLiteral("startLogo"));
        ASSERT_NE(logo, nullptr);
        EXPECT_EQ(logo->property("status").toInt(), 1) << "the logo did not load";  // Image.Ready
        EXPECT_GT(logo->property("implicitWidth").toReal(), 0);

        bool drawn = false;
        afterFirstFrame(window, [&] { drawn = true; });
        EXPECT_FALSE(drawn) << "ran before the frame";
        EXPECT_TRUE(QTest::qWaitFor([&] { return drawn; }, 10000)) << "no first frame";
        const QPointF centre = logo->mapToScene(QPointF(logo->width() / 2, logo->height() / 2));
        EXPECT_NEAR(centre.x(), c.width / 2.0, 0.5);  // centring lands on whole pixels
        EXPECT_NEAR(centre.y(), 450.0, 0.5);
        // What the cashier sees: white around, the logo's colours in the middle.
        const QImage shot = window->grabWindow();
        ASSERT_FALSE(shot.isNull());
        QDir().mkpath(QStringLiteral(POS_BINARY_DIR "/screenshots"));
        shot.save(QStringLiteral(POS_BINARY_DIR "/screenshots/start_window_%1.png").arg(c.width));
        // White around: the drawings made under a cover in the first frame (each kind of drawing the
        // screens use, so that a software renderer has compiled them before the screens move) show
        // nowhere.
        for (int y = 0; y < 64; y += 2)
            for (int x = 0; x < 64; x += 2) ASSERT_EQ(shot.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
        int coloured = 0;
        for (int y = 350; y < 550; y += 4)
            for (int x = c.width / 2 - 100; x < c.width / 2 + 100; x += 4)
                if (shot.pixelColor(x, y) != QColor(Qt::white)) ++coloured;
        EXPECT_GT(coloured, 100) << "no logo drawn";

        // Handed over, the logo goes and the window stays: it is the main window from then on.
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        QPointer<QQuickItem> gone = logo;
        QPointer<QQuickItem> warmUp = window->findChild<QQuickItem*>(QStringLiteral("startWarmUp"));
        ASSERT_FALSE(warmUp.isNull());
        // Among them the painted kind the vector icons are, in the clip too, all under the cover.
        const auto paintings = warmUp->findChildren<QQuickPaintedItem*>();
        ASSERT_FALSE(paintings.isEmpty()) << "no painted drawing in the first frame";
        auto* clip = window->findChild<QQuickItem*>(QStringLiteral("startWarmUpClip"));
        ASSERT_NE(clip, nullptr);
        EXPECT_FALSE(clip->findChildren<QQuickPaintedItem*>().isEmpty()) << "no painted drawing in a clip";
        QPointer<QQuickPaintedItem> painting = paintings.front();
        start.handOver();
        EXPECT_TRUE(QTest::qWaitFor([&] { return gone.isNull(); }, 5000)) << "the logo was not let go";
        EXPECT_TRUE(QTest::qWaitFor([&] { return warmUp.isNull(); }, 5000)) << "the first frame's drawings were not let go";
        EXPECT_TRUE(painting.isNull()) << "a painted drawing outlived the others";
        EXPECT_EQ(start.window(), window);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(lastClosed.count(), 0);
    }
}

// The start as the terminal makes it: the root view in the start window, one window for the
// whole start, the splash's logo where the start window's stood, then the sign-in form.
TEST(StartWindow, TheRootViewIsMadeInsideItAndTheWindowStaysTheOnlyOne) {
    struct Case {
        const char* smallSwitch;
        int width;
    };
    std::vector<Case> cases{{"", 1280}};
#ifndef NDEBUG
    cases.push_back({"1", 375});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        test::SmallCanvasSwitch set(c.smallSwitch);
        test::QuickFixture fx;
        StartWindow start(fx.engine());
        QQuickWindow* window = start.window();
        ASSERT_NE(window, nullptr);
        bool drawn = false;
        afterFirstFrame(window, [&] { drawn = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return drawn; }, 10000)) << "no first frame";
        const qsizetype windows = QGuiApplication::topLevelWindows().size();

        AppRootOptions options;
        options.configureAutoUpdater = []() -> QCoro::Task<> { co_return; };
        // The layout decided as the start decides it (the small canvas on its switch).
        options.appHandler = std::make_shared<AppHandler>(nullptr);
        test::await(options.appHandler->handleAppSizeChanged());
        AppRoot root(options);
        QCoro::Task<bool> made = root.loadInto(fx.engine(), window);
        EXPECT_FALSE(made.isReady()) << "the view is made in the window's frames, not in one go";
        ASSERT_TRUE(test::await(std::move(made))) << fx.errors().toStdString();

        EXPECT_EQ(root.window(), window);
        EXPECT_EQ(QGuiApplication::topLevelWindows().size(), windows) << "no second window";
        EXPECT_EQ(window->objectName(), "mainWindow");
        EXPECT_EQ(window->minimumWidth(), c.width);
        EXPECT_EQ(window->minimumHeight(), 900);
        EXPECT_EQ(window->width(), c.width);
        EXPECT_EQ(window->color(), Theme::background());
        EXPECT_EQ(window->property("font").value<QFont>().family(), Theme::fontFamily());

        // The splash's logo stands where the start window's did; the start window's goes once the
        // root view is drawn over it.
        fx.adoptWindow(window);
        QQuickItem* splashLogo = fx.findVisible("splashLogo");
        ASSERT_NE(splashLogo, nullptr);
        const QPointF centre = splashLogo->mapToScene(QPointF(splashLogo->width() / 2, splashLogo->height() / 2));
        EXPECT_NEAR(centre.x(), c.width / 2.0, 0.5);
        EXPECT_NEAR(centre.y(), 450.0, 0.5);
        bool handedOver = false;
        afterFirstFrame(window, [&] {
            start.handOver();
            handedOver = true;
        });
        ASSERT_TRUE(fx.waitFor([&] { return handedOver && fx.find("startLogo") == nullptr; }, 5000));
        EXPECT_TRUE(window->isVisible());

        // Nobody is signed in: the sign-in form follows the logo, drawn in the same window.
        ASSERT_TRUE(fx.waitFor([&] { return root.navigator()->currentName() == "/onboarding"; }, 5000));
        ASSERT_TRUE(fx.waitFor([&] { return fx.findVisible("brandField") != nullptr; }));
        EXPECT_TRUE(fx.settle());
        EXPECT_FALSE(fx.screenshot(QStringLiteral("start_window_sign_in_%1").arg(c.width)).isEmpty());
        EXPECT_EQ(QGuiApplication::topLevelWindows().size(), windows);
        EXPECT_TRUE(fx.errors().isEmpty()) << fx.errors().toStdString();
        // The window is the start window's to delete (before the fixture's engine goes).
        fx.adoptWindow(nullptr);
    }
}

TEST(StartWindow, TheWaitForTheFirstFrameRunsOnceThoughFramesComeTogether) {
    // A window shown on X11 is drawn again as soon as it is exposed: both swaps can be queued
    // before the first is delivered, and what waits for the first frame must still run once.
    QQmlEngine engine;
    StartWindow start(engine);
    ASSERT_NE(start.window(), nullptr);
    int runs = 0;
    afterFirstFrame(start.window(), [&] { ++runs; });
    Q_EMIT start.window()->frameSwapped();
    Q_EMIT start.window()->frameSwapped();
    EXPECT_EQ(runs, 0) << "runs on the GUI thread's next turn, not inside the signal";
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 5000));
    QTest::qWait(200);  // the real frames come too
    EXPECT_EQ(runs, 1);
}

TEST(StartWindow, WithoutAWindowTheWaitForTheFirstFrameEndsOnTheNextTurn) {
    bool ran = false;
    afterFirstFrame(nullptr, [&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }, 1000));
}

}  // namespace
