// The rows of the payout card: five for a card, six for a bank account, in their order.
#include "presentation/widgets/order_sheets/payout_rows.h"

#include "generated/s.h"

#include <gtest/gtest.h>

using namespace pos;

namespace {

TEST(PayoutInfoRules, ACardShowsItsLastFourAndAnAccountItsBankCodeAndNumber) {
    S::load(QStringLiteral("en_US"));
    UserPayout payout;
    payout.merchantId = QStringLiteral("MU-7");
    payout.status = QStringLiteral("APPROVED");
    PaymentInstrument card;
    card.name = QStringLiteral("Visa");
    card.instrumentType = QStringLiteral("PAYMENT_CARD");
    card.lastFour = QStringLiteral("4242");
    card.enabled = true;
    PaymentInstrument bank;
    bank.name = QStringLiteral("Checking");
    bank.bankCode = QStringLiteral("021000021");
    bank.maskedAccountNumber = QStringLiteral("XXXX6789");
    using R = PayoutInfoRules::Row;
    const S& s = S::current();
    EXPECT_EQ(PayoutInfoRules::rows(payout, card), (std::vector<R>{{s.merchantId(), "MU-7"},
                                                                   {s.name(), "Visa"},
                                                                   {s.verified(), "APPROVED"},
                                                                   {s.lastFour(), "4242"},
                                                                   {s.status(), s.instrumentStatus(true)}}));
    EXPECT_EQ(PayoutInfoRules::rows(payout, bank), (std::vector<R>{{s.merchantId(), "MU-7"},
                                                                   {s.name(), "Checking"},
                                                                   {s.verified(), "APPROVED"},
                                                                   {s.bankCode(), "021000021"},
                                                                   {s.account(), "XXXX6789"},
                                                                   {s.status(), s.instrumentStatus(false)}}));
    EXPECT_EQ(PayoutInfoRules::rows(UserPayout{}, PaymentInstrument{}).at(0).value, QString()) << "a missing value is empty";
}

}  // namespace
