// The tip adjustment's numbers: suggestions in whole cents rounded as the payment screen rounds
// them, where the sheet starts, and what Confirm hands over.
#include "presentation/features/pos_order/transactions/tip_rules.h"
#include "common/utils/scoped_env.h"
#include "pos_order_test_support.h"
#include "presentation/common/payment/payment_state.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

OrderTransaction entry(const char* id, const char* processorId, TransactionTypeEnum type, double tip,
                       OrderTransactionStatus status = OrderTransactionStatus::succeeded) {
    OrderTransaction t;
    t.id = QString::fromLatin1(id);
    t.transactionId = QString::fromLatin1(processorId);
    t.transactionType = type;
    t.tip = tip;
    t.status = status;
    return t;
}

TEST(TipRulesTest, SuggestionsAreWholeCentsAsThePaymentScreenSuggests) {
    struct Case {
        double total;
        std::vector<qint64> percents;
        std::vector<qint64> cents;
    };
    const std::vector<Case> cases = {
        {5000, {15, 18, 20}, {750, 900, 1000}},
        {1250, {15}, {188}},  // 187.5 rounds half away from zero
        {1230, {15}, {185}},  // 184.5
        {999, {10}, {100}},   // 99.9
        {0, {15}, {0}},
    };
    for (const auto& c : cases) {
        const auto got = TipRules::suggestions(c.total, c.percents);
        std::vector<qint64> cents;
        for (const auto& s : got) cents.push_back(s.cents);
        EXPECT_EQ(cents, c.cents) << c.total;
        EXPECT_EQ(cents, suggestedTips(qint64(c.total), c.percents)) << "the payment screen's amounts";
    }
    ScopedShop dollars(Currency::usd);
    EXPECT_EQ(TipRules::fieldText(900), QStringLiteral("9.00"));
}

TEST(TipRulesTest, TheSheetStartsFromThePaymentAndItsTipEntry) {
    PosOrder o;
    const OrderTransaction payment = entry("t1", "px-1", TransactionTypeEnum::payment, 200);
    o.orderTransactions = {payment, entry("t2", "px-2", TransactionTypeEnum::tip, 900),
                           entry("t3", "px-1", TransactionTypeEnum::tip, 50, OrderTransactionStatus::failed),
                           entry("t4", "px-1", TransactionTypeEnum::tip, 300)};
    EXPECT_DOUBLE_EQ(TipRules::currentTip(o, payment), 5.0) << "2.00 + the succeeded tip entry of the same payment";
    o.orderTransactions.pop_back();
    EXPECT_DOUBLE_EQ(TipRules::currentTip(o, payment), 2.0);
}

TEST(TipRulesTest, ConfirmSendsOnlyAChangedTip) {
    ScopedShop dollars(Currency::usd);
    EXPECT_EQ(TipRules::confirmedTip(QStringLiteral("5.00"), 5.0), std::nullopt);
    EXPECT_EQ(TipRules::confirmedTip(QStringLiteral("7.5"), 5.0), std::optional<double>(7.5));
    EXPECT_EQ(TipRules::confirmedTip(QString(), 5.0), std::optional<double>(0)) << "a cleared field sets the tip to 0";
    EXPECT_EQ(TipRules::confirmedTip(QString(), 0), std::nullopt);
}

}  // namespace
