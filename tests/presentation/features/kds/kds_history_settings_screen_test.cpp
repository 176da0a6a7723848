// The completed history and its recall sheet, and the kitchen display settings screen, against
// the demo back office, whose kitchen keeps completed orders and settings per shop: recall some
// items and then all, clear the history, and change every settings page (accepted and refused
// transition pairs, filter choices in both tabs, font size and summary side), read back from the
// demo and drawn by the display on return; with photos in the three languages.
#include "kds_screen_fixture.h"

#include "fakes/fake_catalog.h"
#include "presentation/common/catalog/product_bloc.h"
#include "presentation/features/kds/kds_recall_sheet_model.h"
#include "presentation/features/kds/kds_setting_view_model.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "shell/routes/app_navigate.h"

#include <gtest/gtest.h>
#include <QTest>

using namespace pos;
using namespace pos::test;
using Json = nlohmann::json;

namespace {

class KdsHistoryAndSettings : public KdsScreens {
protected:
    // Two orders completed through the display's own close button.
    void completeTwo() {
        for (const char* id : {"kds-o1", "kds-o3"}) {
            ASSERT_TRUE(tap(QStringLiteral("kdsComplete_") + id));
            ASSERT_TRUE(ui->waitFor([&] { return !vm()->orderIds().contains(id); }, 8000)) << id;
        }
    }
    KdsRecallSheetModel* recallSheet() {
        QQuickItem* s = ui->findVisible("kdsRecallSheet");
        return s ? qvariant_cast<KdsRecallSheetModel*>(s->property("model")) : nullptr;
    }
    // How many times the demo was asked to store a setting key.
    int savesOf(const std::string& key) {
        int n = 0;
        for (const auto& r : demo->requests())
            if (r.value("method", "") == "POST" && r.value("path", "") == "/api/v1/kds/management/shop-setting")
                n += Json::parse(r.value("body", std::string("{}"))).value("settingKey", "") == key;
        return n;
    }
    // The last value of a setting key the demo was asked to store.
    Json savedSetting(const std::string& key) {
        Json out;
        for (const auto& r : demo->requests())
            if (r.value("method", "") == "POST" && r.value("path", "") == "/api/v1/kds/management/shop-setting") {
                const Json b = Json::parse(r.value("body", std::string("{}")));
                if (b.value("settingKey", "") == key) out = b;
            }
        return out;
    }
};

Category category(const char* id, const char* name, CategoryType type = CategoryType::defaultType) {
    Category c;
    c.id = QString::fromLatin1(id);
    c.name = QString::fromUtf8(name);
    c.type = type;
    c.visibility = ItemVisibilityEnum::visible;
    return c;
}

Product product(const char* id, const char* name, ProductType type = ProductType::simple) {
    Product p;
    p.id = QString::fromLatin1(id);
    p.name = QString::fromUtf8(name);
    p.type = type;
    return p;
}

TEST_F(KdsHistoryAndSettings, CompletedOrdersAreListedRecalledInPartThenWholeAndCleared) {
    open();
    completeTwo();
    ASSERT_TRUE(tap("kdsHistoryButton"));
    ASSERT_TRUE(ui->waitFor([&] { return card("kds-o1") && card("kds-o3"); }, 8000));
    EXPECT_EQ(ui->findVisible("kdsClearAll")->property("label").toString(), S::current().kdsRecallClearOrders());
    for (const char* lang : {"en_US", "vi_VN", "es_ES"}) {
        S::load(QString::fromLatin1(lang));
        shot("history", lang);
    }
    S::load(QStringLiteral("en_US"));

    // Part of kds-o1: one Phở bò of two, no Trà đá.
    ASSERT_TRUE(tap("kdsCard_kds-o1"));
    ASSERT_TRUE(ui->waitFor([&] { return recallSheet() != nullptr; }));
    KdsRecallSheetModel* sheet = recallSheet();
    EXPECT_EQ(sheet->recallLabel(), S::current().kdsRecallAllLabel());
    ASSERT_TRUE(tap("kdsRecallMinus_kds-i1"));
    ASSERT_TRUE(tap("kdsRecallMinus_kds-i2"));
    EXPECT_FALSE(sheet->allSelected());
    EXPECT_EQ(sheet->recallLabel(), S::current().kdsRecallQtyItems(1));
    ASSERT_TRUE(tap("kdsRecallPlus_kds-i2"));
    ASSERT_TRUE(tap("kdsRecallPlus_kds-i2"));
    EXPECT_EQ(sheet->request().orderItems[1].qty, 1) << "not above the ordered quantity";
    ASSERT_TRUE(tap("kdsRecallMinus_kds-i2"));
    for (const char* lang : {"en_US", "vi_VN", "es_ES"}) {
        S::load(QString::fromLatin1(lang));
        shot("recall_sheet", lang);
    }
    S::load(QStringLiteral("en_US"));
    // Two quick taps send one recall.
    ASSERT_TRUE(ui->click("kdsRecallButton"));
    sheet->recall();
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("kdsRecallSheet") == nullptr; }, 8000));
    EXPECT_EQ(requests("PUT", "/recall"), 1);
    EXPECT_EQ(lastBody("PUT", "/recall"), Json::parse(R"({"orderId":"kds-o1","orderItems":[{"orderItemId":"kds-i1","qty":1}]})"))
        << "only the chosen items go";
    ASSERT_TRUE(ui->waitFor([&] { return !vm()->historyOrderIds().contains("kds-o1"); }, 8000));

    // All of kds-o3.
    ASSERT_TRUE(tap("kdsCard_kds-o3"));
    ASSERT_TRUE(ui->waitFor([&] { return recallSheet() != nullptr; }));
    ASSERT_TRUE(tap("kdsRecallButton"));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("kdsRecallSheet") == nullptr; }, 8000));
    EXPECT_EQ(lastBody("PUT", "/recall"), Json::parse(R"({"orderId":"kds-o3","orderItems":[{"orderItemId":"kds-i4","qty":1}]})"));
    ASSERT_TRUE(ui->waitFor([&] { return vm()->historyOrderIds().isEmpty(); }, 8000));

    // A refused clear shows the toast; the next one empties the history.
    ASSERT_TRUE(tap("kdsHomeButton"));
    ASSERT_TRUE(ui->waitFor([&] { return card("kds-o2") != nullptr; }));
    ASSERT_TRUE(tap("kdsComplete_kds-o2"));
    ASSERT_TRUE(ui->waitFor([&] { return !vm()->orderIds().contains("kds-o2"); }, 8000));
    ASSERT_TRUE(tap("kdsHistoryButton"));
    ASSERT_TRUE(ui->waitFor([&] { return card("kds-o2") != nullptr; }, 8000));
    demo->fault(
        {{"method", "PUT"}, {"path", "/api/v1/kds/management/clear-recall"}, {"status", 500}, {"refuse", true}, {"times", 1}});
    ASSERT_TRUE(tap("kdsClearAll"));
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().networkFailed()); }, 8000));
    EXPECT_TRUE(vm()->historyOrderIds().contains("kds-o2"));
    clock->set(clock->now().addMSecs(kTapApartMs));  // a while after the refused clear
    // The back office takes its time, so the second tap surely comes while the first clear is
    // out (a tap after its answer would rightly clear once more).
    demo->fault({{"method", "PUT"}, {"path", "/api/v1/kds/management/clear-recall"}, {"delayMs", 600}, {"times", 1}});
    ASSERT_TRUE(ui->click("kdsClearAll"));
    ASSERT_TRUE(ui->click("kdsClearAll"));
    ASSERT_TRUE(ui->waitFor([&] { return vm()->historyOrderIds().isEmpty(); }, 8000));
    QTest::qWait(300);
    EXPECT_EQ(requests("PUT", "/clear-recall"), 2) << "the second tap of a running clear is dropped";
    EXPECT_NE(ui->findVisible("kdsHistoryEmpty"), nullptr);
}

