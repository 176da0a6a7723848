// What an order line carries in its one-per-line form, the return-stock choice of combo parts and
// the billed time of a time-billed line: the rules, and the parts as drawn on both canvases in the
// three languages.
#include "presentation/widgets/order_sheets/order_item_parts.h"
#include "presentation/widgets/order_sheets/billable_time.h"

#include "common/core/shop_context.h"
#include "generated/s.h"
#include "shell/theme/theme.h"
#include "support/layout_switch.h"
#include "support/quick_fixture.h"

#include <gtest/gtest.h>
#include <QQmlContext>
#include <QQuickItem>
#include <QTest>

using namespace pos;
using namespace pos::test;

namespace {

OrderLinkProduct part(const char* id, const char* name, qint64 qty, bool tracked) {
    OrderLinkProduct p;
    p.id = QString::fromLatin1(id);
    p.name = QString::fromUtf8(name);
    p.qty = qty;
    p.isInventoryTracking = tracked;
    return p;
}

// A combo with a tracked and an untracked part in one group and an untracked group.
std::vector<OrderLinkedProductGroup> combo() {
    OrderLinkedProductGroup drinks;
    drinks.id = QStringLiteral("g-drink");
    drinks.name = QStringLiteral("Drinks");
    drinks.linkedProducts = {part("p-cola", "Cola", 2, true), part("p-water", "Water", 1, false)};
    OrderLinkedProductGroup sauces;
    sauces.id = QStringLiteral("g-sauce");
    sauces.name = QStringLiteral("Sauces");
    sauces.linkedProducts = {part("p-chili", "Chili", 1, false)};
    return {drinks, sauces};
}

qint64 returned(const std::vector<OrderLinkedProductGroup>& groups, const char* productId) {
    for (const auto& g : groups)
        for (const auto& p : g.linkedProducts)
            if (p.id == QString::fromLatin1(productId)) return p.qtyRefundIngredient;
    return -1;
}

TEST(ReturnStock, OnlyTrackedPartsAreOfferedAndTheQuantityIsClampedToTheUnitsRemoved) {
    ReturnStockModel model;
    model.setGroups(combo());
    model.setMultiplier(3);
    const QVariantList rows = model.rows();
    ASSERT_EQ(rows.size(), 1) << "the group of untracked parts is not offered";
    const QVariantList products = rows.front().toMap().value("products").toList();
    ASSERT_EQ(products.size(), 1);
    EXPECT_EQ(products.front().toMap().value("id").toString(), QStringLiteral("p-cola"));

    struct Step {
        int asked;
        qint64 kept;
    };
    // Two colas per unit, three units removed: at most six go back; a negative value is ignored.
    for (const Step s : {Step{4, 4}, Step{7, 6}, Step{6, 6}, Step{0, 0}, Step{-1, 0}}) {
        model.change(QStringLiteral("g-drink"), QStringLiteral("p-cola"), s.asked);
        EXPECT_EQ(returned(model.groups(), "p-cola"), s.kept) << s.asked;
    }
    EXPECT_EQ(returned(model.groups(), "p-water"), 0) << "untouched";

    OrderLinkedProductGroup plain;
    plain.id = QStringLiteral("g-plain");
    plain.linkedProducts = {part("p-tea", "Tea", 1, false)};
    model.setGroups({plain});
    EXPECT_TRUE(model.rows().isEmpty());
}

TEST(OrderItemPartsVertical, OptionsAndLinkedProductsOnePerLine) {
    OrderOptionType sugar;
    sugar.name = QStringLiteral("Sugar");
    OrderOption half, less;
    half.name = QStringLiteral("50%");
    less.name = QStringLiteral("<Less>");
    sugar.options = {half, less};
    const QVariantList options = OrderItemParts::verticalOptions({sugar});
    ASSERT_EQ(options.size(), 1);
    EXPECT_EQ(options.front().toMap().value("name").toString(), QStringLiteral("Sugar"));
    EXPECT_EQ(options.front().toMap().value("detail").toString(), QStringLiteral(" (50%), (&lt;Less&gt;)"));

    auto groups = combo();
    groups.front().linkedProducts.front().optionTypes = {sugar};
    const QVariantList rows = OrderItemParts::linkedRows(groups);
    ASSERT_EQ(rows.size(), 3) << "every product of every group";
    EXPECT_EQ(rows.front().toMap().value("qtyText").toString(), QStringLiteral("x2"));
    EXPECT_EQ(rows.front().toMap().value("options").toList().size(), 1);
    EXPECT_TRUE(rows.at(2).toMap().value("options").toList().isEmpty());
}

TEST(BillableTime, AChangeGivesTheNewStartAndEnd) {
    const DateTime created = DateTime::utcOf(2026, 3, 1, 8, 30, 45);
    const DateTime nine = DateTime::utcOf(2026, 3, 1, 9, 0);
    const DateTime ten = DateTime::utcOf(2026, 3, 1, 10, 0);
    const DateTime eleven = DateTime::utcOf(2026, 3, 1, 11, 0);
    using R = BillableTime::Range;
    struct Case {
        const char* what;
        R current;
        std::optional<DateTime> start, end;
        std::optional<R> expected;
    };
    const Case cases[] = {
        {"nothing picked", R{nine, ten}, std::nullopt, std::nullopt, std::nullopt},
        {"a new end", R{nine, std::nullopt}, std::nullopt, eleven, R{nine, eleven}},
        {"a new start keeps the end", R{nine, eleven}, ten, std::nullopt, R{ten, eleven}},
        {"a start past the end takes the end along", R{nine, ten}, eleven, std::nullopt, R{eleven, eleven}},
        {"an end before the start becomes the start", R{ten, std::nullopt}, std::nullopt, nine, R{ten, ten}},
        {"no start yet: the creation minute", R{}, std::nullopt, eleven, R{DateTime::utcOf(2026, 3, 1, 8, 30), eleven}},
    };
    for (const Case& c : cases) EXPECT_EQ(BillableTime::update(c.current, c.start, c.end, created), c.expected) << c.what;
    // Whatever the picker gave, the times come back in UTC.
    const auto local = BillableTime::update(R{}, DateTime::local(2026, 3, 1, 9, 15), std::nullopt, created);
    ASSERT_TRUE(local && local->start);
    EXPECT_TRUE(local->start->isUtc());
    EXPECT_EQ(local->start->msecsSinceEpoch(), DateTime::local(2026, 3, 1, 9, 15).msecsSinceEpoch());
}

TEST(BillableTime, TheFieldsShowTheShopsShortPatternOrDashes) {
    setShopContextProvider([] { return ShopContext{.currency = Currency::vnd}; });
    EXPECT_EQ(BillableTime::fieldText(DateTime::local(2026, 3, 1, 9, 5)), QStringLiteral("09:05 01/03/26"));
    setShopContextProvider([] { return ShopContext{.currency = Currency::usd}; });
    EXPECT_EQ(BillableTime::fieldText(DateTime::local(2026, 3, 1, 9, 5)), QStringLiteral("03/01/26 09:05"));
    EXPECT_EQ(BillableTime::fieldText(std::nullopt), QStringLiteral("--:--"));
    setShopContextProvider({});
}

const char* const kOrderItemPartsHost = R"qml(
import QtQuick
import Pos.Shared
Rectangle {
    color: "white"
    Column {
        x: 16; y: 16
        width: parent.width - 32
        spacing: 16
        ItemPartsVertical { objectName: "vertical"; width: parent.width; options: verticalOptions; linkedRows: sampleLinked
                            showPrices: true; note: "  Ít đá, không đường  "; seatText: "#2" }
        ItemPartsVertical { objectName: "emptyParts"; width: parent.width }
        NoteBox { width: parent.width; note: "Giao trước 9 giờ. Khách dị ứng đậu phộng, xin ghi rõ trên phiếu bếp." }
        BillableTimeEditor { objectName: "timeLocked"; width: parent.width; usable: false; startText: "09:00 01/03/26" }
        BillableTimeEditor { objectName: "timeOpen"; width: parent.width; startText: "09:00 01/03/26"; endText: "10:30 01/03/26" }
        ReturnStockList { objectName: "returnList"; width: parent.width; model: stock }
    }
}
)qml";

