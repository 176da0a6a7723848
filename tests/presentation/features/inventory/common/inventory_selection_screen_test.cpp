// The inventory selection views in an offscreen window, tapped where a cashier taps them, on the
// desktop and the small-device canvas: the select field's title and icons, its option sheet
// (marked rows, the paused search, choosing, clearing, no options), the vendor-and-warehouse
// picker from its filter field and its form field (search, headings, empty views, disabled and
// current cards), and the four sheet openers with their titles, heights and holders. Pictures of
// the field, the sheet and the picker in English, Spanish and Vietnamese.
#include "presentation/features/inventory/common/inventory_form_model.h"
#include "presentation/features/inventory/common/select_option.h"
#include "presentation/features/inventory/common/select_option_models.h"
#include "presentation/features/inventory/common/vendor_warehouse_models.h"

#include "common/core/state_holder.h"
#include "common/utils/keyed_debounce.h"
#include "generated/s.h"
#include "presentation/features/inventory/common/selection_test_parties.h"
#include "support/qt_printers.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"

#include <gtest/gtest.h>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QTest>
#include <algorithm>
#include <memory>

using namespace pos;
using namespace pos::inventory;
using namespace pos::test;

namespace {

const char* const kSelectionLanguages[] = {"en_US", "es_ES", "vi_VN"};
const QColor kDarkText(0x22, 0x31, 0x3F);
const QColor kGreyText(0x7A, 0x83, 0x8C);

// Every item below `root` in the visual tree.
void collectItems(QQuickItem* root, QList<QQuickItem*>& out) {
    for (QQuickItem* child : root->childItems()) {
        out.push_back(child);
        collectItems(child, out);
    }
}

QQuickItem* firstNamed(QQuickItem* root, const QString& name) {
    QList<QQuickItem*> all;
    collectItems(root, all);
    for (QQuickItem* i : all)
        if (i->objectName() == name && i->isVisible()) return i;
    return nullptr;
}

// The shown delegates whose objectName is prefix + their index, in index order.
QList<QQuickItem*> rowsNamed(QQuickItem* root, const QString& prefix) {
    QList<QQuickItem*> all, rows;
    collectItems(root, all);
    for (QQuickItem* i : all)
        if (i->objectName().startsWith(prefix) && i->isVisible()) rows.push_back(i);
    std::sort(rows.begin(), rows.end(), [&](QQuickItem* a, QQuickItem* b) {
        return a->objectName().mid(prefix.size()).toInt() < b->objectName().mid(prefix.size()).toInt();
    });
    return rows;
}

// A holder handed to the sheets, to see that they keep it open.
class ProbeHolder : public Cubit<int> {
public:
    ProbeHolder() : Cubit<int>(0, QStringLiteral("ProbeHolder")) {}
    void bump() { emitState(state() + 1); }
};

QVariantList screenVendors() {
    return {pickerParty("v1", "Fresh Farm Produce", "VF01", "0901 234 567", "12 Le Loi, Ben Nghe, District 1, Ho Chi Minh City"),
            pickerParty("v2", "Dairy Co", "VD02", nullptr, nullptr)};
}

QVariantList screenWarehouses() {
    return {pickerParty("w1", "Kho Trung Tâm", "WH01", "028 1112 222", "99 Nguyen Hue, District 1"),
            pickerParty("w2", "Cold Store", "WH02", nullptr, "5 Tran Hung Dao, District 5")};
}

const char* const kFruitOptions =
    "[{ title: 'Apple', value: 'a' }, { title: 'Green apple', value: 'g' }, { title: 'Pineapple juice', value: 'p' },"
    " { title: 'Banana', value: 'b' }, { title: 'Kilogram', value: 'kg' }, { title: 'Kilo', value: 'kg' }]";

class SelectionScreens : public ::testing::Test, protected ScreenHost {
protected:
    void SetUp() override { S::load(QStringLiteral("en_US")); }
    void TearDown() override {
        closeScreenHost();
        S::load(QStringLiteral("en_US"));
    }

