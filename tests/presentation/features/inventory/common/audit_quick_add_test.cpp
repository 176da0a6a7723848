// The quick add of a stock count: the SKU lookup (case and blanks, the first of two equal SKUs,
// a stored SKU with a blank, blanks only, not found, already counted), one reader scan arriving
// by the field and by the reader taken once, the host's current rows refusing a second add, the
// search over pre-folded names (accents either way, no hits, emptied), the badge, tiles that add
// and remove, another warehouse's list; and the panel in a window on both canvases, typed into,
// read by a keyboard-emulating reader and the camera, tapped, and photographed in English, Spanish and
// Vietnamese.
#include "presentation/features/inventory/common/audit_quick_add_model.h"

#include "fakes/fake_clock.h"
#include "fakes/image_frame_source.h"
#include "generated/s.h"
#include "presentation/app/app_root.h"
#include "shell/services/shell_services.h"
#include "support/barcode_pictures.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"

#include <gtest/gtest.h>
#include <QKeyEvent>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

namespace pos::inventory {
namespace {

IngredientQuantityModel offeredStock(const char* id, const char* name, std::optional<const char*> sku, std::optional<double> held = 4,
                                     const char* unit = "kg") {
    IngredientQuantityModel q;
    if (id) q.ingredientId = QString::fromLatin1(id);
    lost_report::IngredientModel ingredient;
    ingredient.name = QString::fromUtf8(name);
    if (sku) ingredient.sku = QString::fromUtf8(*sku);
    q.ingredient = ingredient;
    q.inStockQty = held;
    q.measureUnitCode = QString::fromLatin1(unit);
    return q;
}

std::vector<IngredientQuantityModel> kitchenStock() {
    return {offeredStock("coffee", "Cà phê sữa", "CF-01"),  offeredStock("cocoa", "Ca cao bột", "cf-01"),
            offeredStock("milk", "Sua tuoi", "MILK "),      offeredStock("sugar", "Đường cát", ""),
            offeredStock("salt", "Muối", std::nullopt, std::nullopt, ""), offeredStock("tea", "Trà xanh", "TEA-9", 2.26, "g")};
}

// A host as the audit form is: the counted ids, what was asked for, and the rows it keeps.
struct QuickAddHost {
    AuditQuickAddModel model;
    ToastCenter toasts{nullptr};
    QSet<QString> rows;
    QStringList added, removed;
    int cleared = 0;

