// The settings screen: menus by the hardware right, first pages from the route's indexes, the
// language and sound / voice choices committed through their holders, and the screen itself on
// the desktop and small-device canvases in three languages.
#include "presentation/features/settings/setting_menu.h"
#include "presentation/features/settings/setting_pages_view_model.h"
#include "presentation/features/settings/setting_view_model.h"

#include "common/core/service_locator.h"
#include "fakes/fake_platform_services.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/app/app_root.h"
#include "presentation/common/shared_state_test_support.h"
#include "support/async_test.h"
#include "support/layout_switch.h"
#include "support/quick_fixture.h"
#include "ui_core/widgets/tablet_menu_controller.h"

#include <gtest/gtest.h>
#include <QQmlContext>

using namespace pos;
using namespace pos::test;

namespace {

// The shared holders over a temporary data manager and the fake sound and voice wrappers.
struct Holders {
    TempDataManager data;
    std::shared_ptr<FakeNotificationSoundService> soundService = std::make_shared<FakeNotificationSoundService>();
    std::shared_ptr<FakeNotificationVoiceService> voiceService = std::make_shared<FakeNotificationVoiceService>();
    std::shared_ptr<UserCubit> user = std::make_shared<UserCubit>(nullptr, nullptr);
    std::shared_ptr<LanguageCubit> language;
    std::shared_ptr<NotificationSoundCubit> sound;
    Holders() {
        language = std::make_shared<LanguageCubit>(std::make_shared<LanguageInteractorImpl>(data.dm, voiceService),
                                                   data.dm->getLanguage());
        sound = makeSound();
    }
    std::shared_ptr<NotificationSoundCubit> makeSound() {
        return std::make_shared<NotificationSoundCubit>(
            std::make_shared<NotificationSoundInteractorImpl>(nullptr, data.dm, soundService, voiceService));
    }
};

class SettingMenuTest : public ::testing::Test {
protected:
    void SetUp() override { S::load(QStringLiteral("en_US")); }
    void TearDown() override { S::load(QStringLiteral("en_US")); }
};

TEST_F(SettingMenuTest, SmallDeviceFirstPageFollowsTheIndexesAndTheRight) {
    struct Case {
        std::optional<int> m, s;
        bool hardware;
        QStringList stack;
    };
    const std::vector<Case> cases{
        {std::nullopt, std::nullopt, true, {"/"}},
        {0, std::nullopt, false, {"/", "/generalSetting"}},
        {0, 0, false, {"/", "/generalLanguageSetting"}},
        {0, 1, false, {"/", "/generalNotificationVoiceSetting"}},
        {0, 2, false, {"/", "/generalSoundSetting"}},
        {0, 5, true, {"/"}},
        {0, -1, true, {"/"}},
        {1, 0, true, {"/", "/hardwareDeviceName"}},
        {1, 1, true, {"/", "/hardwarePrinterSetting"}},
        {1, 2, true, {"/", "/hardwareTerminalOnlineSetting"}},
        {1, std::nullopt, true, {"/", "/hardwareSetting"}},
        {1, 7, true, {"/", "/hardwareSetting"}},
        {1, 1, false, {"/"}},
        {2, 0, true, {"/"}},
        {-1, 0, true, {"/"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SettingMenuX::mobileInitialStack(c.m, c.s, c.hardware), c.stack)
            << c.m.value_or(-99) << "/" << c.s.value_or(-99) << " hw " << c.hardware;
}

// "Connect and manage" offers the terminal choice only when a card method pays on an online
// terminal (Finix or SmartPay); printers always, and first.
TEST(HardwareMenuRule, TerminalChoiceOnlyWithAnOnlineTerminalMethod) {
    const auto method = [](PaymentMethodTypeEnum type, const char* provider) {
        PaymentMethodModel m;
        m.type = type;
        if (provider) {
            PaymentProvider p;
            p.method = QString::fromLatin1(provider);
            m.provider = p;
        }
        return m;
    };
    using H = HardwareMenu;
    const std::vector<std::pair<std::vector<PaymentMethodModel>, std::vector<H>>> cases{
        {{}, {H::printers}},
        {{method(PaymentMethodTypeEnum::cash, nullptr)}, {H::printers}},
        {{method(PaymentMethodTypeEnum::credit, "gpay")}, {H::printers}},
        {{method(PaymentMethodTypeEnum::cash, "finix")}, {H::printers}},
        {{method(PaymentMethodTypeEnum::credit, "finix")}, {H::printers, H::terminal_online}},
        {{method(PaymentMethodTypeEnum::cash, nullptr), method(PaymentMethodTypeEnum::credit, "smart_pay"),
          method(PaymentMethodTypeEnum::credit, "finix")},
         {H::printers, H::terminal_online}},
    };
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(SettingMenuX::getMenus(cases[i].first), cases[i].second) << "case " << i;
}

TEST_F(SettingMenuTest, HardwareIsOfferedOnlyWithTheRight) {
    Holders h;
    SettingViewModel vm(h.user, h.language, h.sound);
    EXPECT_FALSE(vm.canUseHardware());  // nobody signed in
    EXPECT_EQ(vm.menuEntries().size(), 1);
    UserState plain;
    plain.user = makeUser("u1");
    h.user->emitState(plain);
    EXPECT_FALSE(vm.canUseHardware());
    EXPECT_EQ(vm.mobileMenuRows().size(), 1);
    UserState allowed;
    allowed.user = makeUser("u2", {UserPermissionEnum::kiosk_hardware_setting});
    h.user->emitState(allowed);
    ASSERT_TRUE(vm.canUseHardware());
    const QVariantList entries = vm.menuEntries();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].toMap()["id"].toString(), "general");
    EXPECT_EQ(entries[1].toMap()["id"].toString(), "hardware");
    EXPECT_EQ(entries[1].toMap()["title"].toString(), "Hardware");
}

TEST_F(SettingMenuTest, TabletMenuAndSubPagesStartFromTheRouteIndexes) {
    struct Case {
        QVariant m, s;
        bool hardware;
        QString selected;
        int general, hardwarePage;
    };
    const std::vector<Case> cases{
        {QVariant(), QVariant(), true, "general", -1, -1},
        {1, 1, true, "hardware", 1, 1},  // the hidden General page has the voice page selected
        {1, 1, false, "general", 1, 1},  // no Hardware entry: General shows
        {0, 2, true, "general", 2, 2},
        {0, 9, true, "general", -1, -1},
        {5, 0, true, "general", 0, 0},
    };
    for (const Case& c : cases) {
        Holders h;
        if (c.hardware) {
            UserState st;
            st.user = makeUser("m", {}, UserRole::unknown);
            st.user->rights = {UserPermissionEnum::kiosk_hardware_setting};
            h.user->emitState(st);
        }
        SettingViewModel vm(h.user, h.language, h.sound);
        vm.setFirstIndex(c.m);
        vm.setSecondIndex(c.s);
        TabletMenuController menu;
        vm.setUpMenu(&menu);
        EXPECT_EQ(menu.selectedId(), c.selected) << c.m.toInt() << "/" << c.s.toInt();
        EXPECT_EQ(vm.pagePosition(menu.selectedId()), c.selected == "hardware" ? 1 : 0);
        EXPECT_EQ(vm.generalSubPage(), c.general);
        EXPECT_EQ(vm.hardwareSubPage(), c.hardwarePage);
    }
}

TEST_F(SettingMenuTest, GeneralRowTapSelectsItsSubPage) {
    Holders h;
    SettingViewModel vm(h.user, h.language, h.sound);
    int changes = 0;
    QObject::connect(&vm, &SettingViewModel::selectionChanged, [&] { ++changes; });
    vm.selectGeneral(2);
    vm.selectGeneral(2);  // the current one: nothing
    EXPECT_EQ(vm.generalSubPage(), 2);
    EXPECT_EQ(changes, 1);
}

class LanguageSettingTest : public SettingMenuTest {};

TEST_F(LanguageSettingTest, SpanishIsNotOfferedAndTheButtonFollowsTheChoice) {
    Holders h;
    h.data.dm->saveLanguage("es");
    LanguageSettingViewModel vm(h.language);
    QStringList codes;
    for (const QVariant& v : vm.languages()) codes << v.toMap()["code"].toString();
    EXPECT_EQ(codes, QStringList({"en", "vi"}));
    EXPECT_EQ(vm.selectedLanguage(), "es");  // neither row is on
    EXPECT_FALSE(vm.showSave());
    vm.choose("en");
    EXPECT_TRUE(vm.showSave());
    vm.choose("es");
    EXPECT_FALSE(vm.showSave());
}

TEST_F(LanguageSettingTest, SavingStoresSwitchesTheTextsAndClosesTheSmallPage) {
    Holders h;
    SettingViewModel screen(h.user, h.language, h.sound);
    LanguageSettingViewModel vm;
    vm.setScreen(&screen);
    int closes = 0;
    QObject::connect(&vm, &LanguageSettingViewModel::closeRequested, [&] { ++closes; });
    vm.choose("vi");
    ASSERT_TRUE(vm.showSave());
    vm.saveAndClose();
    spin(20);
    EXPECT_EQ(h.data.dm->getLanguage(), "vi");
    EXPECT_EQ(h.voiceService->language, "vi");
    EXPECT_EQ(h.language->state().selectedLanguage, "vi");
    EXPECT_EQ(messages::languagePart(S::localeName()), "vi");
    EXPECT_EQ(screen.languageName(), S().vi());
    EXPECT_EQ(S().general(), "Chung");
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(vm.showSave());
    // The tablet form switches back without closing anything.
    vm.choose("en");
    vm.save();
    spin(20);
    EXPECT_EQ(h.data.dm->getLanguage(), "en");
    EXPECT_EQ(S().general(), "General");
    EXPECT_EQ(closes, 1);
}

class NotificationSettingTest : public SettingMenuTest {};

TEST_F(NotificationSettingTest, DefaultsAreSoundOnVoiceOffAndSaveWritesBothSwitches) {
    Holders h;
    NotificationSettingViewModel sound(h.sound, NotificationSettingViewModel::Kind::sound);
    NotificationSettingViewModel voice(h.sound, NotificationSettingViewModel::Kind::voice);
    EXPECT_TRUE(sound.choice());
    EXPECT_FALSE(voice.choice());
    EXPECT_FALSE(sound.showSave());

    voice.choose(true);
    EXPECT_TRUE(voice.showSave());
    voice.save();
    EXPECT_FALSE(voice.showSave());
    sound.choose(false);
    sound.choose(true);  // back to the value in force
    EXPECT_FALSE(sound.showSave());
    sound.choose(false);
    sound.save();
    const NotificationConfig stored = h.data.dm->getNotificationConfig();
    EXPECT_FALSE(stored.enableSound);
    EXPECT_TRUE(stored.enableVoice);  // taken from the holder, not reset

    // A holder made later reads the stored switches, and playing goes through the wrappers.
    auto later = h.makeSound();
    EXPECT_EQ(later->state(), (NotificationSoundState{true, false}));
    await(later->playSound());
    await(later->playVoice("New order 7"));
    EXPECT_EQ(h.soundService->plays, 0);
    EXPECT_EQ(h.voiceService->spoken, QStringList{"New order 7"});
    NotificationSettingViewModel soundAgain(later, NotificationSettingViewModel::Kind::sound);
    soundAgain.choose(true);
    soundAgain.save();
    await(later->playSound());
    EXPECT_EQ(h.soundService->plays, 1);
}

TEST_F(NotificationSettingTest, VoicePageShowsTheNoticeWhenTheLanguageCannotBeSpoken) {
    Holders h;
    h.voiceService->supported = false;
    NotificationSettingViewModel voice(h.sound, NotificationSettingViewModel::Kind::voice);
    NotificationSettingViewModel sound(h.sound, NotificationSettingViewModel::Kind::sound);
    EXPECT_FALSE(voice.supported());
    EXPECT_TRUE(sound.supported());
}

// ---- the screen ----------------------------------------------------------------------------------

using test::LayoutSwitch;

TEST_F(SettingMenuTest, ScreenOnBothCanvasesInThreeLanguages) {
    struct Canvas {
        const char* name;
        bool small;
        QSize size;
    };
    const std::vector<Canvas> canvases{{"desktop", false, {1280, 900}}, {"small", true, {375, 900}}};
    for (const QString& lang : {QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("vi")}) {
        for (const Canvas& c : canvases) {
            SCOPED_TRACE(std::string(c.name) + " " + lang.toStdString());
            Holders h;
            h.data.dm->saveLanguage(lang);
            h.language =
                std::make_shared<LanguageCubit>(std::make_shared<LanguageInteractorImpl>(h.data.dm, h.voiceService), lang);
            S::load(lang);
            UserState st;
            st.user = makeUser("m", {UserPermissionEnum::kiosk_hardware_setting});
            h.user->emitState(st);
            getIt().reset();
            getIt().registerSingleton<UserCubit>(h.user);
            getIt().registerSingleton<LanguageCubit>(h.language);
            getIt().registerSingleton<NotificationSoundCubit>(h.sound);
            AppRootOptions o;
            o.prepareWindow = false;
            AppRoot root(o);
            LayoutSwitch layout(c.small);
            QuickFixture ui;
            ui.engine().addImportPath(QStringLiteral("qrc:/qt/qml"));
            root.installInto(ui.engine().rootContext());
            ui.setContextObject("AppHandler", &layout);
            const QString qml = QStringLiteral(
                "import QtQuick\nimport Pos.App\n"
                "Item { Loader { id: l; anchors.fill: parent }\n"
                "  Component.onCompleted: l.setSource('qrc:/qt/qml/Pos/Features/Settings/SettingScreen.qml', "
                "{firstIndex: 0, secondIndex: 0}) }");
            ASSERT_TRUE(ui.loadString(qml, c.size)) << ui.errors().toStdString();
            const QString page = c.small ? "mobileLanguagePage" : "languagePage";
            ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible(page) != nullptr; })) << ui.errors().toStdString();
            ui.waitForFrame();
            ui.screenshot(QStringLiteral("setting_language_%1_%2").arg(c.name, lang));
            if (!c.small) {
                ASSERT_TRUE(ui.click("generalSoundRow"));
                ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("sound_off") != nullptr; }));
                ASSERT_TRUE(ui.click("sound_off"));
                ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("soundSave") != nullptr; }));
                ui.waitForFrame();
                ui.screenshot(QStringLiteral("setting_sound_%1_%2").arg(c.name, lang));
                ASSERT_TRUE(ui.click("menu_hardware"));
                ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("hardwareRow_1") != nullptr; }));
                ui.click("hardwareRow_1");
                ui.waitForFrame();
                ui.screenshot(QStringLiteral("setting_hardware_%1_%2").arg(c.name, lang));
            } else {
                auto* nav = ui.find("settingNavigator");
                ASSERT_TRUE(nav);
                EXPECT_EQ(nav->property("depth").toInt(), 2);
                ASSERT_TRUE(ui.click("appBarBack"));
                ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("mobileMenu/generalSetting") != nullptr; }));
                test::spin(400);
                ui.waitForFrame();
                ui.screenshot(QStringLiteral("setting_menu_%1_%2").arg(c.name, lang));
            }
            getIt().reset();
        }
    }
}

