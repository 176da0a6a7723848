// The editing cards of a stock request's lines over the form holder on the demo inventory service:
// what each card shows for its line (the missing values in their order, the stock chip, the
// outlined quantity, the unit choice with one or several measures), typed quantities and unit
// costs through the window (tables of keystrokes), the shortcut keys following the field being
// typed in, outside changes taken only while a field is not being typed in, the delete action;
// pictures on both canvases in English, Spanish and Vietnamese.
#include "presentation/features/inventory/inbound/request_inbound_edit_bloc.h"
#include "presentation/features/inventory/inbound/request_line_cards_model.h"

#include "common/core/json_library.h"
#include "common/core/shop_context.h"
#include "data/remote/inventory/demo_inventory_wire.h"
#include "data/repositories/inventory/inbound/request_inbound_repository.h"
#include "generated/s.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "support/async_test.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

namespace pos::inventory {
namespace {

using CardsJson = nlohmann::json;
using CardRow = RequestLineCardsModel::Row;

constexpr const char* kLineCardsHost = R"(
import QtQuick
import Pos.Features.Inventory
Item {
    id: host
    property QtObject shownBloc
    Rectangle { anchors.fill: parent; color: "white" }
    Flickable {
        objectName: "linesScroller"
        anchors.fill: parent
        contentHeight: lines.height + 32
        RequestIngredientLineList { id: lines; x: 16; y: 16; width: host.width - 32; bloc: host.shownBloc }
    }
}
)";

struct CardsLanguage {
    const char* code;
    const char* tag;
};
const CardsLanguage kCardsLanguages[] = {{"en_US", "en"}, {"es_ES", "es"}, {"vi_VN", "vi"}};

TransactionItemModel cardsLine(std::optional<QString> ingredient, std::optional<QString> unit, std::optional<double> ratio,
                               std::optional<double> quantity, std::optional<double> cost) {
    TransactionItemModel l;
    l.ingredientId = std::move(ingredient);
    l.measureUnitCode = std::move(unit);
    l.ratio = ratio;
    l.requestQuantity = quantity;
    l.unitCost = cost;
    return l;
}

void useShopCurrency(Currency currency) {
    setShopContextProvider([currency] {
        ShopContext c;
        c.currency = currency;
        return c;
    });
}

TEST(RequestLineCardRules, TypedQuantitiesShortcutTextsAndKeys) {
    struct Quantity {
        const char* typed;
        std::optional<double> current;
        std::optional<double> sent;
    };
    const Quantity quantities[] = {
        {"25", 2.0, 25.0},
        {"2.5", 2.0, 2.5},
        {"2.5.5", 2.5, 2.5},         // not a number: the line keeps its quantity
        {"", 3.0, std::nullopt},     // cleared: the line has no quantity
        {".", 3.0, std::nullopt},    // only a point: the same
        {".5", std::nullopt, 0.5},
        {"1.1234567", 1.0, 1.123457},  // to the nearest millionth
        {"0", 1.0, 0.0},
    };
    for (const Quantity& q : quantities) {
        SCOPED_TRACE(q.typed);
        EXPECT_EQ(typedRequestQuantity(QString::fromLatin1(q.typed), q.current), q.sent);
    }
    struct Insert {
        const char* text;
        int start, end;
        const char* key;
        const char* result;
    };
    const Insert inserts[] = {
        {"2", 1, 1, ".5", "2.5"},
        {"2.5", 3, 3, ".5", "2.5.5"},
        {"12", 1, 1, "00", "1002"},
        {"123", 0, 3, "000", "000"},  // over a selection
        {"7", -1, -1, "00", "700"},   // no selection: at the end
        {"7", 3, 2, "0", "70"},       // bounds beyond the text
    };
    for (const Insert& i : inserts) {
        SCOPED_TRACE(i.text);
        EXPECT_EQ(insertShortcutText(QString::fromLatin1(i.text), i.start, i.end, QString::fromLatin1(i.key)),
                  QString::fromLatin1(i.result));
    }
    EXPECT_EQ(lineShortcutKeys(QStringLiteral("quantity")), (QStringList{".5", "00", "000"}));
    EXPECT_EQ(lineShortcutKeys(QStringLiteral("unitCost")), (QStringList{"00", "000"}));
    EXPECT_TRUE(lineShortcutKeys(QString()).isEmpty());
    EXPECT_EQ(RequestLineCardsModel::keepQuantityText(QStringLiteral("1.2.x")), QStringLiteral("1.2"));
    // Vietnamese and Spanish write the half with a comma, and a comma reads as the decimal mark
    // (a point, from a numeric pad, as well); the bar's key is written as the field reads it.
    for (const char* language : {"vi_VN", "es_ES"}) {
        SCOPED_TRACE(language);
        S::load(QString::fromLatin1(language));
        EXPECT_EQ(lineShortcutKeys(QStringLiteral("quantity")), (QStringList{",5", "00", "000"}));
        const Quantity commas[] = {{"2,5", 2.0, 2.5}, {",5", std::nullopt, 0.5}, {"2,5,5", 2.5, 2.5}, {",", 3.0, std::nullopt},
                                   {"2.5", 2.0, 2.5}};
        for (const Quantity& q : commas) {
            SCOPED_TRACE(q.typed);
            EXPECT_EQ(typedRequestQuantity(QString::fromLatin1(q.typed), q.current), q.sent);
        }
        EXPECT_EQ(typedRequestQuantity(insertShortcutText(QStringLiteral("2"), 1, 1, lineShortcutKeys(QStringLiteral("quantity"))[0]), 2.0),
                  2.5);
        EXPECT_EQ(RequestLineCardsModel::keepQuantityText(QStringLiteral("1,2,x")), QStringLiteral("1,2"));
    }
    S::load(QStringLiteral("en_US"));
    // In dollars a comma groups and a point starts the decimals; in dong the other way round.
    useShopCurrency(Currency::usd);
    EXPECT_EQ(RequestLineCardsModel::keepCostText(QStringLiteral("1,2a.5$")), QStringLiteral("12.5"));
    useShopCurrency(Currency::vnd);
    EXPECT_EQ(RequestLineCardsModel::keepCostText(QStringLiteral("1.2a,5đ")), QStringLiteral("12,5"));
    setShopContextProvider({});
}

TEST(RequestLineCardRules, EachCardOfAStateShowsItsLine) {
    S::load(QStringLiteral("en_US"));
    IngredientModel milk;
    milk.id = QStringLiteral("ing-milk");
    milk.name = QStringLiteral("Milk");
    UnitModel litre;
    litre.name = QStringLiteral("Litre");
    UnitModel millilitre;
    millilitre.name = QStringLiteral("Millilitre");
    IngredientRecipeMeasureModel l{.measureUnitCode = QStringLiteral("l"), .ratio = 1, .measureUnit = litre};
    IngredientRecipeMeasureModel ml{.measureUnitCode = QStringLiteral("ml"), .ratio = 0.001, .measureUnit = millilitre};
    milk.recipeMeasures = std::vector{l, ml};
    IngredientModel salt;
    salt.id = QStringLiteral("ing-salt");
    salt.name = QStringLiteral("Salt");
    salt.recipeMeasures = std::vector{IngredientRecipeMeasureModel{.measureUnitCode = QStringLiteral("kg"), .ratio = 1}};
    IngredientQuantityItemModel held;
    held.ingredientId = QStringLiteral("ing-milk");
    held.inStockQty = 24;
    held.measureUnitCode = QStringLiteral("l");
    held.ratio = 1;

    struct Case {
        const char* what;
        TransactionTypeEnum type;
        bool stockKnown;
        TransactionItemModel line;
        QStringList missing;
        const char* chip;
        bool highlighted;
        bool outlined;
        bool choosable;
    };
    const QString milkId = QStringLiteral("ing-milk");
    const QString saltId = QStringLiteral("ing-salt");
    const auto out = TransactionTypeEnum::transferFromWarehousesToWarehouses;
    const auto in = TransactionTypeEnum::importFromVendorsToWarehouses;
    const Case cases[] = {
        {"covered", out, true, cardsLine(milkId, "l", 1, 2, 15), {}, "ok", false, false, true},
        {"above the stock", out, true, cardsLine(milkId, "l", 1, 25, 15), {}, "short", true, true, true},
        {"a quantity of 0 is not covered", out, true, cardsLine(milkId, "l", 1, 0, 15), {}, "short", true, true, true},
        {"no quantity", out, true, cardsLine(milkId, "l", 1, std::nullopt, 15), {"Quantity"}, "short", true, true, true},
        {"no stock known", out, false, cardsLine(milkId, "l", 1, 2, 15), {}, "unknown", false, true, true},
        {"from a vendor nothing is checked", in, true, cardsLine(milkId, "l", 1, 900, 15), {}, "none", false, false, true},
        {"no cost only", in, true, cardsLine(milkId, "l", 1, 2, std::nullopt), {"Unit cost"}, "none", true, false, true},
        {"one measure", in, true, cardsLine(saltId, "kg", 1, 2, 3), {}, "none", false, false, false},
        {"nothing at all", in, true, cardsLine(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt),
         {"Material", "Change Measure Unit", "Ratio", "Quantity", "Unit cost"}, "none", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RequestInboundEditState s;
        s.transactionType = c.type;
        s.ingredients = {milk, salt};
        if (c.stockKnown) s.ingredientQuantities = {held};
        s.requestIngredients = {c.line};
        const std::vector<CardRow> rows = RequestLineCardsModel::rowsOf(s);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].missing, c.missing);
        EXPECT_EQ(rows[0].chip, QString::fromLatin1(c.chip));
        EXPECT_EQ(rows[0].highlighted, c.highlighted);
        EXPECT_EQ(rows[0].quantityOutlined, c.outlined);
        EXPECT_EQ(rows[0].measureCount >= 2, c.choosable);
    }
}

