// The amounts a payment derives from its order, method, cash, tip and gift cards, in dollar and
// dong shops; the typed-money conversion; suggested tips; and the error codes' messages.
#include "presentation/common/payment/payment_state.h"
#include "common/core/shop_context.h"
#include "data/repositories/payment/payment_request.h"
#include "fake_payment_interactor.h"
#include "generated/s.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

struct ScopedCurrency {
    explicit ScopedCurrency(Currency c) {
        setShopContextProvider([c] { return ShopContext{.currency = c}; });
    }
    ~ScopedCurrency() { setShopContextProvider({}); }
};

struct AmountCase {
    const char* name;
    Currency currency;
    double grandTotal;
    std::vector<OrderTransaction> paid;
    std::optional<PaymentMethodTypeEnum> method;
    double cashTyped;  // currency units, as the keypad gives them
    double tipTyped;
    std::vector<double> giftCards;
    bool giftCardSale;
    // Expected.
    double totalPay;
    double total;
    std::optional<double> received;
    double change;
    double totalTip;
    double subTotalPayment;
    bool validateGC;
    bool validCashAdvance;
    bool validate;
    bool validateQuickSplit;
    std::optional<qint64> proceeds;
};

void PrintTo(const AmountCase& c, std::ostream* os) { *os << c.name; }

PaymentState stateOf(const AmountCase& c) {
    PaymentState s;
    s.order = orderOf(c.grandTotal, c.paid);
    if (c.giftCardSale) {
        s.order->orderItemType = OrderItemTypeEnum::gift_card;
        Customer buyer;
        buyer.fullName = QStringLiteral("Lan");
        buyer.email = QStringLiteral("lan@example.com");
        s.selectCustomer = buyer;
    }
    if (c.method) s.method = methodOf(*c.method);
    s.cashAdvance = PaymentAmounts::minorUnits(c.cashTyped);
    if (c.tipTyped > 0) s.tip = PaymentAmounts::minorUnits(c.tipTyped);
    int n = 0;
    for (double g : c.giftCards) s.giftCardGroups.push_back(giftCard(n++ ? "gc-b" : "gc-a", g));
    return s;
}

const auto cash = PaymentMethodTypeEnum::cash;
const auto paymentStateCard = PaymentMethodTypeEnum::traditional_terminal;

class DerivedAmounts : public ::testing::TestWithParam<AmountCase> {};

TEST_P(DerivedAmounts, EveryAmountAndTest) {
    const AmountCase& c = GetParam();
    ScopedCurrency currency(c.currency);
    const PaymentState s = stateOf(c);
    EXPECT_DOUBLE_EQ(PaymentStateExt::totalPay(s), c.totalPay);
    EXPECT_DOUBLE_EQ(PaymentStateExt::total(s), c.total);
    EXPECT_EQ(PaymentStateExt::received(s), c.received);
    EXPECT_DOUBLE_EQ(PaymentStateExt::change(s), c.change);
    EXPECT_DOUBLE_EQ(PaymentStateExt::totalTip(s), c.totalTip);
    EXPECT_DOUBLE_EQ(PaymentStateExt::subTotalPayment(s), c.subTotalPayment);
    EXPECT_EQ(PaymentStateExt::validateGC(s), c.validateGC);
    EXPECT_EQ(PaymentStateExt::validCashAdvance(s), c.validCashAdvance);
    EXPECT_EQ(PaymentStateExt::validate(s), c.validate);
    EXPECT_EQ(PaymentStateExt::validateQuickSplit(s), c.validateQuickSplit);
    EXPECT_EQ(PaymentStateExt::proceeds(s), c.proceeds);
    EXPECT_EQ(PaymentStateExt::opensCashDrawer(s), c.proceeds.has_value());
}

