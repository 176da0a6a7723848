// What the order history's rows read in English: an order's status on its card, and a payment
// row's colour and label.
#include "data/models/order/order_test_support.h"
#include "presentation/features/pos_order/history/order_status_title.h"
#include "presentation/features/pos_order/transactions/transaction_type_name.h"

using namespace pos;
using pos::test::OrderEnvironment;
using pos::test::parseJson;

namespace {
OrderTransaction transactionOf(const char* json) { return OrderTransaction::fromJson(parseJson(json)); }
}  // namespace

TEST(OrderStatusTitles, ADraftHasNoneAndARefundedOrderIsRefunded) {
    S::load(QStringLiteral("en"));
    EXPECT_EQ(OrderStatusEnumExt::toPosTitle(OrderStatusEnum::draft), QString());
    EXPECT_EQ(OrderStatusEnumExt::toPosTitle(OrderStatusEnum::refunded), QStringLiteral("Refunded"));
}

TEST(TransactionRows, ColoursAndLabels) {
    OrderEnvironment env;
    S::load(QStringLiteral("en"));
    struct Case {
        const char* json;
        quint32 colour;
        const char* label;
    };
    const Case cases[] = {
        {R"({"status":"succeeded"})", 0xFF22313F, "Payment"},
        {R"({"status":"succeeded","transactionType":"tip"})", 0xFFFFC226, "Adjust"},
        {R"({"status":"adjusted"})", 0xFFFFC226, "Adjust"},
        {R"({"status":"refunded"})", 0xFFEE6227, "Refund"},
        {R"({"status":"recalled"})", 0xFFEE6227, "Recalled"},
        {R"({"status":"recalled","transactionType":"tip"})", 0xFFEE6227, "Recalled (Tip)"},
        {R"({"status":"failed"})", 0xFF22313F, ""},
        {R"({"status":"pending"})", 0xFF22313F, ""},
    };
    for (const auto& c : cases) {
        const OrderTransaction t = transactionOf(c.json);
        EXPECT_EQ(Theme::inkOf(transactionLabelTone(OrderTransactionExt::labelKind(t))).rgba(), c.colour) << c.json;
        EXPECT_EQ(OrderTransactionExt::toTypeName(t), QString::fromUtf8(c.label)) << c.json;
    }
}
