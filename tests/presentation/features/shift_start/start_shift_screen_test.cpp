// The start-shift screen's opening cash: the shop's currency (also when it arrives after the
// screen opened), typing over a selected amount, and the screen on the desktop and small-device
// canvases in three languages, for a dollar and a dong shop.
#include "presentation/features/shift_start/start_shift_view_model.h"

#include "common/core/service_locator.h"
#include "generated/s.h"
#include "presentation/app/app_root.h"
#include "presentation/common/setting/setting_cubit.h"
#include "support/async_test.h"
#include "support/layout_switch.h"
#include "support/quick_fixture.h"

#include <gtest/gtest.h>
#include <QMetaObject>
#include <QQmlContext>

using namespace pos;

namespace {

std::shared_ptr<SettingCubit> settingIn(Currency currency) {
    auto setting = std::make_shared<SettingCubit>(nullptr, nullptr);
    setting->emitState(setting->state().copyWith({.currency = currency}));
    return setting;
}

TEST(StartShiftCurrency, SuffixAndAmountFollowTheShopCurrencyWhenItArrivesLater) {
    S::load(QStringLiteral("en_US"));
    auto setting = settingIn(Currency::usd);
    StartShiftViewModel vm(nullptr, setting);
    EXPECT_EQ(vm.currencySuffix(), "$");
    EXPECT_EQ(vm.amountText(), "0.00");
    int changes = 0;
    QObject::connect(&vm, &StartShiftViewModel::changed, [&] { ++changes; });
    // The dong shop's general setting comes in after the screen opened.
    setting->emitState(setting->state().copyWith({.currency = Currency::vnd}));
    EXPECT_GE(changes, 1);
    EXPECT_EQ(vm.currencySuffix(), QString::fromUtf8("đ"));
    EXPECT_EQ(vm.amountText(), "0");
    vm.setAmountText(QStringLiteral("0500000"));
    EXPECT_EQ(vm.amountText(), "500.000");
    EXPECT_EQ(vm.amountCents(), 50000000);
}

using test::Canvas;

class StartShiftScreen : public ::testing::Test {
protected:
    void TearDown() override {
        getIt().reset();
        S::load(QStringLiteral("en_US"));
    }
};

TEST_F(StartShiftScreen, TypingOverTheSelectedAmountReplacesItOnBothCanvasesInThreeLanguages) {
    const std::vector<Canvas>& canvases = test::kCanvases;
    struct Shop {
        const char* name;
        Currency currency;
        QString first, replaced, suffix;
    };
    const std::vector<Shop> shops{{"usd", Currency::usd, "100.50", "150.29", "$"},
                                  {"vnd", Currency::vnd, "10.050", "15.029", QString::fromUtf8("đ")}};
    for (const QString& lang : {QStringLiteral("en_US"), QStringLiteral("vi_VN"), QStringLiteral("es_ES")}) {
        for (const Shop& shop : shops) {
            for (const Canvas& c : canvases) {
                SCOPED_TRACE(std::string(c.name) + " " + shop.name + " " + lang.toStdString());
                S::load(lang);
                getIt().reset();
                // The currency arrives after the screen is made, as after a sign-in.
                auto setting = settingIn(Currency::usd);
                getIt().registerSingleton<SettingCubit>(setting);
                AppRootOptions o;
                o.prepareWindow = false;
                AppRoot root(o);
                test::LayoutSwitch layout(c.small);
                test::QuickFixture ui;
                root.installInto(ui.engine().rootContext());
                ui.setContextObject("AppHandler", &layout);
                const QString qml = QStringLiteral(
                    "import QtQuick\nimport Pos.App\n"
                    "Item { Loader { id: l; anchors.fill: parent }\n"
                    "  Component.onCompleted: l.setSource('qrc:/qt/qml/Pos/Features/ShiftStart/StartShiftScreen.qml', {newShift: "
                    "true}) }");
                ASSERT_TRUE(ui.loadString(qml, c.size)) << ui.errors().toStdString();
                ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("amountField") != nullptr; })) << ui.errors().toStdString();
                setting->emitState(setting->state().copyWith({.currency = shop.currency}));
                auto* field = ui.findVisible("amountField");
                EXPECT_TRUE(
                    ui.waitFor([&] { return ui.findVisible("currencySuffix")->property("text").toString() == shop.suffix; }));
                ASSERT_TRUE(ui.click("amountField"));
                ui.type(QStringLiteral("10050"));
                EXPECT_EQ(field->property("text").toString(), shop.first);
                QMetaObject::invokeMethod(field, "selectAll");
                ui.type(QStringLiteral("15029"));
                EXPECT_EQ(field->property("text").toString(), shop.replaced);
                ui.screenshot(
                    QStringLiteral("start_shift_amount_%1_%2_%3").arg(c.name, QString::fromLatin1(shop.name), lang.left(2)));
                getIt().reset();
            }
        }
    }
}

}  // namespace
