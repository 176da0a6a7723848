#pragma once
// An order-edit holder over scripted back ends, beside a cart holder and a discount holder, with
// a shop, a fixed clock and pricing context; and builders of placed orders and their lines.
#include "../cart/cart_test_support.h"
#include "presentation/common/order_edit/order_bloc.h"
#include "presentation/common/order_edit/order_edit_interactor.h"

#include <gtest/gtest.h>

#include <gtest/gtest.h>
#include <deque>
#include <memory>
#include <vector>

namespace pos::test {

class FakeOrderEditInteractor final : public OrderEditInteractor {
public:
    std::optional<Shop> shop;
    std::vector<QString> orderCalls;
    std::deque<Step<Order>> orderScript;
    std::vector<std::vector<QString>> productsCalls;
    std::deque<Step<std::vector<Product>>> productsScript;
    std::vector<QString> productCalls;
    std::deque<Step<Product>> productScript;
    std::vector<std::vector<QString>> discountCalls;
    std::deque<Step<std::vector<Discount>>> discountScript;
    std::vector<QString> couponCalls;
    std::deque<Step<Coupon>> couponScript;
    std::vector<ApplyDiscountRequest> applyCalls;
    std::deque<Step<ApplyDiscountRes>> applyScript;
    std::vector<VoidOrderRequest> voidCalls;
    std::deque<Step<bool>> voidScript;
    std::vector<VoidOrderRequest> recallCalls;
    std::deque<Step<bool>> recallScript;
    std::vector<CheckUniqueTicketRequest> ticketCalls;
    std::deque<Step<bool>> ticketScript;
    // The catalogue the default answers read from.
    std::vector<Product> catalogue;

    std::optional<Shop> getShop() override { return shop; }
    QCoro::Task<BaseResponse<Order>> getOrder(QString id) override {
        return play(&orderScript, &orderCalls, std::move(id), BaseResponse<Order>{});
    }
    QCoro::Task<BaseResponse<std::vector<Product>>> getProductsByIds(std::vector<QString> ids, QString) override {
        std::vector<Product> found;
        for (const auto& p : catalogue)
            if (std::find(ids.begin(), ids.end(), p.id.value_or(QString())) != ids.end()) found.push_back(p);
        return play(&productsScript, &productsCalls, std::move(ids), ok(found));
    }
    QCoro::Task<BaseResponse<Product>> getProductById(QString id, QString) override {
        BaseResponse<Product> fallback;
        for (const auto& p : catalogue)
            if (p.id == id) fallback = ok(p);
        return play(&productScript, &productCalls, std::move(id), fallback);
    }
    QCoro::Task<BaseResponse<std::vector<Discount>>> getDiscounts(std::vector<QString> ids, QString) override {
        return play(&discountScript, &discountCalls, std::move(ids), ok(std::vector<Discount>{}));
    }
    QCoro::Task<BaseResponse<Coupon>> getCoupon(QString code) override {
        return play(&couponScript, &couponCalls, std::move(code), BaseResponse<Coupon>{});
    }
    QCoro::Task<BaseResponse<ApplyDiscountRes>> applyDiscount(ApplyDiscountRequest r) override {
        return play(&applyScript, &applyCalls, std::move(r), ok(ApplyDiscountRes{}));
    }
    QCoro::Task<BaseResponse<bool>> voidOrder(VoidOrderRequest r) override {
        return play(&voidScript, &voidCalls, std::move(r), ok(true));
    }
    QCoro::Task<BaseResponse<bool>> recallOrder(VoidOrderRequest r) override {
        return play(&recallScript, &recallCalls, std::move(r), ok(true));
    }
    QCoro::Task<BaseResponse<bool>> checkUniqueTicket(CheckUniqueTicketRequest r) override {
        return play(&ticketScript, &ticketCalls, std::move(r), ok(true));
    }
};

inline OrderItem orderLine(const char* id, const char* productId, qint64 qty, double price,
                           std::optional<double> taxAmount = std::nullopt) {
    OrderItem l;
    l.id = QString::fromLatin1(id);
    l.productId = QString::fromLatin1(productId);
    l.productName = QStringLiteral("Product ") + l.productId.value();
    l.qty = qty;
    l.price = price;
    l.taxAmount = taxAmount;
    l.productType = ProductType::simple;
    // The back end records the base price a line was charged at.
    BillableProductMetadata charged;
    charged.discountedPrice = price;
    l.metaData = charged;
    return l;
}

// A fee of `value` cents, or of `value` percent of the subtotal.
inline ExtraFee shopFee(const char* id, double value, bool percent) {
    ExtraFee f;
    f.id = QString::fromLatin1(id);
    if (percent)
        f.percent = value;
    else
        f.cents = value;
    f.isPercent = percent;
    return f;
}

// A linked product of a loaded line, `qty` of it in one unit of the line.
inline OrderLinkProduct part(const char* id, qint64 qty, bool tracked = false) {
    OrderLinkProduct p;
    p.id = QString::fromLatin1(id);
    p.qty = qty;
    p.isInventoryTracking = tracked;
    return p;
}

inline OrderLinkedProductGroup parts(const char* id, std::vector<OrderLinkProduct> products) {
    OrderLinkedProductGroup g;
    g.id = QString::fromLatin1(id);
    g.linkedProducts = std::move(products);
    return g;
}

// What a removal returns to stock: `qty` of each linked product named, in the group.
inline OrderLinkedProductGroup refunds(const char* group, std::vector<const char*> ids, qint64 qty = 1) {
    std::vector<OrderLinkProduct> products;
    for (const char* id : ids) {
        OrderLinkProduct p = part(id, 0);
        p.qtyRefundIngredient = qty;
        products.push_back(p);
    }
    return parts(group, std::move(products));
}

// Sends an event with a callback to the holder, lets everything settle, and answers what the
// callback received ("not called" when it was not called).
template <class Ev, class Settle>
std::optional<QString> askHolder(OrderBloc& bloc, Ev event, Settle settle) {
    std::optional<QString> result = QStringLiteral("not called");
    event.callback = [&result](std::optional<QString> e) { result = e; };
    bloc.add(std::move(event));
    settle();
    return result;
}

inline Order placedOrder(std::vector<OrderItem> lines) {
    Order o;
    o.id = QStringLiteral("order-1");
    o.status = OrderStatusEnum::processing;
    o.grandTotal = 1;  // something to pay: not paid yet
    o.orderItems = std::move(lines);
    o.tableId = QStringLiteral("table-1");
    o.tableName = QStringLiteral("T1");
    return o;
}

struct OrderEditFixture {
    ScopedFakeClock clock{DateTime::utcOf(2024, 3, 1, 5, 0)};
    std::unique_ptr<ScopedShop> pricingShop;
    std::shared_ptr<FakeCartInteractor> cartBackEnd = std::make_shared<FakeCartInteractor>();
    std::shared_ptr<FakeDiscountInteractor> discountBackEnd = std::make_shared<FakeDiscountInteractor>();
    std::shared_ptr<FakeOrderEditInteractor> backEnd = std::make_shared<FakeOrderEditInteractor>();
    std::shared_ptr<DiscountBloc> discounts = std::make_shared<DiscountBloc>(discountBackEnd);
    std::shared_ptr<CartBloc> cart;
    std::shared_ptr<OrderBloc> bloc;