// name, currency, grand total, paid, method, cash, tip, gift cards, gift-card sale |
// totalPay, total, received, change, totalTip, subTotalPayment, GC ok, cash ok, validate, quick split, proceeds
INSTANTIATE_TEST_SUITE_P(Payments, DerivedAmounts,
                         ::testing::Values(AmountCase{"CashWithTipAndChange",
                                                      Currency::usd,
                                                      1000,
                                                      {},
                                                      cash,
                                                      20,
                                                      1.5,
                                                      {},
                                                      false,
                                                      1150,
                                                      1150,
                                                      2000.0,
                                                      850,
                                                      150,
                                                      1150,
                                                      true,
                                                      true,
                                                      true,
                                                      false,
                                                      2000},
                                           AmountCase{"CashOneCentShort",
                                                      Currency::usd,
                                                      1000,
                                                      {},
                                                      cash,
                                                      11.49,
                                                      1.5,
                                                      {},
                                                      false,
                                                      1150,
                                                      1150,
                                                      1149.0,
                                                      -1,
                                                      150,
                                                      1150,
                                                      true,
                                                      false,
                                                      false,
                                                      true,
                                                      1149},
                                           AmountCase{"CashExact", Currency::usd, 1000, {},   cash,   11.50, 1.5,
                                                      {},          false,         1150, 1150, 1150.0, 0,     150,
                                                      1150,        true,          true, true, false,  1150},
                                           AmountCase{"CardWithTip",
                                                      Currency::usd,
                                                      4200,
                                                      {},
                                                      paymentStateCard,
                                                      0,
                                                      6.3,
                                                      {},
                                                      false,
                                                      4830,
                                                      4830,
                                                      std::nullopt,
                                                      0,
                                                      630,
                                                      4830,
                                                      true,
                                                      true,
                                                      true,
                                                      false,
                                                      std::nullopt},
                                           AmountCase{"GiftCardsPartlyThenCash",
                                                      Currency::usd,
                                                      5000,
                                                      {},
                                                      cash,
                                                      30,
                                                      0,
                                                      {1500, 500},
                                                      false,
                                                      5000,
                                                      3000,
                                                      3000.0,
                                                      0,
                                                      0,
                                                      3000,
                                                      true,
                                                      true,
                                                      true,
                                                      false,
                                                      3000},
                                           AmountCase{"GiftCardsWhollyNoCashTaken",
                                                      Currency::usd,
                                                      1000,
                                                      {},
                                                      cash,
                                                      11.5,
                                                      1.5,
                                                      {1150},
                                                      false,
                                                      1150,
                                                      0,
                                                      std::nullopt,
                                                      0,
                                                      150,
                                                      0,
                                                      true,
                                                      true,
                                                      true,
                                                      false,
                                                      std::nullopt},
                                           AmountCase{"GiftCardsAboveTheAmountDue",
                                                      Currency::usd,
                                                      1000,
                                                      {},
                                                      cash,
                                                      11.5,
                                                      1.5,
                                                      {1200},
                                                      false,
                                                      1150,
                                                      -50,
                                                      std::nullopt,
                                                      0,
                                                      150,
                                                      -50,
                                                      false,
                                                      true,
                                                      false,
                                                      false,
                                                      std::nullopt},
                                           AmountCase{"CardOnAnOrderCoveredByGiftCards",
                                                      Currency::usd,
                                                      1000,
                                                      {},
                                                      paymentStateCard,
                                                      0,
                                                      2,
                                                      {1000},
                                                      false,
                                                      1200,
                                                      200,
                                                      std::nullopt,
                                                      0,
                                                      200,
                                                      200,
                                                      true,
                                                      true,
                                                      false,
                                                      false,
                                                      std::nullopt},
                                           AmountCase{"EarlierPaymentWithTip",
                                                      Currency::usd,
                                                      3000,
                                                      {paidTransaction(1400, 200)},
                                                      cash,
                                                      18,
                                                      0,
                                                      {},
                                                      false,
                                                      1800,
                                                      1800,
                                                      1800.0,
                                                      0,
                                                      200,
                                                      3200,
                                                      true,
                                                      true,
                                                      true,
                                                      false,
                                                      1800},
                                           AmountCase{"QuickSplitWithoutMethod",
                                                      Currency::usd,
                                                      3000,
                                                      {},
                                                      std::nullopt,
                                                      10,
                                                      0,
                                                      {},
                                                      false,
                                                      3000,
                                                      3000,
                                                      std::nullopt,
                                                      0,
                                                      0,
                                                      3000,
                                                      true,
                                                      true,
                                                      false,
                                                      true,
                                                      std::nullopt},
                                           AmountCase{"QuickSplitNeedsCash",
                                                      Currency::usd,
                                                      3000,
                                                      {},
                                                      std::nullopt,
                                                      0,
                                                      0,
                                                      {},
                                                      false,
                                                      3000,
                                                      3000,
                                                      std::nullopt,
                                                      0,
                                                      0,
                                                      3000,
                                                      true,
                                                      true,
                                                      false,
                                                      false,
                                                      std::nullopt},
                                           AmountCase{"DongDueRoundedUpFirst",
                                                      Currency::vnd,
                                                      10050,
                                                      {},
                                                      cash,
                                                      100,
                                                      0,
                                                      {},
                                                      false,
                                                      10050,
                                                      10050,
                                                      10000.0,
                                                      -100,
                                                      0,
                                                      10050,
                                                      true,
                                                      false,
                                                      false,
                                                      true,
                                                      10000},
                                           AmountCase{"DongWholeDongCovers",
                                                      Currency::vnd,
                                                      10050,
                                                      {},
                                                      cash,
                                                      101,
                                                      0,
                                                      {},
                                                      false,
                                                      10050,
                                                      10050,
                                                      10100.0,
                                                      0,
                                                      0,
                                                      10050,
                                                      true,
                                                      true,
                                                      true,
                                                      false,
                                                      10100},
                                           // A due with a fraction below half a dong: the whole
                                           // dong under it is short, the one above covers it.
                                           AmountCase{"DongFractionBelowHalfIsShort", Currency::vnd, 3662037, {}, cash,
                                                      36620, 0, {}, false, 3662037, 3662037, 3662000.0, -100, 0,
                                                      3662037, true, false, false, true, 3662000},
                                           AmountCase{"DongFractionCoveredByTheNextDong", Currency::vnd, 3662037, {},
                                                      cash, 36621, 0, {}, false, 3662037, 3662037, 3662100.0, 0, 0,
                                                      3662037, true, true, true, false, 3662100},
                                           AmountCase{"DongBigOrderWithTip",
                                                      Currency::vnd,
                                                      12500000,
                                                      {},
                                                      cash,
                                                      130000,
                                                      5000,
                                                      {},
                                                      false,
                                                      13000000,
                                                      13000000,
                                                      13000000.0,
                                                      0,
                                                      500000,
                                                      13000000,
                                                      true,
                                                      true,
                                                      true,
                                                      false,
                                                      13000000},
                                           AmountCase{"GiftCardSaleByCard",
                                                      Currency::usd,
                                                      5000,
                                                      {},
                                                      paymentStateCard,
                                                      0,
                                                      0,
                                                      {},
                                                      true,
                                                      5000,
                                                      5000,
                                                      std::nullopt,
                                                      0,
                                                      0,
                                                      5000,
                                                      true,
                                                      true,
                                                      true,
                                                      false,
                                                      std::nullopt}),
                         [](const ::testing::TestParamInfo<AmountCase>& info) { return std::string(info.param.name); });

