// Offscreen tests of the screen kit: the gallery is loaded at 1280 x 900 with the root view's
// context objects, driven by mouse and keyboard, and saved as PNGs in every language.
#include "common/core/shop_context.h"
#include "generated/qml_messages.h"
#include "generated/s.h"
#include "shell/services/shell_services.h"
#include "shell/theme/theme.h"
#include "support/async_test.h"
#include "support/quick_fixture.h"
#include "ui_core/utils/masked_text.h"
#include "ui_core/widgets/numeric_keyboard_controller.h"
#include "ui_core/widgets/tap_throttle.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace pos {
namespace {

constexpr const char* kGallery = "qrc:/qt/qml/Pos/Widgets/Gallery.qml";

class GalleryTest : public ::testing::Test {
protected:
    void SetUp() override {
        S::load(QStringLiteral("en"));
        setShopContextProvider([] { return ShopContext{Currency::usd}; });
        TapThrottle::resetForTests();
        fixture_ = std::make_unique<test::QuickFixture>();
        fixture_->engine().addImportPath(QStringLiteral("qrc:/qt/qml"));
        fixture_->setContextObject(QStringLiteral("Theme"), &theme_);
        fixture_->setContextObject(QStringLiteral("AppConstants"), &constants_);
        fixture_->setContextObject(QStringLiteral("S"), &texts_);
        fixture_->setContextObject(QStringLiteral("Toasts"), &toasts_);
        ASSERT_TRUE(fixture_->loadUrl(QString::fromLatin1(kGallery), QSize(1280, 900))) << fixture_->errors().toStdString();
        root_ = rootItem();
        ASSERT_NE(root_, nullptr);
    }
    void TearDown() override {
        fixture_.reset();
        setShopContextProvider({});
        S::load(QStringLiteral("en"));
    }

    QQuickItem* rootItem() const {
        const auto items = fixture_->window()->contentItem()->childItems();
        for (QQuickItem* i : items)
            if (i->property("page").isValid()) return i;
        return nullptr;
    }
    // Searches the gallery's object tree (popups and loaded content included).
    QQuickItem* item(const QString& name) const {
        for (QQuickItem* i : root_->findChildren<QQuickItem*>(name))
            if (i->isVisible()) return i;
        // Delegates of views and repeaters are found only through the visual tree.
        if (QQuickItem* i = visualFind(fixture_->window()->contentItem(), name)) return i;
        return root_->findChild<QQuickItem*>(name);
    }
    static QQuickItem* visualFind(QQuickItem* from, const QString& name) {
        for (QQuickItem* c : from->childItems()) {
            if (c->objectName() == name && c->isVisible()) return c;
            if (QQuickItem* found = visualFind(c, name)) return found;
        }
        return nullptr;
    }
    QObject* object(const char* property) const { return root_->property(property).value<QObject*>(); }
    void setPage(int page) {
        root_->setProperty("page", page);
        fixture_->waitForFrame();
    }
    void clickItem(QQuickItem* i) {
        ASSERT_NE(i, nullptr);
        fixture_->clickAt(i->mapToScene(QPointF(i->width() / 2, i->height() / 2)));
        QCoreApplication::processEvents();
    }
    bool popupOpen(const char* property) const { return object(property)->property("opened").toBool(); }
    QQuickItem* textInputOf(const char* field) const {
        return item(QString::fromLatin1(field))->property("textInput").value<QQuickItem*>();
    }

