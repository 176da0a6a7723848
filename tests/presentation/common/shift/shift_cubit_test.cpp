// The cashier's shift holder: loads (no shift, a later empty reply, failure), the stock lines of
// the stock printout, the pay-out and cash-count replies with their error codes, and the batch
// close; plus the shift error messages and the sold-items tabs.
#include "presentation/common/shift/shift_cubit.h"
#include "presentation/common/shift/fake_shift_interactor.h"
#include "presentation/common/shift/shift_error_type.h"
#include "presentation/features/shift/shift_item_type.h"
#include "support/async_test.h"

#include "common/core/json.h"
#include "generated/s.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

Shift shiftFrom(const char* json) { return Shift::fromJson(json::parse(json)); }

struct ShiftCubitFixture {
    std::shared_ptr<FakeShiftInteractor> api = std::make_shared<FakeShiftInteractor>();
    std::optional<QString> terminal = QStringLiteral("T-STORED");
    std::shared_ptr<ShiftCubit> cubit = std::make_shared<ShiftCubit>(api, [this] { return terminal; });
    std::vector<ShiftState> seen;
    Subscription sub = cubit->listen([this](const ShiftState& s) { seen.push_back(s); });
    const ShiftState& state() const { return cubit->state(); }
};

// Every outcome of a recording, with how many answers came.
struct Answers {
    std::vector<std::optional<QString>> got;
    ShiftResultCallback callback() {
        return [this](std::optional<QString> e) { got.push_back(std::move(e)); };
    }
};

ShiftAddWithdrawalRequest payOut(const char* shop = "shop-1") {
    return ShiftAddWithdrawalRequest::fromTyped(QString::fromLatin1(shop), QStringLiteral("Ice"), 12.34);
}

}  // namespace

TEST(ShiftCubitTest, LoadingTheShift) {
    const Shift open = shiftFrom(R"({"id":"sh1","netCash":12500,"stockLog":{"currentStock":[
        {"ingredientId":"i1","ingredientName":"Milk","stockDetail":[{"unitName":"l","amount":2}]}]}})");
    struct Case {
        const char* name;
        std::optional<Shift> before;  // loaded by a first reply
        std::function<BaseResponse<Shift>()> reply;
        std::optional<QString> shiftId;
        ShiftStatus status;
        std::size_t stockLines;
        bool returned;
    } cases[] = {
        {"a first reply without a shift is a success with no shift", std::nullopt,
         [] { return BaseResponse<Shift>{.data = std::nullopt, .errors = std::nullopt, .isSuccess = true}; }, std::nullopt,
         ShiftStatus::success, 0, false},
        {"a shift reply is taken with its stock lines", std::nullopt, [open] { return okReply(open); }, QStringLiteral("sh1"),
         ShiftStatus::success, 1, true},
        {"isSuccess false still takes the shift it carries", std::nullopt,
         [open] { return BaseResponse<Shift>{.data = open, .errors = std::nullopt, .isSuccess = false}; }, QStringLiteral("sh1"),
         ShiftStatus::success, 1, true},
        {"a later empty reply keeps the shift shown", open,
         [] { return BaseResponse<Shift>{.data = std::nullopt, .errors = std::nullopt, .isSuccess = true}; },
         QStringLiteral("sh1"), ShiftStatus::success, 1, false},
        {"a failure keeps the last shift and stock lines", open, []() -> BaseResponse<Shift> { timeOut(); },
         QStringLiteral("sh1"), ShiftStatus::failure, 1, false},
        {"a failure before any shift", std::nullopt, []() -> BaseResponse<Shift> { refuse("shift_not_found"); }, std::nullopt,
         ShiftStatus::failure, 0, false},
    };
    for (const auto& c : cases) {
        ShiftCubitFixture f;
        if (c.before) {
            f.api->shift.reply(okReply(*c.before));
            ASSERT_TRUE(await(f.cubit->getShift(QStringLiteral("shop-1")))) << c.name;
        }
        f.seen.clear();
        f.api->shift.then(c.reply);
        const std::optional<Shift> got = await(f.cubit->getShift(QStringLiteral("shop-1")));
        EXPECT_EQ(got.has_value(), c.returned) << c.name;
        ASSERT_FALSE(f.seen.empty()) << c.name;
        EXPECT_EQ(f.seen.front().status, ShiftStatus::loading) << c.name << ": every load passes through loading";
        EXPECT_EQ(f.seen.front().shift.has_value(), c.before.has_value()) << c.name << ": loading keeps the shift";
        EXPECT_EQ(f.state().status, c.status) << c.name;
        EXPECT_EQ(f.state().shift ? f.state().shift->id : std::nullopt, c.shiftId) << c.name;
        EXPECT_EQ(f.state().stockPrint.size(), c.stockLines) << c.name;
        EXPECT_EQ(f.api->shiftIds.back(), QStringLiteral("shop-1")) << c.name;
    }
}

