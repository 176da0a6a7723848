#pragma once
// A cart holder over scripted back ends, with a shop, a fixed clock and pricing context.
#include "../pricing/pricing_test_support.h"
#include "fake_cart_interactor.h"
#include "presentation/common/cart/cart_bloc.h"
#include "presentation/common/discount/discount_bloc.h"
#include "presentation/common/pricing/pricing_chain.h"
#include "support/async_test.h"

#include <memory>

namespace pos::test {

inline Shop shopOffering(bool dineIn, bool toGo, std::optional<CartType> def = std::nullopt, bool seats = false) {
    Shop s;
    s.shopId = QStringLiteral("shop-1");
    s.setting.orderType.dineIn = dineIn;
    s.setting.orderType.toGo = toGo;
    s.setting.orderType.orderDefault = def;
    s.setting.isSeatingNumber = seats;
    return s;
}

struct CartFixture {
    ScopedFakeClock clock{DateTime::utcOf(2024, 3, 1, 5, 0)};
    ScopedShop pricingShop{};
    std::shared_ptr<FakeCartInteractor> backEnd = std::make_shared<FakeCartInteractor>();
    std::shared_ptr<FakeDiscountInteractor> discountBackEnd = std::make_shared<FakeDiscountInteractor>();
    std::shared_ptr<DiscountBloc> discounts = std::make_shared<DiscountBloc>(discountBackEnd);
    std::shared_ptr<CartBloc> bloc;

    explicit CartFixture(Shop shop = shopOffering(true, true), bool ombrix = false) {
        backEnd->shop = shop;
        CartBlocOptions o;
        o.isOmbrix = [ombrix] { return ombrix; };
        bloc = std::make_shared<CartBloc>(backEnd, discounts, o);
        bloc->add(InitCartEvent{});
        waitUntil([this] { return bloc->runningHandlers() == 0 && discounts->runningHandlers() == 0; });
    }
    // Lets every handler (and the scripted back end) finish.
    void settle() {
        waitUntil([this] { return bloc->runningHandlers() == 0 && discounts->runningHandlers() == 0; });
    }
    const Cart& cart() const { return bloc->activeCart(); }
    void addLine(const Product& p) {
        bloc->add(AddItemEvent{Pricing::quickLine(p, false), false, {}});
        settle();
    }
};

inline Discount discountRule(const char* id, DiscountType type, double minimumSpend = 0) {
    Discount d;
    d.id = QString::fromLatin1(id);
    d.discountType = type;
    DiscountActionSetting s;
    s.minimumSpendRequired = minimumSpend;
    d.discountActionSetting = s;
    d.startAt = DateTime::utcOf(2024, 1, 1);
    d.endAt = DateTime::utcOf(2024, 12, 31);
    return d;
}

inline Coupon couponFor(const char* discountId) {
    Coupon c;
    c.discountId = QString::fromLatin1(discountId);
    c.couponCode = QStringLiteral("SAVE");
    c.startAt = DateTime::utcOf(2024, 1, 1);
    c.endAt = DateTime::utcOf(2024, 12, 31);
    return c;
}

}  // namespace pos::test