    Theme theme_{nullptr};
    AppConstants constants_{nullptr};
    QmlMessages texts_;
    ToastCenter toasts_{nullptr};
    std::unique_ptr<test::QuickFixture> fixture_;
    QQuickItem* root_ = nullptr;
};

TEST_F(GalleryTest, TypingIntoThePhoneFieldReachesTheMaskedController) {
    QQuickItem* input = textInputOf("phoneField");
    ASSERT_NE(input, nullptr);
    clickItem(item(QStringLiteral("phoneField")));
    ASSERT_TRUE(input->hasActiveFocus());
    fixture_->type(QStringLiteral("55a51234567"));
    auto* phone = qobject_cast<MaskedTextController*>(object("phoneController"));
    ASSERT_NE(phone, nullptr);
    EXPECT_EQ(phone->text(), QStringLiteral("(555)-123-4567"));
    EXPECT_EQ(input->property("text").toString(), QStringLiteral("(555)-123-4567"));
    EXPECT_FALSE(item(QStringLiteral("phoneField"))->property("hasError").toBool());
    // Erasing back to an incomplete number shows the phone error.
    for (int i = 0; i < 4; ++i) QTest::keyClick(fixture_->window(), Qt::Key_Backspace);
    EXPECT_EQ(phone->text(), QStringLiteral("(555)-123-"));
    EXPECT_TRUE(item(QStringLiteral("phoneField"))->property("hasError").toBool());
}

TEST_F(GalleryTest, TypingIntoTheMoneyFieldShiftsDigitsInFromTheRight) {
    auto* money = qobject_cast<MoneyMaskedTextController*>(object("moneyController"));
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->text(), QStringLiteral("0.00"));
    clickItem(item(QStringLiteral("moneyField")));
    QQuickItem* input = textInputOf("moneyField");
    input->setProperty("cursorPosition", input->property("length"));
    QStringList shown;
    for (QChar c : QStringLiteral("12345")) {
        fixture_->type(QString(c));
        shown << input->property("text").toString();
    }
    EXPECT_EQ(shown.last(), QStringLiteral("123.45"));
    EXPECT_DOUBLE_EQ(money->numberValue(), 123.45);
    fixture_->type(QStringLiteral("x"));  // refused: the field keeps its amount
    EXPECT_EQ(input->property("text").toString(), QStringLiteral("123.45"));
    QTest::keyClick(fixture_->window(), Qt::Key_Backspace);
    EXPECT_EQ(money->text(), QStringLiteral("12.34"));
}

TEST_F(GalleryTest, RequiredFieldShowsErrorOnlyAfterAnEdit) {
    QQuickItem* field = item(QStringLiteral("requiredField"));
    EXPECT_FALSE(field->property("hasError").toBool());
    clickItem(field);
    fixture_->type(QStringLiteral("a"));
    EXPECT_FALSE(field->property("hasError").toBool());
    QTest::keyClick(fixture_->window(), Qt::Key_Backspace);
    EXPECT_TRUE(field->property("hasError").toBool());
    EXPECT_FALSE(field->property("errorText").toString().isEmpty());
}

TEST_F(GalleryTest, KeypadKeysEditTheAmount) {
    auto* keypad = qobject_cast<NumericKeyboardController*>(object("keypadController"));
    ASSERT_NE(keypad, nullptr);
    for (const char* key : {"key_1", "key_2", "key_3"}) clickItem(item(QString::fromLatin1(key)));
    EXPECT_EQ(keypad->text(), QStringLiteral("1.23"));
    clickItem(item(QStringLiteral("key_00")));
    EXPECT_EQ(keypad->text(), QStringLiteral("123.00"));
    clickItem(item(QStringLiteral("key_remove")));
    EXPECT_EQ(keypad->text(), QStringLiteral("12.30"));
}