TEST(ShiftCubitTest, WithoutAShopTheLoadAsksForAnEmptyId) {
    ShiftCubitFixture f;
    await(f.cubit->getShift(QString()));
    EXPECT_EQ(f.api->shiftIds, QStringList{QString()});
}

TEST(ShiftCubitTest, StockLinesOfTheStockPrintout) {
    struct Line {
        const char* id;
        std::optional<QString> startUnit, currentUnit;
        QString startAmount, currentAmount;
    };
    struct Case {
        const char* name;
        const char* stockLog;  // JSON, or nullptr for none
        std::vector<Line> lines;
    } cases[] = {
        {"no stock log", nullptr, {}},
        {"an empty current stock", R"({"startStock":[{"ingredientId":"a","stockDetail":[{"amount":1}]}],"currentStock":[]})", {}},
        {"a start entry of the same ingredient, amounts as quantities",
         R"({"startStock":[{"ingredientId":"b","stockDetail":[{"unitName":"g","amount":9}]},
                          {"ingredientId":"a","stockDetail":[{"unitName":"kg","amount":2.0}]}],
             "currentStock":[{"ingredientId":"a","ingredientName":"Beans","stockDetail":[{"unitName":"g","amount":1.50}]}]})",
         {{"a", QStringLiteral("kg"), QStringLiteral("g"), QStringLiteral("2"), QStringLiteral("1.5")}}},
        {"no start entry: no start unit, start amount 0",
         R"({"currentStock":[{"ingredientId":"a","stockDetail":[{"unitName":"l","amount":1.256}]}]})",
         {{"a", std::nullopt, QStringLiteral("l"), QStringLiteral("0"), QStringLiteral("1.26")}}},
        {"an empty detail list: no unit, amount 0",
         R"({"startStock":[{"ingredientId":"a","stockDetail":[]}],"currentStock":[{"ingredientId":"a","stockDetail":[]}]})",
         {{"a", std::nullopt, std::nullopt, QStringLiteral("0"), QStringLiteral("0")}}},
        {"only the first detail counts; current order is kept",
         R"({"currentStock":[{"ingredientId":"z","stockDetail":[{"unitName":"pc","amount":3},{"unitName":"box","amount":1}]},
                            {"ingredientId":"y","stockDetail":[{"unitName":"ml"}]}]})",
         {{"z", std::nullopt, QStringLiteral("pc"), QStringLiteral("0"), QStringLiteral("3")},
          {"y", std::nullopt, QStringLiteral("ml"), QStringLiteral("0"), QStringLiteral("0")}}},
        {"start entries without a current entry give no line",
         R"({"startStock":[{"ingredientId":"a","stockDetail":[{"amount":1}]}]})",
         {}},
    };
    for (const auto& c : cases) {
        const std::string json = c.stockLog ? std::string(R"({"id":"s","stockLog":)") + c.stockLog + "}" : R"({"id":"s"})";
        const auto lines = ShiftStock::linesOf(Shift::fromJson(json::parse(json)));
        ASSERT_EQ(lines.size(), c.lines.size()) << c.name;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].ingredientId, QString::fromLatin1(c.lines[i].id)) << c.name;
            EXPECT_EQ(lines[i].startUnitName, c.lines[i].startUnit) << c.name;
            EXPECT_EQ(lines[i].currentUnitName, c.lines[i].currentUnit) << c.name;
            EXPECT_EQ(lines[i].startAmount, c.lines[i].startAmount) << c.name;
            EXPECT_EQ(lines[i].currentAmount, c.lines[i].currentAmount) << c.name;
        }
    }
    EXPECT_TRUE(ShiftStock::linesOf(std::nullopt).empty());
}