// On the small device the pages already open take the new language at once, and the rows are
// finger-sized.
TEST_F(SettingMenuTest, SmallDevicePagesFollowALanguageSwitchAtOnce) {
    Holders h;
    h.data.dm->saveLanguage("en");
    S::load(QStringLiteral("en"));
    UserState st;
    st.user = makeUser("m", {UserPermissionEnum::kiosk_hardware_setting});
    h.user->emitState(st);
    getIt().reset();
    getIt().registerSingleton<UserCubit>(h.user);
    getIt().registerSingleton<LanguageCubit>(h.language);
    getIt().registerSingleton<NotificationSoundCubit>(h.sound);
    AppRootOptions o;
    o.prepareWindow = false;
    AppRoot root(o);
    LayoutSwitch layout(true);
    QuickFixture ui;
    ui.engine().addImportPath(QStringLiteral("qrc:/qt/qml"));
    root.installInto(ui.engine().rootContext());
    ui.setContextObject("AppHandler", &layout);
    const QString qml = QStringLiteral(
        "import QtQuick\nimport Pos.App\n"
        "Item { Loader { id: l; anchors.fill: parent }\n"
        "  Component.onCompleted: l.setSource('qrc:/qt/qml/Pos/Features/Settings/SettingScreen.qml', "
        "{firstIndex: 0, secondIndex: 0}) }");
    ASSERT_TRUE(ui.loadString(qml, QSize(375, 900))) << ui.errors().toStdString();
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("mobileLanguagePage") != nullptr; })) << ui.errors().toStdString();
    test::spin(400);
    EXPECT_EQ(ui.findVisible("appBarTitle")->property("text").toString(), "Language");
    for (const char* row : {"language_en", "language_vi"}) {
        ASSERT_TRUE(ui.findVisible(QString::fromLatin1(row))) << row;
        EXPECT_GE(ui.findVisible(QString::fromLatin1(row))->height(), 44) << row;
    }
    ASSERT_TRUE(ui.click("language_vi"));
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("languageSave") != nullptr; }));
    test::spin(350);  // the buttons' shared tap throttle
    ASSERT_TRUE(ui.click("languageSave"));
    // The page closes onto the settings menu, which lies under any first page and was made in
    // English; it now speaks Vietnamese, and so does the General page it opens.
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("mobileLanguagePage") == nullptr; }, 3000));
    ASSERT_TRUE(ui.waitFor([&] { return messages::languagePart(S::localeName()) == "vi"; }));
    test::spin(400);
    EXPECT_TRUE(ui.waitFor([&] {
        auto* title = ui.findVisible("appBarTitle");
        return title && title->property("text").toString() == S::current().setting();
    })) << ui.findVisible("appBarTitle")->property("text").toString().toStdString();
    EXPECT_EQ(S::current().setting(), "Cài đặt");
    ASSERT_TRUE(ui.click("mobileMenu/generalSetting"));
    test::spin(400);
    EXPECT_TRUE(ui.waitFor([&] {
        auto* title = ui.findVisible("appBarTitle");
        return title && title->property("text").toString() == S::current().general();
    }));
    EXPECT_EQ(S::current().general(), "Chung");
    ui.screenshot(QStringLiteral("setting_general_small_after_switch_vi"));
    ASSERT_TRUE(ui.click("appBarBack"));
    test::spin(400);
    EXPECT_TRUE(ui.waitFor([&] {
        auto* title = ui.findVisible("appBarTitle");
        return title && title->property("text").toString() == S::current().setting();
    }));
    ui.screenshot(QStringLiteral("setting_menu_small_after_switch_vi"));
    getIt().reset();
}

}  // namespace
