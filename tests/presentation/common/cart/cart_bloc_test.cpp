// Carts and lines: the shop's kinds, merging, seats, void carts, unknown ids and what a change
// of the catalogue may take out of a cart.
#include "cart_test_support.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

TEST(CartBlocInit, OfferedKindsFollowTheShop) {
    {
        CartFixture f(shopOffering(false, true, CartType::dineIn));
        EXPECT_EQ(f.bloc->state().types, (std::vector<CartType>{CartType::toGo}));
        EXPECT_EQ(f.bloc->state().typeDefault, CartType::toGo);
        EXPECT_EQ(f.cart().type, CartType::toGo);
    }
    {
        CartFixture f(shopOffering(false, false));
        EXPECT_EQ(f.bloc->state().types, (std::vector<CartType>{CartType::dineIn}));
    }
    {
        CartFixture f(shopOffering(true, true, CartType::toGo));
        EXPECT_EQ(f.bloc->state().types, (std::vector<CartType>{CartType::toGo, CartType::dineIn}));
        EXPECT_EQ(f.bloc->state().carts.size(), 1u);
        EXPECT_EQ(f.bloc->state().statusExtraFee, CartStatus::success);  // the fees were loaded
    }
}

TEST(CartBlocLines, SameQuickProductMergesAndANoteMakesASecondLine) {
    CartFixture f;
    const Product tea = product(QStringLiteral("tea"), 3000);
    f.addLine(tea);
    f.addLine(tea);
    ASSERT_EQ(f.cart().items.size(), 1u);
    EXPECT_EQ(f.cart().items[0].quantity, 2);
    Product noted = Pricing::priced(tea.copyWithoutQuantity(), false);
    noted.note = QStringLiteral("no sugar");
    f.bloc->add(AddItemEvent{noted, false, {}});
    f.settle();
    EXPECT_EQ(f.cart().items.size(), 2u);
}

TEST(CartBlocLines, SeatsKeepLinesApart) {
    CartFixture f(shopOffering(true, true, std::nullopt, true), /*ombrix=*/true);
    ASSERT_TRUE(f.bloc->state().enableSeat);
    f.bloc->add(UpdateSeatEvent{2});
    const Product tea = product(QStringLiteral("tea"), 3000);
    f.addLine(tea);
    f.addLine(tea);
    ASSERT_EQ(f.cart().items.size(), 1u);
    EXPECT_EQ(f.cart().items[0].seat, 2);
    EXPECT_EQ(f.cart().items[0].quantity, 2);
    f.bloc->add(UpdateSeatEvent{3});
    f.addLine(tea);
    ASSERT_EQ(f.cart().items.size(), 2u);
    EXPECT_EQ(f.cart().items[1].seat, 3);
}

TEST(CartBlocLines, AnEditedLineEqualToAnotherMergesIntoIt) {
    CartFixture f;
    f.addLine(product(QStringLiteral("tea"), 3000));
    f.addLine(product(QStringLiteral("cake"), 2000));
    Product edited = f.cart().items[1];  // the cake line becomes a tea
    const QString uuid = *edited.uuid;
    edited = Pricing::quickLine(product(QStringLiteral("tea"), 3000), false).copyWith({.quantity = 3, .uuid = uuid});
    f.bloc->add(AddItemEvent{edited, true, {}});
    f.settle();
    ASSERT_EQ(f.cart().items.size(), 1u);
    EXPECT_EQ(f.cart().items[0].id, QStringLiteral("tea"));
    EXPECT_EQ(f.cart().items[0].quantity, 4);
}

TEST(CartBlocLines, ABillableProductStartsItsStayAndTurnsTheCartDineIn) {
    CartFixture f(shopOffering(true, true, CartType::toGo));
    ASSERT_EQ(f.cart().type, CartType::toGo);
    Product pool = product(QStringLiteral("pool"), 6000);
    pool.type = ProductType::billable;
    f.addLine(pool);
    ASSERT_EQ(f.cart().items.size(), 1u);
    EXPECT_EQ(f.cart().type, CartType::dineIn);
    ASSERT_TRUE(f.cart().items[0].metaData);
    EXPECT_EQ(f.cart().items[0].metaData->startTime, DateTime::utcOf(2024, 3, 1, 5, 0));
}