TEST(ShiftCubitTest, RecordingReplies) {
    struct Case {
        const char* name;
        std::function<BaseResponse<bool>()> reply;
        std::optional<QString> answer;
        bool reloads;
    } cases[] = {
        {"success with data true", [] { return okReply(true); }, std::nullopt, true},
        {"success without data",
         [] { return BaseResponse<bool>{.data = std::nullopt, .errors = std::nullopt, .isSuccess = true}; }, std::nullopt, true},
        {"success with data false is not done",
         [] { return BaseResponse<bool>{.data = false, .errors = std::nullopt, .isSuccess = true}; }, QStringLiteral("error"),
         false},
        {"isSuccess false", [] { return BaseResponse<bool>{.data = true, .errors = std::nullopt, .isSuccess = false}; },
         QStringLiteral("error"), false},
        {"an error body names its code", []() -> BaseResponse<bool> { refuse("shift_has_ended"); },
         QStringLiteral("shift_has_ended"), false},
        {"an error body of another code", []() -> BaseResponse<bool> { refuse("shift_not_found"); },
         QStringLiteral("shift_not_found"), false},
        {"a JSON body without error",
         []() -> BaseResponse<bool> { refuseWithBody(R"({"message":"no"})", json::parse(R"({"message":"no"})")); },
         QStringLiteral("error"), false},
        {"a plain-text body", []() -> BaseResponse<bool> { refuseWithBody("Bad Gateway", std::nullopt); },
         QStringLiteral("error"), false},
        {"a JSON list body",
         []() -> BaseResponse<bool> { refuseWithBody(R"(["shift_has_ended"])", json::parse(R"(["shift_has_ended"])")); },
         QStringLiteral("error"), false},
        {"no reply and a shift that cannot be read: unsure, and the shift is reloaded",
         []() -> BaseResponse<bool> { timeOut(); }, ShiftMoneyMoveBook::unknownCode(), true},
    };
    for (const bool cashCount : {false, true}) {
        for (const auto& c : cases) {
            const std::string name = std::string(cashCount ? "cash count: " : "pay-out: ") + c.name;
            ShiftCubitFixture f;
            f.api->shift.reply(okReply(shiftFrom(R"({"id":"sh1"})")));
            await(f.cubit->getShift(QStringLiteral("shop-9")));
            const ShiftState before = f.state();
            f.api->shiftIds.clear();
            Answers a;
            int reloadsAtAnswer = -1;
            ShiftResultCallback cb = [&](std::optional<QString> e) {
                reloadsAtAnswer = int(f.api->shiftIds.size());
                a.got.push_back(std::move(e));
            };
            if (cashCount) {
                f.api->cashCount.then(c.reply);
                const ShiftAddCashCountRequest r{QStringLiteral("shop-1"), 13000,
                                                 CashOverAndShortRequest{QStringLiteral("r"), std::nullopt}};
                await(f.cubit->addCashCount(cb, r));
                ASSERT_EQ(f.api->cashCounts.size(), 1u) << name;
                EXPECT_EQ(f.api->cashCounts.front(), r) << name << ": sent as built";
            } else {
                f.api->withdrawal.then(c.reply);
                await(f.cubit->addWithdrawal(cb, payOut()));
                ASSERT_EQ(f.api->withdrawals.size(), 1u) << name;
                EXPECT_EQ(f.api->withdrawals.front().amount, 1234) << name;
            }
            ASSERT_EQ(a.got.size(), 1u) << name << ": exactly one answer";
            EXPECT_EQ(a.got.front(), c.answer) << name;
            EXPECT_EQ(reloadsAtAnswer, 0) << name << ": the answer comes before any reload";
            if (c.reloads) {
                ASSERT_TRUE(waitUntil([&] { return !f.api->shiftIds.isEmpty(); })) << name;
                EXPECT_EQ(f.api->shiftIds, QStringList{QStringLiteral("shop-1")}) << name << ": the request's shop";
            } else {
                spin(20);
                EXPECT_TRUE(f.api->shiftIds.isEmpty()) << name;
                EXPECT_EQ(f.state(), before) << name << ": a failed recording changes nothing";
            }
            EXPECT_EQ(f.api->withdrawals.size() + f.api->cashCounts.size(), 1u) << name << ": nothing is sent again";
        }
    }
}

TEST(ShiftCubitTest, RecordingErrorTextsBecomeMessages) {
    const S& s = S::current();
    struct Case {
        QString text;
        QString message;
    } cases[] = {
        {QStringLiteral("shift_has_ended"), QStringLiteral("Shift has ended!")},
        {QStringLiteral("shift_not_found"), QStringLiteral("Shift not found!")},
        {QStringLiteral("error"), s.networkFailed()},
        {QStringLiteral("receive timed out"), s.networkFailed()},
        {QStringLiteral("Shift_has_ended"), s.networkFailed()},
        {QString(), s.networkFailed()},
    };
    EXPECT_EQ(s.networkFailed(), QStringLiteral("Something went wrong, please try again!"));
    for (const auto& c : cases) EXPECT_EQ(ShiftErrorTypeExt::messageOf(c.text, s), c.message) << c.text.toStdString();
    EXPECT_EQ(toString(ShiftErrorType::shift_has_ended), QStringLiteral("ShiftErrorType.shift_has_ended"));
}

TEST(ShiftCubitTest, SoldItemTabsInTheirOrder) {
    const S& s = S::current();
    QStringList names, texts;
    for (const ShiftItemType t : kShiftItemTypes) {
        names << ShiftItemTypeExt::toName(t, s);
        texts << toString(t);
    }
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("Sold Items"), QStringLiteral("Sold Add-ons"), QStringLiteral("Stock details")}));
    EXPECT_EQ(texts, (QStringList{QStringLiteral("ShiftItemType.item"), QStringLiteral("ShiftItemType.topping"),
                                  QStringLiteral("ShiftItemType.stock")}));
    EXPECT_EQ(toString(ShiftStatus::failure), QStringLiteral("ShiftStatus.failure"));
}

