#include "data/repositories/order/refund.h"
#include "generated/s.h"

#include <gtest/gtest.h>

using namespace pos;

namespace {

json::Json refundParse(const char* text) { return json::parse(std::string_view(text)); }

TEST(TransactionToRefundJson, DefaultsKeysAndStrictPaymentMethod) {
    const auto t = TransactionToRefund::fromJson(refundParse(R"({"id":"t","status":"bogus"})"));
    EXPECT_EQ(t.amount, 0);
    EXPECT_EQ(t.tip, 0);
    EXPECT_EQ(t.amountToRefund, 0);
    EXPECT_FALSE(t.status.has_value());
    const auto j = t.toJson();
    EXPECT_EQ(j.size(), 7u);
    EXPECT_EQ(j["amount"], 0);
    EXPECT_FALSE(j.contains("amountToRefund"));

    EXPECT_THROW(TransactionToRefund::fromJson(refundParse(R"({"paymentMethod":"voucher"})")), json::ReadError);
    try {
        TransactionToRefund::fromJson(refundParse(R"({"paymentMethod":"voucher"})"));
    } catch (const json::ReadError& e) {
        EXPECT_NE(std::string(e.what()).find("voucher"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("gift_card"), std::string::npos);
    }
    const auto none = TransactionToRefund::fromJson(refundParse(R"({"paymentMethod":null})"));
    EXPECT_FALSE(none.paymentMethod.has_value());
    EXPECT_FALSE(TransactionRefundEx::method(none).has_value());
    const auto cash = TransactionToRefund::fromJson(refundParse(R"({"paymentMethod":"cash","amount":10})"));
    EXPECT_TRUE(TransactionRefundEx::method(cash).has_value());

    const auto changed = t.copyWith(12.5);
    EXPECT_EQ(changed.amountToRefund, 12.5);
    EXPECT_NE(changed, t);
    EXPECT_EQ(changed.copyWith(0), t);
}

TEST(ItemToRefundJson, ScreenFieldsNeverComeFromJson) {
    const auto i =
        ItemToRefund::fromJson(refundParse(R"({"id":"i","isSelect":true,"isRefundIngredient":true,"uuid":"u","type":"x"})"));
    EXPECT_FALSE(i.isSelect);
    EXPECT_FALSE(i.isRefundIngredient);
    EXPECT_FALSE(i.uuid.has_value());
    EXPECT_FALSE(i.type.has_value());
    EXPECT_EQ(i.toJson().size(), 7u);
    const auto picked = i.copyWith({.isSelect = true});
    EXPECT_TRUE(picked.isSelect);
    EXPECT_TRUE(picked.copyWith({.isSelect = std::nullopt}).isSelect);
}

TEST(ItemToRefundExtTest, NamesAndRefundability) {
    const S& s = S::load(QStringLiteral("en"));
    struct Case {
        std::optional<RefundItemEnum> type;
        std::optional<QString> name;
        QString label;
        bool notRefundable;
    };
    const std::vector<Case> cases = {
        {RefundItemEnum::order_item, QStringLiteral("Latte"), QStringLiteral("Latte"), false},
        {RefundItemEnum::order_item, std::nullopt, QString(), false},
        {RefundItemEnum::gift_card, QStringLiteral("GC1"), QStringLiteral("Gift card: GC1"), false},
        {RefundItemEnum::extra_fee, std::nullopt, QStringLiteral("Extra fee: "), true},
        {RefundItemEnum::tip, QStringLiteral("ignored"), QStringLiteral("Tip"), true},
        {std::nullopt, QStringLiteral("x"), QString(), false},
    };
    for (const auto& c : cases) {
        ItemToRefund i;
        i.type = c.type;
        i.name = c.name;
        EXPECT_EQ(ItemToRefundExt::toName(i, s), c.label);
        EXPECT_EQ(ItemToRefundExt::isItemNotRefundable(i), c.notRefundable);
    }
    EXPECT_EQ(RefundTypeEnumExt::toName(RefundTypeEnum::amount, s), QStringLiteral("Amount"));
    EXPECT_EQ(RefundReasonEnumExt::toName(RefundReasonEnum::returned_goods), QStringLiteral("Returned Goods"));
    EXPECT_EQ(enumName(RefundItemEnum::extra_fee), QStringLiteral("RefundItemEnum.extra_fee"));
    EXPECT_EQ(allRefundReasons().size(), 4u);
}

}  // namespace