TEST(RequestLineCardRules, CostTextsFollowTheShopCurrency) {
    RequestInboundEditBloc bloc(nullptr);
    bloc.add(UpdateRequestInboundEvent{.requestIngredients = [] {
        return std::vector{cardsLine(QStringLiteral("a"), "l", 1, 25, 1.5), cardsLine(QStringLiteral("b"), "l", 1, 2, std::nullopt),
                           cardsLine(QStringLiteral("c"), "l", 1, 2, 15000)};
    }});
    ASSERT_TRUE(test::waitUntil([&] { return bloc.state().requestIngredients.size() == 3; }));
    RequestLineCardsModel model;
    model.setBloc(&bloc);
    ASSERT_EQ(model.count(), 3);
    auto role = [&](int row, RequestLineCardsModel::Role r) { return model.data(model.index(row), r).toString(); };
    useShopCurrency(Currency::usd);
    EXPECT_EQ(role(0, RequestLineCardsModel::CostTextRole), QStringLiteral("1.50"));
    EXPECT_EQ(role(1, RequestLineCardsModel::CostTextRole), QString()) << "the mask shows its own zero";
    EXPECT_EQ(role(0, RequestLineCardsModel::TotalFormulaRole), QStringLiteral("25 × $1.50 = "));
    EXPECT_EQ(role(0, RequestLineCardsModel::TotalTextRole), QStringLiteral("$37.50"));
    EXPECT_EQ(model.currencySymbol(), QStringLiteral("$"));
    useShopCurrency(Currency::vnd);
    EXPECT_EQ(role(2, RequestLineCardsModel::CostTextRole), QStringLiteral("15000")) << "a field's number, without grouping";
    EXPECT_EQ(model.currencySymbol(), QStringLiteral("đ"));
    setShopContextProvider({});
    bloc.close();
}