    // A white page holding `body`; `log` collects what the views report.
    void load(const Canvas& c, const QString& body) {
        canvas = c;
        openScreenHost(c.small);
        const QString qml = QStringLiteral(
                                "import QtQuick\nimport Pos.Features.Inventory\nimport Pos.Shell\nimport Pos.Widgets\n"
                                "Rectangle { id: host; objectName: 'host'; color: 'white'\n"
                                "  property var log: []\n"
                                "  property var vendors: []\n  property var warehouses: []\n"
                                "  function note(v) { host.log = host.log.concat([v === undefined ? '<none>' : v]) }\n"
                                "%1\n}")
                                .arg(body);
        ASSERT_TRUE(ui->loadString(qml, c.size)) << ui->errors().toStdString();
        ASSERT_TRUE(ui->waitForFrame());
    }
    QQuickItem* host() { return ui->find(QStringLiteral("host")); }
    QVariantList log() { return host()->property("log").toList(); }
    QObject* sheet(const char* name) { return host()->findChild<QObject*>(QString::fromLatin1(name)); }
    QObject* openSheet() {
        for (const char* name : {"inventorySelectSheet", "inventoryPickerSheet", "inventoryHolderSheet"})
            if (QObject* s = sheet(name); s && s->property("opened").toBool()) return s;
        return nullptr;
    }
    bool tapItem(QQuickItem* item) {
        if (!item) return false;
        ui->clickAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
        return ui->waitForFrame();
    }
    bool tap(const char* name) { return tapItem(ui->findVisible(QString::fromLatin1(name))); }
    // A press above every sheet: the sheet is dismissed.
    void dismiss() {
        ui->clickAt(QPointF(canvas.size.width() / 2.0, 20));
        ASSERT_TRUE(ui->waitFor([&] { return openSheet() == nullptr; }));
    }
    QString textOf(const char* name) {
        QQuickItem* item = ui->findVisible(QString::fromLatin1(name));
        return item ? item->property("text").toString() : QStringLiteral("<not shown>");
    }
    QColor colorOf(const char* name) {
        QQuickItem* item = ui->findVisible(QString::fromLatin1(name));
        return item ? item->property("color").value<QColor>() : QColor();
    }
    void typeText(const QString& text) {
        ui->type(text);
        ASSERT_TRUE(ui->waitForFrame());
    }
    void backspace(int times) {
        for (int i = 0; i < times; ++i) QTest::keyClick(ui->window(), Qt::Key_Backspace);
    }
    // The model of the open option sheet (a child of its content, in the window's overlay).
    SelectOptionSheetModel* sheetModel() {
        QList<QQuickItem*> all;
        collectItems(ui->window()->contentItem(), all);
        for (QQuickItem* i : all)
            if (auto* m = i->findChild<SelectOptionSheetModel*>(QString(), Qt::FindDirectChildrenOnly)) return m;
        return nullptr;
    }
    // Ends the search pause of the open option sheet at once.
    void endPause() {
        SelectOptionSheetModel* m = sheetModel();
        ASSERT_TRUE(m);
        m->pauses()->flush(QString::fromLatin1(kInventorySearchPauseName));
        ASSERT_TRUE(ui->waitForFrame());
    }
    bool pausePending() {
        SelectOptionSheetModel* m = sheetModel();
        return m && m->pauses()->isPending(QString::fromLatin1(kInventorySearchPauseName));
    }
    // The titles of the option sheet's rows, "*" after a marked one.
    QStringList optionRows() {
        QStringList out;
        for (QQuickItem* row : rowsNamed(ui->window()->contentItem(), QStringLiteral("selectOptionRow_"))) {
            QQuickItem* title = firstNamed(row, QStringLiteral("selectOptionTitle"));
            const bool marked = firstNamed(row, QStringLiteral("selectOptionCheck")) != nullptr;
            const bool bold = title && title->property("font").value<QFont>().weight() == QFont::Bold;
            EXPECT_EQ(marked, bold) << "a marked row is bold";
            out << (title ? title->property("text").toString() : QString()) + (marked ? QStringLiteral("*") : QString());
        }
        return out;
    }
    // The names on the picker's cards, "*" after a marked one.
    QStringList pickerCards() {
        QStringList out;
        for (QQuickItem* card : rowsNamed(ui->window()->contentItem(), QStringLiteral("pickerCard_"))) {
            QQuickItem* name = firstNamed(card, QStringLiteral("pickerCardName"));
            const bool marked = firstNamed(card, QStringLiteral("pickerCardMark")) != nullptr;
            out << (name ? name->property("text").toString() : QString()) + (marked ? QStringLiteral("*") : QString());
        }
        return out;
    }
    QStringList sectionTitles() {
        QStringList out;
        QList<QQuickItem*> all;
        collectItems(ui->window()->contentItem(), all);
        for (QQuickItem* i : all)
            if (i->objectName() == QLatin1String("pickerSectionTitle") && i->isVisible()) {
                // A heading takes its room: the cards below it do not cover it.
                EXPECT_GE(i->parentItem()->height(), i->y() + i->height());
                out << i->property("text").toString();
            }
        return out;
    }
    QString shot(const QString& name) {
        return ui->screenshot(QStringLiteral("inventory-%1-%2-%3").arg(name, QString::fromLatin1(canvas.name), S::localeName()));
    }

