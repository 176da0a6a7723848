// Validity windows and value texts of coupons and discounts, customer names and avatars, and the
// expiry of a gift card sold now.
#include "data/models/order/customer.h"
#include "data/models/order/discount.h"
#include "fakes/fake_clock.h"
#include "order_test_support.h"

using namespace pos;
using pos::test::OrderEnvironment;
using pos::test::parseJson;

TEST(DiscountValidity, StrictlyInsideTheWindow) {
    pos::test::ScopedFakeClock clock(DateTime::utcOf(2024, 3, 1, 12, 0));
    struct Case {
        const char* json;
        bool valid;
    };
    const Case cases[] = {
        {R"({"startAt":"2024-03-01T00:00:00Z","endAt":"2024-03-02T00:00:00Z"})", true},
        {R"({"startAt":"2024-03-01T18:59:00+07:00","endAt":"2024-03-02T00:00:00Z"})", true},
        // Exactly now, once with an offset and once in UTC: the same instant, neither valid.
        {R"({"startAt":"2024-03-01T19:00:00+07:00","endAt":"2024-03-02T00:00:00Z"})", false},
        {R"({"startAt":"2024-03-01T12:00:00Z","endAt":"2024-03-02T00:00:00Z"})", false},
        {R"({"startAt":"2024-03-01T00:00:00Z","endAt":"2024-03-01T12:00:00Z"})", false},
        {R"({"startAt":"2024-03-01T00:00:00Z"})", false},
        {R"({"endAt":"2024-03-02T00:00:00Z"})", false},
        {R"({"startAt":"2024-03-02T00:00:00Z","endAt":"2024-03-03T00:00:00Z"})", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CouponExtension::validDate(Coupon::fromJson(parseJson(c.json))), c.valid) << c.json;
        EXPECT_EQ(DiscountExt::validDate(Discount::fromJson(parseJson(c.json))), c.valid) << c.json;
    }
}

TEST(DiscountValues, TextsByAction) {
    OrderEnvironment env;
    struct Case {
        const char* coupon;
        const char* text;
    };
    const Case coupons[] = {
        {R"({"discountAction":"fixed_percent","discountValue":10})", "10.0%"},
        {R"({"discountAction":"fixed_percent","discountValue":12.5})", "12.5%"},
        {R"({"discountAction":"fixed_amount","discountValue":250})", "$2.50"},
        {R"({"discountAction":"fixed_price","discountValue":300})", "300.0"},
        {R"({"discountAction":"bogus","discountValue":0.1})", "0.1"},
    };
    for (const auto& c : coupons)
        EXPECT_EQ(CouponExtension::stringValue(Coupon::fromJson(parseJson(c.coupon))), QString::fromUtf8(c.text)) << c.coupon;

    const Case discounts[] = {
        {R"({"discountAction":"fixed_percent","discountActionSetting":{"discountValue":15}})", "15.0%"},
        {R"({"discountAction":"fixed_amount","discountActionSetting":{"discountValue":250}})", "$2.50"},
        {R"({"discountActionSetting":{"discountValue":250}})", "$2.50"},
        {R"({"discountAction":"fixed_amount"})", "$0.00"},
    };
    for (const auto& c : discounts)
        EXPECT_EQ(DiscountExt::stringValue(Discount::fromJson(parseJson(c.coupon))), QString::fromUtf8(c.text)) << c.coupon;
    EXPECT_EQ(decimalText(0.1 + 0.2), QStringLiteral("0.30000000000000004"));
}

TEST(CustomerTexts, NamesInfoAndAvatar) {
    struct Case {
        const char* json;
        const char* name;
        const char* description;
        const char* info;
        const char* avatar;
    };
    const Case cases[] = {
        {R"({"fullName":"","firstName":"ann","lastName":"lee"})", "ann lee", "", "ann lee", "AL"},
        {R"({"fullName":"  ","firstName":"ann"})", "  ", "", "  ", "A"},
        {R"({"lastName":"Lee"})", "Lee", "", "Lee", "L"},
        {R"({})", "", "", "", "#"},
        {R"({"phoneNumber":"555.123.4567","email":"a@b.c"})", "", "(555)-123-4567", "(555)-123-4567", "#"},
        {R"({"phoneNumber":"15551234567"})", "", "15551234567", "15551234567", "#"},
        {R"({"phoneNumber":"","email":"a@b.c"})", "", "a@b.c", "a@b.c", "#"},
    };
    for (const auto& c : cases) {
        const Customer cu = Customer::fromJson(parseJson(c.json));
        EXPECT_EQ(CustomerExt::name(cu), QString::fromUtf8(c.name)) << c.json;
        EXPECT_EQ(CustomerExt::descriptionInfo(cu), QString::fromUtf8(c.description)) << c.json;
        EXPECT_EQ(CustomerExt::info(cu), QString::fromUtf8(c.info)) << c.json;
        EXPECT_EQ(CustomerExt::avatarString(cu), QString::fromUtf8(c.avatar)) << c.json;
    }
    const Customer c = Customer::fromJson(parseJson(R"({"id":"1","email":"a@b.c","note":"vip"})"));
    const Customer changed = c.copyWith({.phoneNumber = QStringLiteral("1")});
    EXPECT_EQ(changed.phoneNumber, QStringLiteral("1"));
    EXPECT_EQ(changed.email, c.email);
    EXPECT_EQ(changed.note, c.note);
}

TEST(GiftCardExpiry, CalendarMonths) {
    pos::test::ScopedFakeClock clock(DateTime::local(2023, 1, 31, 15, 45));
    struct Case {
        const char* json;
        std::optional<DateTime> expected;
    };
    const Case cases[] = {
        {R"({"expiredDate":1,"periodTimeType":"months"})", DateTime::local(2023, 2, 28, 15, 45)},
        {R"({"expiredDate":13,"periodTimeType":"months"})", DateTime::local(2024, 2, 29, 15, 45)},
        {R"({"expiredDate":2,"periodTimeType":"years"})", DateTime::local(2025, 1, 31, 15, 45)},
        {R"({"expiredDate":0,"periodTimeType":"months"})", std::nullopt},
        {R"({"expiredDate":-3,"periodTimeType":"years"})", std::nullopt},
        {R"({"periodTimeType":"years"})", std::nullopt},
        {R"({"expiredDate":12})", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(GiftCardExt::expired(GiftCard::fromJson(parseJson(c.json))), c.expected) << c.json;
}
