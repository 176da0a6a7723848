// What the screen tests check of what a person sees, on real windows: a blank picture (one
// colour, or a scrim over a layer drawn outside the window) fails the test that saves it; typing
// goes one key at a time with the event loop running between keys; a control of a layer is drawn
// at its place only when it is visible, inside the window and not covered.
#include "support/quick_fixture.h"
#include "support/screen_check.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <QImage>
#include <QQuickItem>

namespace pos::test {
namespace {

// A window with a popup of the Basic style, open or not, at a place of the test's choice.
QString popupScene(const QString& page, const QString& popupY, bool open) {
    return QStringLiteral("import QtQuick\nimport QtQuick.Controls\n"
                          "Rectangle { color: '#E9EDF0'\n %1\n"
                          " Popup { id: layer; objectName: 'layer'; parent: Overlay.overlay; modal: true; dim: true\n"
                          "  x: 40; y: %2; width: 300; height: 200; visible: %3\n"
                          "  background: Rectangle { color: 'white' }\n"
                          "  contentItem: Item { Rectangle { objectName: 'confirm'; x: 20; y: 120; width: 120; height: 48; color: 'teal'\n"
                          "   Text { anchors.centerIn: parent; text: 'Confirm' } } } } }")
        .arg(page, popupY, open ? QStringLiteral("true") : QStringLiteral("false"));
}

TEST(BlankPicture, OneColourOrNothingButTheScrimIsBlankAScreenWithContentIsNot) {
    const QString emptyPage;
    const QString page = QStringLiteral(
        "Column { x: 20; y: 20; spacing: 12\n"
        "  Repeater { model: 12; Rectangle { width: 600; height: 40; color: index % 2 ? 'white' : '#CBD2D9'\n"
        "   Text { x: 8; text: 'Line ' + index; font.pixelSize: 20 } } } }");
    struct Case {
        const char* name;
        QString qml;
        const char* fault;  // the start of the fault, empty when the picture shows something
    } cases[] = {
        {"a flat field", popupScene(emptyPage, "100", false), "blank: one colour"},
        {"a screen with its lines", popupScene(page, "100", false), ""},
        {"an empty scrim over a flat field", popupScene(emptyPage, "1200", true), "blank: one colour"},
        {"a scrim over a screen, the sheet below the window", popupScene(page, "1200", true),
         "blank: nothing but the scrim"},
        {"a scrim over a screen, the sheet in the window", popupScene(page, "500", true), ""},
        {"a sheet on a flat field", popupScene(emptyPage, "500", true), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuickFixture ui;
        ASSERT_TRUE(ui.loadString(c.qml, QSize(640, 900))) << ui.errors().toStdString();
        ASSERT_TRUE(ui.settle());
        const std::string fault = blankPictureFault(ui.window(), ui.window()->grabWindow());
        if (*c.fault)
            EXPECT_EQ(fault.rfind(c.fault, 0), 0u) << fault;
        else
            EXPECT_EQ(fault, "");
    }
}

TEST(BlankPicture, AFieldsBarOfKeysInTheOverlayIsNoScrim) {
    // A screen with an empty notice layer open, and a field's bar of keys placed in the overlay
    // at the window's foot, as a focused quantity field places it.
    QuickFixture ui;
    ASSERT_TRUE(ui.loadString(QStringLiteral("import QtQuick\nimport QtQuick.Controls\nRectangle { color: '#E9EDF0'\n"
                                             " Column { x: 20; y: 20; spacing: 12\n"
                                             "  Repeater { model: 12; Rectangle { width: 600; height: 40; color: index % 2 ? 'white' : '#CBD2D9'\n"
                                             "   Text { x: 8; text: 'Line ' + index; font.pixelSize: 20 } } } }\n"
                                             " Popup { x: 224; y: 16; width: 400; height: 0; visible: true }\n"
                                             " Rectangle { objectName: 'keyBar'; y: 844; width: 640; height: 56; color: '#CBD2D9' } }"),
                              QSize(640, 900)))
        << ui.errors().toStdString();
    QQuickItem* overlay = nullptr;
    for (QQuickItem* child : ui.window()->contentItem()->childItems())
        if (child->inherits("QQuickOverlay")) overlay = child;
    ASSERT_NE(overlay, nullptr);
    QQuickItem* bar = ui.find(QStringLiteral("keyBar"));
    ASSERT_NE(bar, nullptr);
    bar->setParentItem(overlay);
    ASSERT_TRUE(ui.settle());
    bool dimmed = true;
    EXPECT_EQ(openLayers(ui.window(), &dimmed).size(), 1);
    EXPECT_FALSE(dimmed);
    EXPECT_EQ(blankPictureFault(ui.window(), ui.window()->grabWindow()), "");
}

QuickFixture* blankShotFixture = nullptr;

TEST(BlankPicture, SavingABlankScreenFailsTheTest) {
    QuickFixture ui;
    ASSERT_TRUE(ui.loadString(popupScene({}, "1200", true), QSize(640, 900))) << ui.errors().toStdString();
    blankShotFixture = &ui;
    EXPECT_NONFATAL_FAILURE(blankShotFixture->screenshot(QStringLiteral("screen_checks_blank")), "blank: one colour");
    blankShotFixture = nullptr;
}

TEST(Typing, OneKeyAtATimeWithTheEventLoopRunningBetweenKeys) {
    // The hour field hands the focus to the minutes once two digits are in (after its change, as
    // a field that reformats or moves on does): typed as a person types, the minutes go there.
    QuickFixture ui;
    ASSERT_TRUE(ui.loadString(
                    QStringLiteral("import QtQuick\nimport QtQuick.Controls.Basic\n"
                                   "Rectangle { color: 'white'\n"
                                   " Column { x: 20; y: 20; spacing: 8\n"
                                   "  TextField { id: hour; objectName: 'hour'; width: 200; height: 44\n"
                                   "   validator: IntValidator { bottom: 0; top: 23 }\n"
                                   "   onTextChanged: if (text.length === 2) Qt.callLater(minute.forceActiveFocus) }\n"
                                   "  TextField { id: minute; objectName: 'minute'; width: 200; height: 44 }\n"
                                   "  TextField { objectName: 'secret'; width: 200; height: 44; echoMode: TextInput.Password } } }"),
                    QSize(400, 300)))
        << ui.errors().toStdString();
    EXPECT_EQ(ui.typeInto(QStringLiteral("hour"), QStringLiteral("0930")), QStringLiteral("30")) << "the minutes field shows";
    EXPECT_EQ(ui.find(QStringLiteral("hour"))->property("text").toString(), QStringLiteral("09"));
    // Backspace takes the last character; a password field shows dots, not what was typed.
    EXPECT_EQ(ui.typeInto(QStringLiteral("minute"), QStringLiteral("\b\b45")), QStringLiteral("45"));
    const QString dots = ui.typeInto(QStringLiteral("secret"), QStringLiteral("ab1"));
    EXPECT_EQ(dots.size(), 3);
    EXPECT_FALSE(dots.contains(QLatin1Char('a')));
}

TEST(ControlPlace, DrawnOnlyVisibleInsideTheWindowAndUncovered) {
    struct Case {
        const char* name;
        QString qml;
        const char* control;
        const char* fault;  // a part of the fault, empty when the control is drawn at its place
    } cases[] = {
        {"a sheet's button in the window", popupScene({}, "500", true), "confirm", ""},
        {"a sheet laid out below the window", popupScene({}, "1200", true), "confirm", "in a window of 640 × 900"},
        {"a page's button under the scrim of a sheet",
         popupScene(QStringLiteral("Rectangle { objectName: 'pageButton'; x: 400; y: 40; width: 120; height: 48; color: 'teal' }"),
                    "500", true),
         "pageButton", "covered at its centre by"},
        {"a page's button with no sheet open",
         popupScene(QStringLiteral("Rectangle { objectName: 'pageButton'; x: 400; y: 40; width: 120; height: 48; color: 'teal' }"),
                    "500", false),
         "pageButton", ""},
        {"a closed sheet's button", popupScene({}, "500", false), "confirm", "is hidden"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuickFixture ui;
        ASSERT_TRUE(ui.loadString(c.qml, QSize(640, 900))) << ui.errors().toStdString();
        ASSERT_TRUE(ui.settle());
        const std::string fault = placeFault(ui.window(), ui.find(QString::fromLatin1(c.control)));
        if (*c.fault)
            EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
        else
            EXPECT_EQ(fault, "");
    }
}

}  // namespace
}  // namespace pos::test
