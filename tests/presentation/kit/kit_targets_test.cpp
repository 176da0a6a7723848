// The kit's tap targets and texts as a cashier's finger and eye meet them, on the desktop and the
// small-device canvas: every control takes a tap anywhere within 44 x 44 px around its centre,
// even where a screen draws it smaller, and a text that does not fit shrinks or wraps instead of
// losing its end.
#include "common/core/shop_context.h"
#include "generated/qml_messages.h"
#include "generated/s.h"
#include "shell/services/shell_services.h"
#include "shell/theme/theme.h"
#include "support/async_test.h"
#include "support/layout_switch.h"
#include "support/quick_fixture.h"
#include "ui_core/widgets/tap_throttle.h"

#include <gtest/gtest.h>
#include <QQuickItem>
#include <QSignalSpy>

namespace pos {
namespace {

struct KitTarget {
    const char* name;
    const char* qml;     // the control, drawn as the screens draw it
    const char* signal;  // what a tap on it gives
};

// The controls, several of them drawn below 44 px as screens set them (sheet buttons of 32-36 px,
// the small "+" tile, the quantity buttons, the close mark of a toast).
const KitTarget kTargets[] = {
    {"button", "ButtonContainer { text: 'OK'; width: 120; height: 36 }", SIGNAL(pressed())},
    {"outlineButton", "ButtonOutline { text: 'OK'; width: 120; height: 32 }", SIGNAL(pressed())},
    {"goBack", "ButtonGoBack { screenWidth: 375 }", SIGNAL(pressed())},
    {"plusTile", "SmallButtonContainer { icon: 'assets/icons/ic_add.svg' }", SIGNAL(tapped())},
    {"quantityButton", "ActionButton { icon: 'assets/icons/ic_subtract.svg' }", SIGNAL(tapped())},
    {"checkBox", "CheckBoxWidget { value: false }", SIGNAL(changed(bool))},
    {"switch", "SwitchWidget { value: false }", SIGNAL(changed(bool))},
    {"closeTile", "CloseModalButton {}", SIGNAL(tapped())},
    {"closeMark", "CloseFullModalButton {}", SIGNAL(tapped())},
    {"textButton", "KitTextButton { text: 'Print' }", SIGNAL(tapped())},
};

class KitTargets : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        S::load(QStringLiteral("en"));
        setShopContextProvider([] { return ShopContext{Currency::usd}; });
        TapThrottle::resetForTests();
    }
    void TearDown() override { setShopContextProvider({}); }

    static QString named(QString control) {
        return control.insert(control.indexOf(QLatin1Char('{')) + 1,
                              QStringLiteral(" id: control; objectName: 'control'; anchors.centerIn: parent; "));
    }
    bool small() const { return GetParam(); }
    QSize canvas() const { return small() ? QSize(375, 900) : QSize(1280, 900); }
    // One control at a time, alone in the middle of the canvas.
    bool load(test::QuickFixture& ui, const QString& control) {
        ui.engine().addImportPath(QStringLiteral("qrc:/qt/qml"));
        ui.setContextObject(QStringLiteral("Theme"), &theme_);
        ui.setContextObject(QStringLiteral("AppConstants"), &constants_);
        ui.setContextObject(QStringLiteral("S"), &texts_);
        ui.setContextObject(QStringLiteral("Toasts"), &toasts_);
        ui.setContextObject(QStringLiteral("AppHandler"), &layout_);
        return ui.loadString(QStringLiteral("import QtQuick\nimport Pos.Widgets\nimport Pos.Shell\n"
                                            "Rectangle { color: 'white'\n  %1 }")
                                 .arg(named(control)),
                             canvas());
    }

    Theme theme_{nullptr};
    AppConstants constants_{nullptr};
    QmlMessages texts_;
    ToastCenter toasts_{nullptr};
    test::LayoutSwitch layout_{GetParam()};
};

TEST_P(KitTargets, EveryControlTakesATapWithin44PxAroundItsCentre) {
    for (const KitTarget& target : kTargets) {
        SCOPED_TRACE(target.name);
        test::QuickFixture ui;
        ASSERT_TRUE(load(ui, QString::fromLatin1(target.qml))) << ui.errors().toStdString();
        QQuickItem* control = ui.findVisible(QStringLiteral("control"));
        ASSERT_NE(control, nullptr);
        ui.waitForFrame();
        QSignalSpy taps(control, target.signal);
        const QPointF centre = control->mapToScene(QPointF(control->width() / 2, control->height() / 2));
        // The four edges of a 44 x 44 px square around the centre, one pixel inside.
        const QPointF edges[] = {{-21, 0}, {21, 0}, {0, -21}, {0, 21}};
        int expected = 0;
        for (const QPointF& edge : edges) {
            TapThrottle::resetForTests();
            ui.clickAt(centre + edge);
            ++expected;
            EXPECT_EQ(taps.count(), expected) << "a tap " << edge.x() << "," << edge.y() << " px from the centre of a "
                                              << control->width() << " x " << control->height() << " px control";
        }
    }
}

