// The sold panel of the shift-management desktop home against the demo back office, tapped
// through the window: its three tabs over the shop's report, the unit menus of the stock tables
// (the holder's printable rows untouched, a finished reload starting over, a failed one keeping
// the choice), ten rows until "More", the quantities as written, categories without products
// taking no space, the tab switch keeping the sold list's scroll, and pictures of each tab in
// three languages.
#include "presentation/features/shift_management/shift_mgm_report_host.h"

using namespace pos;
using namespace pos::test;

namespace {

nlohmann::json soldPanelIngredient(int n, double amount) {
    return {{"ingredientId", "ing-" + std::to_string(n)},
            {"ingredientName", "Ingredient " + std::to_string(n)},
            {"stockDetail",
             {{{"unitName", "kg"}, {"unitCode", "kg"}, {"amount", amount}},
              {{"unitName", "gram"}, {"unitCode", "g"}, {"amount", amount * 1000}},
              {{"unitName", "kilo"}, {"unitCode", "kg"}, {"amount", amount}}}}};
}

class ShiftSoldPanelScreens : public ShiftMgmReportHost {
protected:
    void openLoaded() {
        ASSERT_TRUE(stack->signIn(QStringLiteral("shop-nyc")));
        open(kDesktopCanvas);
        ASSERT_TRUE(loaded());
    }
    QQuickItem* table(bool isCurrent) {
        return ui->findVisible(QString::fromLatin1(isCurrent ? "currentStockTable" : "startStockTable"));
    }
    QQuickItem* stockRow(bool isCurrent, int n) {
        return under(table(isCurrent), QStringLiteral("stockRow_%1_%2").arg(isCurrent ? "current" : "start").arg(n));
    }
    static int soldPanelRowsUnder(QQuickItem* item, const QString& prefix) {
        if (!item || !item->isVisible()) return 0;
        int n = item->objectName().startsWith(prefix) ? 1 : 0;
        for (QQuickItem* c : item->childItems()) n += soldPanelRowsUnder(c, prefix);
        return n;
    }
    int stockRows(bool isCurrent) {
        return soldPanelRowsUnder(table(isCurrent), QStringLiteral("stockRow_%1_").arg(isCurrent ? "current" : "start"));
    }
    // The row's unit menu opened by a tap on its unit cell, then the entry at `unit` tapped.
    void chooseUnit(bool isCurrent, int row, int unit) {
        QQuickItem* r = stockRow(isCurrent, row);
        ASSERT_NE(r, nullptr);
        // The stock page scrolls to the row, as the manager would.
        auto* page = qobject_cast<QQuickItem*>(ui->findVisible(QStringLiteral("shiftMgmStockWidget")));
        ASSERT_NE(page, nullptr);
        const QPointF inPage = r->mapToItem(page->property("contentItem").value<QQuickItem*>(), QPointF(0, 0));
        if (inPage.y() + r->height() > page->property("contentY").toReal() + page->height() ||
            inPage.y() < page->property("contentY").toReal())
            page->setProperty("contentY", std::max(0.0, inPage.y() - 40));
        ASSERT_TRUE(ui->settle());
        tapItem(under(r, QStringLiteral("stockMeasure")));
        const QString option = QStringLiteral("stockUnitOption_%1").arg(unit);
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(option) != nullptr; }));
        ASSERT_TRUE(ui->settle());
        ASSERT_TRUE(tap(option.toLatin1().constData()));
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(option) == nullptr; }));
    }
    // The tables' size changes are animated: each table at the height of its rows (and its margins).
    bool tablesAtRest() {
        auto atRest = [](QQuickItem* t) {
            for (QQuickItem* c : t->childItems())
                if (c->inherits("QQuickColumn")) return qFuzzyCompare(t->height(), c->implicitHeight() + 24);
            return false;
        };
        return ui->waitFor([&] { return atRest(table(true)) && atRest(table(false)); });
    }
    QString unitOf(bool isCurrent, int row) { return textUnder(stockRow(isCurrent, row), "stockUnit"); }
    QString quantityOf(bool isCurrent, int row) { return textUnder(stockRow(isCurrent, row), "stockQuantity"); }
    bool reload() {
        vm()->refreshShift();
        return ui->waitFor([&] { return cubit()->state().status != ShiftMgmStatus::loading; }, 8000) && ui->settle();
    }
};

