// The demo back office charges what the cart shows: every product of its catalogue, with every
// size, a choice of options and linked products, and carts with discounts and fees, are sold
// through the cart holder against it; the order it keeps has the cart's totals to the cent, in a
// shop whose prices include tax and in one that adds it on top.
#include "../shared_state_test_support.h"
#include "data/remote/app_api.h"
#include "data/remote/catalog_api.h"
#include "data/remote/discount_api.h"
#include "data/remote/order_api.h"
#include "data/remote/remote_area_fixture.h"
#include "data/repositories/app_repository.h"
#include "data/repositories/discount_repository.h"
#include "data/repositories/order_repository.h"
#include "data/repositories/product_repository.h"
#include "presentation/common/cart/cart_bloc.h"
#include "presentation/common/cart/cart_interactor.h"
#include "presentation/common/discount/discount_bloc.h"
#include "presentation/common/pricing/pricing_chain.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

struct DemoShop {
    const char* shopId;
    bool included;
    double tax;
};

class CartDemoTotalsTest : public DemoBackofficeTest, public ::testing::WithParamInterface<DemoShop> {
protected:
    void SetUp() override {
        DemoBackofficeTest::SetUp();
        await(data.dm->init());
        Shop shop;
        shop.shopId = QString::fromLatin1(GetParam().shopId);
        shop.isPriceIncludedTax = GetParam().included;
        shop.tax = GetParam().tax;
        data.dm->saveShop(shop);
        data.dm->savePriceIncludedTax(GetParam().included);
        client = std::make_shared<net::HttpClient>(
            net::HttpClientOptions{demo->baseUrl(), std::chrono::milliseconds(5000), std::chrono::milliseconds(5000)});
        client->addInterceptor(std::make_shared<BearerToken>(demo->token(QStringLiteral("user-manager"), *shop.shopId)));
        orders = std::make_shared<OrderRepositoryImpl>(std::make_shared<OrderApi>(client), nullptr);
        products = std::make_shared<ProductRepositoryImpl>(std::make_shared<ProductApi>(client), data.dm);
        discountRepo = std::make_shared<DiscountRepositoryImpl>(std::make_shared<DiscountApi>(client));
        discounts = std::make_shared<DiscountBloc>(std::make_shared<DiscountInteractorImpl>(discountRepo));
        auto app = std::make_shared<AppRepositoryImpl>(std::make_shared<AppApi>(client), nullptr);
        CartBlocOptions co;
        co.isOmbrix = [] { return false; };
        cart =
            std::make_shared<CartBloc>(std::make_shared<CartInteractorImpl>(orders, discountRepo, app, data.dm), discounts, co);
        cart->add(InitCartEvent{});
        cart->add(GetExtraFeesEvent{});
        settle();
        const auto all = await(products->getProducts(true));
        ASSERT_TRUE(all.data) << "the catalogue reads";
        catalogue = *all.data;
        ASSERT_FALSE(catalogue.empty());
    }
    void settle() {
        ASSERT_TRUE(waitUntil([this] { return cart->runningHandlers() == 0 && discounts->runningHandlers() == 0; }, 10000));
    }
    const Product& product(const char* id) {
        for (const auto& p : catalogue)
            if (p.id == QString::fromLatin1(id)) return p;
        ADD_FAILURE() << "no product " << id;
        return catalogue.front();
    }
    // The line as the product sheet makes it: the size at `sizeIndex` (none: -1), the option
    // `choice` of every option group (wrapping round), and one of the `choice`-th entry of every
    // linked group.
    Product configured(const Product& from, int sizeIndex, int choice, qint64 quantity) {
        Product p = from.copyWithoutQuantity();
        for (std::size_t i = 0; i < p.productSizes.size(); ++i) p.productSizes[i].isSelected = int(i) == sizeIndex;
        for (auto& t : p.productOptionTypes)
            if (t.productOptions && !t.productOptions->empty())
                (*t.productOptions)[std::size_t(choice) % t.productOptions->size()].isSelected = true;
        const auto pick = [choice](std::vector<LinkedProductGroup>& groups) {
            for (auto& g : groups) {
                for (auto& lp : g.linkedProducts) lp.qty = 0;
                if (!g.linkedProducts.empty()) g.linkedProducts[std::size_t(choice) % g.linkedProducts.size()].qty = 1;
            }
        };
        pick(p.linkedProductGroups);
        for (auto& s : p.productSizes)
            if (s.linkedProductGroups) pick(*s.linkedProductGroups);
        p.quantity = quantity;
        return Pricing::priced(p, GetParam().included);
    }
    void sell(const Product& line) {
        cart->add(AddItemEvent{line, false, {}});
        settle();
    }
    // Places the active cart; answers the kept order and what the cart showed.
    std::pair<Order, CartState> place() {
        // A dine-in sale is placed at its table.
        TableInfo table;
        table.id = QStringLiteral("t-1");
        table.name = QStringLiteral("T1");
        cart->add(UpdateTableEvent{table});
        settle();
        const CartState shown = cart->state();
        cart->add(PlaceOrderEvent{});
        settle();
        EXPECT_TRUE(cart->state().order && cart->state().order->orderId) << "placed";
        if (!cart->state().order || !cart->state().order->orderId) return {Order{}, shown};
        const auto read = await(orders->getOrderById(*cart->state().order->orderId));
        EXPECT_TRUE(read.data);
        cart->add(CreateNewCartEvent{});
        settle();
        return {read.data.value_or(Order{}), shown};
    }
    void expectSame(const Order& kept, const CartState& shown, const std::string& what) {
        EXPECT_DOUBLE_EQ(kept.grandTotal, CartStateExt::totalAmount(shown)) << what;
        EXPECT_DOUBLE_EQ(kept.subTotal.value_or(-1), CartStateExt::subTotal(shown)) << what;
        EXPECT_DOUBLE_EQ(kept.taxAmount.value_or(-1), CartStateExt::totalTaxAmount(shown)) << what;
        EXPECT_DOUBLE_EQ(kept.extraFee.value_or(-1), CartStateExt::extraFee(shown)) << what;
        EXPECT_DOUBLE_EQ(kept.discountAmount.value_or(-1), CartStateExt::activeCart(shown).discountAmount) << what;
    }
    std::vector<Discount> shopDiscounts() {
        const auto reply = await(discountRepo->getDiscounts(QString::fromLatin1(GetParam().shopId), std::nullopt, std::nullopt));
        EXPECT_TRUE(reply.data);
        return reply.data.value_or(std::vector<Discount>{});
    }