    Canvas canvas = kDesktopCanvas;
};

TEST_F(SelectionScreens, TheSelectFieldShowsTheChoiceOrItsTitleAndTheRightIcon) {
    struct Case {
        const char* name;
        const char* selected;  // a QML expression
        bool clearable;
        const char* label;
        bool dark;
        const char* icon;
    } cases[] = {
        {"nothing chosen", "undefined", true, "Unit", false, "selectFieldArrow"},
        {"a match", "'g'", true, "Green apple", true, "selectFieldClear"},
        {"a match, not clearable", "'g'", false, "Green apple", true, "selectFieldArrow"},
        {"a value no option has", "'lb'", true, "Unit", false, "selectFieldClear"},
        {"two options of one value", "'kg'", true, "Kilogram", true, "selectFieldClear"},
    };
    for (const Canvas& c : kCanvases)
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(c.name) + ": " + k.name);
            load(c, QStringLiteral("SelectBottomSheetWidget { objectName: 'field'; x: 16; y: 120; width: parent.width - 32\n"
                                   "  title: 'Unit'; options: %1; selectedValue: %2; clearable: %3\n"
                                   "  onChanged: function (v) { host.note(v) } }")
                        .arg(QString::fromLatin1(kFruitOptions), QString::fromLatin1(k.selected),
                             k.clearable ? QStringLiteral("true") : QStringLiteral("false")));
            EXPECT_EQ(textOf("selectFieldLabel"), QString::fromLatin1(k.label));
            EXPECT_EQ(colorOf("selectFieldLabel"), k.dark ? kDarkText : kGreyText);
            EXPECT_NE(ui->findVisible(QString::fromLatin1(k.icon)), nullptr);
            QQuickItem* tapArea = ui->findVisible(QStringLiteral("selectFieldTapArea"));
            ASSERT_NE(tapArea, nullptr);
            EXPECT_GE(tapArea->height(), 44.0) << "the field takes taps over 44 px";
            if (std::string(k.icon) == "selectFieldClear") {
                // The clear icon reports nothing and opens no sheet.
                ASSERT_TRUE(tap("selectFieldClearTapArea"));
                EXPECT_EQ(openSheet(), nullptr);
                EXPECT_EQ(log(), QVariantList{QStringLiteral("<none>")});
            } else {
                EXPECT_EQ(ui->findVisible(QStringLiteral("selectFieldClearTapArea")), nullptr);
            }
        }
}

TEST_F(SelectionScreens, TheSheetMarksEveryRowOfTheValueAndAChoiceArrivesAfterItCloses) {
    struct Case {
        const char* name;
        const char* selected;
        QStringList rows;
    } cases[] = {
        {"nothing chosen", "undefined", {"Apple", "Green apple", "Pineapple juice", "Banana", "Kilogram", "Kilo"}},
        {"a value no option has", "'lb'", {"Apple", "Green apple", "Pineapple juice", "Banana", "Kilogram", "Kilo"}},
        {"two options of one value", "'kg'", {"Apple", "Green apple", "Pineapple juice", "Banana", "Kilogram*", "Kilo*"}},
    };
    for (const Canvas& c : kCanvases)
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(c.name) + ": " + k.name);
            load(c, QStringLiteral("SelectBottomSheetWidget { objectName: 'field'; x: 16; y: 120; width: parent.width - 32\n"
                                   "  title: 'Unit'; options: %1; selectedValue: %2; clearable: true\n"
                                   "  onChanged: function (v) { host.note(v) } }")
                        .arg(QString::fromLatin1(kFruitOptions), QString::fromLatin1(k.selected)));
            ASSERT_TRUE(tap("selectFieldLabel"));
            QObject* s = openSheet();
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->objectName(), QStringLiteral("inventorySelectSheet"));
            EXPECT_EQ(s->property("title").toString(), QStringLiteral("Unit"));
            EXPECT_DOUBLE_EQ(s->property("height").toDouble(), c.size.height() * 0.7);
            EXPECT_EQ(optionRows(), k.rows);
            EXPECT_EQ(ui->findVisible(QStringLiteral("selectOptionSearch")), nullptr) << "no search unless asked";
            // Dismissed: nothing is reported.
            dismiss();
            EXPECT_TRUE(log().isEmpty());
        }
    // The marked row tapped again: the sheet closes and the same value comes again.
    load(kDesktopCanvas, QStringLiteral("SelectBottomSheetWidget { objectName: 'field'; x: 16; y: 120; width: 400\n"
                                        "  title: 'Unit'; options: %1; selectedValue: 'kg'; clearable: false\n"
                                        "  onChanged: function (v) { host.note(v) } }")
                             .arg(QString::fromLatin1(kFruitOptions)));
    ASSERT_TRUE(tap("selectFieldLabel"));
    ASSERT_TRUE(tap("selectOptionRow_5"));
    EXPECT_TRUE(ui->waitFor([&] { return openSheet() == nullptr; }));
    EXPECT_EQ(log(), QVariantList{QStringLiteral("kg")});
    ASSERT_TRUE(tap("selectFieldLabel"));
    ASSERT_TRUE(tap("selectOptionRow_1"));
    EXPECT_EQ(log(), (QVariantList{QStringLiteral("kg"), QStringLiteral("g")}));
}

