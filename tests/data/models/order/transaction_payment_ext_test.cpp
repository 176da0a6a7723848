// Transaction rows (recall, tip adjustment, receipts, card digits) per brand, and payment-method
// providers.
#include "data/models/order/order_transaction.h"
#include "data/models/order/payment_method.h"
#include "order_test_support.h"

using namespace pos;
using pos::test::OrderEnvironment;
using pos::test::parseJson;

namespace {

OrderTransaction txOf(const char* json) { return OrderTransaction::fromJson(parseJson(json)); }

PaymentMethodModel methodOf(const char* json) { return PaymentMethodModel::fromJson(parseJson(json)); }

}  // namespace

TEST(TransactionRules, FlagsPerBrand) {
    struct Case {
        const char* name;
        const char* json;
        bool recall, recallPayment, adjustTip, receipt;  // in the Vantorel brand
    };
    const Case cases[] = {
        {"finix card", R"({"status":"succeeded","paymentMethod":"credit","paymentType":"finix","isRetailTransaction":true})",
         true, true, true, true},
        {"finix card, batch closed",
         R"({"status":"succeeded","paymentMethod":"credit","paymentType":"finix","isBatchClosed":true,"isRetailTransaction":true})",
         false, false, false, true},
        {"card, not retail", R"({"status":"succeeded","paymentMethod":"credit","paymentType":"finix"})", true, true, false, true},
        {"other provider",
         R"({"status":"succeeded","paymentMethod":"credit","paymentType":"smart_pay","isRetailTransaction":true})", false, false,
         true, true},
        {"cash, batch closed", R"({"status":"succeeded","paymentMethod":"cash","isBatchClosed":true})", false, true, false,
         false},
        {"cash refunded", R"({"status":"refunded","paymentMethod":"cash"})", false, false, false, false},
        {"card tip", R"({"status":"succeeded","paymentMethod":"credit","transactionType":"tip","isRetailTransaction":true})",
         false, false, false, false},
        {"refunded card", R"({"status":"refunded","paymentMethod":"credit","paymentType":"finix"})", false, false, false, true},
        {"recalled card", R"({"status":"recalled","paymentMethod":"credit"})", false, false, false, true},
        {"unknown status", R"({"status":"pending","paymentMethod":"credit","paymentType":"finix","isRetailTransaction":true})",
         false, false, false, false},
        {"no method", R"({"status":"succeeded"})", false, false, false, false},
    };
    for (const char* brand : {"vantorel", "ombrix", "peltara", "drevik"}) {
        OrderEnvironment env;
        env.brand(QString::fromLatin1(brand));
        const bool v = QLatin1String(brand) == QLatin1String("vantorel");
        for (const auto& c : cases) {
            const OrderTransaction t = txOf(c.json);
            // Recall rules do not look at the brand; tips and receipts do.
            EXPECT_EQ(OrderTransactionExt::isRecallValid(t), c.recall) << brand << ": " << c.name;
            EXPECT_EQ(OrderTransactionExt::isRecallPaymentValid(t), c.recallPayment) << brand << ": " << c.name;
            EXPECT_EQ(OrderTransactionExt::canAdjustTip(t), c.adjustTip && v) << brand << ": " << c.name;
            EXPECT_EQ(OrderTransactionExt::canPrintReceipt(t), c.receipt && v) << brand << ": " << c.name;
        }
    }
}

TEST(TransactionRules, FinalStatuses) {
    using S = OrderTransactionStatus;
    for (S s : {S::succeeded, S::canceled, S::failed, S::recalled})
        EXPECT_TRUE(OrderTransactionStatusExt::isFinalStatusForPayment(s)) << enumName(s).toStdString();
    for (S s : {S::draft, S::refunded, S::refund_failed, S::adjusted})
        EXPECT_FALSE(OrderTransactionStatusExt::isFinalStatusForPayment(s)) << enumName(s).toStdString();
}

