// Every control of the screen kit operated through the window as a cashier does, on the desktop
// and the small-device canvas: opened, chosen from, closed, typed into. Each control stands alone
// on a page that records what it reports; one tap gives one report, and any QML message (a
// TypeError in a handler, a binding loop) fails the test through the message guard.
#include "common/core/shop_context.h"
#include "generated/qml_messages.h"
#include "generated/s.h"
#include "shell/services/shell_services.h"
#include "shell/theme/theme.h"
#include "support/async_test.h"
#include "support/layout_switch.h"
#include "support/quick_fixture.h"
#include "support/screen_check.h"
#include "ui_core/widgets/tap_throttle.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>

namespace pos {
namespace {

// What a case works with: the page, its control and the reports the page has recorded.
struct Page {
    test::QuickFixture& ui;
    QQuickItem* host;
    QQuickItem* control;
    QSize canvas;

    int reports() const { return host->property("reports").toInt(); }
    QVariant last() const { return host->property("last"); }
    QString lastText() const { return last().toString(); }
    bool small() const { return canvas.width() < 600; }
    // A tap in the middle of the visible item of that name (popups and delegates included).
    bool tap(const QString& name) {
        ui.waitForFrame();
        QQuickItem* item = ui.findVisible(name);
        if (!item) {
            ADD_FAILURE() << "nothing named " << name.toStdString() << " is shown";
            return false;
        }
        tapAt(item);
        return true;
    }
    void tapAt(QQuickItem* item) {
        TapThrottle::resetForTests();
        ui.clickAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
        QCoreApplication::processEvents();
    }
    void tapControl() {
        ui.waitForFrame();
        tapAt(control);
    }
    // A drag with the mouse, in steps, from one point of the window to another.
    void drag(QPointF from, QPointF to) {
        QTest::mousePress(ui.window(), Qt::LeftButton, Qt::NoModifier, from.toPoint());
        for (int i = 1; i <= 10; ++i) {
            QTest::mouseMove(ui.window(), (from + (to - from) * (i / 10.0)).toPoint());
            QTest::qWait(10);
        }
        QTest::mouseRelease(ui.window(), Qt::LeftButton, Qt::NoModifier, to.toPoint());
        QCoreApplication::processEvents();
    }
    bool popupOpen(const char* property) const {
        QObject* popup = control->property(property).value<QObject*>();
        return popup && popup->property("opened").toBool();
    }
    bool shown(const QString& name) const { return ui.findVisible(name) != nullptr; }
    // The picture of the control and whatever it has open, cut out of the window (the page around
    // a lone control is one colour); it fails the test when that part shows nothing.
    QString shot(const QString& what) {
        if (!ui.settle()) ADD_FAILURE() << "the page never settled";
        const QImage window = ui.window()->grabWindow();
        QRect part = control->mapRectToScene(QRectF(0, 0, control->width(), control->height())).toAlignedRect();
        for (const QRect& layer : test::openLayers(ui.window())) part = part.united(layer);
        const qreal ratio = window.devicePixelRatio();
        part = QRect(QPoint(qRound(part.x() * ratio), qRound(part.y() * ratio)),
                     QSize(qRound(part.width() * ratio), qRound(part.height() * ratio)))
                   .adjusted(-24, -24, 24, 24)
                   .intersected(window.rect());
        const QImage picture = window.copy(part);
        const QString name =
            QStringLiteral("kit-control-%1-%2").arg(what, small() ? QStringLiteral("small") : QStringLiteral("desktop"));
        if (const std::string blank = test::blankPictureFault(picture, {}, false); !blank.empty())
            ADD_FAILURE() << "picture " << name.toStdString() << ": " << blank;
        const QString dir = QStringLiteral(POS_BINARY_DIR "/screenshots");
        QDir().mkpath(dir);
        const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
        return !picture.isNull() && picture.save(path) ? path : QString();
    }
};

struct KitControl {
    const char* name;
    // The control as a screen places it; `page.report(value)` records what it gives.
    const char* qml;
    std::function<void(Page&)> operate;
};

// The visible texts below an item.
void drawnTextsInto(QQuickItem* under, QList<QQuickItem*>& out) {
    for (QQuickItem* child : under->childItems()) {
        if (!child->isVisible()) continue;
        if (child->inherits("QQuickText")) out << child;
        drawnTextsInto(child, out);
    }
}
QStringList drawnTexts(QQuickItem* under) {
    QList<QQuickItem*> items;
    drawnTextsInto(under, items);
    QStringList texts;
    for (QQuickItem* i : items) texts << i->property("text").toString();
    return texts;
}
QQuickItem* drawnText(QQuickItem* under, const QString& text) {
    QList<QQuickItem*> items;
    drawnTextsInto(under, items);
    for (QQuickItem* i : items)
        if (i->property("text").toString() == text) return i;
    return nullptr;
}

// A control whose one tap gives one report.
KitControl tapOnce(const char* name, const char* qml) {
    return {name, qml, [](Page& p) {
                p.tapControl();
                EXPECT_EQ(p.reports(), 1);
            }};
}

const std::vector<KitControl>& kitControls() {
    static const std::vector<KitControl> controls{
        {"button", "ButtonContainer { text: 'OK'; width: 160; onPressed: page.report('pressed') }",
         [](Page& p) {
             p.tapControl();
             EXPECT_EQ(p.reports(), 1);
             p.control->setProperty("disabled", true);
             p.tapControl();
             EXPECT_EQ(p.reports(), 1) << "a disabled button takes no tap";
         }},
        tapOnce("outlineButton", "ButtonOutline { text: 'OK'; width: 160; onPressed: page.report('pressed') }"),
        tapOnce("goBack", "ButtonGoBack { screenWidth: 375; onPressed: page.report('back') }"),
        tapOnce("smallButton", "SmallButtonContainer { icon: 'assets/icons/ic_add.svg'; onTapped: page.report('plus') }"),
        tapOnce("actionButton", "ActionButton { icon: 'assets/icons/ic_subtract.svg'; onTapped: page.report('minus') }"),
        tapOnce("closeTile", "CloseModalButton { onTapped: page.report('close') }"),
        tapOnce("closeMark", "CloseFullModalButton { onTapped: page.report('close') }"),
        tapOnce("textButton", "KitTextButton { text: 'Print'; onTapped: page.report('print') }"),
        tapOnce("inkwell", "InkwellWidget { width: 200; height: 60; radius: 8; onTapped: page.report('tap')\n"
                "Rectangle { anchors.fill: parent; radius: 8; color: Theme.primary } }"),
        {"checkBox", "CheckBoxWidget { onChanged: (v) => { value = v; page.report(v) } }",
         [](Page& p) {
             p.tapControl();
             EXPECT_EQ(p.reports(), 1);
             EXPECT_EQ(p.last(), QVariant(true));
             p.tapControl();
             EXPECT_EQ(p.reports(), 2);
             EXPECT_EQ(p.last(), QVariant(false));
         }},
        {"switch", "SwitchWidget { onChanged: (v) => { value = v; page.report(v) } }",
         [](Page& p) {
             p.tapControl();
             EXPECT_EQ(p.reports(), 1);
             EXPECT_EQ(p.last(), QVariant(true));
         }},
        {"showMore", "ShowMoreWidget { onTapped: { isExpanded = !isExpanded; page.report(isExpanded) } }",
         [](Page& p) {
             p.tapControl();
             EXPECT_EQ(p.reports(), 1);
             EXPECT_EQ(p.last(), QVariant(true));
         }},
        {"menuEntry",
         "MenuEntryTile { width: 300; entryId: 'printers'; title: 'Printers'; icon: 'print'; "
         "onTapped: (id) => page.report(id) }",
         [](Page& p) {
             p.tapControl();
             EXPECT_EQ(p.reports(), 1);
             EXPECT_EQ(p.lastText(), QStringLiteral("printers"));
         }},
        {"confirmGroup",
         "ConfirmationButtonGroupWidget { width: 340; onConfirm: page.report('confirm'); onCancel: page.report('cancel') }",
         [](Page& p) {
             ASSERT_TRUE(p.tap(QStringLiteral("groupConfirm")));
             EXPECT_EQ(p.reports(), 1);
             EXPECT_EQ(p.lastText(), QStringLiteral("confirm"));
             ASSERT_TRUE(p.tap(QStringLiteral("groupCancel")));
             EXPECT_EQ(p.reports(), 2);
             EXPECT_EQ(p.lastText(), QStringLiteral("cancel"));
         }},
        {"tabs",
         "TabPrimaryWidget { width: 340; items: [{key: 'a', title: 'Dine in'}, {key: 'b', title: 'To go'}]; "
         "onTabChanged: (key) => page.report(key) }",
         [](Page& p) {
             ASSERT_TRUE(p.tap(QStringLiteral("tab_b")));
             EXPECT_EQ(p.reports(), 1);
             EXPECT_EQ(p.lastText(), QStringLiteral("b"));
         }},
        {"phoneTabs",
         "TabPrimaryMobileWidget { width: 340; items: [{key: 'a', title: 'Dine in'}, {key: 'b', title: 'To go'}, "
         "{key: 'c', title: 'Off', disabled: true}]; onTabChanged: (key) => page.report(key) }",
         [](Page& p) {
             ASSERT_TRUE(p.tap(QStringLiteral("mtab_b")));
             EXPECT_EQ(p.reports(), 1);
             EXPECT_EQ(p.lastText(), QStringLiteral("b"));
             ASSERT_TRUE(p.tap(QStringLiteral("mtab_c")));
             EXPECT_EQ(p.reports(), 1) << "a disabled tab does not react";
         }},
        {"pages",
         "PaginationWidget { width: page.width - 32; currentPage: 2; totalItems: 95; pageSize: 20; "
         "onPageRequested: (n) => { currentPage = n; page.report(n) } "
         "onPageSizeRequested: (n) => page.report('size ' + n) }",
         [](Page& p) {
             ASSERT_TRUE(p.tap(QStringLiteral("nextPage")));
             EXPECT_EQ(p.reports(), 1);
             EXPECT_EQ(p.last().toInt(), 3);
             // On the small canvas the row of buttons is wider than the widget and shows its end:
             // "previous" is reached by swiping the row to the right, as a person does.
             if (QQuickItem* prev = p.ui.findVisible(QStringLiteral("previousPage")); prev && p.small()) {
                 const QPointF mid = p.control->mapToScene(QPointF(p.control->width() / 2, 0));
                 const QPointF at(mid.x(), prev->mapToScene(QPointF(0, prev->height() / 2)).y());
                 p.drag(at - QPointF(120, 0), at + QPointF(120, 0));
                 ASSERT_TRUE(p.ui.waitFor([&] { return prev->mapToScene(QPointF(0, 0)).x() >= 0; }));
                 QTest::qWait(350);  // past the double-tap interval of the drag's press
             }
             ASSERT_TRUE(p.tap(QStringLiteral("previousPage")));
             EXPECT_EQ(p.last().toInt(), 2);
             // The page size: opened, a size chosen with the keys, closed.
             QQuickItem* sizes = p.ui.findVisible(QStringLiteral("pageSizeMenu"));
             ASSERT_NE(sizes, nullptr);
             p.tapAt(sizes);
             QObject* list = sizes->property("popup").value<QObject*>();
             ASSERT_NE(list, nullptr);
             ASSERT_TRUE(p.ui.waitFor([&] { return list->property("opened").toBool(); }));
             // The kit's picker: a row a finger's height for each size, the chosen one marked.
             for (const char* size : {"10", "20", "50", "100"}) {
                 QQuickItem* row = p.ui.findVisible(QStringLiteral("pageSize_") + QLatin1String(size));
                 ASSERT_NE(row, nullptr) << size;
                 EXPECT_EQ(row->height(), 48) << size;
                 EXPECT_EQ(row->property("chosen").toBool(), QLatin1String(size) == QLatin1String("20")) << size;
             }
             EXPECT_FALSE(p.shot(QStringLiteral("pages-sizes")).isEmpty());
             QTest::keyClick(p.ui.window(), Qt::Key_Down);
             QTest::keyClick(p.ui.window(), Qt::Key_Return);
             ASSERT_TRUE(p.ui.waitFor([&] { return !list->property("visible").toBool(); }));
             EXPECT_EQ(p.lastText(), QStringLiteral("size 50"));
             EXPECT_EQ(p.reports(), 3);
         }},
        {"searchField",
         "CustomTextFormField { width: 320; searchIcon: true; hintText: 'Find'; onChanged: (t) => page.report(t) }",
         [](Page& p) {
             p.tapControl();
             p.ui.type(QStringLiteral("latte"));
             EXPECT_EQ(p.lastText(), QStringLiteral("latte"));
             EXPECT_EQ(p.control->property("text").toString(), QStringLiteral("latte"));
             QTest::keyClick(p.ui.window(), Qt::Key_Backspace);
             EXPECT_EQ(p.lastText(), QStringLiteral("latt"));
         }},
        {"textField",
         "SingleTextField { width: 320; name: 'note'; label: 'Note'; placeholder: 'Type'; onChanged: (v) => page.report(v) }",
         [](Page& p) {
             p.tapControl();
             p.ui.type(QStringLiteral("no ice"));
             EXPECT_EQ(p.lastText(), QStringLiteral("no ice"));
             EXPECT_EQ(p.control->property("value").toString(), QStringLiteral("no ice"));
         }},
        {"keypad", "CustomNumericKeyboard { width: Math.min(page.width - 32, 420) }",
         [](Page& p) {
             for (const char* key : {"key_1", "key_2", "key_5"}) ASSERT_TRUE(p.tap(QString::fromLatin1(key)));
             QObject* keypad = p.control->property("controller").value<QObject*>();
             ASSERT_NE(keypad, nullptr);
             EXPECT_EQ(keypad->property("text").toString(), QStringLiteral("1.25"));
             ASSERT_TRUE(p.tap(QStringLiteral("key_remove")));
             EXPECT_EQ(keypad->property("text").toString(), QStringLiteral("0.12"));
         }},
        {"dropdown",
         "DropdownField { width: 320; name: 'method'; label: 'Method'; isRequired: false; hint: '…'; "
         "items: [{label: 'Cash', value: 0}, {label: 'Card', value: 1}, {label: 'QR', value: 2}]; "
         "onChanged: (v) => page.report(v) }",
         [](Page& p) {
             // Opened by a tap on the frame, a choice taken, the menu gone, the choice shown.
             p.tapControl();
             ASSERT_TRUE(p.ui.waitFor([&] { return p.popupOpen("menu"); }));
             ASSERT_TRUE(p.ui.waitFor([&] { return p.shown(QStringLiteral("dropdownChoice_1")); }));
             p.shot(QStringLiteral("dropdown-open"));
             // The menu spans the whole field, from its frame's left edge.
             QObject* menu = p.control->property("menu").value<QObject*>();
             ASSERT_NE(menu, nullptr);
             EXPECT_DOUBLE_EQ(menu->property("width").toDouble(), p.control->width());
             const double rowLeft = p.ui.findVisible(QStringLiteral("dropdownChoice_1"))->mapToScene(QPointF(0, 0)).x();
             EXPECT_NEAR(rowLeft, p.control->mapToScene(QPointF(0, 0)).x(), 8);
             ASSERT_TRUE(p.tap(QStringLiteral("dropdownChoice_1")));
             ASSERT_TRUE(p.ui.waitFor([&] { return !p.popupOpen("menu"); }));
             EXPECT_EQ(p.reports(), 1);
             EXPECT_EQ(p.last().toInt(), 1);
             EXPECT_TRUE(drawnTexts(p.control).contains(QStringLiteral("Card"))) << drawnTexts(p.control).join('|').toStdString();
             // Opened again: the chosen row is marked, another one taken.
             p.tapControl();
             ASSERT_TRUE(p.ui.waitFor([&] { return p.popupOpen("menu"); }));
             ASSERT_TRUE(p.ui.waitFor([&] { return p.shown(QStringLiteral("dropdownChoice_2")); }));
             EXPECT_TRUE(p.ui.findVisible(QStringLiteral("dropdownChoice_1"))->property("chosen").toBool());
             EXPECT_FALSE(p.ui.findVisible(QStringLiteral("dropdownChoice_2"))->property("chosen").toBool());
             ASSERT_TRUE(p.tap(QStringLiteral("dropdownChoice_2")));
             ASSERT_TRUE(p.ui.waitFor([&] { return !p.popupOpen("menu"); }));
             EXPECT_EQ(p.reports(), 2);
             EXPECT_EQ(p.last().toInt(), 2);
             EXPECT_TRUE(drawnTexts(p.control).contains(QStringLiteral("QR")));
             // Opened by its arrow and closed without a choice (Escape): nothing reported.
             p.ui.clickAt(p.control->mapToScene(QPointF(p.control->width() - 24, p.control->height() / 2)));
             ASSERT_TRUE(p.ui.waitFor([&] { return p.popupOpen("menu"); }));
             EXPECT_TRUE(p.ui.findVisible(QStringLiteral("dropdownChoice_2"))->property("chosen").toBool());
             EXPECT_FALSE(p.ui.findVisible(QStringLiteral("dropdownChoice_1"))->property("chosen").toBool())
                 << "the row chosen before is no longer marked";
             QTest::keyClick(p.ui.window(), Qt::Key_Escape);
             ASSERT_TRUE(p.ui.waitFor([&] { return !p.popupOpen("menu"); }));
             EXPECT_EQ(p.reports(), 2);
         }},
        {"choiceField",
         "GeoDropdown { width: 320; name: 'type'; label: 'Type'; sheetTitle: 'Type'; "
         "items: [{label: 'Coffee', value: 'coffee'}, {label: 'Tea', value: 'tea'}]; onChanged: (v) => page.report(v) }",
         [](Page& p) {
             p.tapControl();
             ASSERT_TRUE(p.ui.waitFor([&] { return p.popupOpen("sheet"); }));
             QObject* sheet = p.control->property("sheet").value<QObject*>();
             QQuickItem* search = sheet->property("searchField").value<QQuickItem*>();
             ASSERT_NE(search, nullptr);
             p.ui.waitForFrame();
             p.tapAt(search);
             p.ui.type(QStringLiteral("te"));
             QObject* filter = sheet->property("filter").value<QObject*>();
             ASSERT_TRUE(p.ui.waitFor([&] { return filter->property("shown").toList().size() == 1; }));
             p.ui.waitForFrame();
             QQuickItem* row = drawnText(p.ui.window()->contentItem(), QStringLiteral("Tea"));
             ASSERT_NE(row, nullptr);
             p.tapAt(row);
             ASSERT_TRUE(p.ui.waitFor([&] { return !p.popupOpen("sheet"); }));
             EXPECT_EQ(p.reports(), 1);
             EXPECT_EQ(p.lastText(), QStringLiteral("tea"));
             EXPECT_TRUE(drawnTexts(p.control).contains(QStringLiteral("Tea")));
             // Opened and closed by its mark: nothing reported.
             p.tapControl();
             ASSERT_TRUE(p.ui.waitFor([&] { return p.popupOpen("sheet"); }));
             ASSERT_TRUE(p.tap(QStringLiteral("geoClose")));
             ASSERT_TRUE(p.ui.waitFor([&] { return !p.popupOpen("sheet"); }));
             EXPECT_EQ(p.reports(), 1);
         }},
        {"dateField",
         "DateTimeField { width: 320; name: 'day'; label: 'Day'; placeholder: 'Pick'; value: new Date(2026, 11, 15); "
         "onChanged: (v) => page.report(Qt.formatDate(v, 'yyyy-MM-dd')) }",
         [](Page& p) {
             p.tapControl();
             ASSERT_TRUE(p.ui.waitFor([&] { return p.control->property("pickerOpen").toBool(); }));
             ASSERT_TRUE(p.tap(QStringLiteral("dateConfirm")));
             ASSERT_TRUE(p.ui.waitFor([&] { return !p.control->property("pickerOpen").toBool(); }));
             EXPECT_EQ(p.reports(), 1);
             EXPECT_EQ(p.lastText(), QStringLiteral("2026-12-15"));
             p.tapControl();
             ASSERT_TRUE(p.ui.waitFor([&] { return p.control->property("pickerOpen").toBool(); }));
             ASSERT_TRUE(p.tap(QStringLiteral("dateCancel")));
             ASSERT_TRUE(p.ui.waitFor([&] { return !p.control->property("pickerOpen").toBool(); }));
             EXPECT_EQ(p.reports(), 1) << "a cancelled picker changes nothing";
         }},
        {"timeField",
         "DateTimeField { width: 320; name: 'at'; label: 'At'; inputType: 'time'; placeholder: 'Pick'; "
         "onChanged: (v) => page.report(Qt.formatTime(v, 'HH:mm')) }",
         [](Page& p) {
             p.tapControl();
             ASSERT_TRUE(p.ui.waitFor([&] { return p.control->property("pickerOpen").toBool(); }));
             p.ui.waitForFrame();
             // The hour box takes the focus with its text chosen: typed over, then the minutes.
             p.ui.type(QStringLiteral("0930"));
             ASSERT_TRUE(p.tap(QStringLiteral("timeConfirm")));
             ASSERT_TRUE(p.ui.waitFor([&] { return !p.control->property("pickerOpen").toBool(); }));
             EXPECT_EQ(p.reports(), 1);
             EXPECT_EQ(p.lastText(), QStringLiteral("09:30"));
         }},
        {"sheet",
         "ButtonContainer { text: 'Open'; width: 160; onPressed: sheet.show()\n"
         "  readonly property alias sheet: sheet\n"
         "  BaseBottomSheet { id: sheet; parent: page; title: 'Sheet'\n"
         "    onFinished: (r) => page.report(r === undefined ? 'none' : r)\n"
         "    content: Component { ButtonContainer { objectName: 'sheetOk'; text: 'OK'; width: 200; "
         "onPressed: sheet.closeWith('ok') } } } }",
         [](Page& p) {
             p.tapControl();
             ASSERT_TRUE(p.ui.waitFor([&] { return p.popupOpen("sheet"); }));
             ASSERT_TRUE(p.ui.waitFor([&] { return p.shown(QStringLiteral("sheetOk")); }));
             ASSERT_TRUE(p.tap(QStringLiteral("sheetOk")));
             ASSERT_TRUE(p.ui.waitFor([&] { return !p.popupOpen("sheet"); }));
             EXPECT_EQ(p.lastText(), QStringLiteral("ok"));
             p.tapControl();
             ASSERT_TRUE(p.ui.waitFor([&] { return p.popupOpen("sheet"); }));
             ASSERT_TRUE(p.tap(QStringLiteral("sheetClose")));
             ASSERT_TRUE(p.ui.waitFor([&] { return !p.popupOpen("sheet"); }));
             EXPECT_EQ(p.lastText(), QStringLiteral("none"));
             EXPECT_EQ(p.reports(), 2);
         }},
        {"popup",
         "ButtonContainer { text: 'Open'; width: 160; onPressed: popup.show()\n"
         "  readonly property alias popup: popup\n"
         "  BasePopup { id: popup; parent: page\n"
         "    onFinished: (r) => page.report(r === undefined ? 'none' : r)\n"
         "    content: Component { ButtonContainer { objectName: 'popupOk'; text: 'OK'; width: 200; "
         "onPressed: popup.closeWith('ok') } } } }",
         [](Page& p) {
             p.tapControl();
             ASSERT_TRUE(p.ui.waitFor([&] { return p.popupOpen("popup"); }));
             ASSERT_TRUE(p.ui.waitFor([&] { return p.shown(QStringLiteral("popupOk")); }));
             ASSERT_TRUE(p.tap(QStringLiteral("popupOk")));
             ASSERT_TRUE(p.ui.waitFor([&] { return !p.popupOpen("popup"); }));
             EXPECT_EQ(p.lastText(), QStringLiteral("ok"));
             p.tapControl();
             ASSERT_TRUE(p.ui.waitFor([&] { return p.popupOpen("popup"); }));
             ASSERT_TRUE(p.tap(QStringLiteral("popupClose")));
             ASSERT_TRUE(p.ui.waitFor([&] { return !p.popupOpen("popup"); }));
             EXPECT_EQ(p.lastText(), QStringLiteral("none"));
             EXPECT_EQ(p.reports(), 2);
         }},
        {"menu",
         "ButtonContainer { id: opener; text: 'More'; width: 160; onPressed: menu.popup(opener, 0, opener.height)\n"
         "  readonly property alias menu: menu\n"
         "  KitMenu { id: menu\n"
         "    KitMenuItem { objectName: 'menuPrint'; text: 'Print'; onTriggered: page.report('print') }\n"
         "    KitMenuItem { objectName: 'menuOn'; text: 'On'; chosen: true; onTriggered: page.report('on') } } }",
         [](Page& p) {
             p.tapControl();
             ASSERT_TRUE(p.ui.waitFor([&] { return p.popupOpen("menu"); }));
             EXPECT_TRUE(p.ui.findVisible(QStringLiteral("menuOn"))->property("chosen").toBool());
             ASSERT_TRUE(p.tap(QStringLiteral("menuPrint")));
             ASSERT_TRUE(p.ui.waitFor([&] { return !p.popupOpen("menu"); }));
             EXPECT_EQ(p.reports(), 1);
             EXPECT_EQ(p.lastText(), QStringLiteral("print"));
             p.tapControl();
             ASSERT_TRUE(p.ui.waitFor([&] { return p.popupOpen("menu"); }));
             ASSERT_TRUE(p.tap(QStringLiteral("menuOn")));
             ASSERT_TRUE(p.ui.waitFor([&] { return !p.popupOpen("menu"); }));
             EXPECT_EQ(p.reports(), 2);
             p.tapControl();
             ASSERT_TRUE(p.ui.waitFor([&] { return p.popupOpen("menu"); }));
             EXPECT_TRUE(p.ui.findVisible(QStringLiteral("menuOn"))->property("chosen").toBool())
                 << "a tap does not take the mark off the row";
             QTest::keyClick(p.ui.window(), Qt::Key_Escape);
             ASSERT_TRUE(p.ui.waitFor([&] { return !p.popupOpen("menu"); }));
         }},
        {"slidableRow",
         "SlidableRow { width: page.width - 32; height: 64; "
         "actions: [{key: 'edit', label: 'Edit'}, {key: 'delete', label: 'Delete'}]; "
         "onTriggered: (key) => page.report(key); onTapped: page.report('row')\n"
         "  Text { anchors.centerIn: parent; text: 'Latte' } }",
         [](Page& p) {
             p.tapControl();
             EXPECT_EQ(p.reports(), 1);
             EXPECT_EQ(p.lastText(), QStringLiteral("row"));
             const QPointF right = p.control->mapToScene(QPointF(p.control->width() - 20, p.control->height() / 2));
             p.drag(right, right - QPointF(p.control->width() * 0.6, 0));
             ASSERT_TRUE(p.ui.waitFor([&] { return p.control->property("isOpen").toBool(); }));
             ASSERT_TRUE(p.tap(QStringLiteral("slideAction_delete")));
             EXPECT_EQ(p.reports(), 2);
             EXPECT_EQ(p.lastText(), QStringLiteral("delete"));
         }},
        {"cartLine",
         "CartItemSlidableWidget { width: page.width - 32; height: 64; hasEdit: true; "
         "onEdit: page.report('edit'); onRemove: page.report('remove')\n"
         "  Text { anchors.centerIn: parent; text: 'Latte' } }",
         [](Page& p) {
             const QPointF right = p.control->mapToScene(QPointF(p.control->width() - 20, p.control->height() / 2));
             p.drag(right, right - QPointF(p.control->width() * 0.8, 0));
             ASSERT_TRUE(p.ui.waitFor([&] { return p.control->property("isOpen").toBool(); }));
             ASSERT_TRUE(p.tap(QStringLiteral("slideEdit")));
             EXPECT_EQ(p.reports(), 1);
             EXPECT_EQ(p.lastText(), QStringLiteral("edit"));
         }},
        {"appBar", "MainAppBar { width: page.width - 32; title: 'Orders'; onBack: page.report('back') }",
         [](Page& p) {
             ASSERT_TRUE(p.tap(QStringLiteral("appBarBack")));
             EXPECT_EQ(p.reports(), 1);
         }},
        {"tabletAppBar", "TabletAppBar { width: page.width - 32; title: 'Orders'; onBack: page.report('back') }",
         [](Page& p) {
             ASSERT_TRUE(p.tap(QStringLiteral("tabletBack")));
             EXPECT_EQ(p.reports(), 1);
         }},
        {"panelBar", "SimpleAppBarWidget { width: page.width - 32; title: 'Printers'; onBack: page.report('back') }",
         [](Page& p) {
             // The 48 x 48 tile at the bar's start.
             TapThrottle::resetForTests();
             p.ui.clickAt(p.control->mapToScene(QPointF(24, p.control->height() / 2)));
             QCoreApplication::processEvents();
             EXPECT_EQ(p.reports(), 1);
         }},
        {"rangeCalendar",
         "DateRangeCalendar { width: Math.min(page.width - 32, 400); height: 420; lastDate: new Date(2026, 11, 31); "
         "Component.onCompleted: start('2026-12-01', '2026-12-01'); onRangeChanged: (dates) => page.report(dates.length) }",
         [](Page& p) {
             ASSERT_TRUE(p.tap(QStringLiteral("rangeDay_2026-12-10")));
             ASSERT_TRUE(p.tap(QStringLiteral("rangeDay_2026-12-12")));
             EXPECT_GE(p.reports(), 1);
             EXPECT_EQ(p.last().toInt(), 2) << "the first and the last day";
         }},
        {"shortcutKeys",
         "KeyboardShortcutAccessory { width: page.width - 32; keys: ['10', '20', '50']; "
         "onTriggered: (label) => page.report(label) }",
         [](Page& p) {
             ASSERT_TRUE(p.tap(QStringLiteral("shortcutKey_20")));
             EXPECT_EQ(p.reports(), 1);
             EXPECT_EQ(p.lastText(), QStringLiteral("20"));
         }},
        {"sidebar", "ResizableSidebar { height: 300; Rectangle { anchors.fill: parent; color: Theme.surfaceMuted } }",
         [](Page& p) {
             QQuickItem* handle = p.ui.findVisible(QStringLiteral("sidebarHandle"));
             ASSERT_NE(handle, nullptr);
             const qreal before = p.control->width();
             const QPointF at = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2));
             p.drag(at, at + QPointF(80, 0));
             ASSERT_TRUE(p.ui.waitFor([&] { return p.control->width() > before + 40; }));
         }},
    };
    return controls;
}