TEST_F(SelectionScreens, TheSheetsSearchWaitsItsPauseAndKeepsTitlesContainingTheText) {
    struct Case {
        const char* typed;
        int deleted;  // backspaces after typing, within the pause
        QStringList rows;
    } cases[] = {
        {"APPLE", 0, {"Apple", "Green apple", "Pineapple juice"}},
        {"apple", 0, {"Apple", "Green apple", "Pineapple juice"}},
        {"apple ", 0, {"Pineapple juice"}},
        {"zzz", 0, {}},
        {"ban", 3, {"Apple", "Green apple", "Pineapple juice", "Banana", "Kilogram", "Kilo"}},
    };
    for (const Canvas& c : kCanvases)
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(c.name) + ": '" + k.typed + "'");
            load(c, QStringLiteral("SelectBottomSheetWidget { objectName: 'field'; x: 16; y: 120; width: parent.width - 32\n"
                                   "  title: 'Item'; options: %1; showSearch: true; clearable: false\n"
                                   "  onChanged: function (v) { host.note(v) } }")
                        .arg(QString::fromLatin1(kFruitOptions)));
            ASSERT_TRUE(tap("selectFieldLabel"));
            ASSERT_TRUE(tap("selectOptionSearch"));
            typeText(QString::fromLatin1(k.typed));
            backspace(k.deleted);
            EXPECT_TRUE(pausePending());
            EXPECT_EQ(optionRows().size(), 6) << "the list waits for the pause";
            endPause();
            EXPECT_EQ(optionRows(), k.rows);
            // Nothing matching leaves the list blank, with no message.
            if (k.rows.isEmpty()) {
                EXPECT_EQ(ui->findVisible(QStringLiteral("emptyMessage")), nullptr);
            }
            EXPECT_NE(openSheet(), nullptr);
        }
    // Without a pause ended by hand the search still applies, once.
    load(kSmallCanvas, QStringLiteral("SelectBottomSheetWidget { objectName: 'field'; x: 16; y: 120; width: 343\n"
                                      "  title: 'Item'; options: %1; showSearch: true; clearable: false }")
                           .arg(QString::fromLatin1(kFruitOptions)));
    ASSERT_TRUE(tap("selectFieldLabel"));
    ASSERT_TRUE(tap("selectOptionSearch"));
    typeText(QStringLiteral("kilo"));
    EXPECT_TRUE(ui->waitFor([&] { return optionRows().size() == 2; }));
    EXPECT_EQ(optionRows(), (QStringList{"Kilogram", "Kilo"}));
}

TEST_F(SelectionScreens, ASearchWaitingWhenTheSheetClosesIsDropped) {
    load(kDesktopCanvas, QStringLiteral("SelectBottomSheetWidget { objectName: 'field'; x: 16; y: 120; width: 400\n"
                                        "  title: 'Item'; options: %1; showSearch: true; clearable: false }")
                             .arg(QString::fromLatin1(kFruitOptions)));
    ASSERT_TRUE(tap("selectFieldLabel"));
    ASSERT_TRUE(tap("selectOptionSearch"));
    typeText(QStringLiteral("ban"));
    ASSERT_TRUE(pausePending());
    ui->clickAt(QPointF(640, 20));
    EXPECT_FALSE(pausePending()) << "cancelled as the sheet closes";
    ASSERT_TRUE(ui->waitFor([&] { return openSheet() == nullptr; }));
    // The next opening starts with an empty box and every option.
    ASSERT_TRUE(tap("selectFieldLabel"));
    EXPECT_EQ(optionRows().size(), 6);
    EXPECT_EQ(textOf("searchInput"), QString());
}

TEST_F(SelectionScreens, TheSearchHintAndAnEmptyListAtFullHeight) {
    struct Case {
        const char* name;
        const char* options;
        const char* hint;  // QML expression
        int rows;
    } cases[] = {
        {"no hint", kFruitOptions, "undefined", 6},
        {"a hint", kFruitOptions, "'Search code'", 6},
        {"no options", "[]", "undefined", 0},
    };
    for (const Canvas& c : kCanvases)
        for (const char* lang : kSelectionLanguages)
            for (const Case& k : cases) {
                SCOPED_TRACE(std::string(c.name) + " " + lang + ": " + k.name);
                S::load(QString::fromLatin1(lang));
                load(c, QStringLiteral("SelectBottomSheetWidget { objectName: 'field'; x: 16; y: 120; width: parent.width - 32\n"
                                       "  title: 'Item'; options: %1; showSearch: true; searchHint: %2; clearable: false }")
                            .arg(QString::fromLatin1(k.options), QString::fromLatin1(k.hint)));
                ASSERT_TRUE(tap("selectFieldLabel"));
                QObject* s = openSheet();
                ASSERT_NE(s, nullptr);
                EXPECT_DOUBLE_EQ(s->property("height").toDouble(), c.size.height() * 0.7) << "full height always";
                ASSERT_NE(ui->findVisible(QStringLiteral("selectOptionSearch")), nullptr);
                EXPECT_EQ(optionRows().size(), k.rows);
                const QString hint = std::string(k.hint) == "undefined" ? S::current().search() : QStringLiteral("Search code");
                EXPECT_EQ(ui->findVisible(QStringLiteral("selectOptionSearch"))->property("hintText").toString(), hint);
            }
}

TEST_F(SelectionScreens, PicturesOfTheSelectFieldAndItsSheet) {
    for (const Canvas& c : kCanvases)
        for (const char* lang : kSelectionLanguages) {
            SCOPED_TRACE(std::string(c.name) + " " + lang);
            S::load(QString::fromLatin1(lang));
            load(c, QStringLiteral("Column { x: 16; y: 24; width: parent.width - 32; spacing: 16\n"
                                   "  SelectBottomSheetWidget { width: parent.width; title: S.selectStatus; options: [];"
                                   " clearable: true }\n"
                                   "  SelectBottomSheetWidget { objectName: 'field'; width: parent.width; title: S.measureUnit;"
                                   " options: %1; selectedValue: 'kg'; showSearch: true; clearable: true } }")
                        .arg(QString::fromLatin1(kFruitOptions)));
            shot(QStringLiteral("select-fields"));
            ASSERT_TRUE(tap("field"));
            ASSERT_NE(openSheet(), nullptr);
            shot(QStringLiteral("select-sheet"));
            ASSERT_TRUE(tap("selectOptionSearch"));
            typeText(QStringLiteral("kilo"));
            endPause();
            shot(QStringLiteral("select-sheet-search"));
        }
}