    explicit OrderEditFixture(bool included = false, double shopTax = 0, bool ombrix = false) {
        pricingShop = std::make_unique<ScopedShop>(std::nullopt, included, shopTax);
        const Shop shop = shopOffering(true, true, std::nullopt, ombrix);
        cartBackEnd->shop = shop;
        backEnd->shop = shop;
        CartBlocOptions co;
        co.isOmbrix = [ombrix] { return ombrix; };
        cart = std::make_shared<CartBloc>(cartBackEnd, discounts, co);
        OrderBlocOptions oo;
        oo.isOmbrix = [ombrix] { return ombrix; };
        bloc = std::make_shared<OrderBloc>(cart, discounts, backEnd, oo);
        cart->add(InitCartEvent{});
        settle();
    }
    void settle() {
        waitUntil(
            [this] { return cart->runningHandlers() == 0 && discounts->runningHandlers() == 0 && bloc->runningHandlers() == 0; });
    }
    const OrderState& state() const { return bloc->state(); }
    // Loads `order` with the products of `catalogue`; answers the loading callback's text.
    std::optional<QString> load(const Order& order, std::vector<Product> catalogue = {}) {
        for (auto& p : catalogue) backEnd->catalogue.push_back(p);
        std::optional<QString> result = QStringLiteral("not called");
        int calls = 0;
        bloc->add(AddOrderEvent{order, [&](std::optional<QString> e) {
                                    result = e;
                                    ++calls;
                                }});
        settle();
        EXPECT_EQ(calls, 1) << "the loading callback runs exactly once";
        return result;
    }
    // Sells a product into the edit cart as the catalogue screens do.
    void sell(const Product& p, qint64 quantity = 1) {
        Product line = Pricing::quickLine(p, Pricing::priceIncludesTax());
        line.quantity = quantity;
        cart->add(AddItemEvent{line, false, {}});
        settle();
    }
    template <class Ev>
    std::optional<QString> ask(Ev event) {
        return askHolder(*bloc, std::move(event), [this] { settle(); });
    }
};

}  // namespace pos::test
