// The confirmation, notice and update dialogs as their callers see them.
#include "presentation/widgets/dialogs/dialog_center.h"
#include "generated/s.h"
#include "support/async_test.h"

#include <gtest/gtest.h>
#include <QCoreApplication>

using namespace pos;

namespace {

class Dialog : public ::testing::Test {
protected:
    void SetUp() override { S::load(QStringLiteral("en_US")); }
    DialogCenter center{nullptr};
    int ran = 0;
};

TEST_F(Dialog, ConfirmRunsActionAfterClosing) {
    bool openWhenRun = true;
    auto task = center.handleConfirmDialog(QStringLiteral("Delete?"), [&] {
        ++ran;
        openWhenRun = center.top() != nullptr;
    });
    DialogEntry* d = center.top();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->title(), QStringLiteral("Notification"));
    EXPECT_EQ(d->backText(), QStringLiteral("Back"));
    d->confirm();
    test::await(std::move(task));
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(openWhenRun);
    EXPECT_EQ(center.top(), nullptr);
}

TEST_F(Dialog, BackClosesWithoutAction) {
    auto task = center.confirm(QStringLiteral("Leave?"), QStringLiteral("Careful"));
    ASSERT_NE(center.top(), nullptr);
    EXPECT_EQ(center.top()->title(), QStringLiteral("Careful"));
    center.top()->back();
    EXPECT_FALSE(test::await(std::move(task)));
    auto yes = center.confirm(QStringLiteral("Leave?"));
    center.top()->confirm();
    EXPECT_TRUE(test::await(std::move(yes)));
}

TEST_F(Dialog, AQuestionNamesItsOwnAnswers) {
    ConfirmDialogOptions options;
    options.title = QStringLiteral("Printer Profile Changed");
    options.confirmText = QStringLiteral("Sync");
    options.backText = QStringLiteral("Update later");
    auto later = center.confirmWith(QStringLiteral("Sync?"), options);
    ASSERT_NE(center.top(), nullptr);
    EXPECT_EQ(center.top()->title(), QStringLiteral("Printer Profile Changed"));
    EXPECT_EQ(center.top()->confirmText(), QStringLiteral("Sync"));
    EXPECT_EQ(center.top()->backText(), QStringLiteral("Update later"));
    center.top()->back();
    EXPECT_FALSE(test::await(std::move(later)));
    auto sync = center.confirmWith(QStringLiteral("Sync?"), options);
    center.top()->confirm();
    EXPECT_TRUE(test::await(std::move(sync)));
    // Without texts of its own a question keeps the usual buttons.
    auto plain = center.confirm(QStringLiteral("Leave?"));
    EXPECT_EQ(center.top()->confirmText(), QStringLiteral("Confirm"));
    EXPECT_EQ(center.top()->backText(), QStringLiteral("Back"));
    center.top()->back();
    test::await(std::move(plain));
}

TEST_F(Dialog, OverrideConfirmLeavesDialogOpen) {
    ConfirmDialogOptions o;
    o.isOverrideConfirm = true;
    auto task = center.handleConfirmDialog(
        QStringLiteral("Print?"), [&] { ++ran; }, o);
    DialogEntry* d = center.top();
    d->confirm();
    d->confirm();
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(center.top(), d);
    center.closeTop();
    test::await(std::move(task));
    EXPECT_EQ(center.top(), nullptr);
}

TEST_F(Dialog, ResponseNoticeClosesThenRuns) {
    auto task = center.showConfirmResponseDialog([&] { ++ran; }, QStringLiteral("Order confirmed"));
    DialogEntry* d = center.top();
    ASSERT_EQ(d->kind(), QStringLiteral("response"));
    d->back();  // no Back on the notice
    EXPECT_EQ(center.top(), d);
    d->confirm();
    test::await(std::move(task));
    EXPECT_EQ(ran, 1);
}

TEST_F(Dialog, UpdateOpensOnlyHttpsAndStays) {
    struct Case {
        const char* address;
        bool opened;
    };
    const std::vector<Case> cases = {{"https://example.com/pos.apk", true}, {"http://example.com/pos.apk", false},
                                     {"file:///tmp/pos.exe", false},        {"javascript:alert(1)", false},
                                     {"ftp://example.com/pos", false},      {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        QStringList opened;
        DialogCenter local{nullptr};
        local.setUpdateOpener([&](const QString& a) {
            opened << a;
            return true;
        });
        DialogEntry* d = local.showAppUpdateDialog(QString::fromLatin1(c.address));
        EXPECT_EQ(d->title(), QStringLiteral("New version available"));
        EXPECT_EQ(d->confirmText(), QStringLiteral("Update"));
        d->confirm();
        d->back();
        EXPECT_EQ(opened.size(), c.opened ? 1 : 0);
        EXPECT_EQ(local.top(), d);
        EXPECT_FALSE(d->isClosed());
        EXPECT_EQ(local.showAppUpdateDialog(QStringLiteral("https://other")), d);  // only one notice
    }
}

}  // namespace
