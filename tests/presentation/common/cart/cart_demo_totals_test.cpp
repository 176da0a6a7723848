// The demo back office charges what the cart shows: every product of its catalogue, with every
// size, a choice of options and linked products, and carts with discounts and fees, are sold
// through the cart holder against it; the order it keeps has the cart's totals to the cent, in a
// shop whose prices include tax and in one that adds it on top. A dong shop's figures are whole
// dong, the cart's as the terminal shows and takes them.
#include "../shared_state_test_support.h"
#include "data/remote/app_api.h"
#include "data/remote/catalog_api.h"
#include "data/remote/discount_api.h"
#include "data/repositories/order/order_api.h"
#include "data/repositories/payment/payment_request.h"
#include "data/repositories/payment/payment_api.h"
#include "data/remote/receipt_api.h"
#include "data/remote/remote_area_fixture.h"
#include "data/repositories/app_repository.h"
#include "data/repositories/discount_repository.h"
#include "data/repositories/order/order_repository.h"
#include "data/repositories/product_repository.h"
#include "presentation/common/cart/cart_bloc.h"
#include "presentation/common/cart/cart_interactor.h"
#include "presentation/common/discount/discount_bloc.h"
#include "presentation/common/pricing/pricing_chain.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"
#include "support/loopback_service.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