class LineCardsScreenTest : public test::DemoInventoryWire, protected test::ScreenHost {
protected:
    void SetUp() override {
        DemoInventoryWire::SetUp();
        repository = std::make_shared<RequestInboundRepositoryImpl>(*client);
        useShopCurrency(Currency::usd);
    }
    void TearDown() override {
        DialogCenter::instance().dismissAll();
        closeScreenHost();
        if (bloc) {
            idle();
            bloc->close();
        }
        setShopContextProvider({});
        S::load(QStringLiteral("en_US"));
    }
    void idle() { ASSERT_TRUE(test::waitUntil([this] { return bloc->runningHandlers() == 0; }, 10000)); }

    // A new form of `type` between `source` and `destination` with a line of each ingredient.
    void startForm(TransactionTypeEnum type, const char* source, const char* destination, std::vector<const char*> ingredients) {
        if (bloc) {
            idle();
            bloc->close();
        }
        bloc = std::make_shared<RequestInboundEditBloc>(repository);
        bloc->add(InitRequestInboundEvent{std::nullopt, type});
        idle();
        const auto s = std::optional<QString>(QString::fromLatin1(source));
        const auto d = std::optional<QString>(QString::fromLatin1(destination));
        bloc->add(UpdateSourceDestinationEvent{.sourceId = [s] { return s; }});
        bloc->add(UpdateSourceDestinationEvent{.destinationId = [d] { return d; }});
        idle();
        for (const char* i : ingredients) bloc->add(AddIngredientInboundEvent{QString::fromLatin1(i)});
        idle();
    }
    void show(const test::Canvas& c, const char* language = "en_US") {
        canvas = c;
        S::load(QString::fromLatin1(language));
        openScreenHost(c.small);
        ASSERT_TRUE(ui->loadString(QString::fromLatin1(kLineCardsHost), c.size)) << ui->errors().toStdString();
        QObject* host = ui->window()->contentItem()->childItems().value(0);
        ASSERT_NE(host, nullptr);
        host->setProperty("shownBloc", QVariant::fromValue<QObject*>(bloc.get()));
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("lineCard_0")) != nullptr; }));
        ASSERT_TRUE(ui->settle());
    }
    // A line of the form as the holder has it now.
    TransactionItemModel line(const char* ingredientId) {
        for (const auto& l : bloc->state().requestIngredients)
            if (l.ingredientId == QString::fromLatin1(ingredientId)) return l;
        ADD_FAILURE() << "no line of " << ingredientId;
        return {};
    }
    bool hasLine(const char* ingredientId) {
        for (const auto& l : bloc->state().requestIngredients)
            if (l.ingredientId == QString::fromLatin1(ingredientId)) return true;
        return false;
    }
    void replaceLine(TransactionItemModel changed) {
        bloc->add(UpdateIngredientInboundEvent{std::move(changed)});
        idle();
        ASSERT_TRUE(ui->waitForFrame());
    }
    void setLines(std::vector<TransactionItemModel> lines) {
        bloc->add(UpdateRequestInboundEvent{.requestIngredients = [lines] { return lines; }});
        idle();
        ASSERT_TRUE(ui->waitForFrame());
    }
    QQuickItem* card(int row) { return ui->findVisible(QStringLiteral("lineCard_%1").arg(row)); }
    // The visible item of that name inside a card.
    QQuickItem* in(int row, const char* name) {
        QQuickItem* c = card(row);
        if (!c) return nullptr;
        for (QQuickItem* i : c->findChildren<QQuickItem*>(QString::fromLatin1(name)))
            if (i->isVisible()) return i;
        return nullptr;
    }
    QString textIn(int row, const char* name) {
        QQuickItem* i = in(row, name);
        return i ? i->property("text").toString() : QStringLiteral("<none>");
    }
    bool focus(int row, const char* field) {
        QQuickItem* input = in(row, field);
        if (!input) return false;
        QTest::qWait(320);
        ui->clickAt(input->mapToScene(QPointF(input->width() / 2, input->height() / 2)));
        return ui->waitFor([&] { return input->hasActiveFocus(); });
    }
    // Empties the field and types `keys` into it, one at a time.
    bool retype(int row, const char* field, const QString& keys) {
        if (!focus(row, field)) return false;
        QTest::keyClick(ui->window(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(ui->window(), Qt::Key_Backspace);
        ui->type(keys);
        idle();
        return ui->waitForFrame();
    }
    // The bar of shortcut keys on show, none when hidden.
    QQuickItem* bar() { return ui->findVisible(QStringLiteral("lineShortcutBar")); }
    QStringList barKeys() {
        QQuickItem* b = bar();
        return b ? b->property("keys").toStringList() : QStringList{};
    }
    bool pressKey(const char* label) {
        QTest::qWait(320);
        if (!ui->click(QStringLiteral("shortcutKey_") + QString::fromLatin1(label))) return false;
        idle();
        return ui->waitForFrame();
    }
    // Done on the keyboard: the field lets the focus go.
    void dropFocus() {
        QTest::keyClick(ui->window(), Qt::Key_Return);
        idle();
        ASSERT_TRUE(ui->waitForFrame());
        EXPECT_EQ(ui->window()->activeFocusItem() ? ui->window()->activeFocusItem()->objectName() : QString(), QString());
    }
    QString shot(const QString& what, const CardsLanguage& l) {
        ui->settle();
        return ui->screenshot(QStringLiteral("inventory-request-line-cards-%1-%2-%3").arg(what, QLatin1String(canvas.name), QLatin1String(l.tag)));
    }

    std::shared_ptr<RequestInboundRepositoryImpl> repository;
    std::shared_ptr<RequestInboundEditBloc> bloc;
    test::Canvas canvas = test::kDesktopCanvas;
};

TEST_F(LineCardsScreenTest, TypedQuantitiesAndCostsReachTheLine) {
    for (const auto& c : test::kCanvases) {
        SCOPED_TRACE(c.name);
        service->reset();
        // Milk at 15 a litre, 24 litres in the main kitchen.
        startForm(TransactionTypeEnum::transferFromWarehousesToWarehouses, "wh-main", "wh-bar", {"ing-milk"});
        show(c);
        EXPECT_EQ(textIn(0, "lineQuantity"), QStringLiteral("1"));
        EXPECT_EQ(textIn(0, "lineUnitCost"), QStringLiteral("15.00"));

        // The cost is typed as it is written: 1, ., 5 give 1.5 (a comma is a grouping in dollars).
        ASSERT_TRUE(retype(0, "lineUnitCost", QStringLiteral("1.5")));
        EXPECT_EQ(textIn(0, "lineUnitCost"), QStringLiteral("1.5"));
        EXPECT_EQ(line("ing-milk").unitCost, 1.5);

        // 2 then 5 into the emptied quantity field: 2, then 25, and the total line follows.
        ASSERT_TRUE(retype(0, "lineQuantity", QStringLiteral("2")));
        EXPECT_EQ(line("ing-milk").requestQuantity, 2.0);
        ui->type(QStringLiteral("5"));
        idle();
        ASSERT_TRUE(ui->waitForFrame());
        EXPECT_EQ(line("ing-milk").requestQuantity, 25.0);
        EXPECT_EQ(textIn(0, "lineTotalFormula"), QStringLiteral("25 × $1.50 = "));
        EXPECT_EQ(textIn(0, "lineTotalText"), QStringLiteral("$37.50"));
        EXPECT_EQ(in(0, "lineStockChip")->property("kind").toString(), QStringLiteral("short")) << "25 of 24 litres";

        struct Typed {
            const char* what;
            const char* keys;
            const char* shown;
            std::optional<double> quantity;
            bool banner;
        };
        const Typed typed[] = {
            {"more than 6 decimals", "1.1234567", "1.1234567", 1.123457, false},
            {"letters and a second point stay out", "1.2.x", "1.2", 1.2, false},
            {"cleared: the line has no quantity", "", "", std::nullopt, true},
            {"only a point: the same", ".", ".", std::nullopt, true},
            {"a half", ".5", ".5", 0.5, false},
        };
        for (const Typed& t : typed) {
            SCOPED_TRACE(t.what);
            ASSERT_TRUE(retype(0, "lineQuantity", QString::fromLatin1(t.keys)));
            EXPECT_EQ(textIn(0, "lineQuantity"), QString::fromLatin1(t.shown));
            EXPECT_EQ(line("ing-milk").requestQuantity, t.quantity);
            EXPECT_EQ(in(0, "lineMissingBanner") != nullptr, t.banner);
            if (t.banner) {
                EXPECT_EQ(textIn(0, "lineMissingText"), QStringLiteral("Missing: Quantity"));
            }
            EXPECT_EQ(RequestInboundEditStateX::validate(bloc->state()), !t.banner);
        }
        dropFocus();
        EXPECT_EQ(textIn(0, "lineQuantity"), QStringLiteral(".5")) << "leaving the field keeps what was typed";
    }
}

TEST_F(LineCardsScreenTest, ShortcutKeysFollowTheFieldBeingTypedIn) {
    service->reset();
    startForm(TransactionTypeEnum::importFromVendorsToWarehouses, "vendor-dairy", "wh-main", {"ing-milk", "ing-coffee"});
    show(test::kDesktopCanvas);
    EXPECT_EQ(bar(), nullptr) << "no keys while nothing is typed in";

    ASSERT_TRUE(retype(0, "lineQuantity", QStringLiteral("2")));
    QQuickItem* shown = bar();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(barKeys(), (QStringList{".5", "00", "000"}));
    ASSERT_TRUE(pressKey(".5"));
    EXPECT_EQ(textIn(0, "lineQuantity"), QStringLiteral("2.5"));
    EXPECT_EQ(line("ing-milk").requestQuantity, 2.5);
    EXPECT_TRUE(in(0, "lineQuantity")->hasActiveFocus()) << "the field keeps the focus";
    ASSERT_TRUE(pressKey(".5"));
    EXPECT_EQ(textIn(0, "lineQuantity"), QStringLiteral("2.5.5"));
    EXPECT_EQ(line("ing-milk").requestQuantity, 2.5) << "not a number: the line keeps 2.5";
    ASSERT_TRUE(retype(0, "lineQuantity", QStringLiteral("3")));
    ASSERT_TRUE(pressKey("000"));
    EXPECT_EQ(line("ing-milk").requestQuantity, 3000.0);

    // Over to the unit cost: the same bar with the cost's keys.
    ASSERT_TRUE(focus(0, "lineUnitCost"));
    EXPECT_EQ(bar(), shown);
    EXPECT_EQ(barKeys(), (QStringList{"00", "000"}));
    ASSERT_TRUE(retype(0, "lineUnitCost", QStringLiteral("15")));
    ASSERT_TRUE(pressKey("00"));
    EXPECT_EQ(textIn(0, "lineUnitCost"), QStringLiteral("1500"));
    EXPECT_EQ(line("ing-milk").unitCost, 1500.0) << "the amount the field shows";

    // Another card's field brings its own bar; leaving both fields hides it.
    ASSERT_TRUE(focus(1, "lineQuantity"));
    QTest::keyClick(ui->window(), Qt::Key_End);
    EXPECT_EQ(barKeys(), (QStringList{".5", "00", "000"}));
    ASSERT_TRUE(pressKey("00"));
    EXPECT_EQ(line("ing-coffee").requestQuantity, 100.0);
    EXPECT_EQ(line("ing-milk").requestQuantity, 3000.0);
    dropFocus();
    EXPECT_EQ(bar(), nullptr);
}

// In Vietnamese the bar's half carries the comma the screen writes, and the line reads it: ",5"
// after 2 gives 2,5 on the field and 2.5 on the line, as 3,75 typed on the keyboard gives 3.75.
TEST_F(LineCardsScreenTest, TheHalfKeyWritesTheLanguagesDecimalMark) {
    const CardsLanguage vietnamese = kCardsLanguages[2];
    for (const auto& c : test::kCanvases) {
        SCOPED_TRACE(c.name);
        service->reset();
        startForm(TransactionTypeEnum::importFromVendorsToWarehouses, "vendor-dairy", "wh-main", {"ing-milk"});
        show(c, vietnamese.code);
        ASSERT_TRUE(retype(0, "lineQuantity", QStringLiteral("2")));
        EXPECT_EQ(barKeys(), (QStringList{",5", "00", "000"}));
        ASSERT_NE(ui->findVisible(QStringLiteral("shortcutKey_,5")), nullptr);
        ASSERT_TRUE(pressKey(",5"));
        EXPECT_EQ(textIn(0, "lineQuantity"), QStringLiteral("2,5"));
        EXPECT_EQ(line("ing-milk").requestQuantity, 2.5);
        EXPECT_EQ(in(0, "lineMissingBanner"), nullptr);
        EXPECT_FALSE(shot(QStringLiteral("half-key"), vietnamese).isEmpty());
        ASSERT_TRUE(retype(0, "lineQuantity", QStringLiteral("3,75")));
        EXPECT_EQ(textIn(0, "lineQuantity"), QStringLiteral("3,75"));
        EXPECT_EQ(line("ing-milk").requestQuantity, 3.75);
        dropFocus();
        EXPECT_EQ(textIn(0, "lineQuantity"), QStringLiteral("3,75"));
        EXPECT_TRUE(textIn(0, "lineTotalFormula").startsWith(QStringLiteral("3,75 \u00D7 "))) << textIn(0, "lineTotalFormula").toStdString();
    }
}

TEST_F(LineCardsScreenTest, MissingValuesUnitsStockAndOutsideChanges) {
    service->reset();
    // Salt comes in one measure only.
    CardsJson ingredients = service->state(QStringLiteral("tenant-demo"))["ingredients"];
    ingredients.push_back({{"id", "ing-salt"},
                           {"name", "Sea salt"},
                           {"sku", "SALT-1"},
                           {"purchaseMeasureCode", "kg"},
                           {"costPerUnit", 2},
                           {"active", true},
                           {"canDelete", true},
                           {"recipeMeasures", {{{"id", "rm-salt"}, {"ingredientId", "ing-salt"}, {"measureUnitCode", "kg"}, {"ratio", 1}}}}});
    service->seed(QStringLiteral("tenant-demo"), {{"ingredients", ingredients}});
    startForm(TransactionTypeEnum::transferFromWarehousesToWarehouses, "wh-main", "wh-bar", {"ing-milk", "ing-salt"});
    show(test::kDesktopCanvas);

    // Milk: two measures, a choice; salt: one, dimmed, no arrow, a tap opens nothing.
    EXPECT_NE(in(0, "lineUnitArrow"), nullptr);
    EXPECT_DOUBLE_EQ(in(0, "lineUnit")->opacity(), 1.0);
    EXPECT_EQ(in(1, "lineUnitArrow"), nullptr);
    EXPECT_DOUBLE_EQ(in(1, "lineUnit")->opacity(), 0.7);
    EXPECT_EQ(in(1, "lineStockChip")->property("kind").toString(), QStringLiteral("short")) << "no salt in the kitchen";
    QTest::qWait(320);
    ASSERT_TRUE(ui->click(QStringLiteral("lineUnit")));
    // The choice lists the milk's measures in their order; Millilitre is the second.
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("selectOptionRow_1")) != nullptr; }));
    ASSERT_TRUE(ui->settle());
    EXPECT_EQ(ui->findVisible(QStringLiteral("selectOptionRow_2")), nullptr);
    QTest::qWait(320);
    ASSERT_TRUE(ui->click(QStringLiteral("selectOptionRow_1")));
    ASSERT_TRUE(ui->waitFor([&] { return line("ing-milk").measureUnitCode == QStringLiteral("ml"); }));
    EXPECT_EQ(line("ing-milk").ratio, 1000.0);
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("selectOptionRow_0")) == nullptr; }));
    EXPECT_EQ(textIn(0, "lineUnitName"), QStringLiteral("Millilitre"));
    QTest::qWait(320);
    ui->clickAt(in(1, "lineUnit")->mapToScene(QPointF(10, 10)));
    QTest::qWait(300);
    EXPECT_EQ(ui->findVisible(QStringLiteral("selectOptionRow_0")), nullptr) << "one measure: nothing to choose";

    // A line without a cost: the banner names only the cost, the card is dimmed, the field is
    // empty; a line without a quantity shows 1 while it has none.
    TransactionItemModel noCost = line("ing-milk");
    noCost.unitCost.reset();
    TransactionItemModel noQuantity = line("ing-salt");
    noQuantity.requestQuantity.reset();
    setLines({noCost, noQuantity, cardsLine(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt)});
    EXPECT_EQ(textIn(0, "lineMissingText"), QStringLiteral("Missing: Unit cost"));
    EXPECT_TRUE(ui->waitFor([&] { return in(0, "lineCardFace") && qFuzzyCompare(in(0, "lineCardFace")->opacity(), 0.72); }));
    EXPECT_DOUBLE_EQ(in(1, "lineCardFace")->opacity(), 0.72);
    EXPECT_EQ(textIn(0, "lineUnitCost"), QString());
    EXPECT_EQ(textIn(1, "lineMissingText"), QStringLiteral("Missing: Quantity"));
    EXPECT_EQ(textIn(1, "lineQuantity"), QStringLiteral("1"));
    EXPECT_EQ(textIn(2, "lineMissingText"), QStringLiteral("Missing: Material, Change Measure Unit, Ratio, Quantity, Unit cost"));

    // A change from elsewhere (a scan raising the salt) reaches the field while it is not typed
    // in, and waits while it is.
    TransactionItemModel raised = line("ing-salt");
    raised.requestQuantity = 2;
    replaceLine(raised);
    EXPECT_EQ(textIn(1, "lineQuantity"), QStringLiteral("2"));
    ASSERT_TRUE(retype(1, "lineQuantity", QStringLiteral("7")));
    raised = line("ing-salt");
    raised.requestQuantity = 8;
    replaceLine(raised);
    EXPECT_EQ(textIn(1, "lineQuantity"), QStringLiteral("7"));
    dropFocus();
}