TEST(TransactionRows, CardDigitsAndMethod) {
    const OrderTransaction fromInstrument = txOf(R"({"data":{"instrument":{"lastFour":"4242"},"authorize":{"id":"au1"}}})");
    EXPECT_EQ(OrderTransactionExt::lastFour(fromInstrument), QStringLiteral("4242"));
    EXPECT_EQ(fromInstrument.data->authorizeId(), QStringLiteral("au1"));
    const OrderTransaction own = txOf(R"({"cardLastFourNumber":"","data":{"instrument":{"lastFour":"4242"}}})");
    EXPECT_EQ(OrderTransactionExt::lastFour(own), QString(""));
    EXPECT_FALSE(OrderTransactionExt::lastFour(txOf("{}")));
    EXPECT_FALSE(txOf(R"({"data":{}})").data->authorizeId());
    EXPECT_THROW(txOf(R"({"data":{"instrument":{"lastFour":4242}}})").data->lastFour(), json::ReadError);

    EXPECT_EQ(PaymentTransaction::fromJson(parseJson(R"({"cardBrand":"VISA"})")).cardNumberValue(), QString());
    EXPECT_EQ(PaymentTransaction::fromJson(parseJson(R"({"cardNumber":"**** 1111","cardBrand":""})")).cardNumberValue(),
              QStringLiteral("**** 1111"));
    EXPECT_EQ(PaymentTransaction::fromJson(parseJson(R"({"cardNumber":"**** 1111","cardBrand":"VISA"})")).cardNumberValue(),
              QStringLiteral("**** 1111 (VISA)"));

    EXPECT_FALSE(OrderTransactionExt::method(txOf(R"({"paymentType":"finix"})")));
    const auto made = OrderTransactionExt::method(txOf(R"({"paymentMethod":"credit","paymentType":"finix"})"));
    ASSERT_TRUE(made && made->provider);
    EXPECT_EQ(made->provider->method, QStringLiteral("finix"));
    EXPECT_EQ(made->port, 18099);
    EXPECT_FALSE(made->isActive || made->name);
    const auto kept = OrderTransactionExt::method(
        txOf(R"({"paymentMethod":"credit","paymentType":"finix","payment":{"method":"gpay","service":"WALLET"}})"));
    EXPECT_EQ(kept->provider->method, QStringLiteral("gpay"));
    EXPECT_FALSE(OrderTransactionExt::method(txOf(R"({"paymentMethod":"cash"})"))->provider);
}

TEST(PaymentMethods, ProviderTests) {
    struct Case {
        const char* json;
        bool finix, online, qrImage, includedQR;
        PaymentTerminalType terminal;
    };
    const Case cases[] = {
        {R"({"type":"credit","provider":{"method":"finix"}})", true, true, false, false, PaymentTerminalType::online},
        {R"({"type":"credit","provider":{"method":"Finix"}})", false, false, false, false, PaymentTerminalType::none},
        {R"({"type":"credit","provider":{"method":"smart_pay"}})", false, true, false, false, PaymentTerminalType::online},
        {R"({"type":"credit","provider":{"method":"gpay"}})", false, true, false, true, PaymentTerminalType::none},
        {R"({"type":"credit","provider":{"method":"baokim"}})", false, true, true, true, PaymentTerminalType::none},
        {R"({"type":"credit","provider":{"method":"momo"}})", false, true, true, true, PaymentTerminalType::none},
        {R"({"type":"credit","provider":{"method":"onepay"}})", false, false, false, false, PaymentTerminalType::none},
        {R"({"type":"cash","provider":{"method":"finix"}})", false, false, false, false, PaymentTerminalType::none},
        {R"({"type":"credit"})", false, false, false, false, PaymentTerminalType::none},
    };
    for (const auto& c : cases) {
        const PaymentMethodModel m = methodOf(c.json);
        EXPECT_EQ(PaymentMethodSettingEx::isFinix(m), c.finix) << c.json;
        EXPECT_EQ(PaymentMethodSettingEx::isOnlinePayment(m), c.online) << c.json;
        EXPECT_EQ(PaymentMethodSettingEx::isQRImage(m), c.qrImage) << c.json;
        EXPECT_EQ(PaymentMethodSettingEx::isIncludedQR(m), c.includedQR) << c.json;
        EXPECT_EQ(PaymentMethodSettingEx::terminalType(m), c.terminal) << c.json;
    }
    using namespace PaymentProviderMethodExtension;
    EXPECT_FALSE(fromMethodName(QString()));
    EXPECT_FALSE(fromMethodName(std::nullopt));
    EXPECT_EQ(fromMethodName(QStringLiteral("ocb")), PaymentProviderMethod::ocb);
    EXPECT_EQ(fromMethodNameWithFallback(QString()), PaymentProviderMethod::finix);
    EXPECT_EQ(fromMethodNameWithFallback(QStringLiteral("visa")), PaymentProviderMethod::finix);
    EXPECT_EQ(fromMethodNameWithFallback(QStringLiteral("momo")), PaymentProviderMethod::momo);
}