TEST_F(ShiftSoldPanelScreens, TabsOverTheShopsReportAndUnitsChosenOnThePanelAlone) {
    openLoaded();
    EXPECT_EQ(text("soldItemCount"), QStringLiteral("57"));
    EXPECT_EQ(visibleNamed("soldProductRow").size(), 3u);
    EXPECT_FALSE(shows("toppingListWidget"));

    ASSERT_TRUE(tap("tab_1"));
    ASSERT_TRUE(ui->waitFor([&] { return shows("toppingListWidget"); }));
    EXPECT_FALSE(shows("soldProductListWidget"));
    const auto toppings = visibleNamed("toppingCell");
    ASSERT_EQ(toppings.size(), 2u);
    EXPECT_EQ(textUnder(toppings[0], "toppingName"), QStringLiteral("Oat milk"));
    EXPECT_EQ(textUnder(toppings[0], "soldQuantity"), QStringLiteral("x6"));

    ASSERT_TRUE(tap("tab_2"));
    ASSERT_TRUE(ui->waitFor([&] { return shows("shiftMgmStockWidget"); }));
    ASSERT_TRUE(ui->settle());
    EXPECT_EQ(unitOf(true, 0), QStringLiteral("gallon"));
    EXPECT_EQ(quantityOf(true, 0), QStringLiteral("3.5"));
    chooseUnit(true, 0, 1);
    EXPECT_EQ(unitOf(true, 0), QStringLiteral("liter"));
    EXPECT_EQ(quantityOf(true, 0), QStringLiteral("13.25"));
    EXPECT_EQ(unitOf(false, 0), QStringLiteral("gallon")) << "the start table keeps its own unit";
    ASSERT_FALSE(cubit()->state().stockPrint.empty());
    EXPECT_EQ(cubit()->state().stockPrint.front().currentUnitName, QStringLiteral("gallon"))
        << "the holder's rows stay as loaded";
    EXPECT_EQ(cubit()->state().stockPrint.front().currentAmount, QStringLiteral("3.5"));

    // A failed reload keeps the choice; a finished one starts over on the first unit.
    demo->fault({{"path", "/api/v2/kiosk/management/shift/shop-nyc"}, {"status", 500}, {"times", 1}});
    ASSERT_TRUE(reload());
    EXPECT_EQ(cubit()->state().status, ShiftMgmStatus::failure);
    EXPECT_EQ(unitOf(true, 0), QStringLiteral("liter"));
    ASSERT_TRUE(reload());
    EXPECT_EQ(cubit()->state().status, ShiftMgmStatus::success);
    EXPECT_EQ(unitOf(true, 0), QStringLiteral("gallon"));
    EXPECT_EQ(quantityOf(true, 0), QStringLiteral("3.5"));
}

