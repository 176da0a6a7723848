// The buyer of a gift-card sale at payment: the form starts from the order's buyer, valid fields
// become the payment's customer, a customer found by code refills the form, removing it empties it.
#include "../../../common/payment/fake_payment_interactor.h"
#include "generated/s.h"
#include "presentation/common/payment/payment_bloc.h"
#include "presentation/features/payment/customer/customer_info_view_model.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

TEST(PaymentCustomerInfo, TheFormFollowsTheBuyerAndOnlyValidFieldsReachThePayment) {
    auto backEnd = std::make_shared<FakePaymentInteractor>();
    Order o = orderOf(30000);
    o.orderItemType = OrderItemTypeEnum::gift_card;
    o.customerName = QStringLiteral("Guest Buyer");
    o.customerEmail = QStringLiteral("guest@example.com");
    o.customerPhone = QStringLiteral("5551234567");
    backEnd->order = o;
    Customer lan;
    lan.id = QStringLiteral("cus-1");
    lan.code = QStringLiteral("CUS-0001");
    lan.fullName = QStringLiteral("Nguyễn Lan");
    lan.email = QStringLiteral("lan@example.com");
    lan.phoneNumber = QStringLiteral("0901234567");
    backEnd->customers = {lan};
    auto payment = std::make_shared<PaymentBloc>(backEnd);
    PaymentCustomerInfoViewModel form(payment);
    payment->add(InitialValue{QStringLiteral("order-1")});
    ASSERT_TRUE(waitUntil([&] { return payment->runningHandlers() == 0 && payment->state().order; }));

    EXPECT_TRUE(form.giftCardSale());
    EXPECT_EQ(form.name(), "Guest Buyer");
    EXPECT_EQ(form.phone(), "(555)-123-4567") << "ten digits take the mask's shape";
    EXPECT_TRUE(form.valid());
    EXPECT_TRUE(form.nameError().isEmpty()) << "nothing is shown before a change";
    const std::optional<Customer> loaded = payment->state().selectCustomer;

    form.emailTyped(QStringLiteral("not-an-address"));
    EXPECT_EQ(form.emailError(), S().validEmail());
    EXPECT_FALSE(form.valid());
    spin(20);
    EXPECT_EQ(payment->state().selectCustomer, loaded) << "an invalid field changes nothing";
    form.phoneTyped(QStringLiteral("(555)-12"));
    EXPECT_EQ(form.phoneError(), S().validPhone());
    form.phoneTyped(QStringLiteral("(555)-765-4321"));
    form.emailTyped(QStringLiteral("Buyer@Example.com"));
    ASSERT_TRUE(waitUntil([&] {
        const auto& c = payment->state().selectCustomer;
        return c && c->email == QStringLiteral("Buyer@Example.com");
    }));
    EXPECT_EQ(payment->state().selectCustomer->email, std::optional<QString>(QStringLiteral("Buyer@Example.com")));
    EXPECT_EQ(payment->state().selectCustomer->phoneNumber, std::optional<QString>(QStringLiteral("5557654321")))
        << "the phone goes as its digits";
    // A customer found by code: attaching it refills the form.
    const int before = form.formVersion();
    form.lookupTyped(QStringLiteral("  CUS-0001 "));
    ASSERT_TRUE(waitUntil([&] { return !form.searching() && form.hasFound(); }));
    EXPECT_EQ(form.foundName(), "Nguyễn Lan");
    form.selectFound();
    ASSERT_TRUE(waitUntil([&] { return form.selectedCode() == "CUS-0001"; }));
    EXPECT_GT(form.formVersion(), before);
    EXPECT_EQ(form.name(), "Nguyễn Lan");
    EXPECT_EQ(form.email(), "lan@example.com");

    form.removeSelected();
    ASSERT_TRUE(waitUntil([&] { return form.selectedCode().isEmpty(); }));
    EXPECT_TRUE(form.name().isEmpty());
    EXPECT_TRUE(form.email().isEmpty());
    EXPECT_FALSE(form.confirm()) << "an empty form does not go on";
    EXPECT_EQ(form.nameError(), S().fieldNotEmpty());
}

}  // namespace