TEST_P(KitTargets, AButtonTitleThatDoesNotFitShrinksWhole) {
    test::QuickFixture ui;
    ASSERT_TRUE(load(ui, QStringLiteral("ButtonContainer { text: 'Canceled & refunded'; width: 140 }")))
        << ui.errors().toStdString();
    QQuickItem* title = ui.findVisible(QStringLiteral("buttonTitle"));
    ASSERT_NE(title, nullptr);
    QQuickItem* control = ui.findVisible(QStringLiteral("control"));
    EXPECT_FALSE(title->property("truncated").toBool()) << "the title keeps its end";
    EXPECT_LE(title->property("contentWidth").toReal(), control->width() - 2 * control->property("padding").toReal() + 0.5);
    ui.screenshot(QStringLiteral("kit-long-button-%1").arg(small() ? QStringLiteral("small") : QStringLiteral("desktop")));
}

TEST_P(KitTargets, AnEmptyStatesMessageWrapsInsideTheCanvasUnderItsPicture) {
    // Every picture an empty state of the screens names.
    for (const char* drawing : {"normal_empty", "no_appointment", "congratulations"})
        for (const char* lang : {"en", "es", "vi"}) {
            SCOPED_TRACE(std::string(drawing) + " " + lang);
            S::load(QString::fromLatin1(lang));
            test::QuickFixture ui;
            ASSERT_TRUE(load(ui, QStringLiteral("EmptyWidget { image: 'qrc:/assets/images/%1.svg'; "
                                                "message: S.notInShift + ' ' + S.loadFail + ' ' + S.notInShift }")
                                     .arg(QString::fromLatin1(drawing))))
                << ui.errors().toStdString();
            QQuickItem* picture = ui.findVisible(QStringLiteral("emptyPicture"));
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->property("status").toInt(), 1) << "the picture ships (Image.Ready)";
            QQuickItem* message = ui.findVisible(QStringLiteral("emptyMessage"));
            ASSERT_NE(message, nullptr);
            const QRectF shown = message->mapRectToScene(QRectF(0, 0, message->width(), message->height()));
            EXPECT_GE(shown.left(), 0);
            EXPECT_LE(shown.right(), canvas().width());
            EXPECT_FALSE(message->property("truncated").toBool());
            ui.screenshot(QStringLiteral("kit-empty-state-%1-%2-%3")
                              .arg(QString::fromLatin1(drawing), small() ? QStringLiteral("small") : QStringLiteral("desktop"),
                                   QString::fromLatin1(lang)));
        }
    S::load(QStringLiteral("en"));
}

// The texts a view shows, as drawn.
void shownTextsOf(const QQuickItem* under, QStringList& texts) {
    for (QQuickItem* child : under->childItems()) {
        if (!child->isVisible()) continue;
        if (child->inherits("QQuickText")) texts << child->property("text").toString();
        shownTextsOf(child, texts);
    }
}

// The page selector speaks the language in force, and follows a change of it while it stands:
// its range ("Showing 81-100 of 195 items") as well as its plain words.
TEST_P(KitTargets, ThePageSelectorsTextsFollowTheLanguage) {
    test::QuickFixture ui;
    ASSERT_TRUE(load(
        ui,
        QStringLiteral("PaginationWidget { width: %1; currentPage: 5; totalItems: 195; pageSize: 20 }").arg(small() ? 343 : 820)))
        << ui.errors().toStdString();
    const S english = S::load(QStringLiteral("en"));
    const QStringList englishWords{english.showingItemsOfTotal(81, 100, 195), english.previous(), english.next()};
    for (const char* lang : {"en", "vi", "es"}) {
        SCOPED_TRACE(lang);
        const S& texts = S::load(QString::fromLatin1(lang));
        ASSERT_TRUE(ui.waitForFrame());
        QStringList shown;
        shownTextsOf(ui.findVisible(QStringLiteral("control")), shown);
        for (const QString& expected : {texts.showingItemsOfTotal(81, 100, 195), texts.previous(), texts.next(), texts.perPage()})
            EXPECT_TRUE(shown.contains(expected)) << expected.toStdString() << " among " << shown.join(" | ").toStdString();
        if (QLatin1String(lang) != QLatin1String("en")) {
            for (const QString& word : englishWords)
                EXPECT_FALSE(shown.contains(word)) << word.toStdString() << " left in English";
        }
    }
    S::load(QStringLiteral("en"));
}

INSTANTIATE_TEST_SUITE_P(BothCanvases, KitTargets, ::testing::Bool(),
                         [](const auto& info) { return info.param ? std::string("Small") : std::string("Desktop"); });

}  // namespace
}  // namespace pos