    explicit QuickAddHost(bool liveRows = true) {
        model.setToasts(&toasts);
        model.setOnAddIngredient([this](const QString& id) {
            added << id;
            rows.insert(id);
        });
        model.setOnRemoveIngredient([this](const QString& id) {
            removed << id;
            rows.remove(id);
        });
        if (liveRows) model.setIsCounted([this](const QString& id) { return rows.contains(id); });
        QObject::connect(&model, &AuditQuickAddModel::scanFieldCleared, [this] { ++cleared; });
        model.setIngredientQuantities(kitchenStock());
    }
    void redraw() { model.setSelectedIngredientIds(rows); }
    QStringList messages() const {
        QStringList out;
        for (const QVariant& t : toasts.toasts()) out << t.toMap().value(QStringLiteral("message")).toString();
        return out;
    }
    QStringList names() const {
        QStringList out;
        for (int i = 0; i < model.count(); ++i) out << model.data(model.index(i), AuditQuickAddModel::NameRole).toString();
        return out;
    }
};

TEST(AuditQuickAdd, ACodeIsLookedUpTrimmedIgnoringCaseAndTheFirstMatchIsTaken) {
    test::ScopedFakeClock clock;
    struct Case {
        const char* code;
        const char* added;    // nullptr: nothing added
        const char* message;  // nullptr: no toast
        bool clears;
    } const cases[] = {
        {"  cf-01 ", "coffee", nullptr, true},  // the first of two equal SKUs in the host's order
        {"CF-01", "coffee", nullptr, true},
        {"tea-9", "tea", nullptr, true},
        {"milk", nullptr, "SKU \"milk\" not found", true},  // a stored SKU with a blank never matches
        {" Cf-0 ", nullptr, "SKU \"Cf-0\" not found", true},  // no part match; the code as typed
        {"ca phe", nullptr, "SKU \"ca phe\" not found", true},
        {"", nullptr, nullptr, false},
        {"   ", nullptr, nullptr, false},  // blanks only: the field keeps them
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        QuickAddHost host;
        host.model.submitScan(QString::fromUtf8(k.code));
        EXPECT_EQ(host.added, k.added ? QStringList{QString::fromLatin1(k.added)} : QStringList{});
        EXPECT_EQ(host.messages(), k.message ? QStringList{QString::fromUtf8(k.message)} : QStringList{});
        EXPECT_EQ(host.cleared, k.clears ? 1 : 0);
        if (k.message) {
            ASSERT_EQ(host.toasts.toasts().size(), 1);
            EXPECT_EQ(host.toasts.toasts()[0].toMap().value(QStringLiteral("title")).toString(), QStringLiteral("Notification"));
        }
        clock->advanceMs(1000);
    }
}

TEST(AuditQuickAdd, AnIngredientAlreadyCountedIsRefusedAndOneScanIsTakenOnce) {
    test::ScopedFakeClock clock;
    {
        // Counted in the host's last redraw: the message, nothing added, the field emptied.
        QuickAddHost host(false);
        host.rows = {QStringLiteral("tea")};
        host.redraw();
        host.model.submitScan(QStringLiteral("TEA-9"));
        EXPECT_TRUE(host.added.isEmpty());
        EXPECT_EQ(host.messages(), QStringList{S::current().invIngredientAlreadyAdded()});
        EXPECT_EQ(host.cleared, 1);
    }
    clock->advanceMs(1000);
    {
        // One reader scan into the focused field arrives by the field and by the reader: one
        // row, no message.
        QuickAddHost host;
        QuickAddHost drawer;
        host.model.onSkuScanned(QStringLiteral("tea-9"), AuditQuickAddModel::Route::field);
        clock->advanceMs(30);
        host.model.onSkuScanned(QStringLiteral("tea-9"), AuditQuickAddModel::Route::reader);
        EXPECT_EQ(host.added, QStringList{QStringLiteral("tea")});
        EXPECT_TRUE(host.messages().isEmpty());
        // A second panel's reader sees the same scan: dropped as well.
        drawer.model.onSkuScanned(QStringLiteral("tea-9"), AuditQuickAddModel::Route::reader);
        EXPECT_TRUE(drawer.added.isEmpty());
        EXPECT_TRUE(drawer.messages().isEmpty());

        // Before the host has redrawn, the camera reads the code again: its rows answer.
        clock->advanceMs(600);
        host.model.cameraScanned(QStringLiteral("TEA-9"));
        EXPECT_EQ(host.added, QStringList{QStringLiteral("tea")});
        EXPECT_EQ(host.messages(), QStringList{S::current().invIngredientAlreadyAdded()});
        // A later scan of the same code by the reader is a scan of its own.
        host.model.onSkuScanned(QStringLiteral("tea-9"), AuditQuickAddModel::Route::reader);
        EXPECT_EQ(host.messages().size(), 2);
    }
}

TEST(AuditQuickAdd, TheSearchFoldsAccentsOnBothSidesOverNamesFoldedOnce) {
    QuickAddHost host;
    EXPECT_EQ(host.model.folds(), 12);  // a name and a SKU per offered ingredient, once
    struct Case {
        const char* query;
        QStringList names;
    } const cases[] = {
        {"ca phe", {QStringLiteral("Cà phê sữa")}},
        {"CA", {QStringLiteral("Cà phê sữa"), QStringLiteral("Ca cao bột"), QStringLiteral("Đường cát")}},
        {"sữa", {QStringLiteral("Cà phê sữa"), QStringLiteral("Sua tuoi")}},  // accents in the query
        {"duong", {QStringLiteral("Đường cát")}},
        {"  tea ", {QStringLiteral("Trà xanh")}},  // by SKU, the query trimmed
        {"cf-01", {QStringLiteral("Cà phê sữa"), QStringLiteral("Ca cao bột")}},
        {"zzz", {}},
        {"", {QStringLiteral("Cà phê sữa"), QStringLiteral("Ca cao bột"), QStringLiteral("Sua tuoi"),
              QStringLiteral("Đường cát"), QStringLiteral("Muối"), QStringLiteral("Trà xanh")}},
    };
    int searches = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.query);
        host.model.search(QString::fromUtf8(k.query));
        ++searches;
        EXPECT_EQ(host.names(), k.names);
        EXPECT_EQ(host.model.count(), k.names.size());
        EXPECT_EQ(host.model.offeredCount(), 6);  // the badge counts what is on offer
    }
    EXPECT_EQ(host.model.folds(), 12 + searches);  // each search folds its query only

