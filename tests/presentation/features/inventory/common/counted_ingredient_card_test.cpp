// The counted-ingredient cards: the actual-quantity field's filter and its 300 ms pause on the
// fake clock, an emptied field, pauses run before a validation, the unit choice with its
// conversion (and its refusal without usable ratios), the difference line from the host's row,
// 2,000 rows of which one quantity change touches one, and the cards in a window on both
// canvases, typed into, slid open and photographed in English, Spanish and Vietnamese.
#include "presentation/features/inventory/common/ingredient_item_modifier_model.h"

#include "fakes/fake_clock.h"
#include "generated/s.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"

#include <gtest/gtest.h>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace pos::inventory {
namespace {

lost_report::IngredientRecipeMeasureDetailModel countedMeasure(const char* code, std::optional<double> ratio,
                                                               const char* name = nullptr) {
    lost_report::IngredientRecipeMeasureDetailModel m;
    m.measureUnitCode = QString::fromLatin1(code);
    m.ratio = ratio;
    if (name) {
        UnitModel unit;
        unit.name = QString::fromUtf8(name);
        m.measureUnit = unit;
    }
    return m;
}

IngredientItemModifierDataProps countedRow(const char* id, double inStock, std::optional<double> actual = std::nullopt,
                                           const char* unit = "kg") {
    IngredientItemModifierDataProps row;
    row.ingredientId = QString::fromLatin1(id);
    row.ingredientName = QStringLiteral("Ingredient ") + row.ingredientId;
    row.inStockQty = inStock;
    row.actualQty = actual;
    row.measureUnitCode = QString::fromLatin1(unit);
    row.recipeMeasures = {countedMeasure("kg", 1, "Kilogram"), countedMeasure("g", 1000, "Gram")};
    return row;
}

// A host as the audit form keeps its rows: each report folded into its list and handed back.
struct CountedHost {
    std::vector<IngredientItemModifierDataProps> rows;
    std::vector<IngredientItemModifierDataProps> reports;
    std::vector<QString> removals;
    IngredientItemModifierModel model;