// The picker opened from the filter field, with the given vendors and warehouses.
class PickerScreens : public SelectionScreens {
protected:
    void openPicker(const Canvas& c, const QVariantList& vendors, const QVariantList& warehouses,
                    const char* selectedId = "undefined", const char* hint = "undefined") {
        load(c, QStringLiteral("SelectWarehouseVendorWidget { objectName: 'field'; x: 16; y: 120; width: parent.width - 32\n"
                               "  vendors: host.vendors; warehouses: host.warehouses; selectedId: %1; hintText: %2\n"
                               "  onChanged: function (id, isVendor) { host.note(id); host.note(isVendor) } }")
                    .arg(QString::fromLatin1(selectedId), QString::fromLatin1(hint)));
        host()->setProperty("vendors", vendors);
        host()->setProperty("warehouses", warehouses);
        ASSERT_TRUE(ui->waitForFrame());
    }
};

TEST_F(PickerScreens, TheSearchFindsNameCodePhoneOrAddressAndSaysWhenNothingMatches) {
    struct Case {
        const char* typed;
        QStringList cards;
        const char* emptyTitle;  // "" while cards are listed
        const char* emptyQuery;
    } cases[] = {
        {"fresh", {"Fresh Farm Produce"}, "", ""},
        {"VD02", {"Dairy Co"}, "", ""},
        {"028 1112", {"Kho Trung Tâm"}, "", ""},
        {"ben nghe", {"Fresh Farm Produce"}, "", ""},
        {"district 1", {"Fresh Farm Produce", "Kho Trung Tâm"}, "", ""},
        {"   ", {"Fresh Farm Produce", "Dairy Co", "Kho Trung Tâm", "Cold Store"}, "", ""},
        {"w2", {}, "No data", "w2"},
        {"  zzz  ", {}, "No data", "zzz"},
    };
    for (const Canvas& c : kCanvases)
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(c.name) + ": '" + k.typed + "'");
            openPicker(c, screenVendors(), screenWarehouses());
            ASSERT_TRUE(tap("partyFieldLabel"));
            QObject* s = openSheet();
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->property("title").toString(), QStringLiteral("Select warehouse or vendor"));
            EXPECT_DOUBLE_EQ(s->property("height").toDouble(), c.size.height() * 0.7);
            ASSERT_TRUE(tap("pickerSearch"));
            typeText(QString::fromUtf8(k.typed));
            EXPECT_EQ(pickerCards(), k.cards);
            if (k.cards.isEmpty()) {
                EXPECT_EQ(textOf("pickerEmptyTitle"), QString::fromLatin1(k.emptyTitle));
                EXPECT_EQ(textOf("pickerEmptyQuery"), QString::fromLatin1(k.emptyQuery));
                EXPECT_TRUE(sectionTitles().isEmpty());
            } else {
                EXPECT_EQ(ui->findVisible(QStringLiteral("pickerEmpty")), nullptr);
            }
            // The clear button empties the box: every party again.
            ASSERT_TRUE(tap("pickerSearchClear"));
            EXPECT_EQ(pickerCards().size(), 4);
        }
}

TEST_F(PickerScreens, HeadingsNameTheKindsListedAndNothingOfferedSaysNoData) {
    struct Case {
        const char* name;
        QVariantList vendors, warehouses;
        const char* typed;
        QStringList headings;
    } cases[] = {
        {"both kinds", screenVendors(), screenWarehouses(), "", {"Vendor", "Warehouse"}},
        {"only warehouses", {}, screenWarehouses(), "", {"Warehouse"}},
        {"a query matching only warehouses", screenVendors(), screenWarehouses(), "wh0", {"Warehouse"}},
        {"nothing offered", {}, {}, "", {}},
        {"nothing offered, blanks typed", {}, {}, "   ", {}},
    };
    for (const Canvas& c : kCanvases)
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(c.name) + ": " + k.name);
            openPicker(c, k.vendors, k.warehouses);
            ASSERT_TRUE(tap("partyFieldLabel"));
            ASSERT_NE(openSheet(), nullptr);
            if (*k.typed) {
                ASSERT_TRUE(tap("pickerSearch"));
                typeText(QString::fromLatin1(k.typed));
            }
            EXPECT_EQ(sectionTitles(), k.headings);
            if (k.headings.isEmpty()) {
                EXPECT_NE(ui->findVisible(QStringLiteral("pickerSearch")), nullptr) << "the search box stays";
                EXPECT_EQ(textOf("pickerEmptyTitle"), QStringLiteral("No data"));
                EXPECT_EQ(ui->findVisible(QStringLiteral("pickerEmptyQuery")), nullptr);
            }
        }
}

