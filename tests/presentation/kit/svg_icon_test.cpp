// The kit's vector icon: drawn centred in its box, tinted when a colour is given, and drawn from its
// file once for every icon that shows the same picture (a grid of tiles shows one placeholder many
// times over, and the frame that first shows them must not read and draw the file for each).
#include "generated/qml_messages.h"
#include "presentation/kit/svg_icon_item.h"
#include "shell/theme/theme.h"
#include "support/quick_fixture.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QQuickItem>

namespace pos {
namespace {

using qml::SvgPictures;

// A window of one row of icons: `count` of `source` at 40 x 40 in `color`, and one more of the same
// file untinted, each named icon<N> (the untinted one "plain").
QString iconRow(int count, const QString& source, const QString& color) {
    QString icons;
    for (int i = 0; i < count; ++i)
        icons += QStringLiteral("SvgIcon { objectName: 'icon%1'; width: 40; height: 40; source: '%2'; color: '%3' }\n")
                     .arg(i)
                     .arg(source, color);
    icons += QStringLiteral("SvgIcon { objectName: 'plain'; width: 40; height: 40; source: '%1' }\n").arg(source);
    return QStringLiteral("import QtQuick\nimport Pos.Widgets\nRectangle { color: 'white'\nRow { spacing: 10\n%1 } }").arg(icons);
}

class SvgIconTest : public ::testing::Test {
protected:
    bool load(const QString& qml) {
        ui.engine().addImportPath(QStringLiteral("qrc:/qt/qml"));
        ui.setContextObject(QStringLiteral("Theme"), &theme);
        ui.setContextObject(QStringLiteral("S"), &texts);
        return ui.loadString(qml, QSize(600, 100));
    }
    // The window's pixels inside the named icon.
    QImage pixelsOf(const QImage& frame, const QString& name) const {
        QQuickItem* item = ui.find(name);
        if (!item) return {};
        const qreal ratio = frame.devicePixelRatio();
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        return frame.copy(QRectF(box.topLeft() * ratio, box.size() * ratio).toRect());
    }
    static int pixelsOfColour(const QImage& image, QRgb colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++n;
        return n;
    }

    Theme theme{nullptr};
    QmlMessages texts;
    test::QuickFixture ui;
};

TEST_F(SvgIconTest, ManyIconsOfOnePictureAreDrawnFromTheFileOnceAndEachShowsIt) {
    const int before = SvgPictures::instance().drawn();
    ASSERT_TRUE(load(iconRow(8, QStringLiteral("ic_calendar.svg"), QStringLiteral("#ff0000")))) << ui.errors().toStdString();
    ASSERT_TRUE(ui.waitForFrame());
    SvgPictures::instance().waitForPrepared();
    const QImage frame = ui.window()->grabWindow();
    // Two pictures: the tinted one, shared by the eight, and the plain one.
    EXPECT_EQ(SvgPictures::instance().drawn() - before, 2);

    const QImage first = pixelsOf(frame, QStringLiteral("icon0"));
    ASSERT_FALSE(first.isNull());
    EXPECT_GT(pixelsOfColour(first, qRgb(255, 0, 0)), 20) << "the tint paints the icon's shape";
    EXPECT_GT(pixelsOfColour(first, qRgb(255, 255, 255)), 20) << "the box around the shape stays clear";
    for (int i = 1; i < 8; ++i) EXPECT_EQ(pixelsOf(frame, QStringLiteral("icon%1").arg(i)), first) << "icon " << i;
    const QImage plain = pixelsOf(frame, QStringLiteral("plain"));
    EXPECT_EQ(pixelsOfColour(plain, qRgb(255, 0, 0)), 0) << "an icon without a colour keeps its own";
    EXPECT_GT(pixelsOfColour(plain, qRgb(255, 255, 255)), 20);
    EXPECT_NE(plain, first);
}

TEST_F(SvgIconTest, AnIconGivenAnotherColourOrSizeIsDrawnAnew) {
    ASSERT_TRUE(load(iconRow(1, QStringLiteral("ic_add.svg"), QStringLiteral("#ff0000")))) << ui.errors().toStdString();
    ASSERT_TRUE(ui.waitForFrame());
    QQuickItem* icon = ui.find(QStringLiteral("icon0"));
    ASSERT_TRUE(icon);
    icon->setProperty("color", QColor(0, 0, 255));
    ASSERT_TRUE(ui.waitFor([&] {
        const QImage shown = pixelsOf(ui.window()->grabWindow(), QStringLiteral("icon0"));
        return pixelsOfColour(shown, qRgb(0, 0, 255)) > 20 && pixelsOfColour(shown, qRgb(255, 0, 0)) == 0;
    }));
    icon->setSize(QSizeF(80, 80));
    ASSERT_TRUE(ui.waitFor([&] {
        const QImage shown = pixelsOf(ui.window()->grabWindow(), QStringLiteral("icon0"));
        return pixelsOfColour(shown, qRgb(0, 0, 255)) > 80;
    }));
}

TEST_F(SvgIconTest, AMissingFileDrawsNothing) {
    ASSERT_TRUE(load(iconRow(1, QStringLiteral("qrc:/no/such/icon.svg"), QStringLiteral("#ff0000")))) << ui.errors().toStdString();
    ASSERT_TRUE(ui.waitForFrame());
    EXPECT_FALSE(ui.find(QStringLiteral("icon0"))->childItems().first()->property("loaded").toBool());
    const QImage shown = pixelsOf(ui.window()->grabWindow(), QStringLiteral("icon0"));
    EXPECT_EQ(pixelsOfColour(shown, qRgb(255, 0, 0)), 0);
    EXPECT_TRUE(SvgPictures::draw({QStringLiteral(":/no/such/icon.svg"), QSizeF(40, 40), 1.0, 0}).isNull());
}

}  // namespace
}  // namespace pos
