// The rules behind the cart views: when placing is refused or needs a ticket or a table first,
// which message a failure shows, when the payment opens; the line stepper and line texts; the
// guest keypad; the customer form's rules and error messages; the customer list's load marks.
#include "presentation/features/cart/cart_lines.h"
#include "presentation/features/cart/cart_view_model.h"
#include "presentation/features/cart/customer_form_view_model.h"
#include "presentation/common/catalog/customer_list_view_model.h"
#include "presentation/features/cart/guest_count_view_model.h"
#include "presentation/features/home/home_menu_rules.h"

#include "common/utils/money_format.h"
#include "generated/s.h"
#include "presentation/common/cart/cart.h"
#include "presentation/common/cart/cart_error.h"
#include "presentation/common/catalog/product_state.h"

#include <gtest/gtest.h>

using namespace pos;

namespace {

Product line(qint64 quantity, ProductType type = ProductType::simple) {
    Product p;
    p.id = QStringLiteral("p1");
    p.uuid = QStringLiteral("u1");
    p.name = QStringLiteral("Cà phê sữa");
    p.quantity = quantity;
    p.type = type;
    return p;
}

CartState stateWith(Cart cart, const QString& id = QStringLiteral("c1")) {
    CartState s;
    s.carts = {{id, std::move(cart)}};
    s.activeCartId = id;
    return s;
}

Cart cartOf(CartType type, bool withLine, std::optional<qint64> ticket = std::nullopt, bool withTable = false) {
    Cart c;
    c.type = type;
    if (withLine) c.items.push_back(line(1));
    c.ticketNumber = ticket;
    if (withTable) {
        TableInfo t;
        t.id = QStringLiteral("t1");
        t.name = QStringLiteral("B1");
        c.selectedTable = t;
    }
    return c;
}

class CartRules : public ::testing::Test {
protected:
    void SetUp() override { S::load(QStringLiteral("en_US")); }
};

TEST_F(CartRules, PlacingIsRefusedForEmptyPlacedPendingAndRunningCarts) {
    using R = CartViewRules::PlaceRefusal;
    PlaceOrderRes placed;
    placed.orderId = QStringLiteral("ord-1");
    struct Case {
        const char* name;
        bool lines;
        bool placedHere;
        bool placedElsewhere;
        bool pending;
        bool placing;
        CartStatus status;
        R expected;
    };
    const Case cases[] = {
        {"empty cart", false, false, false, false, false, CartStatus::initial, R::empty},
        {"empty cart while a discount is awaited", false, false, false, true, false, CartStatus::loading, R::empty},
        {"this cart's order is placed", true, true, false, false, false, CartStatus::success, R::placedAlready},
        {"another cart's order was placed", true, false, true, false, false, CartStatus::success, R::none},
        {"a discount answer is awaited", true, false, false, true, false, CartStatus::loading, R::discountPending},
        {"a second tap while placing", true, false, false, false, true, CartStatus::loading, R::placing},
        {"the holder is still busy", true, false, false, false, false, CartStatus::loading, R::placing},
        {"ready", true, false, false, false, false, CartStatus::initial, R::none},
        {"ready after a failure", true, false, false, false, false, CartStatus::failure, R::none},
    };
    for (const Case& c : cases) {
        CartState s = stateWith(cartOf(CartType::toGo, c.lines));
        s.status = c.status;
        if (c.placedHere || c.placedElsewhere) {
            s.order = placed;
            s.orderCartId = c.placedHere ? s.activeCartId : QStringLiteral("other");
        }
        EXPECT_EQ(CartViewRules::placeRefusal(s, c.pending, c.placing), c.expected) << c.name;
    }
}

TEST_F(CartRules, PlacingAsksForTheTicketOrTheTableFirst) {
    using N = CartViewRules::PlaceNeed;
    struct Case {
        const char* name;
        Cart cart;
        bool shopNeedsTicket;
        N expected;
    };
    const Case cases[] = {
        {"to go without ticket, ticket required", cartOf(CartType::toGo, true), true, N::ticket},
        {"to go without ticket, not required", cartOf(CartType::toGo, true), false, N::nothing},
        {"to go with ticket", cartOf(CartType::toGo, true, 12), true, N::nothing},
        {"dine in without table", cartOf(CartType::dineIn, true), true, N::table},
        {"dine in with table", cartOf(CartType::dineIn, true, std::nullopt, true), true, N::nothing},
    };
    for (const Case& c : cases) EXPECT_EQ(CartViewRules::placeNeed(stateWith(c.cart), c.shopNeedsTicket), c.expected) << c.name;
}

TEST_F(CartRules, FailureMessagesAndThePaymentRoad) {
    const S& s = S::current();
    EXPECT_EQ(CartViewRules::failureMessage(QStringLiteral("ticket_number_is_duplicated")), s.ticketNumberExist());
    EXPECT_EQ(CartViewRules::failureMessage(QStringLiteral("discount_pending")), s.discountPending());
    EXPECT_EQ(CartViewRules::failureMessage(QStringLiteral("table_is_locked")), QStringLiteral("table_is_locked"));
    EXPECT_EQ(CartViewRules::failureMessage(QString()), s.networkFailed());

    struct Case {
        CartType type;
        bool payNow;
        const char* orderId;
        bool opens;
    };
    const Case cases[] = {
        {CartType::toGo, false, "ord-1", true},  {CartType::toGo, false, "", false},  {CartType::dineIn, false, "ord-1", false},
        {CartType::dineIn, true, "ord-1", true}, {CartType::dineIn, true, "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CartViewRules::opensPayment(stateWith(cartOf(c.type, true)), c.payNow, QString::fromLatin1(c.orderId)), c.opens)
            << int(c.type) << c.payNow << c.orderId;
}

TEST_F(CartRules, GuestsOfATableAndTypedTicketNumbers) {
    TableInfo t;
    EXPECT_EQ(CartViewRules::guestsOf(t), 1);
    t.pax = 4;
    EXPECT_EQ(CartViewRules::guestsOf(t), 4);
    t.pax = 0;
    EXPECT_EQ(CartViewRules::guestsOf(t), 1);
    const std::pair<const char*, qint64> tickets[] = {{"12", 12}, {" 7 ", 7}, {"abc", 0}, {"", 0}, {"1.5", 0}};
    for (const auto& [text, n] : tickets) EXPECT_EQ(CartViewRules::ticketOf(QString::fromLatin1(text)), n) << text;
}

TEST_F(CartRules, TheStepperRemovesBelowTwoAndLeavesBillableLines) {
    struct Case {
        qint64 quantity;
        ProductType type;
        bool subtract;
        std::optional<qint64> expected;
    };
    const Case cases[] = {
        {1, ProductType::simple, true, std::nullopt},   {3, ProductType::simple, true, 2},
        {99, ProductType::simple, false, 100},          {1, ProductType::simple, false, 2},
        {2, ProductType::billable, true, std::nullopt}, {2, ProductType::billable, false, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto next = CartLines::stepped(line(c.quantity, c.type), c.subtract);
        ASSERT_EQ(next.has_value(), c.expected.has_value()) << c.quantity << c.subtract;
        if (next) {
            EXPECT_EQ(next->quantity, *c.expected);
            EXPECT_EQ(next->uuid, QStringLiteral("u1")) << "the same line is replaced";
        }
    }
}

TEST_F(CartRules, ALineShowsItsSeatAndTheAmountBeforeItsDiscount) {
    Product p = line(2);
    p.seat = 2;
    const CartLineRow plain = CartLines::row(p, false);
    EXPECT_EQ(plain.seatText, QString()) << "no seats, no seat text";
    EXPECT_EQ(plain.beforeDiscountText, QString());
    EXPECT_EQ(plain.quantityText, QStringLiteral("2x"));
    EXPECT_EQ(CartLines::row(p, true).seatText, QStringLiteral("Seat #2 "));
    p.seat.reset();
    EXPECT_EQ(CartLines::row(p, true).seatText, QString());

    p.priceWithoutDiscount = 30000;
    p.totalPrice = 30000;
    EXPECT_EQ(CartLines::row(p, false).beforeDiscountText, QString()) << "an undiscounted line";
    p.totalPrice = 25000;
    const CartLineRow discounted = CartLines::row(p, false);
    EXPECT_EQ(discounted.beforeDiscountText, formatCurrency(60000));
    EXPECT_EQ(discounted.amountText, formatCurrency(50000));
}

TEST_F(CartRules, PhoneDigitsAreShownInTheMask) {
    EXPECT_EQ(CartLines::maskedPhone(QStringLiteral("0901234567")), QStringLiteral("(090)-123-4567"));
    EXPECT_EQ(CartLines::maskedPhone(QString()), QString());
}

TEST_F(CartRules, TheGuestKeypadAppendsAndOnlyPositiveCountsPass) {
    struct Key {
        const char* before;
        const char* key;
        const char* after;
    };
    const Key keys[] = {{"1", "2", "12"},
                        {"1", "00", "100"},
                        {"", "5", "5"},
                        {"123456789012", "3", "1234567890123"},
                        {"1234567890123", "4", "1234567890123"}};
    for (const Key& k : keys)
        EXPECT_EQ(GuestCountRules::afterKey(QString::fromLatin1(k.before), QString::fromLatin1(k.key)),
                  QString::fromLatin1(k.after))
            << k.before << "+" << k.key;
    EXPECT_EQ(GuestCountRules::afterRemove(QStringLiteral("12")), QStringLiteral("1"));
    EXPECT_EQ(GuestCountRules::afterRemove(QString()), QString());

    const std::pair<const char*, std::optional<qint64>> counts[] = {
        {"", std::nullopt}, {"0", std::nullopt}, {"00", std::nullopt}, {"abc", std::nullopt}, {"-2", std::nullopt},
        {"1", 1},           {"100", 100},        {"012", 12}};
    for (const auto& [text, n] : counts) EXPECT_EQ(GuestCountRules::countOf(QString::fromLatin1(text)), n) << text;
    EXPECT_EQ(GuestCountRules::suggestions(), (QList<int>{1, 2, 4, 5, 10}));
}

TEST_F(CartRules, CustomerFormRulesPerField) {
    const S& s = S::current();
    CustomerFormValues ok{QStringLiteral("lan@example.com"),
                          QStringLiteral("(090)-123-4567"),
                          QStringLiteral("Lan"),
                          QStringLiteral("Nguyễn"),
                          QDate(),
                          -1,
                          QString()};
    struct Case {
        const char* name;
        const char* field;
        std::function<void(CustomerFormValues&)> change;
        bool checkPhone;
        QString expected;  // empty: accepted
    };
    const Case cases[] = {
        {"valid e-mail", "email", [](CustomerFormValues&) {}, true, {}},
        {"blank e-mail", "email", [](CustomerFormValues& v) { v.email = "  "; }, true, s.fieldNotEmpty()},
        {"bad e-mail", "email", [](CustomerFormValues& v) { v.email = "lan@"; }, true, s.validEmail()},
        {"short phone", "phoneNumber", [](CustomerFormValues& v) { v.phone = "(090)-123-45"; }, true, s.validPhone()},
        {"no phone", "phoneNumber", [](CustomerFormValues& v) { v.phone = ""; }, true, s.fieldNotEmpty()},
        {"phone not typed in edit mode", "phoneNumber", [](CustomerFormValues& v) { v.phone = ""; }, false, {}},
        {"first name of blanks", "firstName", [](CustomerFormValues& v) { v.firstName = "   "; }, true, s.fieldNotEmpty()},
        {"no last name", "lastName", [](CustomerFormValues& v) { v.lastName = ""; }, true, s.fieldNotEmpty()},
        {"note is optional", "note", [](CustomerFormValues& v) { v.note = ""; }, true, {}},
    };
    for (const Case& c : cases) {
        CustomerFormValues v = ok;
        c.change(v);
        EXPECT_EQ(CustomerFormRules::fieldError(QString::fromLatin1(c.field), v, c.checkPhone).value_or(QString()), c.expected)
            << c.name;
    }
}

TEST_F(CartRules, TheFormBuildsTheCustomerWithPhoneDigitsOnly) {
    CustomerFormValues v{QStringLiteral(" lan@example.com "),
                         QStringLiteral("(090)-123-4567"),
                         QStringLiteral("Lan "),
                         QStringLiteral("Nguyễn"),
                         QDate(1990, 4, 2),
                         1,
                         QStringLiteral("Thích ít đá")};
    const Customer created = CustomerFormRules::build(v, std::nullopt);
    EXPECT_FALSE(created.id.has_value());
    EXPECT_EQ(created.phoneNumber, QStringLiteral("0901234567"));
    EXPECT_EQ(created.email, QStringLiteral("lan@example.com"));
    EXPECT_EQ(created.firstName, QStringLiteral("Lan"));
    EXPECT_EQ(created.gender, Gender::female);
    ASSERT_TRUE(created.dob.has_value());
    EXPECT_EQ(created.dob->toQDateTime().toLocalTime().date(), QDate(1990, 4, 2));
    EXPECT_FALSE(created.fullName.has_value()) << "the back end names the customer";
    v.gender = -1;
    v.dob = QDate();
    const Customer edited = CustomerFormRules::build(v, QStringLiteral("cus-1"));
    EXPECT_EQ(edited.id, QStringLiteral("cus-1"));
    EXPECT_FALSE(edited.gender.has_value());
    EXPECT_FALSE(edited.dob.has_value());
}

TEST_F(CartRules, CustomerErrorCodesGiveTheirMessages) {
    const S& s = S::current();
    const std::pair<const char*, QString> cases[] = {
        {"duplicate_phone_number", s.duplicatedPhoneNumber()},
        {"duplicate_email", s.duplicatedEmail()},
        {"not_allowed_change_phone_number", s.notAllowedToChangePhoneNumber()},
        {"error", s.networkFailed()},
        {"phone_exists", s.duplicatedPhoneNumber()},
        {"", s.networkFailed()},
    };
    for (const auto& [code, message] : cases) EXPECT_EQ(customerErrorMessage(QString::fromLatin1(code)), message) << code;
}

TEST_F(CartRules, LoadMoreMarks) {
    EXPECT_EQ(CustomerListRules::loadMoreMark(QStringLiteral("timeout"), false), QStringLiteral("failed"));
    EXPECT_EQ(CustomerListRules::loadMoreMark(QStringLiteral("timeout"), true), QStringLiteral("failed"));
    EXPECT_EQ(CustomerListRules::loadMoreMark(std::nullopt, false), QStringLiteral("complete"));
    EXPECT_EQ(CustomerListRules::loadMoreMark(std::nullopt, true), QStringLiteral("noMore"));
}

TEST_F(CartRules, TheCatalogPanelShowsTheFirstListThatApplies) {
    using P = HomeMenuRules::Panel;
    Category drinks;
    drinks.id = QStringLiteral("cat-1");
    drinks.name = QStringLiteral("Drinks");
    HomeMenu morning;
    morning.id = QStringLiteral("m-1");
    morning.categoryIds = {QStringLiteral("cat-1")};
    struct Case {
        const char* name;
        const char* filter;
        bool categories;
        bool menus;
        bool menuChosen;
        bool categoryChosen;
        P expected;
    };
    const Case cases[] = {
        {"search text wins over a chosen category", "tea", true, true, true, true, P::searchResults},
        {"blank search text counts as none", "   ", true, false, false, false, P::categories},
        {"no menus, nothing chosen", "", true, false, false, false, P::categories},
        {"menus, none chosen", "", true, true, false, false, P::menus},
        {"a menu chosen", "", true, true, true, false, P::menuCategories},
        {"a category chosen", "", true, false, false, true, P::products},
        {"a category chosen within a menu", "", true, true, true, true, P::products},
        {"nothing at all", "", false, false, false, false, P::nothing},
    };
    for (const Case& c : cases) {
        ProductState s;
        s.filter = QString::fromLatin1(c.filter);
        if (c.categories) s.categories = {drinks};
        if (c.menus) s.menus = {morning};
        if (c.menuChosen) s.menu = morning;
        if (c.categoryChosen) s.category = drinks;
        EXPECT_EQ(HomeMenuRules::panel(s), c.expected)
            << c.name << " -> " << HomeMenuRules::panelName(HomeMenuRules::panel(s)).toStdString();
    }
}

}  // namespace
