// The kit's picture component decodes a picture at the size it is shown in device pixels: a
// camera-sized picture in a small tile keeps only what the tile draws, still filling it sharply,
// and a tile that grows gets a sharper decode.
#include "generated/qml_messages.h"
#include "shell/theme/theme.h"
#include "support/quick_fixture.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QQuickItem>
#include <QSizeF>
#include <QTemporaryDir>
#include <QUrl>

#include <cmath>

namespace pos {
namespace {

constexpr QSize kPictureSize(1600, 1200);

// A camera-sized picture (4:3) in a scratch folder; answers its file address.
QString writeCameraPicture(const QTemporaryDir& dir) {
    QImage picture(kPictureSize, QImage::Format_RGB32);
    picture.fill(QColor(200, 80, 40));
    const QString file = dir.filePath(QStringLiteral("photo.png"));
    return picture.save(file) ? QUrl::fromLocalFile(file).toString() : QString();
}

struct ShownSize {
    const char* what;
    int width;
    int height;
    const char* fillMode;
};

// A view of one picture widget (the given QML lines inside a white canvas of 400 x 400).
class PictureView {
public:
    PictureView(const QString& widget) {
        ui.engine().addImportPath(QStringLiteral("qrc:/qt/qml"));
        ui.setContextObject(QStringLiteral("Theme"), &theme);
        ui.setContextObject(QStringLiteral("S"), &texts);
        loaded = ui.loadString(QStringLiteral("import QtQuick\nimport Pos.Widgets\nRectangle { color: 'white'\n%1 }").arg(widget),
                               QSize(400, 400));
        picture = ui.find(QStringLiteral("picture"));
        image = ui.find(QStringLiteral("networkImage"));
    }

    // The decoded size of the shown picture once it is ready (invalid when it never is).
    QSize decodedOnceReady() {
        if (!ui.waitFor([this] { return image->property("status").toInt() == 1; })) return {};  // Image.Ready
        return QSize(int(image->implicitWidth()), int(image->implicitHeight()));
    }

    // As sharp as it is shown: at least as many device pixels as it is drawn on (the widget's
    // size covered when cropped, fitted inside it otherwise); no larger than covering the widget;
    // and in the picture's own shape.
    void expectDecodedFor(QSize decoded, qreal width, qreal height, bool crop) const {
        ASSERT_TRUE(decoded.isValid());
        const qreal ratio = ui.window()->devicePixelRatio();
        const QSizeF shownOn(width * ratio, height * ratio);
        const QSizeF cover = QSizeF(kPictureSize).scaled(shownOn, Qt::KeepAspectRatioByExpanding);
        const QSizeF drawn = crop ? cover : QSizeF(kPictureSize).scaled(shownOn, Qt::KeepAspectRatio);
        EXPECT_GE(decoded.width(), std::floor(drawn.width()));
        EXPECT_GE(decoded.height(), std::floor(drawn.height()));
        EXPECT_LE(decoded.width(), std::ceil(cover.width()) + 1);
        EXPECT_LE(decoded.height(), std::ceil(cover.height()) + 1);
        EXPECT_NEAR(double(decoded.width()) / decoded.height(), 4.0 / 3.0, 0.02);
    }

    Theme theme{nullptr};
    QmlMessages texts;
    test::QuickFixture ui;
    bool loaded = false;
    QQuickItem* picture = nullptr;
    QQuickItem* image = nullptr;
};

class NetworkImageWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        url = writeCameraPicture(dir);
        ASSERT_FALSE(url.isEmpty());
    }
    QTemporaryDir dir;
    QString url;
};

TEST_F(NetworkImageWidgetTest, ThePictureIsDecodedAtTheShownSize) {
    const ShownSize cases[] = {
        {"square tile, cropped", 180, 180, "Image.PreserveAspectCrop"},
        {"wide banner, cropped", 340, 120, "Image.PreserveAspectCrop"},
        {"tall strip, cropped", 90, 300, "Image.PreserveAspectCrop"},
        {"fitted in a box", 200, 200, "Image.PreserveAspectFit"},
    };
    for (const ShownSize& c : cases) {
        SCOPED_TRACE(c.what);
        PictureView view(
            QStringLiteral("NetworkImageWidget { objectName: 'picture'; width: %1; height: %2; fillMode: %3; address: '%4' }")
                .arg(c.width)
                .arg(c.height)
                .arg(QLatin1String(c.fillMode), url));
        ASSERT_TRUE(view.loaded) << view.ui.errors().toStdString();
        ASSERT_TRUE(view.picture && view.image);
        const QSize decoded = view.decodedOnceReady();
        view.expectDecodedFor(decoded, c.width, c.height, QByteArray(c.fillMode).endsWith("Crop"));
        EXPECT_LT(decoded.width(), kPictureSize.width() / 2);
        EXPECT_TRUE(view.ui.waitFor([&view] { return view.picture->property("shown").toString() == QStringLiteral("image"); }));
    }
}

TEST_F(NetworkImageWidgetTest, AWidgetThatGrowsGetsASharperDecode) {
    PictureView view(
        QStringLiteral("NetworkImageWidget { objectName: 'picture'; width: 100; height: 100; address: '%1' }").arg(url));
    ASSERT_TRUE(view.loaded) << view.ui.errors().toStdString();
    ASSERT_TRUE(view.picture && view.image);
    view.expectDecodedFor(view.decodedOnceReady(), 100, 100, true);
    view.picture->setSize(QSizeF(300, 240));
    ASSERT_TRUE(view.ui.waitFor([&view] { return view.image->implicitHeight() >= 240 * view.ui.window()->devicePixelRatio(); }));
    view.expectDecodedFor(view.decodedOnceReady(), 300, 240, true);
}

TEST_F(NetworkImageWidgetTest, NothingIsDecodedBeforeTheWidgetHasASize) {
    PictureView view(QStringLiteral("NetworkImageWidget { objectName: 'picture'; width: 0; height: 0; address: '%1' }").arg(url));
    ASSERT_TRUE(view.loaded) << view.ui.errors().toStdString();
    ASSERT_TRUE(view.picture && view.image);
    ASSERT_TRUE(view.ui.waitForFrame());
    EXPECT_EQ(view.image->property("status").toInt(), 0);  // Image.Null: not asked for, so never decoded whole
    view.picture->setSize(QSizeF(120, 90));
    view.expectDecodedFor(view.decodedOnceReady(), 120, 90, true);
}

}  // namespace
}  // namespace pos
