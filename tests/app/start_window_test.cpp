// The start window: the splash's logo shown before the rest of the terminal is made, and its
// hand-over to the main window.
#include "app/start_window.h"
#include "shell/window/app_handler.h"
#include "support/small_canvas_switch.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace pos;

namespace {

TEST(StartWindow, ShowsTheLogoWhereTheMainWindowWillStandThenGivesWayWithoutEndingTheApp) {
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
        const auto items = window->contentItem()->childItems();
        ASSERT_EQ(items.size(), 1);
        QQuickItem* logo = items.front();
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
        EXPECT_EQ(shot.pixelColor(4, 4), QColor(Qt::white));
        int coloured = 0;
        for (int y = 350; y < 550; y += 4)
            for (int x = c.width / 2 - 100; x < c.width / 2 + 100; x += 4)
                if (shot.pixelColor(x, y) != QColor(Qt::white)) ++coloured;
        EXPECT_GT(coloured, 100) << "no logo drawn";

        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        start.dismiss();
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(QTest::qWaitFor([&] { return start.window() == nullptr; }, 5000)) << "not let go";
        EXPECT_EQ(lastClosed.count(), 0) << "hiding the start window must not end the app";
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
