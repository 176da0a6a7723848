// The action panel's buttons per status, right, brand and deduct service, in both forms (the
// detail's and the card's), with the print count and the cancel reason texts.
#include "presentation/features/pos_order/detail/pos_order_actions.h"
#include "generated/s.h"
#include "pos_order_test_support.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

namespace A = PosOrderActions;
using Act = A::Action;

PosOrder withStatus(OrderStatusEnum status, std::optional<PaymentMethodTypeEnum> method = std::nullopt) {
    PosOrder o = listed(QStringLiteral("o1"), 5, DateTime::local(2024, 3, 5, 9, 0), status);
    OrderItem line;
    line.id = QStringLiteral("l1");
    line.qty = 2;
    line.price = 1000;
    line.productType = ProductType::simple;
    o.orderItems = {line};
    o.grandTotal = 2000;
    o.paymentMethod = method;
    if (status == OrderStatusEnum::completed || status == OrderStatusEnum::refunded) {
        OrderTransaction t;
        t.id = QStringLiteral("t1");
        t.status = OrderTransactionStatus::succeeded;
        t.transactionType = TransactionTypeEnum::payment;
        t.amount = 2000;
        t.paymentMethod = method.value_or(PaymentMethodTypeEnum::cash);
        o.orderTransactions = {t};
    }
    return o;
}

// Paid by the card provider, not yet batch-closed: the payment may be recalled.
PosOrder paidByCard() {
    PosOrder o = withStatus(OrderStatusEnum::completed, PaymentMethodTypeEnum::credit);
    o.orderTransactions[0].paymentType = QStringLiteral("finix");
    return o;
}

A::Rights all() { return {true, true, true, true, true, true, true}; }

struct Shown {
    Act action;
    bool enabled;
};

struct Case {
    const char* what;
    PosOrder order;
    A::Rights rights;
    bool lock;
    bool detail;
    std::vector<Shown> shown;
};

std::vector<Shown> shownOf(const std::vector<A::Button>& buttons) {
    std::vector<Shown> out;
    for (const auto& b : buttons) out.push_back({b.action, b.enabled});
    return out;
}

bool operator==(const Shown& a, const Shown& b) { return a.action == b.action && a.enabled == b.enabled; }
void PrintTo(const Shown& s, std::ostream* os) { *os << A::toString(s.action).toStdString() << (s.enabled ? "" : "(off)"); }

TEST(PosOrderActionsTest, TheButtonsFollowStatusRightsAndTheDeductService) {
    BrandScope brand("vantorel");
    using S = OrderStatusEnum;
    const A::Rights none{};
    const std::vector<Case> cases = {
        {"waiting, allowed",
         withStatus(S::waiting),
         all(),
         false,
         true,
         {{Act::print, true}, {Act::reject, true}, {Act::confirm, true}}},
        {"waiting, no approval right: shown but off",
         withStatus(S::waiting),
         none,
         false,
         false,
         {{Act::print, true}, {Act::reject, false}, {Act::confirm, false}}},
        {"waiting deduct without the service",
         withStatus(S::waiting, PaymentMethodTypeEnum::deduct),
         all(),
         true,
         true,
         {{Act::print, true}, {Act::reject, true}, {Act::confirm, false}}},
        {"serving, detail",
         withStatus(S::processing),
         all(),
         false,
         true,
         {{Act::print, true}, {Act::pay, true}, {Act::split, true}, {Act::edit, true}}},
        {"serving, card", withStatus(S::confirm), all(), false, false, {{Act::print, true}, {Act::edit, true}, {Act::pay, true}}},
        {"serving under the deduct lock has no pay",
         withStatus(S::processing, PaymentMethodTypeEnum::deduct),
         all(),
         true,
         false,
         {{Act::print, true}, {Act::edit, true}}},
        {"serving without rights prints only", withStatus(S::processing), none, false, true, {{Act::print, true}}},
        {"completed in cash",
         withStatus(S::completed),
         all(),
         false,
         true,
         {{Act::print, true}, {Act::recall, true}, {Act::refund, true}}},
        {"completed by a recallable card payment",
         paidByCard(),
         all(),
         false,
         true,
         {{Act::print, true}, {Act::edit, true}, {Act::recall, true}, {Act::refund, true}}},
        {"completed without rights", withStatus(S::completed), none, false, false, {{Act::print, true}}},
        {"refunded", withStatus(S::refunded), all(), false, false, {{Act::print, true}}},
        {"canceled shows its reason only", withStatus(S::canceled), all(), false, true, {}},
        {"draft shows nothing", withStatus(S::draft), all(), false, true, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shownOf(A::buttons(c.order, c.rights, c.lock, c.detail)), c.shown) << c.what;
    }
    // A processing order with lines cannot be canceled; a confirmed one can, from the detail.
    const auto confirmed = shownOf(A::buttons(withStatus(S::confirm), all(), false, true));
    EXPECT_NE(std::find(confirmed.begin(), confirmed.end(), Shown{Act::cancel, true}), confirmed.end());
}

TEST(PosOrderActionsTest, OtherBrandsCannotRecallAndAGiftCardSaleWaitsToPrint) {
    BrandScope brand("ombrix");
    const auto completed = shownOf(A::buttons(withStatus(OrderStatusEnum::completed), all(), false, true));
    const std::vector<Shown> expected = {{Act::print, true}, {Act::refund, true}};
    EXPECT_EQ(completed, expected);
    PosOrder card = withStatus(OrderStatusEnum::processing);
    card.orderItemType = OrderItemTypeEnum::gift_card;
    const auto shown = shownOf(A::buttons(card, all(), false, false));
    EXPECT_TRUE(std::none_of(shown.begin(), shown.end(), [](const Shown& s) { return s.action == Act::print; }));
}

TEST(PosOrderActionsTest, LabelsCountPrintsAndSpellTheReason) {
    S::load(QStringLiteral("en_US"));
    PosOrder o = withStatus(OrderStatusEnum::canceled);
    EXPECT_EQ(A::printLabel(o), QStringLiteral("Print"));
    o.numberOfPrinted = 3;
    EXPECT_EQ(A::printLabel(o), QStringLiteral("Re - Print (3)"));
    EXPECT_EQ(A::reasonText(o), QString());
    o.reason = QStringLiteral("void_all_items");
    EXPECT_EQ(A::reasonText(o), QStringLiteral("Reason: Void all items!"));
    EXPECT_EQ(A::panelOf(o.status), A::Panel::reason);
    EXPECT_EQ(A::label(Act::confirm, withStatus(OrderStatusEnum::waiting, PaymentMethodTypeEnum::deduct)),
              QStringLiteral("Deduct"));
    EXPECT_EQ(A::label(Act::confirm, withStatus(OrderStatusEnum::waiting)), QStringLiteral("Confirm"));
}

}  // namespace
