// The discount list with the manual discount of each sale, and the extra-fee list of a sheet.
#include "../cart/fake_cart_interactor.h"
#include "presentation/common/extra_fee/extra_fee_bloc.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

Discount manual(const char* id) {
    Discount d;
    d.id = QString::fromLatin1(id);
    d.discountType = DiscountType::kiosk;
    return d;
}

struct DiscountFixture {
    std::shared_ptr<FakeDiscountInteractor> backEnd = std::make_shared<FakeDiscountInteractor>();
    std::shared_ptr<DiscountBloc> bloc = std::make_shared<DiscountBloc>(backEnd);
    void settle() {
        waitUntil([this] { return bloc->runningHandlers() == 0; });
    }
    void create(const char* cart, const char* id) {
        backEnd->createScript.push_back({[id] { return ok(manual(id)); }});
        bloc->add(CreateDiscountEvent{CreateDiscountRequest{}, QString::fromLatin1(cart), {}});
        settle();
    }
};

TEST(DiscountList, ASecondManualDiscountDeletesTheFirst) {
    DiscountFixture f;
    f.create("cart-a", "m1");
    f.create("cart-a", "m2");
    EXPECT_EQ(f.backEnd->deleteCalls, (std::vector<QString>{"m1"}));
    EXPECT_EQ(f.bloc->manualDiscount(QStringLiteral("cart-a"))->id, QStringLiteral("m2"));
}

TEST(DiscountList, ManualDiscountsAreHeldPerCart) {
    DiscountFixture f;
    f.create("cart-a", "m1");
    f.create("cart-b", "m2");
    EXPECT_TRUE(f.backEnd->deleteCalls.empty());
    f.bloc->add(DeleteDiscountEvent{QStringLiteral("cart-b")});
    f.settle();
    EXPECT_EQ(f.backEnd->deleteCalls, (std::vector<QString>{"m2"}));
    EXPECT_EQ(f.bloc->manualDiscount(QStringLiteral("cart-a"))->id, QStringLiteral("m1"));
    EXPECT_FALSE(f.bloc->manualDiscount(QStringLiteral("cart-b")));
}

TEST(DiscountList, NothingHeldSendsNothing) {
    DiscountFixture f;
    f.bloc->add(DeleteDiscountEvent{QStringLiteral("cart-a")});
    f.settle();
    EXPECT_TRUE(f.backEnd->deleteCalls.empty());
}

TEST(DiscountList, ADiscountCarriedByAnOrderIsNeverDeleted) {
    DiscountFixture f;
    f.create("cart-a", "m1");
    f.bloc->add(ManualDiscountPlacedEvent{QStringLiteral("cart-a"), {QStringLiteral("x"), QStringLiteral("m1")}});
    f.bloc->add(DeleteDiscountEvent{QStringLiteral("cart-a")});
    f.settle();
    EXPECT_TRUE(f.backEnd->deleteCalls.empty());
    EXPECT_FALSE(f.bloc->manualDiscount(QStringLiteral("cart-a")));

    f.bloc->add(UpdateManualDiscountEvent{QStringLiteral("edit"), manual("loaded")});  // from a saved order
    f.bloc->add(DeleteDiscountEvent{QStringLiteral("edit")});
    f.settle();
    EXPECT_TRUE(f.backEnd->deleteCalls.empty());
}

TEST(DiscountList, AFailedDeleteIsAwaitedAndTheDiscountForgotten) {
    DiscountFixture f;
    f.create("cart-a", "m1");
    f.backEnd->deleteScript.push_back({[]() -> BaseResponse<bool> { refuse("error"); }});
    f.bloc->add(DeleteDiscountEvent{QStringLiteral("cart-a")});
    f.settle();
    EXPECT_EQ(f.backEnd->deleteCalls.size(), 1u);
    EXPECT_FALSE(f.bloc->manualDiscount(QStringLiteral("cart-a")));
}

TEST(DiscountList, CreationFailuresReachTheCallback) {
    DiscountFixture f;
    std::optional<QString> result;
    f.bloc->add(
        CreateDiscountEvent{CreateDiscountRequest{}, QStringLiteral("cart-a"), [&](std::optional<QString> e) { result = e; }});
    f.settle();
    EXPECT_EQ(result, QStringLiteral("error"));  // a reply without a discount
    f.backEnd->createScript.push_back({[]() -> BaseResponse<Discount> { refuse("not_in_shift"); }});
    f.bloc->add(
        CreateDiscountEvent{CreateDiscountRequest{}, QStringLiteral("cart-a"), [&](std::optional<QString> e) { result = e; }});
    f.settle();
    EXPECT_EQ(result, QStringLiteral("not_in_shift"));
}

TEST(DiscountList, OnlyTheLatestSearchDecidesTheList) {
    DiscountFixture f;
    auto slow = std::make_shared<bool>(false);
    f.backEnd->getScript.push_back({[] { return ok(std::vector<Discount>{manual("old")}); }, slow});
    f.backEnd->getScript.push_back({[] { return ok(std::vector<Discount>{manual("new")}); }});
    f.bloc->add(GetDiscountEvent{QStringLiteral("shop"), QStringLiteral("a")});
    f.bloc->add(GetDiscountEvent{QStringLiteral("shop"), QStringLiteral("ab")});
    *slow = true;
    f.settle();
    ASSERT_EQ(f.bloc->state().discounts.size(), 1u);
    EXPECT_EQ(f.bloc->state().discounts[0].id, QStringLiteral("new"));
    EXPECT_EQ(f.bloc->state().status, DiscountStatus::success);
}

class FakeExtraFees final : public ExtraFeeInteractor {
public:
    QCoro::Task<BaseResponse<std::vector<ExtraFee>>> getExtraFees() override {
        ExtraFee f;
        f.id = QStringLiteral("svc");
        std::vector<ExtraFee> fees{f};
        co_return ok(std::move(fees));
    }
};

TEST(ExtraFeeList, TogglesAndLoads) {
    auto bloc = std::make_shared<ExtraFeeBloc>(std::make_shared<FakeExtraFees>(), std::vector<QString>{}, true);
    EXPECT_TRUE(bloc->state().toGo);
    for (const char* id : {"a", "b", "a"}) bloc->add(extra_fee::ToggleExtraFeeEvent{QString::fromLatin1(id)});
    EXPECT_EQ(bloc->state().selectedExtraFees, (std::vector<QString>{"b"}));
    bloc->add(extra_fee::GetExtraFeesEvent{});
    waitUntil([&] { return bloc->state().status == ExtraFeeStatus::success; });
    EXPECT_EQ(bloc->state().extraFees.size(), 1u);
}

}  // namespace