    explicit CountedHost(std::vector<IngredientItemModifierDataProps> start) : rows(std::move(start)) {
        model.setOnChanged([this](const IngredientItemModifierDataProps& changed) {
            reports.push_back(changed);
            if (auto next = IngredientItemModifierExt::takeOver(rows, changed)) {
                rows = std::move(*next);
                model.setRows(rows);
            }
        });
        model.setOnRemove([this](const QString& id) {
            removals.push_back(id);
            std::erase_if(rows, [&id](const IngredientItemModifierDataProps& r) { return r.ingredientId == id; });
            model.setRows(rows);
        });
        model.setRows(rows);
    }
    QString role(int row, int role) const { return model.data(model.index(row), role).toString(); }
    // Types `text` into the row's field as a keyboard does, one character after the other.
    QString type(int row, const QString& text) {
        QString shown = role(row, IngredientItemModifierModel::ActualTextRole);
        for (const QChar c : text) {
            const QVariantMap kept = model.editActual(row, shown + c, int(shown.size()) + 1);
            shown = kept.value(QStringLiteral("text")).toString();
        }
        return shown;
    }
};

TEST(CountedIngredientCard, TheFieldKeepsTwoDecimalsAndALonePointBecomesZeroPoint) {
    test::ScopedFakeClock clock;
    clock->driveWaits();
    struct Case {
        const char* before;
        const char* typed;  // the text after the edit
        int cursor;
        const char* kept;
        int keptCursor;
    } const cases[] = {
        {"12.34", "12.345", 6, "12.34", 5},  // the third decimal is refused, the caret stays
        {"", ".", 1, "0.", 2},
        {"1", "1.", 2, "1.", 2},
        {"1.5", "1.5.", 4, "1.5.", 4},      // a second point counts as a decimal
        {"1.55", "1.5.5", 5, "1.55", 4},    // three characters after the first point
        {"12", "12a", 3, "12", 2},
        {"125", "25", 0, "25", 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        CountedHost host({countedRow("a", 5)});
        if (*k.before) host.type(0, QString::fromLatin1(k.before));
        const QVariantMap kept = host.model.editActual(0, QString::fromLatin1(k.typed), k.cursor);
        EXPECT_EQ(kept.value(QStringLiteral("text")).toString(), QString::fromLatin1(k.kept));
        EXPECT_EQ(kept.value(QStringLiteral("cursor")).toInt(), k.keptCursor);
        EXPECT_EQ(host.role(0, IngredientItemModifierModel::ActualTextRole), QString::fromLatin1(k.kept));
    }
    CountedHost host({countedRow("a", 5)});
    EXPECT_EQ(host.type(0, QStringLiteral("12.345")), QStringLiteral("12.34"));
    clock->advanceMs(300);
    ASSERT_EQ(host.reports.size(), 1u);
    EXPECT_EQ(host.reports[0].actualQty, 12.34);
}

TEST(CountedIngredientCard, ATypedQuantityReachesTheHostOncePerPause) {
    test::ScopedFakeClock clock;
    clock->driveWaits();
    CountedHost host({countedRow("a", 5), countedRow("b", 2)});
    // 1, 2 and 5 within 300 ms: one report, with 125.
    host.type(0, QStringLiteral("1"));
    clock->advanceMs(100);
    host.type(0, QStringLiteral("2"));
    clock->advanceMs(100);
    host.type(0, QStringLiteral("5"));
    clock->advanceMs(299);
    EXPECT_TRUE(host.reports.empty());
    clock->advanceMs(1);
    ASSERT_EQ(host.reports.size(), 1u);
    EXPECT_EQ(host.reports[0].ingredientId, QStringLiteral("a"));
    EXPECT_EQ(host.reports[0].actualQty, 125.0);
    EXPECT_EQ(host.rows[0].actualQty, 125.0);
    EXPECT_EQ(host.rows[1].actualQty, std::nullopt);

    // Each ingredient has its own pause.
    host.type(0, QStringLiteral("0"));
    clock->advanceMs(200);
    host.type(1, QStringLiteral("3"));
    clock->advanceMs(100);
    ASSERT_EQ(host.reports.size(), 2u);
    EXPECT_EQ(host.reports[1].actualQty, 1250.0);
    clock->advanceMs(200);
    ASSERT_EQ(host.reports.size(), 3u);
    EXPECT_EQ(host.reports[2].ingredientId, QStringLiteral("b"));

    // An emptied field: after the pause the ingredient is uncounted again, and the next
    // validation marks the field.
    host.model.editActual(1, QString(), 0);
    clock->advanceMs(300);
    ASSERT_EQ(host.reports.size(), 4u);
    EXPECT_EQ(host.reports[3].actualQty, std::nullopt);
    EXPECT_EQ(host.rows[1].actualQty, std::nullopt);
    EXPECT_EQ(host.model.validate(), 1);
    EXPECT_TRUE(host.model.data(host.model.index(1), IngredientItemModifierModel::InvalidRole).toBool());
    EXPECT_FALSE(host.model.data(host.model.index(0), IngredientItemModifierModel::InvalidRole).toBool());

    // A validation runs the pause under way: the figure just typed is the host's at once, and
    // its mark goes.
    host.type(1, QStringLiteral("7"));
    EXPECT_EQ(host.model.validate(), -1);
    EXPECT_EQ(host.rows[1].actualQty, 7.0);
    EXPECT_FALSE(host.model.data(host.model.index(1), IngredientItemModifierModel::InvalidRole).toBool());
    EXPECT_EQ(clock->pendingWaits(), 0);

    // A card removed before its pause ends reports nothing.
    host.type(0, QStringLiteral("9"));
    host.model.remove(0);
    ASSERT_EQ(host.removals, std::vector<QString>{QStringLiteral("a")});
    const std::size_t before = host.reports.size();
    clock->advanceMs(1000);
    EXPECT_EQ(host.reports.size(), before);
    ASSERT_EQ(host.model.count(), 1);
    EXPECT_EQ(host.role(0, IngredientItemModifierModel::IngredientIdRole), QStringLiteral("b"));
}

TEST(CountedIngredientCard, AStoredFigureIsShownInPlainDecimals) {
    CountedHost host({countedRow("a", 2000, 1500), countedRow("b", 1, 0.25), countedRow("c", 1)});
    EXPECT_EQ(host.role(0, IngredientItemModifierModel::ActualTextRole), QStringLiteral("1500"));
    EXPECT_EQ(host.role(1, IngredientItemModifierModel::ActualTextRole), QStringLiteral("0.25"));
    EXPECT_EQ(host.role(2, IngredientItemModifierModel::ActualTextRole), QString());
    EXPECT_EQ(host.model.validate(), 2);
    EXPECT_TRUE(host.reports.empty());  // validating an untouched figure reports nothing
}

// A counted quantity takes a comma or a point as its decimal mark, whatever the language, and a
// stored figure is written with the language's mark.
TEST(CountedIngredientCard, ACommaOrAPointIsTheDecimalMark) {
    test::ScopedFakeClock clock;
    clock->driveWaits();
    for (const char* language : {"vi_VN", "es_ES", "en_US"}) {
        SCOPED_TRACE(language);
        S::load(QString::fromLatin1(language));
        struct Case {
            const char* typed;
            const char* shown;
            double counted;
        } const cases[] = {{"7,5", "7,5", 7.5}, {"7.5", "7.5", 7.5}, {",25", "0,25", 0.25},
                           {"12,345", "12,34", 12.34}};
        for (const Case& k : cases) {
            SCOPED_TRACE(k.typed);
            CountedHost host({countedRow("a", 5)});
            EXPECT_EQ(host.type(0, QString::fromLatin1(k.typed)), QString::fromLatin1(k.shown));
            clock->advanceMs(300);
            ASSERT_EQ(host.reports.size(), 1u);
            EXPECT_EQ(host.reports[0].actualQty, k.counted);
        }
        const bool comma = QString::fromLatin1(language) != QLatin1String("en_US");
        CountedHost stored({countedRow("b", 1, 0.25)});
        EXPECT_EQ(stored.role(0, IngredientItemModifierModel::ActualTextRole), comma ? QStringLiteral("0,25") : QStringLiteral("0.25"));
    }
    S::load(QStringLiteral("en_US"));
}

TEST(CountedIngredientCard, AUnitChoiceConvertsTheHeldQuantityWhenBothRatiosAllowIt) {
    using Measures = std::vector<lost_report::IngredientRecipeMeasureDetailModel>;
    struct Case {
        const char* what;
        Measures measures;
        const char* from;
        const char* to;
        double held;
        double expected;
    } const cases[] = {
        {"ratio 1 to 1000", {countedMeasure("kg", 1), countedMeasure("g", 1000)}, "kg", "g", 2, 2000},
        {"back from 1000 to 1", {countedMeasure("kg", 1), countedMeasure("g", 1000)}, "g", "kg", 2000, 2},
        {"the unit already chosen", {countedMeasure("kg", 1), countedMeasure("g", 1000)}, "kg", "kg", 2, 2},
        {"one measure only", {countedMeasure("g", 1000)}, "kg", "g", 2, 2},
        {"old unit not among the measures", {countedMeasure("kg", 1), countedMeasure("g", 1000)}, "", "g", 2, 2},
        {"old ratio missing", {countedMeasure("kg", std::nullopt), countedMeasure("g", 1000)}, "kg", "g", 2, 2},
        {"new ratio 0", {countedMeasure("kg", 1), countedMeasure("g", 0)}, "kg", "g", 2, 2},
        {"old ratio negative", {countedMeasure("kg", -1), countedMeasure("g", 1000)}, "kg", "g", 2, 2},
        {"the first measure of a code counts", {countedMeasure("kg", 1), countedMeasure("g", 500), countedMeasure("g", 1000)}, "kg", "g", 2, 1000},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        IngredientItemModifierDataProps row = countedRow("a", k.held, 3.5, k.from);
        row.recipeMeasures = k.measures;
        CountedHost host({row});
        host.model.chooseUnit(0, QString::fromLatin1(k.to));
        ASSERT_EQ(host.reports.size(), 1u);  // reported also when nothing changed
        EXPECT_DOUBLE_EQ(host.reports[0].inStockQty, k.expected);
        EXPECT_EQ(host.reports[0].measureUnitCode, QString::fromLatin1(k.to));
        EXPECT_EQ(host.reports[0].actualQty, 3.5);  // read in the new unit as it stands
        EXPECT_EQ(host.role(0, IngredientItemModifierModel::UnitCodeRole), QString::fromLatin1(k.to));
    }
    // Round trip on the card: 2 becomes 2000 and then 2 again; the stock chip follows at once.
    CountedHost host({countedRow("a", 2)});
    host.model.chooseUnit(0, QStringLiteral("g"));
    EXPECT_EQ(host.role(0, IngredientItemModifierModel::InStockTextRole), QStringLiteral("2000")) << "a quantity, not a money figure";
    host.model.chooseUnit(0, QStringLiteral("kg"));
    EXPECT_EQ(host.role(0, IngredientItemModifierModel::InStockTextRole), QStringLiteral("2"));
    EXPECT_EQ(host.rows[0].inStockQty, 2.0);
    const QVariantList options = host.model.data(host.model.index(0), IngredientItemModifierModel::UnitOptionsRole).toList();
    ASSERT_EQ(options.size(), 2);
    EXPECT_EQ(options[1].toMap().value(QStringLiteral("title")).toString(), QStringLiteral("Gram"));
    EXPECT_EQ(options[1].toMap().value(QStringLiteral("value")).toString(), QStringLiteral("g"));
}

TEST(CountedIngredientCard, TheDifferenceLineFollowsTheHostsRow) {
    struct Case {
        std::optional<double> actual;
        double held;
        const char* shown;
    } const cases[] = {
        {std::nullopt, 5, ""}, {5, 5, ""}, {3, 5, "-2"}, {7.5, 5, "2.5"}, {0, 5, "-5"}, {0, 0, ""},
    };
    for (const Case& k : cases) {
        CountedHost host({countedRow("a", k.held, k.actual)});
        EXPECT_EQ(host.role(0, IngredientItemModifierModel::DifferenceTextRole), QString::fromLatin1(k.shown));
    }
    // A typed figure shows its difference only once the host has taken it over.
    test::ScopedFakeClock clock;
    clock->driveWaits();
    IngredientItemModifierModel alone;
    alone.setRows({countedRow("a", 5)});
    alone.editActual(0, QStringLiteral("3"), 1);
    clock->advanceMs(300);
    EXPECT_EQ(alone.data(alone.index(0), IngredientItemModifierModel::DifferenceTextRole).toString(), QString());
    EXPECT_EQ(alone.cardRecord(0).actualQty, 3.0);
}

TEST(CountedIngredientCard, WithTwoThousandRowsOneQuantityChangeTouchesOneRow) {
    test::ScopedFakeClock clock;
    clock->driveWaits();
    std::vector<IngredientItemModifierDataProps> rows;
    for (int i = 0; i < 2000; ++i) rows.push_back(countedRow(QByteArray::number(i).constData(), 10));
    CountedHost host(std::move(rows));
    ASSERT_EQ(host.model.count(), 2000);
    const QString firstKey = host.role(0, IngredientItemModifierModel::CardKeyRole);

    QSignalSpy changes(&host.model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserts(&host.model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removals(&host.model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy resets(&host.model, &QAbstractItemModel::modelReset);
    QSignalSpy layouts(&host.model, &QAbstractItemModel::layoutChanged);
    host.type(1500, QStringLiteral("4"));
    clock->advanceMs(300);
    ASSERT_EQ(host.reports.size(), 1u);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0][0].toModelIndex().row(), 1500);
    EXPECT_EQ(changes[0][1].toModelIndex().row(), 1500);
    EXPECT_EQ(host.role(1500, IngredientItemModifierModel::DifferenceTextRole), QStringLiteral("-6"));
    EXPECT_EQ(inserts.size() + removals.size() + resets.size() + layouts.size(), 0);

    // A row taken out of the middle is one removal; the cards around it stay.
    host.model.remove(700);
    EXPECT_EQ(removals.size(), 1);
    EXPECT_EQ(removals[0][1].toInt(), 700);
    EXPECT_EQ(removals[0][2].toInt(), 700);
    EXPECT_EQ(inserts.size() + resets.size(), 0);
    EXPECT_EQ(host.role(0, IngredientItemModifierModel::CardKeyRole), firstKey);
    EXPECT_EQ(host.role(1499, IngredientItemModifierModel::ActualTextRole), QStringLiteral("4"));
}

TEST(CountedIngredientCard, ARowTheHostChangesOnItsOwnStartsItsCardAfresh) {
    test::ScopedFakeClock clock;
    clock->driveWaits();
    CountedHost host({countedRow("a", 5)});
    host.type(0, QStringLiteral("8"));
    // The host replaces the row (another audit read) while the pause runs.
    host.rows = {countedRow("a", 9, 2)};
    host.model.setRows(host.rows);
    EXPECT_EQ(host.role(0, IngredientItemModifierModel::ActualTextRole), QStringLiteral("2"));
    EXPECT_EQ(host.role(0, IngredientItemModifierModel::InStockTextRole), QStringLiteral("9"));
    clock->advanceMs(300);
    EXPECT_TRUE(host.reports.empty());
}

// --- in a window ----------------------------------------------------------------------------

const char* const kCountedLanguages[] = {"en_US", "es_ES", "vi_VN"};

class CountedCardScreen : public ::testing::Test, protected test::ScreenHost {
protected:
    void SetUp() override { S::load(QStringLiteral("en_US")); }
    void TearDown() override {
        closeScreenHost();
        host.reset();
        S::load(QStringLiteral("en_US"));
    }
    void open(const test::Canvas& c) {
        canvas = c;
        openScreenHost(c.small);
        IngredientItemModifierDataProps flour = countedRow("flour", 12.5, std::nullopt);
        flour.ingredientName = QStringLiteral("Bột mì đa dụng số 8 loại thượng hạng cho bánh mì và bánh ngọt");
        flour.sku = QStringLiteral("BM-008");
        IngredientItemModifierDataProps milk = countedRow("milk", 5, 3, "l");
        milk.ingredientName = QStringLiteral("Fresh milk");
        milk.recipeMeasures = {countedMeasure("l", 1, "Litre"), countedMeasure("ml", 1000, "Millilitre")};
        IngredientItemModifierDataProps sugar = countedRow("sugar", 1500, 1500, "g");
        sugar.ingredientName = QStringLiteral("Azúcar moreno");
        sugar.sku = QStringLiteral("SU-2");
        host = std::make_unique<CountedHost>(std::vector{flour, milk, sugar});
        ui->setContextObject(QStringLiteral("countedRows"), &host->model);
        const QString qml = QStringLiteral(
            "import QtQuick\nimport Pos.Features.Inventory\n"
            "Rectangle { color: 'white'\n"
            "  IngredientItemModifierList { objectName: 'cards'; anchors.fill: parent; rows: countedRows } }");
        ASSERT_TRUE(ui->loadString(qml, c.size)) << ui->errors().toStdString();
        ASSERT_TRUE(ui->waitForFrame());
    }
    QQuickItem* card(int i) { return ui->findVisible(QStringLiteral("countedCard_%1").arg(i)); }
    QQuickItem* inCard(int i, const char* name) {
        QQuickItem* c = card(i);
        if (!c) return nullptr;
        for (QQuickItem* k : c->findChildren<QQuickItem*>(QString::fromLatin1(name)))
            if (k->isVisible()) return k;
        return nullptr;
    }
    bool tapItem(QQuickItem* item) {
        if (!item) return false;
        ui->clickAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
        return ui->waitForFrame();
    }
    QString textIn(int i, const char* name) {
        QQuickItem* item = inCard(i, name);
        return item ? item->property("text").toString() : QStringLiteral("<not shown>");
    }
    QString shot(const char* what) {
        return ui->screenshot(QStringLiteral("inventory-counted-card-%1-%2-%3")
                                  .arg(QString::fromLatin1(what), QString::fromLatin1(canvas.name), S::localeName()));
    }

    test::Canvas canvas = test::kDesktopCanvas;
    std::unique_ptr<CountedHost> host;
};

TEST_F(CountedCardScreen, TypedChosenSlidAndPhotographed) {
    for (const test::Canvas& c : test::kCanvases) {
        SCOPED_TRACE(c.name);
        test::ScopedFakeClock clock;
        clock->driveWaits();
        open(c);
        // What each card shows: the SKU only where there is one, the stock chip, the figure in
        // plain decimals, the difference only where the count differs.
        EXPECT_EQ(inCard(1, "countedSku"), nullptr);
        EXPECT_NE(inCard(0, "countedSku"), nullptr);
        EXPECT_EQ(textIn(0, "countedStockText"), QStringLiteral("12.5"));
        EXPECT_EQ(textIn(2, "countedActual"), QStringLiteral("1500"));
        EXPECT_EQ(inCard(0, "countedDifference"), nullptr);
        EXPECT_EQ(inCard(2, "countedDifference"), nullptr);
        EXPECT_NE(inCard(1, "countedDifferenceText"), nullptr);
        EXPECT_TRUE(textIn(1, "countedDifferenceText").contains(QStringLiteral("-2")));
        for (const char* target : {"countedActualBox", "countedUnit"}) {
            QQuickItem* item = inCard(0, target);
            ASSERT_NE(item, nullptr) << target;
            EXPECT_GE(item->height(), 44) << target;
        }

        // Typed into the first card: the third decimal is refused; after the pause the host has
        // the figure and the card shows the difference.
        ASSERT_TRUE(tapItem(inCard(0, "countedActual")));
        ui->type(QStringLiteral("12.345"));
        ASSERT_TRUE(ui->waitForFrame());
        EXPECT_EQ(textIn(0, "countedActual"), QStringLiteral("12.34"));
        EXPECT_TRUE(host->reports.empty());
        clock->advanceMs(300);
        ASSERT_EQ(host->reports.size(), 1u);
        EXPECT_EQ(host->rows[0].actualQty, 12.34);
        ASSERT_TRUE(ui->waitForFrame());
        EXPECT_TRUE(textIn(0, "countedDifferenceText").contains(QStringLiteral("-0.16")));

        // The milk's unit through its sheet: millilitres, the stock chip reads 5000 (a quantity,
        // never the money's "K").
        ASSERT_TRUE(tapItem(inCard(1, "countedUnit")));
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("selectOptionRow_1")) != nullptr; }));
        ASSERT_TRUE(tapItem(ui->findVisible(QStringLiteral("selectOptionRow_1"))));
        ASSERT_TRUE(ui->waitFor([&] { return host->rows[1].measureUnitCode == QLatin1String("ml"); }));
        EXPECT_EQ(host->rows[1].inStockQty, 5000.0);
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("selectOptionRow_1")) == nullptr; }));
        EXPECT_EQ(textIn(1, "countedStockText"), QStringLiteral("5000"));

        // An empty field is marked by the validation.
        host->model.editActual(2, QString(), 0);
        QQuickItem* sugarField = inCard(2, "countedActual");
        ASSERT_NE(sugarField, nullptr);
        sugarField->setProperty("text", QString());
        EXPECT_EQ(host->model.validate(), 2);
        ASSERT_TRUE(ui->waitForFrame());
        EXPECT_NE(inCard(2, "countedError"), nullptr);

        for (const char* lang : kCountedLanguages) {
            S::load(QString::fromLatin1(lang));
            ASSERT_TRUE(ui->waitForFrame());
            EXPECT_FALSE(shot("cards").isEmpty());
        }
        S::load(QStringLiteral("en_US"));

        // Slid towards its start, the card shows its delete action; a tap on it asks the host
        // once to remove the row.
        QQuickItem* first = card(0);
        ASSERT_NE(first, nullptr);
        QTest::qWait(200);
        const QPoint from = first->mapToScene(QPointF(first->width() * 0.6, 20)).toPoint();
        QTest::mousePress(ui->window(), Qt::LeftButton, {}, from);
        for (int i = 1; i <= 12; ++i) QTest::mouseMove(ui->window(), from + QPoint(-int(first->width() * 0.4) * i / 12, 0), 16);
        QTest::mouseRelease(ui->window(), Qt::LeftButton, {}, from + QPoint(-int(first->width() * 0.4), 0), 16);
        ASSERT_TRUE(ui->waitFor([&] { return first->property("isOpen").toBool(); }));
        ASSERT_TRUE(ui->waitForFrame());
        EXPECT_FALSE(shot("slid").isEmpty());
        ASSERT_TRUE(tapItem(ui->findVisible(QStringLiteral("slideAction_delete"))));
        EXPECT_EQ(host->removals, std::vector<QString>{QStringLiteral("flour")});
        ASSERT_TRUE(ui->waitFor([&] { return host->model.count() == 2; }));
        closeScreenHost();
        host.reset();
    }
}

}  // namespace
}  // namespace pos::inventory
