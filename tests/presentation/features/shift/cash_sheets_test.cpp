// The pay-out and cash-count sheets' rules and models: typed amounts to whole cents in dollar and
// dong shops, the suggestions, Confirm's conditions (one tap per recording), the error toasts,
// and the over or short that follows the net cash shown.
#include "presentation/features/shift/cash_count_sheet_model.h"
#include "presentation/features/shift/cash_out_sheet_model.h"
#include "presentation/common/shift/fake_shift_interactor.h"
#include "presentation/common/shift/shift_cubit.h"
#include "support/async_test.h"

#include "common/core/json.h"
#include "common/core/project.h"
#include "common/utils/scoped_env.h"
#include "generated/s.h"
#include "shell/services/shell_services.h"

#include <gtest/gtest.h>
#include <QSignalSpy>

using namespace pos;
using namespace pos::test;

namespace {

struct Holder {
    std::shared_ptr<FakeShiftInteractor> api = std::make_shared<FakeShiftInteractor>();
    std::shared_ptr<ShiftCubit> cubit = std::make_shared<ShiftCubit>(api, [] { return std::nullopt; });
    void load(double netCash) {
        api->shift.reply(okReply(
            Shift::fromJson(json::parse(QByteArray("{\"id\":\"sh1\",\"netCash\":") + QByteArray::number(netCash) + "}"))));
        await(cubit->getShift(QStringLiteral("shop-1")));
    }
};

QStringList messagesOf(const ToastCenter& toasts) {
    QStringList out;
    for (const QVariant& t : toasts.toasts()) out << t.toMap().value(QStringLiteral("message")).toString();
    return out;
}

}  // namespace

TEST(CashSheetsTest, TypedAmountsBecomeWholeCents) {
    struct Case {
        Currency currency;
        const char* typed;
        double units;
        double cents;
    } cases[] = {
        {Currency::usd, "12.34", 12.34, 1234},
        {Currency::usd, "19.99", 19.99, 1999},
        {Currency::usd, "0.29", 0.29, 29},
        {Currency::usd, "1,234.50", 1234.5, 123450},
        {Currency::usd, "50.00", 50, 5000},
        {Currency::usd, "", 0, 0},
        {Currency::usd, "abc", 0, 0},
        {Currency::vnd, "10.000", 10000, 1000000},
        {Currency::vnd, "1.234.567", 1234567, 123456700},
        {Currency::vnd, "0.00", 0, 0},
    };
    for (const auto& c : cases) {
        ScopedShop shop(c.currency);
        const QString typed = QString::fromUtf8(c.typed);
        EXPECT_DOUBLE_EQ(CashOutRules::amountOf(typed), c.units) << c.typed;
        const auto payOut = CashOutRules::requestOf(QStringLiteral("s"), QStringLiteral("r"), typed);
        EXPECT_EQ(payOut.amount, c.cents) << c.typed;
        EXPECT_FALSE(payOut.type) << c.typed;
        EXPECT_FALSE(payOut.approvedById) << c.typed;
        const auto count = CashCountRules::requestOf(QStringLiteral("s"), QStringLiteral("r"), typed);
        EXPECT_EQ(count.cashCount, c.cents) << c.typed;
        ASSERT_TRUE(count.cashOverAndShort) << c.typed;
        EXPECT_EQ(count.cashOverAndShort->reason, QStringLiteral("r"));
        EXPECT_FALSE(count.cashOverAndShort->amount) << c.typed << ": the difference is not sent";
    }
}

TEST(CashSheetsTest, SuggestionsByCurrency) {
    {
        ScopedShop shop(Currency::usd);
        EXPECT_EQ(CashOutRules::suggestions(Currency::usd), (std::vector<double>{10, 20, 50, 100}));
        EXPECT_EQ(CashOutRules::fieldTextOf(50), QStringLiteral("50.00"));
        CashOutSheetModel vm(std::shared_ptr<UserCubit>{});
        QStringList labels;
        for (const QVariant& v : vm.suggestions()) labels << v.toMap().value(QStringLiteral("label")).toString();
        EXPECT_EQ(labels, (QStringList{QStringLiteral("$10.00"), QStringLiteral("$20.00"), QStringLiteral("$50.00"),
                                       QStringLiteral("$100.00")}));
    }
    {
        ScopedShop shop(Currency::vnd);
        EXPECT_EQ(CashOutRules::suggestions(Currency::vnd), (std::vector<double>{10000, 20000, 50000, 100000}));
        EXPECT_EQ(CashOutRules::amountOf(CashOutRules::fieldTextOf(50000)), 50000);
    }
}