class KitControls : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        S::load(QStringLiteral("en"));
        setShopContextProvider([] { return ShopContext{Currency::usd}; });
        TapThrottle::resetForTests();
    }
    void TearDown() override { setShopContextProvider({}); }

    bool small() const { return GetParam(); }
    QSize canvas() const { return small() ? QSize(375, 900) : QSize(1280, 900); }
    static QString named(QString control) {
        return control.insert(control.indexOf(QLatin1Char('{')) + 1, QStringLiteral(" objectName: 'control'; x: 16; y: 120; "));
    }
    bool load(test::QuickFixture& ui, const QString& control) {
        ui.engine().addImportPath(QStringLiteral("qrc:/qt/qml"));
        ui.setContextObject(QStringLiteral("Theme"), &theme_);
        ui.setContextObject(QStringLiteral("AppConstants"), &constants_);
        ui.setContextObject(QStringLiteral("S"), &texts_);
        ui.setContextObject(QStringLiteral("Toasts"), &toasts_);
        ui.setContextObject(QStringLiteral("AppHandler"), &layout_);
        return ui.loadString(QStringLiteral("import QtQuick\nimport Pos.Widgets\nimport Pos.Shell\n"
                                            "Rectangle { id: page; objectName: 'page'; color: Theme.background\n"
                                            "  property int reports: 0\n  property var last\n"
                                            "  function report(value) { last = value; reports = reports + 1 }\n"
                                            "  %1 }")
                                 .arg(named(control)),
                             canvas());
    }

    Theme theme_{nullptr};
    AppConstants constants_{nullptr};
    QmlMessages texts_;
    ToastCenter toasts_{nullptr};
    test::LayoutSwitch layout_{GetParam()};
};

TEST_P(KitControls, EachControlIsOperatedThroughTheWindowAndReportsOncePerTap) {
    for (const KitControl& c : kitControls()) {
        SCOPED_TRACE(c.name);
        test::QuickFixture ui;
        ASSERT_TRUE(load(ui, QString::fromLatin1(c.qml))) << ui.errors().toStdString();
        QQuickItem* control = ui.findVisible(QStringLiteral("control"));
        ASSERT_NE(control, nullptr);
        QQuickItem* host = ui.findVisible(QStringLiteral("page"));
        ASSERT_NE(host, nullptr);
        ASSERT_TRUE(ui.waitForFrame());
        Page page{ui, host, control, canvas()};
        c.operate(page);
        EXPECT_FALSE(page.shot(QString::fromLatin1(c.name)).isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(BothCanvases, KitControls, ::testing::Bool(),
                         [](const auto& info) { return info.param ? std::string("Small") : std::string("Desktop"); });

}  // namespace
}  // namespace pos