    // A tile's figures: the stock as the inventory screens write a quantity, in the language's
    // decimals and without a trailing ".0", "0" without a figure; the unit code as it stands.
    const auto stockText = [&] { return host.model.data(host.model.index(0), AuditQuickAddModel::StockTextRole).toString(); };
    host.model.search(QStringLiteral("muoi"));
    EXPECT_EQ(stockText(), QStringLiteral("0"));
    host.model.search(QStringLiteral("tra"));
    EXPECT_EQ(stockText(), QStringLiteral("2.26"));
    EXPECT_EQ(host.model.data(host.model.index(0), AuditQuickAddModel::UnitCodeRole).toString(), QStringLiteral("g"));
    S::load(QStringLiteral("vi_VN"));
    EXPECT_EQ(stockText(), QStringLiteral("2,26"));
    host.model.search(QStringLiteral("ca cao"));
    EXPECT_EQ(stockText(), QStringLiteral("4")) << "a whole stock has no decimals";
    S::load(QStringLiteral("en_US"));
    host.model.search(QStringLiteral("tra"));

    // The same list again keeps the search; another warehouse's list empties it.
    host.model.setIngredientQuantities(kitchenStock());
    EXPECT_EQ(host.model.searchText(), QStringLiteral("tra"));
    EXPECT_EQ(host.model.count(), 1);
    host.model.setIngredientQuantities({offeredStock("flour", "Bột mì", "BM-1"), offeredStock("egg", "Trứng", "EG-1")});
    EXPECT_EQ(host.model.searchText(), QString());
    EXPECT_EQ(host.names(), (QStringList{QStringLiteral("Bột mì"), QStringLiteral("Trứng")}));
    EXPECT_EQ(host.model.offeredCount(), 2);
    host.model.setIngredientQuantities({});
    EXPECT_EQ(host.model.offeredCount(), 0);
}

TEST(AuditQuickAdd, ATileAddsItsIngredientAndOnceCountedTakesItOut) {
    QuickAddHost host;
    host.model.search(QStringLiteral("cacao"));
    host.model.search(QStringLiteral("ca cao"));
    ASSERT_EQ(host.model.count(), 1);
    host.model.tap(0);
    EXPECT_EQ(host.added, QStringList{QStringLiteral("cocoa")});
    host.redraw();
    EXPECT_TRUE(host.model.data(host.model.index(0), AuditQuickAddModel::SelectedRole).toBool());
    host.model.tap(0);
    EXPECT_EQ(host.removed, QStringList{QStringLiteral("cocoa")});
    host.redraw();
    EXPECT_FALSE(host.model.data(host.model.index(0), AuditQuickAddModel::SelectedRole).toBool());

    // An ingredient without an id goes out with the empty id and is marked when it is counted.
    QuickAddHost bare;
    bare.model.setIngredientQuantities({offeredStock(nullptr, "Nameless", "NL-1")});
    bare.model.submitScan(QStringLiteral("nl-1"));
    EXPECT_EQ(bare.added, QStringList{QString()});
    bare.redraw();
    EXPECT_TRUE(bare.model.data(bare.model.index(0), AuditQuickAddModel::SelectedRole).toBool());
}

// --- in a window ----------------------------------------------------------------------------

const char* const kQuickAddLanguages[] = {"en_US", "es_ES", "vi_VN"};

// A picture of the coffee's QR code, for the camera.
QString quickAddCoffeePicture() {
    static QTemporaryDir dir;
    static const QString file =
        test::writePng(test::barcodePicture(test::BarcodeKind::qr, QStringLiteral("CF-01")), dir.path(), QStringLiteral("coffee"));
    return file;
}

