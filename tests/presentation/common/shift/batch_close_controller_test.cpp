// The batch-close buttons: when each header shows one, the method dialog (none, one, several
// methods), a method without tip distribution closing at once, one with it opening the sheet,
// a second tap dropped while a batch close runs, and the answer's toast (a time-out gives the
// generic error and nothing is sent again).
#include "fake_close_batch_interactor.h"

#include "fakes/fake_catalog.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_shared_state.h"
#include "generated/s.h"
#include "presentation/common/shift/batch_close_controller.h"
#include "presentation/common/shift/close_batch_sheet_model.h"
#include "presentation/mixins/loading_overlay.h"
#include "shell/services/shell_services.h"
#include "support/async_test.h"

#include <gtest/gtest.h>
#include <QVariantMap>

using namespace pos;
using namespace pos::test;

namespace {

PaymentMethodModel method(const char* name, PaymentMethodTypeEnum type, const char* provider, bool tips, bool active = true) {
    PaymentMethodModel m;
    m.name = QString::fromLatin1(name);
    m.type = type;
    m.isActive = active;
    m.isTipDistribution = tips;
    if (provider) {
        PaymentProvider p;
        p.method = QString::fromLatin1(provider);
        m.provider = p;
    }
    return m;
}

UserInfo userWith(std::vector<UserPermissionEnum> rights) {
    UserInfo u;
    u.id = QStringLiteral("u1");
    u.rights = std::move(rights);
    return u;
}

TEST(BatchCloseRules, EachHeaderShowsItsButtonByItsOwnTest) {
    const auto finix = method("Card", PaymentMethodTypeEnum::credit, "finix", true);
    struct Case {
        const char* name;
        std::vector<PaymentMethodModel> closable;
        bool hasCredit;
        std::optional<UserInfo> user;
        bool desktop;
        bool small;
    } cases[] = {
        {"manager, finix", {finix}, true, userWith({UserPermissionEnum::kiosk_manager}), true, true},
        {"right to close", {finix}, true, userWith({UserPermissionEnum::kiosk_close_batch}), true, true},
        {"no right", {finix}, true, userWith({UserPermissionEnum::kiosk_create_order}), false, false},
        {"nobody signed in", {finix}, true, std::nullopt, false, false},
        // A credit method of another provider: the small header asks only for credit.
        {"credit, not finix", {}, true, userWith({UserPermissionEnum::kiosk_manager}), false, true},
        {"no credit", {}, false, userWith({UserPermissionEnum::kiosk_manager}), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BatchCloseRules::desktopShows(c.closable, c.user), c.desktop) << c.name;
        EXPECT_EQ(BatchCloseRules::smallShows(c.hasCredit, c.user), c.small) << c.name;
    }
    EXPECT_TRUE(BatchCloseRules::opensSheet(finix));
    EXPECT_FALSE(BatchCloseRules::opensSheet(method("Card", PaymentMethodTypeEnum::credit, "finix", false)));
    EXPECT_FALSE(BatchCloseRules::opensSheet(method("Card", PaymentMethodTypeEnum::credit, "smart_pay", true)));
}

struct Closes {
    struct Call {
        std::function<void(std::optional<QString>)> answer;
        std::optional<DistributionData> distribution;
        PaymentProviderMethod provider;
    };
    std::vector<Call> calls;
    BatchCloser closer() {
        return [this](auto answer, auto distribution, auto provider) { calls.push_back({answer, distribution, provider}); };
    }
};

struct Stack {
    std::shared_ptr<FakeAppInteractor> app = std::make_shared<FakeAppInteractor>();
    std::shared_ptr<MemoryDataManager> data = std::make_shared<MemoryDataManager>();
    std::shared_ptr<SettingCubit> settings = std::make_shared<SettingCubit>(app, data);
    ToastCenter toasts{nullptr};
    Closes closes;
    std::unique_ptr<BatchCloseController> controller;
    int dialogs = 0, sheets = 0;