struct DemoShop {
    const char* shopId;
    bool included;
    double tax;
    bool dong;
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
    // An amount of the cart as its shop's money shows it: whole dong in a dong shop.
    double shownAmount(double cents) const {
        const double whole = std::round(cents);
        return GetParam().dong ? std::round(whole / 100) * 100 : whole;
    }
    void expectSame(const Order& kept, const CartState& shown, const std::string& what) {
        EXPECT_DOUBLE_EQ(kept.grandTotal, shownAmount(CartStateExt::totalAmount(shown))) << what;
        EXPECT_DOUBLE_EQ(kept.subTotal.value_or(-1), shownAmount(CartStateExt::subTotal(shown))) << what;
        EXPECT_DOUBLE_EQ(kept.taxAmount.value_or(-1), shownAmount(CartStateExt::totalTaxAmount(shown))) << what;
        EXPECT_DOUBLE_EQ(kept.extraFee.value_or(-1), shownAmount(CartStateExt::extraFee(shown))) << what;
        EXPECT_DOUBLE_EQ(kept.discountAmount.value_or(-1), shownAmount(CartStateExt::activeCart(shown).discountAmount)) << what;
    }
    void chooseDiscount(const char* id) {
        for (const auto& d : shopDiscounts())
            if (d.id == QString::fromLatin1(id)) {
                cart->add(UpdateDiscountEvent{d});
                settle();
            }
    }
    void chooseFee(const char* id) {
        cart->add(SelectExtraFeeEvent{{QString::fromLatin1(id)}});
        settle();
    }
    // The product as its sheet reads it (one product by id, add-ons as the terminal lays them out).
    Product sheetProduct(const char* id) {
        const auto read = await(products->getProductById(QString::fromLatin1(id), QString::fromLatin1(GetParam().shopId)));
        EXPECT_TRUE(read.data) << id;
        return read.data.value_or(product(id));
    }
    // Chooses one of the linked product `entryId` in the line's groups of its chosen size (or of the
    // product, when add-ons do not follow the size).
    static void addOne(Product& line, const char* entryId) {
        std::vector<LinkedProductGroup>* groups = line.applyToppingBySize ? nullptr : &line.linkedProductGroups.edit();
        for (auto& size : line.productSizes)
            if (line.applyToppingBySize && size.isSelected && size.linkedProductGroups) groups = &*size.linkedProductGroups;
        ASSERT_NE(groups, nullptr);
        for (auto& g : *groups)
            for (auto& lp : g.linkedProducts)
                if (lp.id == QString::fromLatin1(entryId)) {
                    lp.qty = 1;
                    return;
                }
        ADD_FAILURE() << "no add-on " << entryId;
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

// A sized drink with toppings and a milk that the product offers beside every size, twice, with a
// percentage off and a fee; a product made at the till as a quick sale; a pastry with a fee whose
// exact cents fall between two dong. Each costs at the back office what the cart shows, and the
// exact cash the terminal asks for pays it.
TEST_P(CartDemoTotalsTest, WalkedCartsCostAndTakeWhatTheCartShows) {
    PaymentApi payments(client);
    const auto payExactCash = [&](const Order& kept, const std::string& what) {
        const double due = kept.grandTotal;
        const auto paid = await(
            payments.paymentOrder(PaymentRequest::forMethod(*kept.id, PaymentMethodTypeEnum::cash, 0, due / 100.0).toJson()));
        EXPECT_TRUE(paid.data) << what << ": the exact cash shown pays the order";
        const auto read = await(orders->getOrderById(*kept.id));
        ASSERT_TRUE(read.data);
        EXPECT_EQ(read.data->status, OrderStatusEnum::completed) << what;
        // The receipt's total is the same amount, as the shop's money.
        ReceiptApi receipts(client);
        ASSERT_TRUE(await(receipts.getCustomerReceipt(*kept.id, {}, {QStringLiteral("size80")})).data) << what;
        const nlohmann::json rendered = test::controlReplyData(demo->call("GET", QStringLiteral("/__control/rendered-receipts")));
        ASSERT_FALSE(rendered.empty());
        const QString money =
            GetParam().dong ? QLocale(QLocale::Vietnamese, QLocale::Vietnam).toString(qint64(due / 100)) + QStringLiteral(" đ")
                            : QStringLiteral("$") + QLocale(QLocale::English, QLocale::UnitedStates).toString(due / 100, 'f', 2);
        QString totalRow;
        for (const auto& line : rendered.back()["text"]["size80"]) {
            const QString text = QString::fromStdString(line.get<std::string>());
            if (text.startsWith(GetParam().dong ? QString::fromUtf8("Tổng cộng") : QStringLiteral("Total"))) totalRow = text;
        }
        EXPECT_TRUE(totalRow.endsWith(money)) << what << ": " << totalRow.toStdString() << " for " << money.toStdString();
    };

    {
        Product line = sheetProduct("p03");
        for (std::size_t i = 0; i < line.productSizes.size(); ++i)
            line.productSizes[i].isSelected = line.productSizes[i].size == QStringLiteral("M");
        addOne(line, "lp-p03-tp-kemcheese");
        addOne(line, "lp-p03-tp-tranchau");
        addOne(line, "lp-p03-oat");
        line.quantity = 2;
        line = Pricing::priced(line, GetParam().included);
        sell(line);
        sell(configured(product("p23"), -1, 0, 1));
        chooseDiscount("disc-10");
        chooseFee("fee-service");
        const auto [kept, shown] = place();
        expectSame(kept, shown, "a drink with a milk beside its size");
        ASSERT_FALSE(kept.orderItems.empty());
        std::size_t addOns = 0;
        for (const auto& g : kept.orderItems[0].linkedProductGroups.value_or(std::vector<OrderLinkedProductGroup>{}))
            addOns += g.linkedProducts.size();
        EXPECT_EQ(addOns, 3u) << "the kitchen and the receipt see the milk with the toppings";
        payExactCash(kept, "a drink with a milk beside its size");
    }
    {
        const double shopTax = GetParam().tax;
        CreateProductRequest request;
        request.name = QStringLiteral("Nước suối");
        request.price = GetParam().dong ? dong(15000) : 150;
        const auto created = await(products->createProduct(request));
        ASSERT_TRUE(created.data) << "the quick sale's product is made";
        sell(Pricing::quickLine(created.data->copyWith({.tax = shopTax}), GetParam().included));
        const auto [kept, shown] = place();
        expectSame(kept, shown, "a quick sale");
        EXPECT_GT(kept.taxAmount.value_or(0), 0) << "the quick sale carries the shop's tax";
        payExactCash(kept, "a quick sale");
    }
    {
        sell(configured(product("p23"), -1, 0, 1));
        chooseFee("fee-service");
        const auto [kept, shown] = place();
        expectSame(kept, shown, "a pastry with a fee");
        payExactCash(kept, "a pastry with a fee");
    }
}

// Two croissants and a bánh mì with the shop's order discount (and its fee), worked out by hand:
// Quận 1 (VAT 8 % in the prices): lines 100 000 đ, 10 % off 10 000, the VAT after the discount
// 8/108 × 90 000 = 6 667, the fee 5 % × (100 000 − 6 667 − 10 000) = 4 167, total 94 167.
// Brooklyn (8.875 % on top): lines $10.00, 20 % off $2.00, tax 8.875 % × $8.00 = $0.71, total
// $8.71. The receipt prints the lines' sum as its subtotal, so that its rows add up to the total.
TEST_P(CartDemoTotalsTest, ADiscountedOrderPrintsRowsThatAddUp) {
    const bool hcm = GetParam().dong;
    sell(configured(product("p23"), -1, 0, 2));
    sell(configured(product("p22"), -1, 0, 1));
    chooseDiscount(hcm ? "disc-10" : "disc-happy");
    if (hcm) chooseFee("fee-service");
    const auto [kept, shown] = place();
    expectSame(kept, shown, "the discounted order");
    ASSERT_TRUE(kept.id);
    ReceiptApi receipts(client);
    ASSERT_TRUE(await(receipts.getCustomerReceipt(*kept.id, {}, {QStringLiteral("size80")})).data);
    const nlohmann::json rendered = test::controlReplyData(demo->call("GET", QStringLiteral("/__control/rendered-receipts")));
    ASSERT_FALSE(rendered.empty());
    QStringList rows;
    bool below = false;  // the rows after the lines' rule
    for (const auto& line : rendered.back()["text"]["size80"]) {
        const QString text = QString::fromStdString(line.get<std::string>());
        if (text.startsWith(hcm ? QString::fromUtf8("Tạm tính") : QStringLiteral("Subtotal"))) below = true;
        if (!below) continue;
        if (text.startsWith(QLatin1Char('-'))) break;
        rows << text.simplified();
    }
    const QStringList expected =
        hcm ? QStringList{QString::fromUtf8("Tạm tính 100.000 đ"), QString::fromUtf8("Giảm giá -10.000 đ"), QString::fromUtf8("Phụ phí 4.167 đ"),
                          QString::fromUtf8("Thuế VAT 8% (đã gồm) 6.667 đ"), QString::fromUtf8("Tổng cộng 94.167 đ")}
            : QStringList{QStringLiteral("Subtotal $10.00"), QStringLiteral("Discount -$2.00"), QStringLiteral("Tax 8.875% $0.71"),
                          QStringLiteral("Total $8.71")};
    EXPECT_EQ(rows, expected) << rows.join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shops, CartDemoTotalsTest,
                         ::testing::Values(DemoShop{"shop-hcm", true, 8.0, true}, DemoShop{"shop-nyc", false, 8.875, false}),
                         [](const ::testing::TestParamInfo<DemoShop>& info) {
                             return std::string(info.param.included ? "TaxIncluded" : "TaxAdded");
                         });

}  // namespace