TEST(OrderItemPartsPanels, TheVerticalPartsTheNoteBoxTheTimeAndTheReturnStepperOnBothCanvases) {
    for (const char* lang : {"en_US", "vi_VN", "es"}) {
        S::load(QString::fromLatin1(lang));
        for (const Canvas& c : kCanvases) {
            SCOPED_TRACE(std::string(lang) + " " + c.name);
            Theme theme{nullptr};
            LayoutSwitch layout{c.small};
            ReturnStockModel stock;
            stock.setGroups(combo());
            stock.setMultiplier(3);
            OrderOptionType sugar;
            sugar.name = QStringLiteral("Đường");
            OrderOption half;
            half.name = QStringLiteral("50%");
            sugar.options = {half};
            auto groups = combo();
            groups.front().linkedProducts.front().optionTypes = {sugar};
            QuickFixture ui;
            ui.engine().addImportPath(QStringLiteral("qrc:/qt/qml"));
            ui.setContextObject(QStringLiteral("Theme"), &theme);
            ui.setContextObject(QStringLiteral("AppHandler"), &layout);
            ui.setContextObject(QStringLiteral("stock"), &stock);
            ui.engine().rootContext()->setContextProperty(QStringLiteral("verticalOptions"),
                                                          OrderItemParts::verticalOptions({sugar}));
            ui.engine().rootContext()->setContextProperty(QStringLiteral("sampleLinked"), OrderItemParts::linkedRows(groups));
            ASSERT_TRUE(ui.loadString(QString::fromUtf8(kOrderItemPartsHost), c.size)) << ui.errors().toStdString();
            ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("returnList") != nullptr; }));
            EXPECT_NE(ui.findVisible("linkedRow_2"), nullptr);
            EXPECT_NE(ui.findVisible("verticalSeat"), nullptr);
            EXPECT_EQ(ui.find("emptyParts")->height(), 0) << "nothing to show takes no space";

            // The stepper stops at two colas for each of the three units removed.
            for (int i = 0; i < 7; ++i) ASSERT_TRUE(ui.click("returnPlus"));
            EXPECT_EQ(returned(stock.groups(), "p-cola"), 6);
            EXPECT_EQ(ui.findVisible("returnQty")->property("text").toString(), QStringLiteral("6"));
            for (int i = 0; i < 7; ++i) ASSERT_TRUE(ui.click("returnMinus"));
            EXPECT_EQ(returned(stock.groups(), "p-cola"), 0);

            // Without the right the editor ignores a tap; with it the time picker opens.
            QQuickItem* locked = ui.find("timeLocked");
            ASSERT_NE(locked, nullptr);
            ui.clickAt(locked->mapToScene(QPointF(20, locked->height() / 2)));
            QObject* lockedPicker = locked->findChild<QObject*>("billableTimePicker");
            ASSERT_NE(lockedPicker, nullptr);
            QTest::qWait(50);
            EXPECT_FALSE(lockedPicker->property("opened").toBool());
            QQuickItem* open = ui.find("timeOpen");
            ui.clickAt(open->mapToScene(QPointF(20, open->height() / 2)));
            QObject* picker = open->findChild<QObject*>("billableTimePicker");
            ASSERT_TRUE(ui.waitFor([&] { return picker->property("opened").toBool(); }));
            EXPECT_EQ(picker->property("title").toString(), S::current().enterStartTime());
            ASSERT_TRUE(ui.settle());
            QTest::qWait(150);
            EXPECT_FALSE(ui.screenshot(QStringLiteral("order_item_parts_%1_%2")
                                           .arg(QString::fromLatin1(c.name), QString::fromLatin1(lang).left(2)))
                             .isEmpty());
        }
    }
    S::load(QStringLiteral("en_US"));
}

}  // namespace