TEST_F(PickerScreens, TheFilterFieldNamesTheChoiceAndReportsOnlyAnotherParty) {
    // A vendor and a warehouse of one id: the vendor's name, both cards marked.
    QVariantList warehouses = screenWarehouses();
    warehouses.push_back(pickerParty("v1", "Shared Id Warehouse"));
    struct Case {
        const char* name;
        const char* selected;
        const char* hint;
        const char* label;
        bool dark;
        bool clear;
    } cases[] = {
        {"nothing chosen", "undefined", "undefined", "Select warehouse or vendor", false, false},
        {"nothing chosen, a hint", "undefined", "'Select source'", "Select source", false, false},
        {"a shared id", "'v1'", "undefined", "Fresh Farm Produce", true, true},
        {"an id neither list holds", "'gone'", "'Select source'", "Select source", false, true},
    };
    for (const Canvas& c : kCanvases)
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(c.name) + ": " + k.name);
            openPicker(c, screenVendors(), warehouses, k.selected, k.hint);
            EXPECT_EQ(textOf("partyFieldLabel"), QString::fromLatin1(k.label));
            EXPECT_EQ(colorOf("partyFieldLabel"), k.dark ? kDarkText : kGreyText);
            EXPECT_NE(ui->findVisible(k.clear ? QStringLiteral("partyFieldClear") : QStringLiteral("partyFieldArrow")), nullptr);
        }
    openPicker(kDesktopCanvas, screenVendors(), warehouses, "'v1'");
    ASSERT_TRUE(tap("partyFieldLabel"));
    EXPECT_EQ(pickerCards(),
              (QStringList{"Fresh Farm Produce*", "Dairy Co", "Kho Trung Tâm", "Cold Store", "Shared Id Warehouse*"}));
    // The current party only closes the sheet.
    ASSERT_TRUE(tap("pickerCard_0"));
    ASSERT_TRUE(ui->waitFor([&] { return openSheet() == nullptr; }));
    EXPECT_TRUE(log().isEmpty());
    // Another one is reported with its kind.
    ASSERT_TRUE(tap("partyFieldLabel"));
    ASSERT_TRUE(tap("pickerCard_2"));
    ASSERT_TRUE(ui->waitFor([&] { return openSheet() == nullptr; }));
    EXPECT_EQ(log(), (QVariantList{QStringLiteral("w1"), false}));
    // The clear icon reports nothing twice and opens nothing.
    ASSERT_TRUE(tap("partyFieldClearTapArea"));
    EXPECT_EQ(openSheet(), nullptr);
    EXPECT_EQ(log(), (QVariantList{QStringLiteral("w1"), false, QStringLiteral("<none>"), QStringLiteral("<none>")}));
}

TEST_F(PickerScreens, TheFormFieldSkipsDisabledAndCurrentPartiesAndFillsTheForm) {
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        load(c, QStringLiteral("InventoryForm { id: form; objectName: 'form' }\n"
                               "VendorWarehouseDropdown { objectName: 'dropdown'; x: 16; y: 120; width: parent.width - 32\n"
                               "  formKey: form; name: 'sourceId'; label: S.invFormsFrom; title: S.invFormsFrom\n"
                               "  vendors: host.vendors; warehouses: host.warehouses; disabledIds: ['w1']\n"
                               "  onChanged: function (id) { host.note(id) } }"));
        auto* form = host()->findChild<InventoryFormModel*>(QStringLiteral("form"));
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(form->hasField(QStringLiteral("sourceId")));
        // Both lists empty: a tap opens nothing.
        ASSERT_TRUE(tap("partyDropdownTapArea"));
        EXPECT_EQ(openSheet(), nullptr);

        host()->setProperty("vendors", screenVendors());
        host()->setProperty("warehouses", screenWarehouses());
        form->setValue(QStringLiteral("sourceId"), QStringLiteral("v1"));
        ASSERT_TRUE(ui->waitForFrame());
        ASSERT_TRUE(tap("partyDropdownTapArea"));
        QObject* s = openSheet();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->property("title").toString(), S::current().invFormsFrom());
        EXPECT_DOUBLE_EQ(s->property("height").toDouble(), c.size.height() * 0.7);
        EXPECT_EQ(pickerCards().front(), QStringLiteral("Fresh Farm Produce*"));
        QQuickItem* disabled = firstNamed(ui->window()->contentItem(), QStringLiteral("pickerCard_2"));
        ASSERT_NE(disabled, nullptr);
        EXPECT_NEAR(disabled->opacity(), 0.45, 1e-6);
        // The disabled party: nothing, the sheet stays.
        ASSERT_TRUE(tapItem(disabled));
        EXPECT_NE(openSheet(), nullptr);
        EXPECT_TRUE(log().isEmpty());
        // The current one: closes, no callback.
        ASSERT_TRUE(tap("pickerCard_0"));
        ASSERT_TRUE(ui->waitFor([&] { return openSheet() == nullptr; }));
        EXPECT_TRUE(log().isEmpty());
        // Another: the form holds it as the user's change, then the callback.
        ASSERT_TRUE(tap("partyDropdownTapArea"));
        ASSERT_TRUE(tap("pickerCard_3"));
        ASSERT_TRUE(ui->waitFor([&] { return openSheet() == nullptr; }));
        EXPECT_EQ(form->value(QStringLiteral("sourceId")), QVariant(QStringLiteral("w2")));
        EXPECT_EQ(log(), QVariantList{QStringLiteral("w2")});
        EXPECT_TRUE(form->validate());
        // The dropdown shows the chosen party's name.
        QList<QQuickItem*> all;
        collectItems(ui->findVisible(QStringLiteral("dropdown")), all);
        EXPECT_TRUE(std::any_of(all.begin(), all.end(),
                                [](QQuickItem* i) { return i->property("text").toString() == QLatin1String("Cold Store"); }));
        // A required field left empty shows its error after the save.
        form->setValue(QStringLiteral("sourceId"), QVariant());
        EXPECT_FALSE(form->validate());
    }
}