TEST(CashSheetsTest, PayOutConfirmConditions) {
    ScopedShop shop(Currency::usd);
    struct Case {
        const char* reason;
        const char* amount;
        bool confirm;
        bool reasonError;
        bool amountError;
    } cases[] = {
        {"", "", false, false, false},                                             // a fresh sheet shows no error
        {"Ice", "", false, false, false},                                          // a reason alone is not enough
        {"Ice", "5.00", true, false, false}, {"   ", "5.00", true, false, false},  // blanks are a reason
        {"Ice", "0.00", false, false, true}, {"Ice", "0.004", false, false, true},
    };
    for (const auto& c : cases) {
        CashOutSheetModel vm(std::shared_ptr<UserCubit>{});
        if (*c.reason) vm.setReason(QString::fromLatin1(c.reason));
        if (*c.amount) vm.setAmountText(QString::fromLatin1(c.amount));
        EXPECT_EQ(vm.canConfirm(), c.confirm) << c.reason << "|" << c.amount;
        EXPECT_EQ(!vm.reasonError().isEmpty(), c.reasonError) << c.reason << "|" << c.amount;
        EXPECT_EQ(!vm.amountError().isEmpty(), c.amountError) << c.reason << "|" << c.amount;
    }
    CashOutSheetModel vm(std::shared_ptr<UserCubit>{});
    vm.setReason(QStringLiteral("Ice"));
    vm.setReason(QString());
    EXPECT_EQ(vm.reasonError(), QStringLiteral("Reason is required!"));
    vm.setAmountText(QStringLiteral("5.00"));
    vm.setAmountText(QString());
    EXPECT_EQ(vm.amountError(), QStringLiteral("Amount invalid!"));
}

TEST(CashSheetsTest, TheTitleFollowsTheBrand) {
    for (const auto& [brand, title] : {std::pair{"ombrix", "Withdraw"}, std::pair{"vantorel", "Pay out"}}) {
        Project::overrideForTests(QString::fromLatin1(brand));
        CashOutSheetModel vm(std::shared_ptr<UserCubit>{});
        EXPECT_EQ(vm.title(), QString::fromLatin1(title)) << brand;
    }
    Project::resetOverride();
}

TEST(CashSheetsTest, APayOutIsSentOnceAndAnswersWithItsCents) {
    ScopedShop shop(Currency::usd);
    Holder h;
    h.load(0);
    ToastCenter toasts(nullptr);
    CashOutSheetModel vm(std::shared_ptr<UserCubit>{});
    vm.setCubit(h.cubit.get());
    vm.setToasts(&toasts);
    QSignalSpy done(&vm, &CashOutSheetModel::succeeded);
    const auto gate = h.api->withdrawal.hold([] { return okReply(true); });
    vm.setReason(QStringLiteral("Ice"));
    vm.setAmountText(CashOutRules::fieldTextOf(50));
    vm.confirm();
    vm.confirm();  // a second tap while the first is on its way
    EXPECT_TRUE(vm.busy());
    EXPECT_FALSE(vm.canConfirm());
    *gate = true;
    ASSERT_TRUE(waitUntil([&] { return done.count() == 1; }));
    EXPECT_EQ(h.api->withdrawals.size(), 1u);
    EXPECT_EQ(h.api->withdrawals.front().amount, 5000);
    EXPECT_EQ(h.api->withdrawals.front().reason, QStringLiteral("Ice"));
    EXPECT_EQ(h.api->withdrawals.front().shopId, QString()) << "no current shop: an empty shop id";
    EXPECT_EQ(done.front().front().toDouble(), 5000);
    EXPECT_EQ(vm.moneyText(5000), QStringLiteral("$50.00"));
    EXPECT_FALSE(vm.busy());
    EXPECT_EQ(toasts.count(), 0);
}

TEST(CashSheetsTest, RefusedOrUnsureRecordingsShowTheirMessageAndKeepTheInput) {
    ScopedShop shop(Currency::usd);
    const S& s = S::current();
    struct Case {
        std::function<BaseResponse<bool>()> reply;
        QString message;
        QString countMessage = {};  // the cash count's, where it is not the pay-out's
    } cases[] = {
        {[]() -> BaseResponse<bool> { refuse("shift_has_ended"); }, QStringLiteral("Shift has ended!")},
        {[]() -> BaseResponse<bool> { refuse("shift_not_found"); }, QStringLiteral("Shift not found!")},
        {[] { return BaseResponse<bool>{.data = false, .errors = std::nullopt, .isSuccess = true}; },
         QStringLiteral("Something went wrong, please try again!")},
        {[]() -> BaseResponse<bool> { refuseWithBody("<html>502</html>", std::nullopt); },
         QStringLiteral("Something went wrong, please try again!")},
        // No reply, and the shift cannot be read back: either may have been saved.
        {[]() -> BaseResponse<bool> { timeOut(); }, s.withdrawalMayBeSaved(s.shiftFiguresUnread()),
         s.cashCountMayBeSaved(s.shiftFiguresUnread())},
    };
    for (const auto& c : cases) {
        Holder h;
        ToastCenter toasts(nullptr);
        CashOutSheetModel payOut(std::shared_ptr<UserCubit>{});
        payOut.setCubit(h.cubit.get());
        payOut.setToasts(&toasts);
        QSignalSpy paid(&payOut, &CashOutSheetModel::succeeded);
        h.api->withdrawal.then(c.reply);
        payOut.setReason(QStringLiteral("Ice"));
        payOut.setAmountText(QStringLiteral("5.00"));
        payOut.confirm();
        ASSERT_TRUE(waitUntil([&] { return toasts.count() == 1; })) << c.message.toStdString();
        EXPECT_EQ(messagesOf(toasts), QStringList{c.message});
        EXPECT_EQ(paid.count(), 0);
        EXPECT_EQ(payOut.reason(), QStringLiteral("Ice"));
        EXPECT_EQ(payOut.amountText(), QStringLiteral("5.00"));
        EXPECT_TRUE(payOut.canConfirm()) << "the cashier may send again";

        ToastCenter countToasts(nullptr);
        CashCountSheetModel count(std::shared_ptr<UserCubit>{});
        count.setCubit(h.cubit.get());
        count.setToasts(&countToasts);
        QSignalSpy counted(&count, &CashCountSheetModel::succeeded);
        h.api->cashCount.then(c.reply);
        count.setReason(QStringLiteral("end"));
        count.confirm();
        ASSERT_TRUE(waitUntil([&] { return countToasts.count() == 1; })) << c.message.toStdString();
        EXPECT_EQ(messagesOf(countToasts), QStringList{c.countMessage.isEmpty() ? c.message : c.countMessage});
        EXPECT_EQ(counted.count(), 0);
    }
}