TEST(PaymentValidate, AGiftCardSaleNeedsACustomerWithNameAndEmail) {
    PaymentState s;
    s.order = orderOf(5000);
    s.order->orderItemType = OrderItemTypeEnum::gift_card;
    s.method = methodOf(paymentStateCard);
    EXPECT_FALSE(PaymentStateExt::validate(s)) << "no customer";
    Customer c;
    c.fullName = QStringLiteral("Lan");
    s.selectCustomer = c;
    EXPECT_FALSE(PaymentStateExt::validate(s)) << "no e-mail";
    c.email = QStringLiteral("lan@example.com");
    c.fullName = QString();
    s.selectCustomer = c;
    EXPECT_FALSE(PaymentStateExt::validate(s)) << "no name";
    c.firstName = QStringLiteral("Lan");
    s.selectCustomer = c;
    EXPECT_TRUE(PaymentStateExt::validate(s));
    EXPECT_FALSE(PaymentStateExt::validate(PaymentState{})) << "no order";
}

TEST(TypedMoney, OneConversionGivesTheSameCentsOnEveryPath) {
    ScopedCurrency usd(Currency::usd);
    struct Case {
        double typed;
        const char* text;
        qint64 cents;
    };
    const Case cases[] = {{1.115, "1.115", 112},    {2.675, "2.675", 268},        {0.29, "0.29", 29},
                          {12.345, "12.345", 1235}, {1234.5, "1,234.50", 123450}, {0, "abc", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PaymentAmounts::minorUnits(c.typed), c.cents);
        EXPECT_EQ(PaymentAmounts::minorUnitsOfText(QString::fromLatin1(c.text)), c.cents);
        EXPECT_EQ(qint64(PaymentAmounts::cents(c.typed)), c.cents) << "the request builders' conversion";
    }
    ScopedCurrency vnd(Currency::vnd);
    EXPECT_EQ(PaymentAmounts::minorUnitsOfText(QStringLiteral("100.000")), 10000000) << "dong groups with points";
}

