// The dialog overlay of the root window as a user meets it: a confirmation shows its texts and
// answers with the button pressed, the notice runs its action from its one button, and the
// manager-PIN sheet types into its entry from the keypad and confirms what was typed.
#include "generated/s.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "fakes/accepting_manager_pin.h"
#include "presentation/widgets/verification/pin_verifier.h"
#include "presentation/widgets/verification/verification_center.h"
#include "shell/theme/theme.h"
#include "support/async_test.h"
#include "support/layout_switch.h"
#include "support/quick_fixture.h"

#include <gtest/gtest.h>
#include <QQuickItem>

using namespace pos;
using namespace pos::test;

namespace {

class DialogOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        S::load(QStringLiteral("en_US"));
        VerificationCenter::instance().setVerifier(verifier);
        VerificationCenter::instance().setUsesLoadingOverlay(false);
        ui.engine().addImportPath(QStringLiteral("qrc:/qt/qml"));
        ui.setContextObject(QStringLiteral("Theme"), &theme);
        ui.setContextObject(QStringLiteral("AppHandler"), &layout);
        ASSERT_TRUE(ui.loadUrl(QStringLiteral("qrc:/qt/qml/Pos/Shared/widgets/dialogs/DialogOverlay.qml")))
            << ui.errors().toStdString();
    }
    void TearDown() override {
        DialogCenter::instance().dismissAll();
        VerificationCenter::instance().dismissAll();
        VerificationCenter::instance().setVerifier(nullptr);
        spin(50);
    }
    // The kit's buttons share a 300 ms tap throttle: a tap waits it out first.
    bool tap(const char* name) {
        spin(350);
        return ui.click(QString::fromLatin1(name));
    }
    QString textOf(const char* name) const {
        QQuickItem* i = ui.findVisible(QString::fromLatin1(name));
        return i ? i->property("text").toString() : QStringLiteral("<none>");
    }

    std::shared_ptr<AcceptingManagerPin> verifier = std::make_shared<AcceptingManagerPin>(QStringLiteral("mgr-1"));
    Theme theme{nullptr};
    LayoutSwitch layout{false};
    QuickFixture ui;
};

}  // namespace

TEST_F(DialogOverlayTest, ConfirmationShowsItsTextsAndAnswersWithThePressedButton) {
    struct Case {
        const char* button;
        bool answer;
    };
    for (const Case c : {Case{"groupConfirm", true}, Case{"groupCancel", false}}) {
        auto answer = DialogCenter::instance().confirm(QStringLiteral("Leave the order?"), QStringLiteral("Careful"));
        ASSERT_TRUE(ui.waitFor([&] { return textOf("dialogMessage") == QStringLiteral("Leave the order?"); }))
            << c.button << " " << textOf("dialogMessage").toStdString();
        ASSERT_TRUE(tap(c.button)) << c.button;
        ASSERT_TRUE(ui.waitFor([&] { return DialogCenter::instance().top() == nullptr; })) << c.button;
        EXPECT_EQ(await(std::move(answer)), c.answer) << c.button;
        EXPECT_TRUE(ui.waitFor([&] { return ui.findVisible("dialogMessage") == nullptr; })) << c.button;
    }
}

TEST_F(DialogOverlayTest, NoticeRunsItsActionFromItsButton) {
    int ran = 0;
    auto closed = DialogCenter::instance().showConfirmResponseDialog([&] { ++ran; }, QStringLiteral("Order sent"));
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("responseConfirm") != nullptr; }));
    ASSERT_TRUE(tap("responseConfirm"));
    ASSERT_TRUE(ui.waitFor([&] { return DialogCenter::instance().top() == nullptr; }));
    await(std::move(closed));
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(DialogCenter::instance().top(), nullptr);
}

TEST_F(DialogOverlayTest, PinSheetTypesFromTheKeypadAndConfirmsTheTypedPin) {
    auto approval = VerificationCenter::instance().verifyManagerApproval(true);
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("key_1") != nullptr; }));
    for (const char* key : {"key_4", "key_2"}) ASSERT_TRUE(ui.click(QString::fromLatin1(key))) << key;
    PinEntry* entry = VerificationCenter::instance().current();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->pin(), QStringLiteral("42"));
    EXPECT_EQ(textOf("pinInput"), QStringLiteral("42"));
    // A PIN set on the entry (the field cleared after a check) reaches the keypad, which types on.
    entry->setPin(QString());
    ASSERT_TRUE(ui.click(QStringLiteral("key_7")));
    EXPECT_EQ(entry->pin(), QStringLiteral("7"));
    ASSERT_TRUE(tap("sheetConfirm"));
    ASSERT_TRUE(ui.waitFor([&] { return VerificationCenter::instance().current() == nullptr; }));
    const auto result = await(std::move(approval));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(verifier->pins, QStringList{QStringLiteral("7")});
}
