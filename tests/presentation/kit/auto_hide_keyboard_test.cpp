// The kit's tap-outside wrapper: it takes the keyboard from the screen's focused field on a tap
// anywhere else, and never takes the tap from the control under it.
#include "support/quick_fixture.h"

#include <gtest/gtest.h>
#include <QQuickItem>

namespace pos::test {
namespace {

// The kit's tap-outside wrapper over a screen: a tap on a button both presses it and takes the
// keyboard from the field, a tap on an empty place takes it too, a tap on the field keeps it.
TEST(AutoHideKeyboard, ATapOutsideTheFocusedFieldTakesItsFocusAndReachesTheControlBelow) {
    QuickFixture ui;
    ASSERT_TRUE(ui.loadString(QStringLiteral("import QtQuick\nimport QtQuick.Controls.Basic\nimport Pos.Widgets\n"
                                             "Rectangle { color: 'white'; property int presses: 0\n"
                                             " TextField { objectName: 'search'; x: 20; y: 20; width: 300; height: 44 }\n"
                                             " Rectangle { objectName: 'tile'; x: 20; y: 100; width: 120; height: 120; color: 'teal'\n"
                                             "  MouseArea { anchors.fill: parent; onClicked: parent.parent.presses++ } }\n"
                                             " AutoHideKeyboard { anchors.fill: parent; z: 10 } }"),
                              QSize(400, 400)))
        << ui.errors().toStdString();
    QQuickItem* search = ui.find(QStringLiteral("search"));
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(ui.typeInto(QStringLiteral("search"), QStringLiteral("pho")), QStringLiteral("pho"));
    ASSERT_TRUE(search->hasActiveFocus());
    ASSERT_TRUE(ui.click(QStringLiteral("search")));
    EXPECT_TRUE(search->hasActiveFocus()) << "a tap on the field keeps its keyboard";
    ASSERT_TRUE(ui.click(QStringLiteral("tile")));
    EXPECT_FALSE(search->hasActiveFocus()) << "a tap on a product takes the keyboard away";
    EXPECT_EQ(ui.window()->contentItem()->childItems().first()->property("presses").toInt(), 1) << "and still reaches it";
    ASSERT_TRUE(ui.click(QStringLiteral("search")));
    ASSERT_TRUE(search->hasActiveFocus());
    ui.clickAt(QPointF(300, 300));
    EXPECT_FALSE(search->hasActiveFocus()) << "so does a tap on an empty place";
}

}  // namespace
}  // namespace pos::test