TEST_F(PickerScreens, PicturesOfThePicker) {
    QVariantList vendors = screenVendors();
    vendors.push_back(pickerParty("v3", "Nhà Cung Cấp Rau Sạch Đà Lạt Với Một Cái Tên Rất Dài", "NCC-0003", "0263 3822 111",
                                  "Số 7 Đường Trần Phú, Phường 3, Thành phố Đà Lạt, Tỉnh Lâm Đồng, Việt Nam"));
    for (const Canvas& c : kCanvases)
        for (const char* lang : kSelectionLanguages) {
            SCOPED_TRACE(std::string(c.name) + " " + lang);
            S::load(QString::fromLatin1(lang));
            openPicker(c, vendors, screenWarehouses(), "'w1'");
            shot(QStringLiteral("party-field"));
            ASSERT_TRUE(tap("partyFieldLabel"));
            ASSERT_NE(openSheet(), nullptr);
            shot(QStringLiteral("picker"));
            ASSERT_TRUE(tap("pickerSearch"));
            typeText(QStringLiteral("no such party"));
            shot(QStringLiteral("picker-no-result"));
            openPicker(c, {}, {});
            ASSERT_TRUE(tap("partyFieldLabel"));
            shot(QStringLiteral("picker-no-data"));
        }
}

// The openers, called as a screen calls them, with stand-in contents for the two holder sheets.
class OpenerScreens : public SelectionScreens {
protected:
    void SetUp() override {
        SelectionScreens::SetUp();
        detail = std::make_shared<ProbeHolder>();
        inOut = std::make_shared<ProbeHolder>();
        inventory = std::make_shared<ProbeHolder>();
    }
    void TearDown() override {
        SelectionScreens::TearDown();
        detail.reset();
        inOut.reset();
        inventory.reset();
    }
    void loadModal(const Canvas& c) {
        load(c, QStringLiteral(
                    "property QtObject detailBloc\n  property QtObject inOutBloc\n  property QtObject inventoryCubit\n"
                    "  InventoryModal {\n    objectName: 'modal'\n"
                    "    onOptionChosen: (v) => host.note(v)\n"
                    "    onPartyChosen: (id, isVendor) => { host.note(id); host.note(isVendor) }\n"
                    "    requestDetailBloc: host.detailBloc; inOutBloc: host.inOutBloc; inventoryCubit: host.inventoryCubit\n"
                    "    confirmQuantityContent: Component { Column { objectName: 'confirmStandIn'\n"
                    "      required property QtObject bloc; required property var sheet\n"
                    "      Repeater { model: 30; Text { required property int index; height: 48; text: 'Line ' + index } } } }\n"
                    "    inOutFilterContent: Component { Column { objectName: 'filterStandIn'\n"
                    "      required property QtObject inOutBloc; required property QtObject inventoryCubit; required property "
                    "var sheet\n"
                    "      Text { height: 48; text: 'Source' } Text { height: 48; text: 'Destination' } } }\n"
                    "  }"));
        host()->setProperty("detailBloc", QVariant::fromValue<QObject*>(detail.get()));
        host()->setProperty("inOutBloc", QVariant::fromValue<QObject*>(inOut.get()));
        host()->setProperty("inventoryCubit", QVariant::fromValue<QObject*>(inventory.get()));
    }
    // Calls an opener as a screen's script does; the arguments are QML expressions in the page.
    // The modal's choices reach the page's log.
    QObject* call(const char* opener, const QString& args = {}) {
        QObject* modal = host()->findChild<QObject*>(QStringLiteral("modal"));
        EXPECT_NE(modal, nullptr);
        QQmlExpression expression(QQmlEngine::contextForObject(host()), modal,
                                  QStringLiteral("%1(%2)").arg(QString::fromLatin1(opener), args));
        const QVariant result = expression.evaluate();
        EXPECT_FALSE(expression.hasError()) << expression.error().toString().toStdString();
        // The sheet is laid out on the next frame.
        EXPECT_TRUE(ui->waitForFrame());
        return result.value<QObject*>();
    }
    QObject* standIn(const char* name) { return firstNamed(ui->window()->contentItem(), QString::fromLatin1(name)); }