TEST_F(LineCardsScreenTest, FromAVendorNothingIsCheckedAndADeletedLineGoesAtOnce) {
    for (const auto& c : test::kCanvases) {
        SCOPED_TRACE(c.name);
        service->reset();
        startForm(TransactionTypeEnum::importFromVendorsToWarehouses, "vendor-dairy", "wh-main", {"ing-milk", "ing-coffee"});
        show(c);
        ASSERT_TRUE(retype(0, "lineQuantity", QStringLiteral("900")));
        EXPECT_EQ(in(0, "lineStockChip"), nullptr) << "nothing leaves a warehouse";
        EXPECT_FALSE(card(0)->property("quantityOutlined").toBool());
        dropFocus();
        // Typed in the second card, then the first deleted: the second keeps its field.
        ASSERT_TRUE(retype(1, "lineQuantity", QStringLiteral("4")));
        dropFocus();
        QQuickItem* first = card(0);
        QTest::qWait(320);
        const QPoint from = first->mapToScene(QPointF(first->width() * 0.8, 20)).toPoint();
        QTest::mousePress(ui->window(), Qt::LeftButton, {}, from);
        for (int i = 1; i <= 12; ++i) QTest::mouseMove(ui->window(), from + QPoint(-220 * i / 12, 0), 16);
        QTest::mouseRelease(ui->window(), Qt::LeftButton, {}, from + QPoint(-220, 0), 16);
        ASSERT_TRUE(ui->waitFor([&] { return first->property("isOpen").toBool(); }));
        QTest::qWait(320);
        ASSERT_TRUE(ui->click(QStringLiteral("slideAction_delete")));
        idle();
        ASSERT_TRUE(ui->waitFor([&] { return !hasLine("ing-milk"); }));
        ASSERT_TRUE(ui->waitForFrame());
        EXPECT_EQ(bloc->state().requestIngredients.size(), 1u);
        EXPECT_EQ(textIn(0, "lineName"), QStringLiteral("Coffee beans"));
        EXPECT_EQ(textIn(0, "lineQuantity"), QStringLiteral("4"));
        EXPECT_EQ(card(0)->property("number").toInt(), 1);
        EXPECT_EQ(card(1), nullptr);
    }
}