TEST_F(GalleryTest, ThrottledButtonDropsADoubleTap) {
    QQuickItem* button = item(QStringLiteral("primaryButton"));
    ASSERT_NE(button, nullptr);
    QSignalSpy spy(button, SIGNAL(pressed()));
    clickItem(button);
    clickItem(button);
    EXPECT_EQ(spy.count(), 1);
    test::spin(350);
    clickItem(button);
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(GalleryTest, BottomSheetClosesWithAValueOrNothing) {
    setPage(2);
    QObject* sheet = object("sheet");
    QMetaObject::invokeMethod(sheet, "show");
    ASSERT_TRUE(fixture_->waitFor([&] { return popupOpen("sheet"); }));
    fixture_->waitForFrame();
    clickItem(item(QStringLiteral("sheetConfirm")));
    ASSERT_TRUE(fixture_->waitFor([&] { return !popupOpen("sheet"); }));
    EXPECT_EQ(root_->property("lastSheetResult").toString(), QStringLiteral("ok"));

    QMetaObject::invokeMethod(sheet, "show");
    ASSERT_TRUE(fixture_->waitFor([&] { return popupOpen("sheet"); }));
    fixture_->waitForFrame();
    test::spin(350);  // past the shared tap throttle
    clickItem(item(QStringLiteral("sheetClose")));
    ASSERT_TRUE(fixture_->waitFor([&] { return !popupOpen("sheet"); }));
    EXPECT_FALSE(root_->property("lastSheetResult").isValid());
}

TEST_F(GalleryTest, PopupBarrierAndCloseTileGiveNoResult) {
    setPage(2);
    QObject* popup = object("popup");
    QMetaObject::invokeMethod(popup, "show");
    ASSERT_TRUE(fixture_->waitFor([&] { return popupOpen("popup"); }));
    fixture_->waitForFrame();
    fixture_->clickAt(QPointF(10, 890));  // the barrier
    ASSERT_TRUE(fixture_->waitFor([&] { return !popupOpen("popup"); }));
    EXPECT_FALSE(root_->property("lastSheetResult").isValid());

    popup->setProperty("isDismissible", false);
    QMetaObject::invokeMethod(popup, "show");
    ASSERT_TRUE(fixture_->waitFor([&] { return popupOpen("popup"); }));
    EXPECT_FALSE(popup->property("showsClose").toBool());
    fixture_->clickAt(QPointF(10, 890));
    test::spin(100);
    EXPECT_TRUE(popupOpen("popup"));
    clickItem(item(QStringLiteral("groupConfirm")));
    ASSERT_TRUE(fixture_->waitFor([&] { return !popupOpen("popup"); }));
    EXPECT_TRUE(root_->property("lastSheetResult").toBool());
}

TEST_F(GalleryTest, ToastsStackUpToFourAndCloseOnTheirMark) {
    for (int i = 1; i <= 5; ++i)
        toasts_.showError(QStringLiteral("Message %1").arg(i), i == 5 ? QStringLiteral("Title") : QString());
    QQuickItem* container = item(QStringLiteral("toasts"));
    ASSERT_TRUE(fixture_->waitFor([&] { return container->property("count").toInt() == 4; }));
    fixture_->waitForFrame();
    EXPECT_EQ(item(QStringLiteral("toast_1")), nullptr);  // the oldest went
    QQuickItem* newest = item(QStringLiteral("toast_5"));
    ASSERT_NE(newest, nullptr);
    const QPointF mark = newest->mapToScene(QPointF(newest->width() - 20, newest->height() / 2));
    fixture_->clickAt(mark);
    ASSERT_TRUE(fixture_->waitFor([&] { return toasts_.count() == 3; }));
}

TEST_F(GalleryTest, AToastShownOverAnOpenSheetIsOnTopAndTakesItsOwnTap) {
    setPage(2);
    QObject* sheet = object("sheet");
    QMetaObject::invokeMethod(sheet, "show");
    ASSERT_TRUE(fixture_->waitFor([&] { return popupOpen("sheet"); }));
    toasts_.showError(QStringLiteral("Printer is offline"), QStringLiteral("Notification"));
    ASSERT_TRUE(fixture_->waitFor([&] { return item(QStringLiteral("toast_1")) != nullptr; }));
    test::spin(450);  // the toast has slid in
    fixture_->waitForFrame();
    QQuickItem* toast = item(QStringLiteral("toast_1"));
    ASSERT_NE(toast, nullptr);
    // Drawn undimmed: the toast's own red where the sheet's barrier lies over the page.
    const QImage picture = fixture_->window()->grabWindow();
    const QPoint face = toast->mapToScene(QPointF(toast->width() / 2, 4)).toPoint();
    EXPECT_EQ(picture.pixelColor(face), QColor(0xF3, 0x33, 0x35)) << "the toast lies above the sheet's barrier";
    fixture_->screenshot(QStringLiteral("gallery-toast-over-sheet"));
    QQuickItem* close = item(QStringLiteral("toastClose"));
    ASSERT_NE(close, nullptr);
    clickItem(close);
    ASSERT_TRUE(fixture_->waitFor([&] { return toasts_.count() == 0; }));
    EXPECT_TRUE(popupOpen("sheet")) << "the tap on the toast did not reach the sheet's barrier";
}

TEST_F(GalleryTest, ChoiceSheetSearchesAndReportsAChangedValue) {
    setPage(3);
    QObject* geo = object("geoSheet");
    QMetaObject::invokeMethod(geo, "show");
    ASSERT_TRUE(fixture_->waitFor([&] { return popupOpen("geoSheet"); }));
    QObject* filter = geo->property("filter").value<QObject*>();
    filter->setProperty("query", QStringLiteral("cafe"));
    ASSERT_TRUE(fixture_->waitFor([&] { return filter->property("shown").toList().size() == 1; }));
    fixture_->screenshot(QStringLiteral("gallery-choice-sheet"));
    QVariant value;
    QMetaObject::invokeMethod(filter, "valueAt", Q_RETURN_ARG(QVariant, value), Q_ARG(int, 0));
    EXPECT_EQ(value.toString(), QStringLiteral("coffee"));
    QMetaObject::invokeMethod(geo, "closeWith", Q_ARG(QVariant, value));
    ASSERT_TRUE(fixture_->waitFor([&] { return !popupOpen("geoSheet"); }));
}

TEST_F(GalleryTest, TimePickerTypedAndConfirmed) {
    setPage(2);
    QObject* picker = object("timePicker");
    QMetaObject::invokeMethod(picker, "openAt", Q_ARG(int, 8), Q_ARG(int, 5));
    ASSERT_TRUE(fixture_->waitFor([&] { return popupOpen("timePicker"); }));
    auto* hour = picker->property("hourInput").value<QQuickItem*>();
    auto* minute = picker->property("minuteInput").value<QQuickItem*>();
    EXPECT_EQ(hour->property("text").toString(), QStringLiteral("08"));
    QMetaObject::invokeMethod(hour, "selectAll");
    fixture_->type(QStringLiteral("2"));
    EXPECT_TRUE(hour->hasActiveFocus());
    fixture_->type(QStringLiteral("4"));
    QObject* model = picker->property("model").value<QObject*>();
    EXPECT_TRUE(model->property("invalid").toBool());
    EXPECT_TRUE(hour->hasActiveFocus());
    QTest::keyClick(fixture_->window(), Qt::Key_Backspace);
    fixture_->type(QStringLiteral("1"));
    EXPECT_TRUE(minute->hasActiveFocus());
    QMetaObject::invokeMethod(minute, "selectAll");
    fixture_->type(QStringLiteral("30"));
    fixture_->screenshot(QStringLiteral("gallery-time-picker"));
    clickItem(item(QStringLiteral("timeConfirm")));
    ASSERT_TRUE(fixture_->waitFor([&] { return !popupOpen("timePicker"); }));
    const QVariantMap result = root_->property("lastSheetResult").toMap();
    EXPECT_EQ(result.value("hour").toInt(), 21);
    EXPECT_EQ(result.value("minute").toInt(), 30);
}

TEST_F(GalleryTest, DatePickerPicksADayInRange) {
    setPage(2);
    QObject* picker = object("datePicker");
    QMetaObject::invokeMethod(picker, "openAt", Q_ARG(QVariant, QDate(2026, 12, 15)));
    ASSERT_TRUE(fixture_->waitFor([&] { return popupOpen("datePicker"); }));
    QObject* model = picker->property("model").value<QObject*>();
    bool ok = true;
    QMetaObject::invokeMethod(model, "select", Q_RETURN_ARG(bool, ok), Q_ARG(QString, QStringLiteral("2026-12-25")));
    EXPECT_FALSE(ok);  // after the last date
    QMetaObject::invokeMethod(model, "select", Q_RETURN_ARG(bool, ok), Q_ARG(QString, QStringLiteral("2026-12-18")));
    EXPECT_TRUE(ok);
    fixture_->screenshot(QStringLiteral("gallery-date-picker"));
    clickItem(item(QStringLiteral("dateConfirm")));
    ASSERT_TRUE(fixture_->waitFor([&] { return !popupOpen("datePicker"); }));
    EXPECT_EQ(root_->property("lastSheetResult").toDateTime().date(), QDate(2026, 12, 18));
}

TEST_F(GalleryTest, TabletMenuTapSelects) {
    setPage(1);
    clickItem(item(QStringLiteral("menu_b")));
    EXPECT_EQ(object("menuController")->property("selectedId").toString(), QStringLiteral("b"));
}

TEST_F(GalleryTest, ScreenshotsInThreeLanguages) {
    toasts_.showSuccess(QStringLiteral("Saved"), QStringLiteral("Success"));
    toasts_.showInfo(QStringLiteral("A longer message that wraps onto a second line inside the toast card"));
    for (const char* lang : {"en", "es", "vi"}) {
        S::load(QString::fromLatin1(lang));
        QCoreApplication::processEvents();
        for (int page = 0; page < 2; ++page) {
            setPage(page);
            test::spin(150);
            // The gallery shows the kit's spinners turning: its pages are taken as they are.
            const QString path =
                fixture_->screenshotAsItIs(QStringLiteral("gallery-%1-%2").arg(page).arg(QString::fromLatin1(lang)));
            EXPECT_FALSE(path.isEmpty());
        }
        setPage(2);
        QMetaObject::invokeMethod(object("sheet"), "show");
        fixture_->waitFor([&] { return popupOpen("sheet"); });
        test::spin(300);
        EXPECT_FALSE(fixture_->screenshot(QStringLiteral("gallery-2-sheet-%1").arg(QString::fromLatin1(lang))).isEmpty());
        QMetaObject::invokeMethod(object("sheet"), "close");
        fixture_->waitFor([&] { return !popupOpen("sheet"); });
        QMetaObject::invokeMethod(object("popup"), "show");
        fixture_->waitFor([&] { return popupOpen("popup"); });
        test::spin(300);
        EXPECT_FALSE(fixture_->screenshot(QStringLiteral("gallery-3-popup-%1").arg(QString::fromLatin1(lang))).isEmpty());
        QMetaObject::invokeMethod(object("popup"), "close");
        fixture_->waitFor([&] { return !popupOpen("popup"); });
    }
}

}  // namespace
}  // namespace pos