TEST_F(ShiftSoldPanelScreens, TenRowsUntilMoreQuantitiesAsWrittenAndEmptyCategoriesTakeNoSpace) {
    nlohmann::json start = nlohmann::json::array(), current = nlohmann::json::array();
    const double amounts[] = {2.5, 3, 0.05, 1.10, 4, 5, 6, 7, 8, 9, 10};
    for (int i = 0; i < 10; ++i) start.push_back(soldPanelIngredient(i, amounts[i]));
    for (int i = 0; i < 11; ++i) current.push_back(soldPanelIngredient(i, amounts[i]));
    setReport("shop-nyc", {{"categories",
                            {{{"id", "c-none"}, {"name", "Nothing sold"}, {"products", nlohmann::json::array()}},
                             {{"id", "c-tea"}, {"name", "Tea"}, {"products", {{{"id", "p-green"}, {"name", "Green tea"}}}}}}},
                           {"toppings", {{{"id", "t-pearl"}, {"name", "Pearls"}}}},
                           {"stockLog", {{"startTime", nullptr}, {"startStock", start}, {"currentStock", current}}}});
    openLoaded();
    const auto names = visibleNamed("soldCategoryName");
    ASSERT_EQ(names.size(), 1u) << "a category without products shows not even its name";
    EXPECT_EQ(names[0]->property("text").toString(), QStringLiteral("Tea"));
    auto* list = ui->findVisible(QStringLiteral("soldProductList"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(names[0]->mapToItem(list, QPointF(0, 0)).y(), 0) << "and takes no space above the next";
    const auto products = visibleNamed("soldProductRow");
    ASSERT_EQ(products.size(), 1u);
    EXPECT_EQ(textUnder(products[0], "soldQuantity"), QStringLiteral("x0"));
    ASSERT_TRUE(tap("tab_1"));
    ASSERT_TRUE(ui->waitFor([&] { return shows("toppingListWidget"); }));
    EXPECT_EQ(textUnder(visibleNamed("toppingCell").at(0), "soldQuantity"), QStringLiteral("x0"));

    ASSERT_TRUE(tap("tab_2"));
    ASSERT_TRUE(ui->waitFor([&] { return shows("shiftMgmStockWidget"); }));
    ASSERT_TRUE(ui->settle());
    EXPECT_EQ(stockRows(false), 10) << "exactly ten: all of them";
    EXPECT_EQ(under(table(false), QStringLiteral("stockShowMore"))->isVisible(), false) << "and no toggle";
    EXPECT_EQ(stockRows(true), 10) << "eleven: ten of them";
    QQuickItem* more = under(table(true), QStringLiteral("stockShowMore"));
    ASSERT_TRUE(more && more->isVisible());
    EXPECT_EQ(more->property("isExpanded").toBool(), false);
    const char* written[] = {"2.5", "3", "0.05", "1.1"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(quantityOf(true, i), QString::fromLatin1(written[i])) << i;

    // The unit shown and another unit of the same code change nothing; grams do.
    chooseUnit(true, 1, 0);
    chooseUnit(true, 1, 2);
    EXPECT_EQ(unitOf(true, 1), QStringLiteral("kg"));
    EXPECT_EQ(quantityOf(true, 1), QStringLiteral("3"));
    chooseUnit(true, 1, 1);
    EXPECT_EQ(unitOf(true, 1), QStringLiteral("gram"));
    EXPECT_EQ(quantityOf(true, 1), QStringLiteral("3000"));

    ASSERT_TRUE(scrollIntoView(more));
    tapItem(more);
    ASSERT_TRUE(ui->waitFor([&] { return stockRows(true) == 11; }));
    EXPECT_TRUE(more->property("isExpanded").toBool()) << "Less";
    ASSERT_TRUE(tablesAtRest());
    ASSERT_TRUE(scrollIntoView(more));
    tapItem(more);
    ASSERT_TRUE(ui->waitFor([&] { return stockRows(true) == 10; }));
    EXPECT_FALSE(more->property("isExpanded").toBool());
    EXPECT_EQ(unitOf(true, 1), QStringLiteral("gram")) << "the choice survives Less";
}

TEST_F(ShiftSoldPanelScreens, SwitchingTabsKeepsTheSoldListsScroll) {
    nlohmann::json products = nlohmann::json::array();
    for (int i = 0; i < 30; ++i)
        products.push_back({{"id", "p-" + std::to_string(i)}, {"name", "Product " + std::to_string(i)}, {"quantity", i}});
    setReport("shop-nyc", {{"categories", {{{"id", "c-all"}, {"name", "All"}, {"products", products}}}}});
    openLoaded();
    auto* list = ui->findVisible(QStringLiteral("soldProductList"));
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->property("contentHeight").toReal(), list->height() + 300);
    list->setProperty("contentY", 300);
    ASSERT_TRUE(ui->settle());
    ASSERT_TRUE(tap("tab_1"));
    ASSERT_TRUE(ui->waitFor([&] { return shows("toppingListWidget"); }));
    ASSERT_TRUE(tap("tab_0"));
    ASSERT_TRUE(ui->waitFor([&] { return shows("soldProductListWidget"); }));
    EXPECT_EQ(list->property("contentY").toReal(), 300);
}

TEST_F(ShiftSoldPanelScreens, PicturesOfTheThreeColumnsWithEachTabInThreeLanguages) {
    ASSERT_TRUE(stack->signIn(QStringLiteral("shop-nyc")));
    for (const char* lang : {"en_US", "es_ES", "vi_VN"}) {
        SCOPED_TRACE(lang);
        S::load(QString::fromLatin1(lang));
        open(kDesktopCanvas);
        ASSERT_TRUE(loaded());
        shot(QStringLiteral("sold_items"), lang);
        ASSERT_TRUE(tap("tab_1"));
        ASSERT_TRUE(ui->waitFor([&] { return shows("toppingListWidget"); }));
        shot(QStringLiteral("sold_addons"), lang);
        ASSERT_TRUE(tap("tab_2"));
        ASSERT_TRUE(ui->waitFor([&] { return shows("shiftMgmStockWidget"); }));
        shot(QStringLiteral("stock"), lang);
    }
}

}  // namespace