    explicit Stack(std::vector<PaymentMethodModel> methods) {
        S::load(QStringLiteral("en_US"));
        PaymentSetting p;
        p.methods = std::move(methods);
        app->payment = okReply(p);
        await(settings->getPaymentSetting());
        controller = std::make_unique<BatchCloseController>(settings, nullptr);
        controller->setToasts(&toasts);
        controller->setCloser(closes.closer());
        QObject::connect(controller.get(), &BatchCloseController::dialogRequested, [this] { ++dialogs; });
        QObject::connect(controller.get(), &BatchCloseController::sheetRequested, [this] { ++sheets; });
    }
    ~Stack() {
        if (LoadingOverlay::instance().isVisible()) LoadingOverlay::instance().hide();
    }
    QStringList names() const {
        QStringList out;
        for (const auto& m : controller->methods()) out << m.toMap().value("name").toString();
        return out;
    }
};

TEST(BatchCloseController, TheDialogOffersTheFinixMethodsAndTheChosenOneDecidesTheWay) {
    const auto tipping = method("Card tips", PaymentMethodTypeEnum::credit, "finix", true);
    const auto plain = method("Card", PaymentMethodTypeEnum::credit, "finix", false);
    const auto other = method("QR", PaymentMethodTypeEnum::credit, "smart_pay", true);
    const auto off = method("Old card", PaymentMethodTypeEnum::credit, "finix", true, false);
    const auto cash = method("Cash", PaymentMethodTypeEnum::cash, nullptr, false);
    struct Case {
        const char* name;
        std::vector<PaymentMethodModel> methods;
        int pick;  // -1: leave the first
        int listed;
        bool showList;
        bool canConfirm;
        int sheets;
        int closes;
    } cases[] = {
        {"none", {cash, other, off}, -1, 0, false, false, 0, 0},
        {"one, without tip distribution", {cash, plain}, -1, 1, false, true, 0, 1},
        {"one, with tip distribution", {tipping, cash}, -1, 1, false, true, 1, 0},
        {"several, the second chosen", {tipping, other, plain}, 1, 2, true, true, 0, 1},
        {"several, the first kept", {tipping, plain}, -1, 2, true, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stack s(c.methods);
        s.controller->tap();
        EXPECT_EQ(s.dialogs, 1);
        EXPECT_EQ(s.controller->methods().size(), c.listed);
        EXPECT_EQ(s.controller->showList(), c.showList);
        EXPECT_EQ(s.controller->canConfirm(), c.canConfirm);
        if (c.listed > 0) {
            EXPECT_TRUE(s.controller->methods()[0].toMap().value("selected").toBool()) << "the first is chosen";
        }
        if (c.pick >= 0) s.controller->select(c.pick);
        s.controller->confirm();
        EXPECT_EQ(s.sheets, c.sheets);
        ASSERT_EQ(static_cast<int>(s.closes.calls.size()), c.closes);
        if (c.closes) {
            EXPECT_FALSE(s.closes.calls[0].distribution) << "no sheet: no distribution";
            EXPECT_EQ(s.closes.calls[0].provider, PaymentProviderMethod::finix);
            EXPECT_TRUE(LoadingOverlay::instance().isVisible());
        }
    }
}

TEST(BatchCloseController, ASecondTapIsDroppedWhileTheBatchCloseRunsAndAFailureIsNotResent) {
    Stack s({method("Card", PaymentMethodTypeEnum::credit, "finix", false)});
    s.controller->tap();
    s.controller->confirm();
    ASSERT_EQ(s.closes.calls.size(), 1u);
    EXPECT_TRUE(s.controller->busy());
    EXPECT_FALSE(s.controller->canConfirm());
    s.controller->tap();
    s.controller->confirm();
    EXPECT_EQ(s.dialogs, 1) << "the button takes no tap while one runs";
    EXPECT_EQ(s.closes.calls.size(), 1u);

    struct Case {
        std::optional<QString> answer;
        QString kind;
        QString message;
    } cases[] = {
        {QStringLiteral("receive timed out"), QStringLiteral("error"), QStringLiteral("Something went wrong, please try again!")},
        {QStringLiteral("error"), QStringLiteral("error"), QStringLiteral("Something went wrong, please try again!")},
        {std::nullopt, QStringLiteral("success"), QStringLiteral("Close batch successful")},
    };
    for (const Case& c : cases) {
        if (s.closes.calls.empty()) {
            s.controller->tap();
            s.controller->confirm();
        }
        ASSERT_EQ(s.closes.calls.size(), 1u);
        auto call = s.closes.calls[0];
        s.closes.calls.clear();
        call.answer(c.answer);
        call.answer(c.answer);  // a stray second answer shows nothing more
        EXPECT_FALSE(s.controller->busy());
        EXPECT_FALSE(LoadingOverlay::instance().isVisible());
        const QVariantList shown = s.toasts.toasts();
        ASSERT_FALSE(shown.isEmpty());
        const QVariantMap last = shown.last().toMap();
        EXPECT_EQ(last.value("kind").toString(), c.kind);
        EXPECT_EQ(last.value("message").toString(), c.message);
        EXPECT_EQ(last.value("title").toString(), QStringLiteral("Notification"));
        // Nothing goes out again by itself.
        QCoreApplication::processEvents();
        EXPECT_TRUE(s.closes.calls.empty());
    }
}

TEST(BatchCloseController, TheSheetHandsItsDistributionOnlyOnceItsFiguresLoaded) {
    ScopedFakeClock clock(DateTime::local(2024, 3, 5, 22, 15));
    Stack s({method("Card tips", PaymentMethodTypeEnum::credit, "finix", true)});
    auto shifts = std::make_shared<FakeCloseBatchInteractor>();
    s.data->preferences().saveTerminal(QStringLiteral("PAX-7"));
    auto bloc = std::make_shared<CloseBatchBloc>(s.data, shifts);
    CloseBatchSheetModel sheet(bloc);
    s.controller->tap();
    s.controller->confirm();
    ASSERT_EQ(s.sheets, 1);

    // A failed load: no batch close; the reload brings the figures.
    shifts->figures.then([]() -> BaseResponse<CloseBatchData> { timeOut(); });
    sheet.start();
    ASSERT_TRUE(waitUntil([&] { return !sheet.loading(); }));
    EXPECT_TRUE(sheet.failed());
    EXPECT_FALSE(sheet.canSubmit());
    s.controller->closeWithSheet(&sheet);
    EXPECT_TRUE(s.closes.calls.empty()) << "never without the distribution the sheet was opened for";

    CloseBatchData d;
    d.tipTotal = 1000;
    d.transactionTotalAmount = 52'000;
    d.employees = {employee("a", "An"), employee("b", "Bình")};
    shifts->figures.reply(okReply(d));
    sheet.reload();
    ASSERT_TRUE(waitUntil([&] { return sheet.canSubmit(); }));
    EXPECT_EQ(sheet.creditTips(), QStringLiteral("$10.00"));
    EXPECT_EQ(sheet.totalCredit(), QStringLiteral("$520.00"));
    EXPECT_EQ(sheet.distributing(), QStringLiteral("$0.00"));
    sheet.toggleDistribution();
    ASSERT_TRUE(waitUntil([&] { return sheet.tipDistribution(); }));
    EXPECT_EQ(sheet.distributing(), QStringLiteral("$10.00"));
    // Loaded 5.00 each. The first may take only what the second leaves; with the second at 0,
    // 7.00 for the first leaves 3.00, and 9.99 for the second is cut to it.
    EXPECT_DOUBLE_EQ(sheet.typeTip(0, 7.0), 5.0);
    EXPECT_DOUBLE_EQ(sheet.typeTip(1, 0.0), 0.0);
    ASSERT_TRUE(waitUntil([&] { return sheet.employees()[1].toMap().value("tip").toDouble() == 0.0; }));
    EXPECT_DOUBLE_EQ(sheet.typeTip(0, 7.0), 7.0);
    ASSERT_TRUE(waitUntil([&] { return sheet.employees()[0].toMap().value("tip").toDouble() == 7.0; }));
    EXPECT_DOUBLE_EQ(sheet.typeTip(1, 9.99), 3.0);
    ASSERT_TRUE(waitUntil([&] { return sheet.employees()[1].toMap().value("tip").toDouble() == 3.0; }));

    s.controller->closeWithSheet(&sheet);
    ASSERT_EQ(s.closes.calls.size(), 1u);
    const auto& sent = s.closes.calls[0].distribution;
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->terminal, QStringLiteral("PAX-7"));
    ASSERT_TRUE(sent->tipDistributions);
    EXPECT_EQ(*sent->tipDistributions,
              (std::vector<json::OJson>{{{"employeeId", "a"}, {"tip", 700.0}}, {{"employeeId", "b"}, {"tip", 300.0}}}));
    s.controller->closeWithSheet(&sheet);
    EXPECT_EQ(s.closes.calls.size(), 1u) << "a second tap while it runs";
}

}  // namespace