TEST(CartBlocLines, RefusedLinesAreAnsweredWithTheirCode) {
    struct Case {
        const char* name;
        Shop shop;
        std::function<Product()> make;
        const char* code;
    };
    const std::vector<Case> cases{
        {"billable_without_dine_in", shopOffering(false, true),
         [] {
             Product p = product(QStringLiteral("pool"), 6000);
             p.type = ProductType::billable;
             return p;
         },
         "service_not_support_togo"},
        {"sizes_without_a_choice", shopOffering(true, true),
         [] {
             Product p = product(QStringLiteral("tea"), 3000);
             p.productSizes = {size(QStringLiteral("s"), 3000), size(QStringLiteral("l"), 4000)};
             return p;
         },
         "size_required"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CartFixture f(c.shop);
        std::optional<QString> answer = QStringLiteral("unset");
        f.bloc->add(AddItemEvent{c.make(), false, [&answer](std::optional<QString> e) { answer = e; }});
        f.settle();
        EXPECT_EQ(answer, QString::fromLatin1(c.code));
        EXPECT_TRUE(f.cart().items.empty());
    }
}

TEST(CartBlocCarts, RemovingCartsAlwaysLeavesAnOrdinaryOne) {
    CartFixture f;
    const QString first = f.bloc->activeCartId();
    f.bloc->add(CreateNewCartEvent{});
    const QString second = f.bloc->activeCartId();
    f.bloc->add(CreateNewCartEvent{});
    f.bloc->add(UpdateActiveCardIdEvent{first});
    f.bloc->add(RemoveCardEvent{second});  // not the active one: the last cart becomes active
    EXPECT_EQ(f.bloc->state().carts.size(), 2u);
    EXPECT_EQ(f.bloc->activeCartId(), f.bloc->state().carts.back().first);

    f.bloc->add(RemoveCardEvent{f.bloc->state().carts[0].first});
    f.bloc->add(RemoveCardEvent{f.bloc->state().carts[0].first});
    ASSERT_EQ(f.bloc->state().carts.size(), 1u);
    EXPECT_TRUE(f.cart().items.empty());

    f.bloc->add(CreateNewCartVoidEvent{});
    f.bloc->add(RemoveCardEvent{f.bloc->state().carts[0].first});  // only a void cart would be left
    f.bloc->add(ClearAllCartVoidEvent{});
    ASSERT_EQ(f.bloc->state().carts.size(), 1u);
    EXPECT_FALSE(f.bloc->state().carts[0].second.isEdit);
    EXPECT_EQ(f.bloc->activeCartId(), f.bloc->state().carts[0].first);
}

TEST(CartBlocCarts, UnknownIdsChangeNothing) {
    CartFixture f;
    f.addLine(product(QStringLiteral("tea"), 3000));
    const CartState before = f.bloc->state();
    f.bloc->add(UpdateActiveCardIdEvent{QStringLiteral("nope")});
    f.bloc->add(RemoveCardEvent{QStringLiteral("nope")});
    Product ghost = f.cart().items[0];
    ghost.uuid = QStringLiteral("not-a-line");
    f.bloc->add(RemoveItemCartEvent{ghost});
    f.settle();
    EXPECT_EQ(f.bloc->state().carts, before.carts);
    EXPECT_EQ(f.bloc->activeCartId(), before.activeCartId);
}

TEST(CartBlocCarts, ChoosingTheSameCustomerAgainRemovesIt) {
    CartFixture f;
    Customer c;
    c.id = QStringLiteral("c1");
    f.bloc->add(UpdateCustomerCartEvent{c});
    EXPECT_EQ(f.cart().customer, c);
    f.bloc->add(UpdateCustomerCartEvent{c});
    EXPECT_FALSE(f.cart().customer);
}

TEST(CartBlocCarts, ClearTableOrderKeepsTableAndGuests) {
    CartFixture f;
    TableInfo t;
    t.id = QStringLiteral("t1");
    t.name = QStringLiteral("T1");
    f.bloc->add(UpdateTableEvent{t});
    f.bloc->add(EditNumOfPeopleEvent{4});
    f.addLine(product(QStringLiteral("tea"), 3000));
    const QString id = f.bloc->activeCartId();
    f.bloc->add(ClearTableOrderCartEvent{});
    EXPECT_EQ(f.bloc->activeCartId(), id);
    EXPECT_TRUE(f.cart().items.empty());
    EXPECT_EQ(f.cart().selectedTable, t);
    EXPECT_EQ(f.cart().numOfPeople, 4);
}

// What a catalogue state may take out of the carts.
struct CatalogueCase {
    const char* name;
    bool loaded;
    std::function<std::vector<Product>()> products;
    std::vector<QString> keptIds;
    QStringList removed;
};

void PrintTo(const CatalogueCase& c, std::ostream* os) { *os << c.name; }

class CartCatalogue : public ::testing::TestWithParam<CatalogueCase> {};

Product hidden(const char* id) {
    Product p = product(QString::fromLatin1(id), 1000);
    p.visibility = ItemVisibilityEnum::hidden;
    return p;
}

TEST_P(CartCatalogue, PrunesOnlyWhatALoadedCatalogueRefuses) {
    const CatalogueCase& c = GetParam();
    CartFixture f;
    f.addLine(product(QStringLiteral("tea"), 3000));
    f.addLine(product(QStringLiteral("cake"), 2000));
    Product pool = product(QStringLiteral("pool"), 6000);
    pool.type = ProductType::billable;
    f.addLine(pool);
    Product quick = product(QStringLiteral("quick"), 500);
    quick.isCreateQuickly = true;
    f.bloc->add(AddItemEvent{quick, false, {}});
    f.settle();
    // A void cart holds a cake too.
    f.bloc->add(CreateNewCartVoidEvent{});
    f.addLine(product(QStringLiteral("cake"), 2000));
    const QString voidId = f.bloc->activeCartId();
    f.bloc->add(UpdateActiveCardIdEvent{f.bloc->state().carts[0].first});

    f.bloc->onCatalogue(CatalogueSnapshot{c.loaded, c.products()});
    f.settle();
    std::vector<QString> ids;
    for (const auto& l : f.cart().items) ids.push_back(*l.id);
    EXPECT_EQ(ids, c.keptIds);
    EXPECT_EQ(f.bloc->state().removedItems, c.removed);
    const Cart* voidCart = CartMapExt::find(f.bloc->state().carts, voidId);
    ASSERT_TRUE(voidCart);
    EXPECT_EQ(voidCart->items.empty(), c.removed.contains(QStringLiteral("Product cake")));
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, CartCatalogue,
    ::testing::Values(
        CatalogueCase{"loading_state_prunes_nothing",
                      false,
                      [] { return std::vector<Product>{hidden("cake")}; },
                      {"tea", "cake", "pool", "quick"},
                      {}},
        CatalogueCase{
            "empty_list_prunes_nothing", true, [] { return std::vector<Product>{}; }, {"tea", "cake", "pool", "quick"}, {}},
        CatalogueCase{"absent_product_is_kept",
                      true,
                      [] { return std::vector<Product>{product(QStringLiteral("other"), 1)}; },
                      {"tea", "cake", "pool", "quick"},
                      {}},
        CatalogueCase{"hidden_product_leaves_every_cart",
                      true,
                      [] {
                          return std::vector<Product>{product(QStringLiteral("tea"), 3000), hidden("cake")};
                      },
                      {"tea", "pool", "quick"},
                      {"Product cake", "Product cake"}},
        CatalogueCase{"running_stay_and_quick_sale_stay",
                      true,
                      [] {
                          Product topping = product(QStringLiteral("tea"), 3000);
                          topping.isTopping = true;
                          return std::vector<Product>{topping, hidden("pool"), hidden("quick")};
                      },
                      {"cake", "pool", "quick"},
                      {"Product tea"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CartBlocCatalogue, TheNoticeOfRemovedLinesClearsWhenAcknowledged) {
    CartFixture f;
    f.addLine(product(QStringLiteral("cake"), 2000));
    f.bloc->onCatalogue(CatalogueSnapshot{true, {hidden("cake")}});
    f.settle();
    EXPECT_EQ(f.bloc->state().removedItems, QStringList{QStringLiteral("Product cake")});
    f.bloc->add(AcknowledgeRemovedItemsEvent{});
    EXPECT_TRUE(f.bloc->state().removedItems.isEmpty());
}

TEST(CartRecord, JsonFormOfAToGoCart) {
    Cart c;
    c.type = CartType::toGo;
    const auto j = c.toJson();
    EXPECT_EQ(j["type"], "to_go");
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    ASSERT_EQ(keys.size(), 15u);
    EXPECT_EQ(keys[13], "isEdit");
    EXPECT_EQ(keys[14], "seat");
}

TEST(CartRecord, AnActiveIdNamingNoCartReadsTheEmptyCart) {
    CartState s = CartState::initial();
    EXPECT_FALSE(CartStateExt::validate(s));
    EXPECT_TRUE(CartStateExt::invalidDineIn(s));
    EXPECT_EQ(CartStateExt::totalAmount(s), 0);
}

}  // namespace