TEST_F(LineCardsScreenTest, InDongTheCostTakesDecimalsAfterAComma) {
    useShopCurrency(Currency::vnd);
    service->reset();
    startForm(TransactionTypeEnum::importFromVendorsToWarehouses, "vendor-dairy", "wh-main", {"ing-milk"});
    TransactionItemModel costly = line("ing-milk");
    costly.unitCost = 15000;
    bloc->add(UpdateIngredientInboundEvent{costly});
    idle();
    show(test::kDesktopCanvas);
    EXPECT_EQ(textIn(0, "lineUnitCost"), QStringLiteral("15000"));
    ASSERT_TRUE(focus(0, "lineUnitCost"));
    QTest::keyClick(ui->window(), Qt::Key_End);
    ASSERT_TRUE(pressKey("000"));
    EXPECT_EQ(textIn(0, "lineUnitCost"), QStringLiteral("15000000"));
    EXPECT_EQ(line("ing-milk").unitCost, 15000000.0);
    // 12,5 đ stays 12,5 đ (not 13), and a point is a grouping.
    ASSERT_TRUE(retype(0, "lineUnitCost", QStringLiteral("12,5")));
    EXPECT_EQ(line("ing-milk").unitCost, 12.5);
    ASSERT_TRUE(retype(0, "lineUnitCost", QStringLiteral("37.500")));
    EXPECT_EQ(textIn(0, "lineUnitCost"), QStringLiteral("37500"));
    EXPECT_EQ(line("ing-milk").unitCost, 37500.0);
    ASSERT_TRUE(retype(0, "lineUnitCost", QStringLiteral("12,5")));
    dropFocus();
    EXPECT_EQ(textIn(0, "lineUnitCost"), QStringLiteral("12,5"));
}

TEST_F(LineCardsScreenTest, PicturesOnBothCanvases) {
    for (const auto& c : test::kCanvases)
        for (const CardsLanguage& l : kCardsLanguages) {
            SCOPED_TRACE(std::string(c.name) + " " + l.code);
            service->reset();
            startForm(TransactionTypeEnum::transferFromWarehousesToWarehouses, "wh-main", "wh-bar", {"ing-milk", "ing-coffee", "ing-sugar"});
            TransactionItemModel coffee = line("ing-coffee");
            coffee.requestQuantity = 20;  // above the 12.5 kg held
            TransactionItemModel sugar = line("ing-sugar");
            sugar.unitCost.reset();
            bloc->add(UpdateIngredientInboundEvent{coffee});
            bloc->add(UpdateIngredientInboundEvent{sugar});
            idle();
            show(c, l.code);
            ASSERT_TRUE(retype(0, "lineQuantity", QStringLiteral("2")));
            EXPECT_FALSE(shot(QStringLiteral("editing"), l).isEmpty());
            dropFocus();
        }
}

}  // namespace
}  // namespace pos::inventory