    TempDataManager data;
    std::shared_ptr<net::HttpClient> client;
    std::shared_ptr<OrderRepositoryImpl> orders;
    std::shared_ptr<ProductRepositoryImpl> products;
    std::shared_ptr<DiscountRepositoryImpl> discountRepo;
    std::shared_ptr<DiscountBloc> discounts;
    std::shared_ptr<CartBloc> cart;
    std::vector<Product> catalogue;
};

TEST_P(CartDemoTotalsTest, EveryProductWithEverySizeCostsWhatTheCartShows) {
    int sold = 0;
    for (const auto& p : catalogue) {
        // A time-billed line is priced by the minute it is read; it is sold in the carts below.
        if (p.type == ProductType::billable) continue;
        const int sizes = int(p.productSizes.size());
        for (int size = sizes ? 0 : -1; size < std::max(sizes, 0); ++size) {
            const int choice = sold % 3;
            sell(configured(p, size, choice, 1 + sold % 2));
            const auto [kept, shown] = place();
            expectSame(kept, shown, p.id->toStdString() + " size " + std::to_string(size));
            ++sold;
        }
    }
    EXPECT_GT(sold, int(catalogue.size())) << "sizes were sold";
}

TEST_P(CartDemoTotalsTest, CartsWithDiscountsAndFeesCostWhatTheCartShows) {
    const std::vector<Discount> rules = shopDiscounts();
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int>> lines;  // product, size index
        std::vector<const char*> discountIds;
        std::vector<const char*> feeIds;
        CartType type;
    };
    const std::vector<Case> cases = {
        {"three lines, no discount", {{"p01", 1}, {"p03", 2}, {"p22", -1}}, {}, {}, CartType::dineIn},
        {"a percentage off", {{"p02", 0}, {"p09", 1}, {"c01", -1}}, {"disc-10"}, {}, CartType::dineIn},
        {"a fixed amount off", {{"p04", 2}, {"p25", -1}}, {"disc-5k"}, {}, CartType::dineIn},
        {"a fee", {{"p10", 0}, {"p14", 1}}, {}, {"fee-service"}, CartType::dineIn},
        {"a percentage off and a fee", {{"p11", 2}, {"p24", -1}, {"c02", -1}}, {"disc-10"}, {"fee-service"}, CartType::dineIn},
        {"happy hour", {{"p05", 1}, {"p17", 0}}, {"disc-happy"}, {}, CartType::dineIn},
    };
    int checked = 0;
    for (const auto& c : cases) {
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            sell(configured(product(c.lines[i].first), c.lines[i].second, int(i), qint64(i + 1)));
        cart->add(UpdateCartTypeEvent{c.type});
        settle();
        for (const char* id : c.discountIds)
            for (const auto& d : rules)
                if (d.id == QString::fromLatin1(id)) {
                    cart->add(UpdateDiscountEvent{d});
                    settle();
                }
        std::vector<QString> fees;
        for (const char* id : c.feeIds) fees.push_back(QString::fromLatin1(id));
        if (!fees.empty()) {
            cart->add(SelectExtraFeeEvent{fees});
            settle();
        }
        const bool applies = !CartStateExt::activeCart(cart->state()).discountsSelected.empty();
        const auto [kept, shown] = place();
        expectSame(kept, shown, c.name);
        if (!c.discountIds.empty() && applies) {
            EXPECT_GT(kept.discountAmount.value_or(0), 0) << c.name << ": the discount was taken";
            ++checked;
        }
    }
    EXPECT_GT(checked, 0) << "some discount of this shop applied";
}

INSTANTIATE_TEST_SUITE_P(Shops, CartDemoTotalsTest,
                         ::testing::Values(DemoShop{"shop-hcm", true, 8.0}, DemoShop{"shop-nyc", false, 8.875}),
                         [](const ::testing::TestParamInfo<DemoShop>& info) {
                             return std::string(info.param.included ? "TaxIncluded" : "TaxAdded");
                         });

}  // namespace
