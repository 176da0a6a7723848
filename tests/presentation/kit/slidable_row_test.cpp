// The kit's slidable row as a finger meets it: a swipe towards the start opens the actions at
// the end side (each a fixed share of the width), a tap on one runs it and closes the row, a row
// without actions stays put, a control inside the row keeps its taps to itself and a swipe from it
// opens the row, and the rows of one slide group open one at a time.
#include "generated/qml_messages.h"
#include "generated/s.h"
#include "shell/theme/theme.h"
#include "support/layout_switch.h"
#include "support/quick_fixture.h"

#include <gtest/gtest.h>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace pos {
namespace {

class SlidableRowTest : public ::testing::Test {
protected:
    void SetUp() override {
        S::load(QStringLiteral("en"));
        ui.engine().addImportPath(QStringLiteral("qrc:/qt/qml"));
        ui.setContextObject(QStringLiteral("Theme"), &theme_);
        ui.setContextObject(QStringLiteral("AppConstants"), &constants_);
        ui.setContextObject(QStringLiteral("S"), &texts_);
        ui.setContextObject(QStringLiteral("AppHandler"), &layout_);
        const QString qml = QStringLiteral(R"(import QtQuick
import Pos.Widgets
Rectangle {
    objectName: "list"
    color: "#EEEEEE"
    function scrolled() { slides.closeAll() }
    SlideGroup { id: slides; tag: "ingredient_list" }
    Column {
        width: 375
        SlidableRow {
            objectName: "both"; width: 375; height: 72; group: slides
            actions: [{ key: "print", icon: "print", color: "#EE6227", background: "#FFF3EC" },
                      { key: "delete", svg: "assets/icons/ic_delete_circle.svg" }]
            Text { text: "Flour" }
        }
        SlidableRow {
            objectName: "one"; width: 375; height: 72; group: slides
            actions: [{ key: "delete", svg: "assets/icons/ic_delete_circle.svg" }]
        }
        SlidableRow { objectName: "none"; width: 375; height: 72; group: slides }
        SlidableRow {
            objectName: "withButton"; width: 375; height: 72; group: slides
            property int presses: 0
            actions: [{ key: "delete", svg: "assets/icons/ic_delete_circle.svg" }]
            Rectangle {
                objectName: "rowButton"; x: 200; y: 14; width: 120; height: 44; color: "#EE6227"
                MouseArea { anchors.fill: parent; onClicked: parent.parent.parent.presses++ }
            }
        }
    }
})");
        ASSERT_TRUE(ui.loadString(qml, QSize(375, 900))) << ui.errors().toStdString();
    }

    QQuickItem* row(const char* name) { return ui.find(QString::fromLatin1(name)); }
    bool isOpen(const char* name) { return row(name)->property("isOpen").toBool(); }
    // A swipe across the row's middle by dx (negative towards the start side), from `at` of its width.
    void swipe(const char* name, int dx, double at = 0.8) {
        QQuickItem* r = row(name);
        const QPoint from = r->mapToScene(QPointF(r->width() * at, r->height() / 2)).toPoint();
        QTest::mousePress(ui.window(), Qt::LeftButton, {}, from);
        const int steps = 12;
        for (int i = 1; i <= steps; ++i) QTest::mouseMove(ui.window(), from + QPoint(dx * i / steps, 0), 16);
        QTest::mouseRelease(ui.window(), Qt::LeftButton, {}, from + QPoint(dx, 0), 16);
    }
    // The row's face, which narrows beside its actions.
    QQuickItem* face(const char* name) { return row(name)->childItems().at(2); }
    // Whether a row came to rest open or closed (its slide animation ended): its face stays at the
    // row's start and leaves the actions' room at its end.
    bool settled(const char* name, bool open) {
        const double pane = row(name)->property("paneWidth").toDouble();
        const double rest = open ? row(name)->width() - pane : row(name)->width();
        return ui.waitFor([&] { return qAbs(face(name)->width() - rest) < 0.5; }) && face(name)->x() == 0 &&
               isOpen(name) == open;
    }

