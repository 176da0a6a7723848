// The kit's icon component: every named icon is a glyph of the Material Design icon font, drawn
// (not blank, not a stand-in character), and the terminal's faces are loaded.
#include "presentation/kit/app_fonts.h"
#include "generated/qml_messages.h"
#include "shell/theme/theme.h"
#include "support/quick_fixture.h"

#include <gtest/gtest.h>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QQuickItem>

namespace pos {
namespace {

TEST(AppFonts, InterAndTheIconFontAreLoaded) {
    const AppFontsResult loaded = loadAppFonts();
    EXPECT_TRUE(loaded.inter);
    EXPECT_TRUE(loaded.icons);
    EXPECT_EQ(Theme::fontFamily(), "Inter");
}

TEST(MaterialIcon, EveryNamedIconIsAGlyphOfTheIconFontAndIsDrawn) {
    Theme theme{nullptr};
    QmlMessages texts;
    test::QuickFixture ui;
    ui.engine().addImportPath(QStringLiteral("qrc:/qt/qml"));
    ui.setContextObject(QStringLiteral("Theme"), &theme);
    ui.setContextObject(QStringLiteral("S"), &texts);
    ASSERT_TRUE(ui.loadString(QStringLiteral("import QtQuick\nimport Pos.Widgets\n"
                                             "Rectangle { color: 'white'\n"
                                             "  MaterialIcon { objectName: 'icon'; x: 10; y: 10; size: 48; color: 'black' } }"),
                              QSize(80, 80)))
        << ui.errors().toStdString();
    QQuickItem* icon = ui.find(QStringLiteral("icon"));
    ASSERT_TRUE(icon);
    const QVariantMap table = icon->property("codePoints").toMap();
    ASSERT_FALSE(table.isEmpty());
    const QFontMetrics metrics{QFont(QStringLiteral("Material Icons"))};
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        icon->setProperty("name", it.key());
        const uint cp = uint(icon->property("codePoint").toInt());
        ASSERT_EQ(cp, uint(it.value().toInt()));
        EXPECT_TRUE(metrics.inFontUcs4(cp));
        ASSERT_TRUE(ui.waitForFrame());
        const QImage picture = ui.window()->grabWindow();
        int dark = 0;
        for (int y = 10; y < 58; ++y)
            for (int x = 10; x < 58; ++x)
                if (qGray(picture.pixel(x, y)) < 128) ++dark;
        EXPECT_GT(dark, 20);                // something is drawn
        EXPECT_LT(dark, 48 * 48 * 9 / 10);  // and it is not a filled box
    }
    // A name the table does not know draws nothing rather than a stray character.
    icon->setProperty("name", QStringLiteral("no_such_icon"));
    EXPECT_EQ(icon->property("codePoint").toInt(), 0);
}

}  // namespace
}  // namespace pos