class QuickAddScreen : public ::testing::Test, protected test::ScreenHost {
protected:
    void SetUp() override { S::load(QStringLiteral("en_US")); }
    void TearDown() override {
        closeScreenHost();
        model.reset();
        S::load(QStringLiteral("en_US"));
    }
    void open(const test::Canvas& c, bool showSearch) {
        canvas = c;
        openScreenHost(c.small);
        model = std::make_unique<AuditQuickAddModel>();
        model->setOnAddIngredient([this](const QString& id) {
            added << id;
            rows.insert(id);
            model->setSelectedIngredientIds(rows);
        });
        model->setOnRemoveIngredient([this](const QString& id) {
            removed << id;
            rows.remove(id);
            model->setSelectedIngredientIds(rows);
        });
        model->setIsCounted([this](const QString& id) { return rows.contains(id); });
        model->setIngredientQuantities(kitchenStock());
        ui->setContextObject(QStringLiteral("quickAddModel"), model.get());
        const QString qml = QStringLiteral(
                                "import QtQuick\nimport Pos.Features.Inventory\n"
                                "Rectangle { objectName: 'host'; color: 'white'\n"
                                "  property int listAsked: 0\n"
                                "  AuditQuickAddWidget { objectName: 'panel'; x: 16; y: 16; width: parent.width - 32\n"
                                "    quickAdd: quickAddModel; showSearch: %1; showListButton: %2\n"
                                "    onOpenIngredientList: parent.listAsked++ } }")
                                .arg(showSearch ? u"true" : u"false", showSearch ? u"false" : u"true");
        ASSERT_TRUE(ui->loadString(qml, c.size)) << ui->errors().toStdString();
        ASSERT_TRUE(ui->waitForFrame());
    }
    bool tapItem(QQuickItem* item) {
        if (!item) return false;
        ui->clickAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
        return ui->waitForFrame();
    }
    bool tap(const char* name) { return tapItem(ui->findVisible(QString::fromLatin1(name))); }
    QString textOf(const char* name) {
        QQuickItem* item = ui->findVisible(QString::fromLatin1(name));
        return item ? item->property("text").toString() : QStringLiteral("<not shown>");
    }
    // A keyboard-emulating reader: each character's key pressed and released at once, then Enter.
    void readerTypes(const QString& code) {
        for (const QChar c : code) {
            const int key = c.isLetter() ? Qt::Key_A + (c.toLower().unicode() - u'a') : c.unicode();
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(ui->window(), &press);
            QCoreApplication::sendEvent(ui->window(), &release);
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(ui->window(), &press);
        QCoreApplication::sendEvent(ui->window(), &release);
    }
    QStringList toastMessages() {
        QStringList out;
        for (const QVariant& t : root->toasts()->toasts()) out << t.toMap().value(QStringLiteral("message")).toString();
        return out;
    }
    QString shot(const char* what) {
        return ui->screenshot(QStringLiteral("inventory-quick-add-%1-%2-%3")
                                  .arg(QString::fromLatin1(what), QString::fromLatin1(canvas.name), S::localeName()));
    }

    test::Canvas canvas = test::kDesktopCanvas;
    test::ImageFrameSources sources;
    std::unique_ptr<AuditQuickAddModel> model;
    QSet<QString> rows;
    QStringList added, removed;
};

TEST_F(QuickAddScreen, ScannedTypedTappedAndPhotographed) {
    for (const test::Canvas& c : test::kCanvases) {
        SCOPED_TRACE(c.name);
        test::ScopedFakeClock clock;
        rows.clear();
        added.clear();
        removed.clear();
        open(c, true);
        // The scan field has the focus; the header counts what is on offer.
        QQuickItem* scan = ui->findVisible(QStringLiteral("quickAddScan"));
        ASSERT_NE(scan, nullptr);
        ASSERT_TRUE(ui->waitFor([&] { return scan->hasActiveFocus(); }));
        EXPECT_EQ(textOf("quickAddBadgeText"), QStringLiteral("6"));
        EXPECT_EQ(textOf("quickAddCount"), QStringLiteral("6 ingredients"));
        for (const char* target : {"quickAddCamera", "quickAddSearchToggle", "quickAddChevron", "quickAddScanBox", "quickAddTile_0"}) {
            QQuickItem* item = ui->findVisible(QString::fromLatin1(target));
            ASSERT_NE(item, nullptr) << target;
            EXPECT_GE(item->height(), 44) << target;
        }
        EXPECT_EQ(ui->findVisible(QStringLiteral("quickAddList")), nullptr);

        // A reader types into the focused field: one row, no message, the field emptied.
        readerTypes(QStringLiteral("tea-9"));
        ASSERT_TRUE(ui->waitFor([&] { return !added.isEmpty(); }));
        QTest::qWait(50);  // the reader's key texts come in later turns of the event loop
        EXPECT_EQ(added, QStringList{QStringLiteral("tea")});
        EXPECT_TRUE(toastMessages().isEmpty());
        EXPECT_EQ(scan->property("text").toString(), QString());

        // Typed by hand and submitted: not found, with the code as typed.
        clock->advanceMs(1000);
        ui->type(QStringLiteral("Nope"));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(ui->window(), &enter);
        ASSERT_TRUE(ui->waitFor([&] { return !toastMessages().isEmpty(); }));
        EXPECT_EQ(toastMessages(), QStringList{QStringLiteral("SKU \"Nope\" not found")});
        EXPECT_EQ(scan->property("text").toString(), QString());

        // The search: "ca" lists three; tapping the second adds the cocoa and marks its tile.
        ASSERT_TRUE(tap("searchInputTapArea"));
        ui->type(QStringLiteral("ca"));
        ASSERT_TRUE(ui->waitFor([&] { return model->count() == 3; }));
        ASSERT_TRUE(ui->waitForFrame());
        EXPECT_EQ(textOf("quickAddCount"), QStringLiteral("3 ingredients"));
        EXPECT_NE(ui->findVisible(QStringLiteral("quickAddSearchClear")), nullptr);
        ASSERT_TRUE(tap("quickAddTile_1"));
        EXPECT_EQ(added.last(), QStringLiteral("cocoa"));
        ASSERT_TRUE(ui->waitForFrame());
        for (const char* lang : kQuickAddLanguages) {
            S::load(QString::fromLatin1(lang));
            ASSERT_TRUE(ui->waitForFrame());
            EXPECT_FALSE(shot("search").isEmpty());
        }
        S::load(QStringLiteral("en_US"));
        // Tapped again: out of the count.
        ASSERT_TRUE(tap("quickAddTile_1"));
        EXPECT_EQ(removed, QStringList{QStringLiteral("cocoa")});

        // Nothing found; the clear mark lists everything again.
        ui->type(QStringLiteral("zz"));
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("quickAddEmpty")) != nullptr; }));
        EXPECT_EQ(textOf("quickAddCount"), QStringLiteral("0 ingredients"));
        EXPECT_EQ(textOf("quickAddEmpty"), QStringLiteral("No ingredients found"));
        ASSERT_TRUE(tap("quickAddSearchClear"));
        ASSERT_TRUE(ui->waitFor([&] { return model->count() == 6; }));
        EXPECT_EQ(textOf("searchInput"), QString());

        // Another warehouse's stock while a search is typed: the field empties and lists it all.
        ui->type(QStringLiteral("tra"));
        ASSERT_TRUE(ui->waitFor([&] { return model->count() == 1; }));
        model->setIngredientQuantities({offeredStock("flour", "Bột mì", "BM-1"), offeredStock("egg", "Trứng", "EG-1")});
        ASSERT_TRUE(ui->waitForFrame());
        EXPECT_EQ(textOf("searchInput"), QString());
        EXPECT_EQ(textOf("quickAddCount"), QStringLiteral("2 ingredients"));
        EXPECT_EQ(textOf("quickAddBadgeText"), QStringLiteral("2"));
        EXPECT_EQ(ui->findVisible(QStringLiteral("quickAddSearchClear")), nullptr);
        model->setIngredientQuantities(kitchenStock());

        // The toggle folds the search away.
        ASSERT_TRUE(tap("quickAddSearchToggle"));
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("quickAddSearchPanel")) == nullptr; }));
        EXPECT_FALSE(scan->hasActiveFocus());

        // The camera: the coffee's code held in front of it adds the coffee; closing the sheet
        // gives the focus back to the scan field.
        ASSERT_TRUE(tap("quickAddCamera"));
        ASSERT_TRUE(ui->waitFor([&] { return sources.current() != nullptr; }));
        ASSERT_TRUE(sources.current()->showFile(quickAddCoffeePicture()));
        ASSERT_TRUE(ui->waitFor([&] { return added.contains(QStringLiteral("coffee")); }));
        QTest::qWait(320);
        ASSERT_TRUE(ui->click(QStringLiteral("qrScannerClose")));
        ASSERT_TRUE(ui->waitFor([&] { return sources.current() == nullptr; }));
        ASSERT_TRUE(ui->waitFor([&] { return scan->hasActiveFocus(); }));

        // The scan row alone, with its list button.
        rows.clear();
        added.clear();
        open(c, false);
        EXPECT_EQ(ui->findVisible(QStringLiteral("quickAddHeader")), nullptr);
        EXPECT_EQ(ui->findVisible(QStringLiteral("quickAddSearchPanel")), nullptr);
        ASSERT_TRUE(tap("quickAddList"));
        QQuickItem* host = ui->find(QStringLiteral("host"));
        EXPECT_EQ(host->property("listAsked").toInt(), 1);
        clock->advanceMs(1000);
        readerTypes(QStringLiteral("CF-01"));
        ASSERT_TRUE(ui->waitFor([&] { return added.contains(QStringLiteral("coffee")); }));
        for (const char* lang : kQuickAddLanguages) {
            S::load(QString::fromLatin1(lang));
            ASSERT_TRUE(ui->waitForFrame());
            EXPECT_FALSE(shot("scan-row").isEmpty());
        }
        S::load(QStringLiteral("en_US"));
        closeScreenHost();
        model.reset();
    }
}

}  // namespace
}  // namespace pos::inventory