TEST(ShiftCubitTest, BatchClose) {
    DistributionData withTerminal;
    withTerminal.terminal = QStringLiteral("T-GIVEN");
    withTerminal.timeCloseBatch = DateTime::utcOf(2024, 3, 5, 18, 30);
    withTerminal.tipDistributions = std::vector<json::OJson>{TipDistributionRequest{QStringLiteral("e1"), 250}.toJson(),
                                                             TipDistributionRequest{QStringLiteral("e2"), std::nullopt}.toJson()};
    DistributionData withoutTerminal;
    withoutTerminal.timeCloseBatch = DateTime::utcOf(2024, 3, 5, 18, 30);
    struct Case {
        const char* name;
        PaymentProviderMethod provider;
        std::optional<DistributionData> distribution;
        std::function<BaseResponse<bool>()> reply;
        std::optional<QString> answer;
        std::optional<QString> terminal;  // sent; absent when nothing is sent
        bool sent;
    } cases[] = {
        {"another provider sends nothing and answers error", PaymentProviderMethod::ocb, withTerminal,
         [] { return okReply(true); }, QStringLiteral("error"), std::nullopt, false},
        {"without a distribution: the stored terminal", PaymentProviderMethod::finix, std::nullopt, [] { return okReply(true); },
         std::nullopt, QStringLiteral("T-STORED"), true},
        {"a distribution's own terminal", PaymentProviderMethod::finix, withTerminal, [] { return okReply(true); }, std::nullopt,
         QStringLiteral("T-GIVEN"), true},
        {"a distribution without terminal: the stored one", PaymentProviderMethod::finix, withoutTerminal,
         [] { return okReply(true); }, std::nullopt, QStringLiteral("T-STORED"), true},
        {"isSuccess but data false", PaymentProviderMethod::finix, std::nullopt,
         [] { return BaseResponse<bool>{.data = false, .errors = std::nullopt, .isSuccess = true}; }, QStringLiteral("error"),
         QStringLiteral("T-STORED"), true},
        {"an error body", PaymentProviderMethod::finix, std::nullopt, []() -> BaseResponse<bool> { refuse("batch_closed"); },
         QStringLiteral("batch_closed"), QStringLiteral("T-STORED"), true},
        {"no reply and a batch that cannot be read: unsure", PaymentProviderMethod::finix, std::nullopt,
         []() -> BaseResponse<bool> { timeOut(); }, BatchCloseBook::unknownCode(), QStringLiteral("T-STORED"), true},
    };
    for (const auto& c : cases) {
        ShiftCubitFixture f;
        f.api->batch.then(c.reply);
        Answers a;
        await(f.cubit->batchClose(a.callback(), c.distribution, c.provider));
        ASSERT_EQ(a.got.size(), 1u) << c.name;
        EXPECT_EQ(a.got.front(), c.answer) << c.name;
        ASSERT_EQ(f.api->batchCloses.size(), c.sent ? 1u : 0u) << c.name;
        EXPECT_TRUE(f.api->shiftIds.isEmpty()) << c.name << ": a batch close reloads nothing";
        if (!c.sent) continue;
        const BatchCloseRequest& r = f.api->batchCloses.front();
        EXPECT_EQ(r.deviceSerialNumber, c.terminal) << c.name;
        EXPECT_EQ(r.provider, PaymentProviderMethod::finix) << c.name;
        EXPECT_FALSE(r.batchNum.has_value()) << c.name;
        if (!c.distribution) {
            EXPECT_FALSE(r.timeCloseBatch) << c.name;
            EXPECT_FALSE(r.tipDistributions) << c.name;
        } else {
            EXPECT_EQ(r.timeCloseBatch, QStringLiteral("2024-03-05T18:30:00.000Z")) << c.name;
        }
    }
    const BatchCloseRequest r = ShiftBatchClose::requestOf(withTerminal, QStringLiteral("T-STORED"));
    ASSERT_TRUE(r.tipDistributions);
    EXPECT_EQ(*r.tipDistributions,
              (std::vector<TipDistributionRequest>{{QStringLiteral("e1"), 250}, {QStringLiteral("e2"), std::nullopt}}));
}

TEST(ShiftCubitTest, TheHolderBehindItsQObject) {
    ShiftCubitFixture f;
    EXPECT_EQ(ShiftCubit::of(f.cubit.get()), f.cubit);
    QObject other;
    EXPECT_EQ(ShiftCubit::of(&other), nullptr);
    EXPECT_EQ(ShiftCubit::of(nullptr), nullptr);
}
