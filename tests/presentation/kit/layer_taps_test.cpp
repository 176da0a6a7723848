// The kit's layers and what lies under them, tapped through the window as a finger does: a sheet
// or popup that is closing takes no tap meant for the screen below it (the next control acts at
// once), and a slidable line opens under a drag even where its content takes taps of its own and
// it stands in a list that scrolls.
#include "generated/qml_messages.h"
#include "generated/s.h"
#include "shell/theme/theme.h"
#include "support/layout_switch.h"
#include "support/quick_fixture.h"
#include "ui_core/widgets/tap_throttle.h"

#include <gtest/gtest.h>
#include <QQuickItem>
#include <QTest>

namespace pos {
namespace {

class LayerTaps : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        S::load(QStringLiteral("en"));
        ui.engine().addImportPath(QStringLiteral("qrc:/qt/qml"));
        ui.setContextObject(QStringLiteral("Theme"), &theme_);
        ui.setContextObject(QStringLiteral("AppConstants"), &constants_);
        ui.setContextObject(QStringLiteral("S"), &texts_);
        ui.setContextObject(QStringLiteral("AppHandler"), &layout_);
        const QString qml = QStringLiteral(R"(import QtQuick
import QtQuick.Controls.Basic
import Pos.Widgets
Rectangle {
    id: page
    objectName: "page"
    color: "#EEEEEE"
    property int taps: 0
    property int lineTaps: 0
    Rectangle {
        objectName: "under"
        x: 16; y: 16; width: 120; height: 48; color: "#CCCCCC"
        MouseArea { anchors.fill: parent; onClicked: page.taps += 1 }
    }
    Flickable {
        objectName: "lines"
        x: 0; y: 100; width: parent.width; height: 300
        contentHeight: 600
        Column {
            width: parent.width
            CartItemSlidableWidget {
                objectName: "line"
                width: parent.width; height: 72; hasEdit: true
                Rectangle {
                    width: parent.width; height: 72; color: "#FFFFFF"
                    TapHandler { onTapped: page.lineTaps += 1 }
                    Text { anchors.centerIn: parent; text: "Latte" }
                }
            }
        }
    }
    BaseBottomSheet {
        objectName: "sheet"
        title: "Note"
        content: Component { Item { implicitHeight: 300 } }
    }
    BasePopup {
        objectName: "popup"
        content: Component { Item { implicitHeight: 200 } }
    }
    GeoBottomSheet {
        objectName: "geoSheet"
        title: "Country"
        items: [{ label: "Viet Nam", value: "vn" }]
    }
    // A menu that slides out from the start edge over the controls, as the home's menu does.
    Drawer {
        id: drawer
        objectName: "drawer"
        edge: Qt.LeftEdge
        width: page.width * 0.85
        height: page.height
        function show() { drawer.open() }
        ClosingLayer { layer: drawer }
        Rectangle { anchors.fill: parent; color: "white" }
    }
    // A dimmed modal card that fades out.
    Popup {
        id: fading
        objectName: "fading"
        modal: true
        dim: true
        x: 8; y: 8; width: 300; height: 200
        exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 400 } }
        function show() { fading.open() }
        ClosingLayer { layer: fading }
    }
})");
        const QSize size = GetParam() ? QSize(375, 900) : QSize(1280, 900);
        ASSERT_TRUE(ui.loadString(qml, size)) << ui.errors().toStdString();
        page = ui.find(QStringLiteral("page"));
    }

    QObject* layer(const char* name) { return page->findChild<QObject*>(QString::fromLatin1(name)); }
    int taps() const { return page->property("taps").toInt(); }
    void tapUnder() {
        TapThrottle::resetForTests();
        QQuickItem* under = ui.find(QStringLiteral("under"));
        ui.clickAt(under->mapToScene(QPointF(under->width() / 2, under->height() / 2)));
        QCoreApplication::processEvents();
    }

    test::QuickFixture ui;
    QQuickItem* page = nullptr;
    Theme theme_{nullptr};
    AppConstants constants_{nullptr};
    QmlMessages texts_;
    test::LayoutSwitch layout_{GetParam()};
};

TEST_P(LayerTaps, ATapTheMomentALayerClosesReachesTheControlUnderIt) {
    for (const char* name : {"sheet", "popup", "geoSheet", "drawer", "fading"}) {
        SCOPED_TRACE(name);
        QObject* l = layer(name);
        ASSERT_NE(l, nullptr);
        QMetaObject::invokeMethod(l, "show");
        ASSERT_TRUE(ui.waitFor([&] { return l->property("opened").toBool(); }));
        ASSERT_TRUE(ui.waitForFrame());
        const int before = taps();
        tapUnder();
        EXPECT_EQ(taps(), before) << "the open layer keeps the screen's controls from a tap";
        if (l->property("visible").toBool()) QMetaObject::invokeMethod(l, "close");
        // At once, as a person reaches for the next control.
        tapUnder();
        EXPECT_EQ(taps(), before + 1) << "the control under the closing layer acts on the first tap";
        ASSERT_TRUE(ui.waitFor([&] { return !l->property("visible").toBool(); }));
        // Opened again, it keeps the screen from a tap as before.
        QMetaObject::invokeMethod(l, "show");
        ASSERT_TRUE(ui.waitFor([&] { return l->property("opened").toBool(); }));
        tapUnder();
        EXPECT_EQ(taps(), before + 1) << "opened again, the layer is modal again";
        QMetaObject::invokeMethod(l, "close");
        ASSERT_TRUE(ui.waitFor([&] { return !l->property("visible").toBool(); }));
    }
}

TEST_P(LayerTaps, ALineInAScrollingListOpensUnderADragAndATapStaysItsOwn) {
    QQuickItem* line = ui.find(QStringLiteral("line"));
    ASSERT_TRUE(ui.waitForFrame());
    const QPointF from = line->mapToScene(QPointF(line->width() - 24, line->height() / 2));
    const QPointF to = from - QPointF(line->width() * 0.7, 0);
    QTest::mousePress(ui.window(), Qt::LeftButton, Qt::NoModifier, from.toPoint());
    for (int i = 1; i <= 12; ++i) QTest::mouseMove(ui.window(), (from + (to - from) * (i / 12.0)).toPoint(), 16);
    QTest::mouseRelease(ui.window(), Qt::LeftButton, Qt::NoModifier, to.toPoint(), 16);
    ASSERT_TRUE(ui.waitFor([&] { return line->property("isOpen").toBool(); })) << "the drag opens the line";
    EXPECT_EQ(page->property("lineTaps").toInt(), 0) << "a drag is no tap";
    EXPECT_EQ(ui.find(QStringLiteral("lines"))->property("contentY").toDouble(), 0.0);
    QMetaObject::invokeMethod(line, "close");
    ASSERT_TRUE(ui.waitFor([&] { return !line->property("isOpen").toBool(); }));
    QTest::qWait(200);  // its slide back
    TapThrottle::resetForTests();
    ui.clickAt(line->mapToScene(QPointF(line->width() / 2, line->height() / 2)));
    EXPECT_TRUE(ui.waitFor([&] { return page->property("lineTaps").toInt() == 1; })) << "a tap is the line's own";
}

INSTANTIATE_TEST_SUITE_P(Canvases, LayerTaps, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "small" : "desktop"; });

}  // namespace
}  // namespace pos