    test::QuickFixture ui;
    Theme theme_{nullptr};
    AppConstants constants_{nullptr};
    QmlMessages texts_;
    test::LayoutSwitch layout_{true};
};

TEST_F(SlidableRowTest, ASwipeRevealsTheActionsAndATapRunsOneAndCloses) {
    EXPECT_DOUBLE_EQ(row("both")->property("paneWidth").toDouble(), 375 * 0.36);
    EXPECT_DOUBLE_EQ(row("one")->property("paneWidth").toDouble(), 375 * 0.18);
    QSignalSpy triggered(row("both"), SIGNAL(triggered(QString)));
    QSignalSpy tapped(row("both"), SIGNAL(tapped()));

    swipe("both", -200);
    ASSERT_TRUE(settled("both", true));
    EXPECT_EQ(tapped.count(), 0);
    // The actions stand beside the face, which covers none of them.
    QQuickItem* pane = row("both")->childItems().at(0);
    EXPECT_DOUBLE_EQ(face("both")->x() + face("both")->width(), pane->x());
    EXPECT_DOUBLE_EQ(row("both")->property("faceWidth").toDouble(), 375 - 375 * 0.36);
    ASSERT_TRUE(ui.click(QStringLiteral("slideAction_print")));
    ASSERT_EQ(triggered.count(), 1);
    EXPECT_EQ(triggered[0][0].toString(), QStringLiteral("print"));
    EXPECT_TRUE(settled("both", false));

    // A short swipe falls back; a tap on the closed row is the row's own tap.
    swipe("both", -30);
    EXPECT_TRUE(settled("both", false));
    ASSERT_TRUE(ui.click(QStringLiteral("both")));
    EXPECT_EQ(tapped.count(), 1);
    EXPECT_EQ(triggered.count(), 1);
}

// A control inside the row keeps its tap to itself: the row's own tap is for the rest of it. A
// swipe that starts on the control opens the row and presses nothing.
TEST_F(SlidableRowTest, AControlInTheRowTakesItsTapAloneAndASwipeFromItOpensTheRow) {
    QSignalSpy tapped(row("withButton"), SIGNAL(tapped()));
    const auto presses = [&] { return row("withButton")->property("presses").toInt(); };
    ASSERT_TRUE(ui.click(QStringLiteral("rowButton")));
    EXPECT_EQ(presses(), 1);
    EXPECT_EQ(tapped.count(), 0) << "a tap on the control is not the row's";
    QTest::qWait(320);
    ui.clickAt(row("withButton")->mapToScene(QPointF(40, 36)));
    EXPECT_EQ(tapped.count(), 1) << "beside the control the row takes the tap";
    EXPECT_EQ(presses(), 1);

    // From the control's middle (at 260 of 375) to the row's start.
    QTest::qWait(320);
    swipe("withButton", -200, 260.0 / 375);
    ASSERT_TRUE(settled("withButton", true));
    EXPECT_EQ(presses(), 1) << "a swipe is no tap";
    EXPECT_EQ(tapped.count(), 1);
    // The open row closes on a tap of its face, which is no tap of the row.
    QTest::qWait(320);
    ui.clickAt(row("withButton")->mapToScene(QPointF(20, 36)));
    EXPECT_TRUE(settled("withButton", false));
    EXPECT_EQ(tapped.count(), 1);
}

TEST_F(SlidableRowTest, ARowWithoutActionsDoesNotSlide) {
    swipe("none", -200);
    ASSERT_TRUE(ui.waitForFrame());
    EXPECT_FALSE(isOpen("none"));
    EXPECT_EQ(face("none")->x(), 0);
    EXPECT_EQ(face("none")->width(), row("none")->width());
}

TEST_F(SlidableRowTest, RowsOfOneGroupOpenOneAtATimeAndTheListClosesThem) {
    swipe("both", -200);
    ASSERT_TRUE(settled("both", true));
    swipe("one", -200);
    ASSERT_TRUE(settled("one", true));
    EXPECT_TRUE(settled("both", false));

    QMetaObject::invokeMethod(ui.find(QStringLiteral("list")), "scrolled");
    EXPECT_TRUE(settled("one", false));
}

}  // namespace
}  // namespace pos