TEST(SuggestedTips, IntegerPercentagesHalvesAwayFromZero) {
    EXPECT_EQ(suggestedTips(1234, {15, 18, 20}), (std::vector<qint64>{185, 222, 247}));
    // 410 × 15 % = 61.5 exactly: a half goes up, as it does for a negative base down.
    EXPECT_EQ(suggestedTips(410, {15}), std::vector<qint64>{62});
    EXPECT_EQ(suggestedTips(-410, {15}), std::vector<qint64>{-62});
    EXPECT_EQ(suggestedTips(0, {10}), std::vector<qint64>{0});
}

TEST(SuggestedTips, TheBaseIsWhatIsPaidNowWithoutTip) {
    PaymentState s;
    s.order = orderOf(5000, {paidTransaction(1200, 200)});  // 4000 unpaid
    s.giftCardGroups = {giftCard("gc", 1000)};
    s.tip = 500;
    EXPECT_EQ(PaymentStateExt::tipBase(s), 3000) << "the typed tip does not feed its own suggestion";
}

TEST(PaymentErrors, CodesMapToTheirMessages) {
    const S s;
    struct Case {
        const char* code;
        QString message;
    };
    const Case cases[] = {
        {"connect_reader_fail", s.connectReaderFail()},
        {"invalid_amount", s.amountInvalid()},
        {"invalid_payment_method", s.paymentMethodInvalid()},
        {"draft_transaction_fail", s.draftTransactionFail()},
        {"sync_transaction_fail", s.syncTransactionFail()},
        {"amount_has_changed", s.amountHasChanged()},
        {"order_is_done", s.orderHasBeenDone()},
        {"coupon_expire", s.couponInvalid()},
        {"file_empty", s.signatureNotBeEmpty()},
        {"transaction_not_found", s.transactionNotFound()},
        {"required_signature", s.requiredSignature()},
        {"authorization_not_found", s.transactionNotFound()},
        {"payment_state_unknown", s.paymentStateUnknown()},
        {"signature_state_unknown", s.signatureMayBeSaved()},
        {"error", s.paymentFail()},
        {"some_new_code", QStringLiteral("some_new_code")},
        {"not_in_shift", QString()},
    };
    for (const auto& c : cases) EXPECT_EQ(paymentErrorMessage(QString::fromLatin1(c.code)), c.message) << c.code;
    EXPECT_EQ(s.amountHasChanged(), QStringLiteral("The order amount has been changed, please try again!"));
    EXPECT_EQ(s.paymentStateUnknown(), QStringLiteral("The payment's state is unknown — check the order"));
}

}  // namespace