TEST_F(KdsHistoryAndSettings, EverySettingsPageSavesKeyByKeyAndTheDisplayRedrawsOnReturn) {
    auto catalogueData = std::make_shared<MemoryDataManager>();
    auto catalogueApi = std::make_shared<FakeProductInteractor>(catalogueData);
    catalogueApi->categories = {category("c1", "Trà"), category("c2", "bánh"), category("c3", "Combo", CategoryType::group),
                                category("c4", "Ăn vặt")};
    catalogueApi->backOffice = std::vector<Product>{product("p1", "Phở bò"), product("p2", "Karaoke", ProductType::billable),
                                                    product("p3", "bún chả"), product("p4", "Bánh mì")};
    auto catalogue = std::make_shared<ProductBloc>(catalogueData, catalogueApi);
    catalogue->add(InitProductEvent{QStringLiteral("shop-hcm")});
    // Whether the holder keeps the group category is its own affair; the settings page leaves it out.
    ASSERT_TRUE(waitUntil([&] { return catalogue->state().categories.size() >= 3 && catalogue->state().products.size() > 0; }))
        << catalogue->state().categories.size();
    getIt().registerSingleton<ProductBloc>(catalogue);

    ASSERT_TRUE(await(config_->updateTransitionTime(true, TransitionTimeValue{120, 300})));
    open();
    // The display stands on the navigator as the root page, as it does for a kitchen-only user:
    // the settings page is pushed over it and popped back to it (the bottom page never pops).
    Navigator* nav = root->navigator();
    nav->push(QStringLiteral("/kds"), ServingOrderArgs{true});
    ASSERT_TRUE(tap("kdsSettingsButton"));
    ASSERT_TRUE(ui->waitFor([&] { return nav->currentName() == QStringLiteral("/kdsSetting"); }));
    // The settings page itself, on a window of its own over the same holders.
    QuickFixture& home = *ui;
    auto settingsUi = std::make_unique<QuickFixture>();
    root->installInto(settingsUi->engine().rootContext());
    settingsUi->setContextObject("AppHandler", layout.get());
    ASSERT_TRUE(settingsUi->loadUrl(QStringLiteral("qrc:/qt/qml/Pos/Features/Kds/KDSSettingScreen.qml"), kDesktopCanvas.size))
        << settingsUi->errors().toStdString();
    std::swap(ui, settingsUi);
    auto* settings = qvariant_cast<KdsSettingViewModel*>(ui->findVisible("kdsSettingScreen")->property("model"));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->menu().size(), 5) << "the manager has the hardware right";
    for (int page = 0; page < 5; ++page) {
        settings->setPageIndex(page);
        for (const char* lang : {"en_US", "vi_VN", "es_ES"}) {
            S::load(QString::fromLatin1(lang));
            shot(QStringLiteral("settings_%1").arg(page), lang);
        }
    }
    S::load(QStringLiteral("en_US"));

    // Font size, chosen in the row's menu: the button shows while the choice differs; one save
    // for two taps.
    ASSERT_TRUE(tap("kdsSettingMenu_appearance"));
    EXPECT_EQ(ui->findVisible("kdsSaveAppearance"), nullptr);
    ASSERT_TRUE(tap("kdsFontSizeRow"));
    const QString extraLarge = QStringLiteral("kdsFontSize_%1").arg(int(KdsShopAppearanceSettingEnum::extra_large));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(extraLarge) != nullptr; })) << "the menu lists the sizes";
    ASSERT_TRUE(tap(extraLarge));
    ASSERT_TRUE(ui->waitFor([&] { return settings->fontSize() == int(KdsShopAppearanceSettingEnum::extra_large); }));
    ASSERT_TRUE(ui->click("kdsSaveAppearance"));
    settings->saveAppearance();
    ASSERT_TRUE(ui->waitFor([&] { return settings->savedFontSize() == settings->fontSize(); }, 8000));
    EXPECT_EQ(savedSetting("appearance").value("appearance", Json()).value("fontSize", ""), "extra_large");
    EXPECT_EQ(savesOf("appearance"), 1);

    // Summary side, chosen in the row's menu.
    ASSERT_TRUE(tap("kdsSettingMenu_summary"));
    ASSERT_TRUE(tap("kdsSideRow"));
    const QString right = QStringLiteral("kdsSide_%1").arg(int(KdsShopItemSummaryPositionEnum::right));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(right) != nullptr; })) << "the menu lists the sides";
    ASSERT_TRUE(tap(right));
    ASSERT_TRUE(ui->waitFor([&] { return settings->side() == int(KdsShopItemSummaryPositionEnum::right); }));
    ASSERT_TRUE(tap("kdsSaveSummary"));
    ASSERT_TRUE(ui->waitFor([&] { return settings->savedSide() == settings->side(); }, 8000));
    EXPECT_EQ(savedSetting("item_summary").value("itemSummary", Json()).value("itemSummaryPosition", ""), "right");

    // Filtering: sorted lists without group categories and billable products; both tabs.
    ASSERT_TRUE(tap("kdsSettingMenu_filtering"));
    QStringList names;
    for (const KdsFilterSwitch& row : settings->categories()) names << row.name;
    EXPECT_EQ(names, QStringList({QString::fromUtf8("Ăn vặt"), "bánh", QString::fromUtf8("Trà")}));
    names.clear();
    for (const KdsFilterSwitch& row : settings->products()) names << row.name;
    EXPECT_EQ(names, QStringList({QString::fromUtf8("Bánh mì"), QString::fromUtf8("bún chả"), QString::fromUtf8("Phở bò")}));
    settings->setShowAll(false);
    EXPECT_FALSE(settings->canSaveFilter()) << "nothing chosen";
    ASSERT_TRUE(tap("kdsFilterSwitch_c1"));
    ASSERT_TRUE(ui->waitFor([&] { return settings->canSaveFilter(); }));
    ASSERT_TRUE(tap("kdsFilterTab_1"));
    ASSERT_TRUE(tap("kdsFilterSwitch_p3"));
    EXPECT_TRUE(settings->filterCopy().categories.empty()) << "a product drops the category";
    ASSERT_TRUE(tap("kdsSaveFilter"));
    ASSERT_TRUE(ui->waitFor([&] { return !settings->canSaveFilter() && !settings->busy(); }, 8000));
    const Json filtering = savedSetting("filtering").value("filtering", Json());
    EXPECT_EQ(filtering.value("showAll", true), false);
    EXPECT_EQ(filtering.value("products", Json()), Json::array({"p3"}));

    // Transition times: a refused pair, a pair the back office refuses, then an accepted one.
    ASSERT_TRUE(tap("kdsSettingMenu_transitions"));
    ASSERT_TRUE(tap("kdsToGoRed"));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("kdsTransitionSheet") != nullptr; }));
    auto* pair = qvariant_cast<KdsTransitionSheetModel*>(ui->findVisible("kdsTransitionSheet")->property("model"));
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->yellow(), 120);
    EXPECT_EQ(pair->red(), 300);
    EXPECT_FALSE(pair->canSave()) << "unchanged";
    ui->findVisible("kdsRedMinutes")->setProperty("currentIndex", 1);  // red 0:01:00, before yellow
    ASSERT_TRUE(ui->waitFor([&] { return pair->red() == 60; }));
    EXPECT_FALSE(pair->canSave());
    ui->findVisible("kdsRedMinutes")->setProperty("currentIndex", 10);
    ASSERT_TRUE(ui->waitFor([&] { return pair->red() == 600 && pair->canSave(); }));
    for (const char* lang : {"en_US", "vi_VN", "es_ES"}) {
        S::load(QString::fromLatin1(lang));
        shot("transition_sheet", lang);
    }
    S::load(QStringLiteral("en_US"));
    demo->fault(
        {{"method", "POST"}, {"path", "/api/v1/kds/management/shop-setting"}, {"status", 500}, {"refuse", true}, {"times", 1}});
    ASSERT_TRUE(tap("kdsSaveTransition"));
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().networkFailed()); }, 8000));
    EXPECT_NE(ui->findVisible("kdsTransitionSheet"), nullptr) << "the sheet stays with its values";
    EXPECT_EQ(pair->red(), 600);
    ASSERT_TRUE(ui->waitFor([&] { return pair->canSave(); }));
    ASSERT_TRUE(tap("kdsSaveTransition"));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("kdsTransitionSheet") == nullptr; }, 8000));
    const Json times = savedSetting("transition_times").value("transitionTimes", Json());
    EXPECT_EQ(times.value("toGo", Json()), Json::parse(R"({"turnYellowAfter":120,"turnRedAfter":600})"));
    EXPECT_EQ(times.value("dineIn", Json()), Json::parse(R"({"turnYellowAfter":0,"turnRedAfter":0})"))
        << "the other pair as saved";
    EXPECT_EQ(ui->findVisible("kdsToGoRed")->property("value").toString(), "00:10:00");

    // Back on the display: a reload, with the new font size and side.
    std::swap(ui, settingsUi);
    settingsUi.reset();
    const int loads = requests("GET", "/orders");
    nav->pop();
    ASSERT_TRUE(home.waitFor([&] { return requests("GET", "/orders") > loads; }, 8000));
    EXPECT_EQ(vm()->itemFontSize(), fontSize(KdsShopAppearanceSettingEnum::extra_large));
    EXPECT_FALSE(vm()->summaryLeft());
    EXPECT_EQ(vm()->summaryShown(), true);

    // What the back office keeps for the shop, as another terminal of it would read it.
    auto fresh = std::make_shared<KdsConfigCubit>(getIt().get<KdsRepository>());
    await(fresh->getShopSetting());
    EXPECT_EQ(fresh->state().appearance.fontSize, KdsShopAppearanceSettingEnum::extra_large);
    EXPECT_EQ(fresh->state().itemSummary.itemSummaryPosition, KdsShopItemSummaryPositionEnum::right);
    EXPECT_FALSE(fresh->state().filtering.showAll);
    EXPECT_EQ(fresh->state().filtering.products, std::vector<QString>{QStringLiteral("p3")});
    EXPECT_TRUE(fresh->state().filtering.categories.empty());
    EXPECT_EQ(fresh->state().transitionTimes.toGo, (TransitionTimeValue{120, 600}));
    EXPECT_EQ(fresh->state().transitionTimes.dineIn, (TransitionTimeValue{0, 0}));
    fresh->close();
}

TEST_F(KdsHistoryAndSettings, ALongSavedTransitionShowsAsTheWheelsEndAndIsSavedAsShown) {
    ASSERT_TRUE(await(config_->updateTransitionTime(false, TransitionTimeValue{90000, 100000})));
    KdsSettingViewModel settings;
    KdsTransitionSheetModel pair;
    settings.attachTransition(&pair, false);
    EXPECT_EQ(pair.yellow(), 86399);
    EXPECT_EQ(pair.red(), 86399);
    pair.setYellow(3600);
    ASSERT_TRUE(pair.canSave());
    pair.save();
    ASSERT_TRUE(waitUntil([&] { return !pair.busy(); }, 8000));
    const Json times = savedSetting("transition_times").value("transitionTimes", Json());
    EXPECT_EQ(times.value("dineIn", Json()), Json::parse(R"({"turnYellowAfter":3600,"turnRedAfter":86399})"));
}

}  // namespace