    std::shared_ptr<ProbeHolder> detail, inOut, inventory;
};

TEST_F(OpenerScreens, TheHolderSheetsHaveTheirTitlesAndHeightsAndKeepTheHoldersOpen) {
    struct Case {
        const char* opener;
        const char* standIn;
        QString title;
        double factor;
    };
    for (const Canvas& c : kCanvases)
        for (const char* lang : kSelectionLanguages) {
            S::load(QString::fromLatin1(lang));
            const Case cases[] = {
                {"showConfirmQuantity", "confirmStandIn", S::current().invModalsConfirmQuantity(), 0.7},
                {"showInOutFilterBottomSheet", "filterStandIn", S::current().invModalsFilter(), 0.9},
            };
            for (const Case& k : cases) {
                SCOPED_TRACE(std::string(c.name) + " " + lang + ": " + k.opener);
                loadModal(c);
                QPointer<QObject> s = call(k.opener);
                ASSERT_TRUE(s);
                ASSERT_TRUE(ui->waitFor([&] { return s->property("opened").toBool(); }));
                EXPECT_EQ(s->property("title").toString(), k.title);
                QObject* content = standIn(k.standIn);
                ASSERT_NE(content, nullptr);
                const bool tall = std::string(k.standIn) == "confirmStandIn";
                // A tall content opens the sheet at its largest height and scrolls inside it; a
                // short one keeps the largest height on the desktop and half the screen on a phone.
                const double expected = tall || !c.small ? c.size.height() * k.factor : c.size.height() * 0.5;
                EXPECT_DOUBLE_EQ(s->property("height").toDouble(), expected);
                auto* scroller =
                    qobject_cast<QQuickItem*>(firstNamed(ui->window()->contentItem(), QStringLiteral("inventorySheetScroller")));
                ASSERT_NE(scroller, nullptr);
                EXPECT_EQ(scroller->property("contentHeight").toDouble() > scroller->height(), tall);
                if (tall) {
                    EXPECT_EQ(content->property("bloc").value<QObject*>(), detail.get()) << "the screen's own holder";
                } else {
                    EXPECT_EQ(content->property("inOutBloc").value<QObject*>(), inOut.get());
                    EXPECT_EQ(content->property("inventoryCubit").value<QObject*>(), inventory.get());
                }
                EXPECT_EQ(content->property("sheet").value<QObject*>(), s.data());
                shot(QStringLiteral("opener-%1").arg(QString::fromLatin1(k.opener)));
                dismiss();
                ASSERT_TRUE(ui->waitFor([&] { return s.isNull(); })) << "the sheet goes once closed";
                for (ProbeHolder* h : {detail.get(), inOut.get(), inventory.get()}) {
                    EXPECT_FALSE(h->isClosed()) << "a holder the sheet did not make stays open";
                    h->bump();
                }
                EXPECT_GT(detail->state(), 0);
            }
        }
}

TEST_F(OpenerScreens, TheSelectionOpenersHandChoicesOnOnlyAsTheSheetsSay) {
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        loadModal(c);
        // Options, no hint, a current value, no search, a title.
        QPointer<QObject> s =
            call("showSelectBottomSheet", QStringLiteral("%1, undefined, 'g', false, 'Unit'")
                                              .arg(QString::fromLatin1(kFruitOptions)));
        ASSERT_TRUE(s);
        EXPECT_EQ(s->property("title").toString(), QStringLiteral("Unit"));
        EXPECT_DOUBLE_EQ(s->property("height").toDouble(), c.size.height() * 0.7);
        EXPECT_EQ(ui->findVisible(QStringLiteral("selectOptionSearch")), nullptr);
        EXPECT_EQ(optionRows()[1], QStringLiteral("Green apple*"));
        ASSERT_TRUE(tap("selectOptionRow_3"));
        ASSERT_TRUE(ui->waitFor([&] { return s.isNull(); }));
        EXPECT_EQ(log(), QVariantList{QStringLiteral("b")});

        host()->setProperty("vendors", screenVendors());
        host()->setProperty("warehouses", screenWarehouses());
        s = call("showSelectVendorAndWarehouse", QStringLiteral("'w2', host.vendors, host.warehouses"));
        ASSERT_TRUE(s);
        EXPECT_EQ(s->property("title").toString(), S::current().selectWarehouseOrVendor());
        EXPECT_DOUBLE_EQ(s->property("height").toDouble(), c.size.height() * 0.7);
        EXPECT_EQ(pickerCards().back(), QStringLiteral("Cold Store*"));
        // The one already chosen: the sheet closes, nothing is called.
        ASSERT_TRUE(tap("pickerCard_3"));
        ASSERT_TRUE(ui->waitFor([&] { return s.isNull(); }));
        EXPECT_EQ(log().size(), 1);
        s = call("showSelectVendorAndWarehouse", QStringLiteral("'w2', host.vendors, host.warehouses"));
        ASSERT_TRUE(tap("pickerCard_1"));
        ASSERT_TRUE(ui->waitFor([&] { return s.isNull(); }));
        EXPECT_EQ(log(), (QVariantList{QStringLiteral("b"), QStringLiteral("v2"), true}));
    }
}

}  // namespace
