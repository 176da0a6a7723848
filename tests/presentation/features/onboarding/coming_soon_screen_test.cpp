// The coming-soon screen: the given message, the back button running the given action, and the
// page on the desktop and small-device canvases in three languages.
#include "common/core/service_locator.h"
#include "generated/s.h"
#include "presentation/app/app_root.h"
#include "support/async_test.h"
#include "support/layout_switch.h"
#include "support/quick_fixture.h"

#include <gtest/gtest.h>
#include <QQmlContext>

using namespace pos;

namespace {

TEST(ComingSoonScreen, ShowsTheMessageAndRunsTheBackActionOnBothCanvases) {
    struct Canvas {
        const char* name;
        bool small;
        QSize size;
    };
    const std::vector<Canvas> canvases{{"desktop", false, {1280, 900}}, {"small", true, {375, 900}}};
    for (const QString& lang : {QStringLiteral("en_US"), QStringLiteral("vi_VN"), QStringLiteral("es_ES")}) {
        for (const Canvas& c : canvases) {
            SCOPED_TRACE(std::string(c.name) + " " + lang.toStdString());
            S::load(lang);
            AppRootOptions o;
            o.prepareWindow = false;
            AppRoot root(o);
            test::LayoutSwitch layout(c.small);
            test::QuickFixture ui;
            root.installInto(ui.engine().rootContext());
            ui.setContextObject("AppHandler", &layout);
            const QString qml = QStringLiteral(
                "import QtQuick\nimport Pos.Shell\nimport Pos.Features.Onboarding\n"
                "Item { id: top; objectName: 'testRoot'; property int backs: 0\n"
                "  Loader { id: l; anchors.fill: parent; onLoaded: item.backRequested.connect(function () { top.backs += 1 }) }\n"
                "  Component.onCompleted: l.setSource('qrc:/qt/qml/Pos/Features/Onboarding/ComingSoonScreen.qml', "
                "{message: S.featureUnavailable}) }");
            ASSERT_TRUE(ui.loadString(qml, c.size)) << ui.errors().toStdString();
            ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("comingSoonMessage") != nullptr; })) << ui.errors().toStdString();
            EXPECT_EQ(ui.findVisible("comingSoonMessage")->property("text").toString(), S::current().featureUnavailable());
            // Everything on the page, nothing cut at its edges; the button is finger-sized.
            for (const char* name : {"comingSoonPicture", "comingSoonMessage", "comingSoonBack"}) {
                QQuickItem* item = ui.findVisible(QString::fromLatin1(name));
                ASSERT_TRUE(item) << name;
                const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
                EXPECT_GE(box.left(), 0) << name;
                EXPECT_LE(box.right(), c.size.width()) << name;
                EXPECT_GE(box.top(), 0) << name;
                EXPECT_LE(box.bottom(), c.size.height()) << name;
            }
            EXPECT_GE(ui.findVisible("comingSoonBack")->height(), 44);
            ui.screenshot(QStringLiteral("coming_soon_%1_%2").arg(c.name, lang.left(2)));
            test::spin(350);  // the buttons' shared tap throttle
            ASSERT_TRUE(ui.click("comingSoonBack"));
            EXPECT_TRUE(ui.waitFor([&] { return ui.find("testRoot")->property("backs").toInt() == 1; }, 2000));
        }
    }
    S::load(QStringLiteral("en_US"));
}

}  // namespace