TEST(CashSheetsTest, TheOverOrShortFollowsTheNetCashShown) {
    ScopedShop shop(Currency::usd);
    Holder h;
    h.load(12500);
    CashCountSheetModel vm(std::shared_ptr<UserCubit>{});
    vm.setCubit(h.cubit.get());
    struct Step {
        const char* typed;  // nullptr: the shift is reloaded with `netCash`
        double netCash;
        const char* label;
        const char* amount;
        const char* netText;
    } steps[] = {
        {"0.00", 0, "Short", "$125.00", "$125.00"},    {"125.00", 0, "Short/Over", "$0.00", "$125.00"},
        {"130.00", 0, "Over", "$5.00", "$125.00"},     {nullptr, 13000, "Short/Over", "$0.00", "$130.00"},
        {nullptr, 13300, "Short", "$3.00", "$133.00"},
    };
    EXPECT_EQ(vm.amountText(), QStringLiteral("0.00"));
    for (const auto& s : steps) {
        if (s.typed)
            vm.setAmountText(QString::fromLatin1(s.typed));
        else
            h.load(s.netCash);
        const std::string at = s.typed ? s.typed : "reload";
        EXPECT_EQ(vm.differenceLabel(), QString::fromLatin1(s.label)) << at;
        EXPECT_EQ(vm.differenceText(), QString::fromLatin1(s.amount)) << at;
        EXPECT_EQ(vm.netCashText(), QString::fromLatin1(s.netText)) << at;
    }
    // Without a shift the net cash reads 0.
    Holder empty;
    CashCountSheetModel none(std::shared_ptr<UserCubit>{});
    none.setCubit(empty.cubit.get());
    EXPECT_EQ(none.differenceLabel(), QStringLiteral("Short/Over"));
    EXPECT_EQ(none.netCashText(), QStringLiteral("$0.00"));
}

TEST(CashSheetsTest, ACashCountNeedsOnlyAReasonAndIsSentOnce) {
    ScopedShop shop(Currency::vnd);
    Holder h;
    h.load(500000);
    ToastCenter toasts(nullptr);
    CashCountSheetModel vm(std::shared_ptr<UserCubit>{});
    vm.setCubit(h.cubit.get());
    vm.setToasts(&toasts);
    QSignalSpy done(&vm, &CashCountSheetModel::succeeded);
    EXPECT_FALSE(vm.canConfirm());
    vm.confirm();
    EXPECT_TRUE(h.api->cashCounts.empty());
    vm.setReason(QStringLiteral("x"));
    vm.setReason(QString());
    EXPECT_EQ(vm.reasonError(), QStringLiteral("Reason is required!"));
    vm.setReason(QStringLiteral("Đếm cuối ca"));
    EXPECT_TRUE(vm.canConfirm()) << "a count of 0 may be sent";
    const auto gate = h.api->cashCount.hold([] { return okReply(true); });
    vm.setAmountText(QStringLiteral("4.900"));
    vm.confirm();
    vm.confirm();
    *gate = true;
    ASSERT_TRUE(waitUntil([&] { return done.count() == 1; }));
    ASSERT_EQ(h.api->cashCounts.size(), 1u);
    EXPECT_EQ(h.api->cashCounts.front().cashCount, 490000);
    EXPECT_EQ(messagesOf(toasts), QStringList{QStringLiteral("Update cash count successfully")});
    ASSERT_TRUE(waitUntil([&] { return h.api->shiftIds.size() == 2; })) << "the shift is reloaded after the count";
}
