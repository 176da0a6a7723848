// A payment method's label in English (its own name or the shop's name for its kind as written, the
// system's names of the kinds every shop has by their labels, else its type's or its provider's
// label) beside its icon.
#include "data/models/order/order_test_support.h"
#include "presentation/common/payment/payment_method_name.h"

#include <QFile>

using namespace pos;
using pos::test::OrderEnvironment;
using pos::test::parseJson;

namespace {
PaymentMethodModel paymentMethodOf(const char* json) { return PaymentMethodModel::fromJson(parseJson(json)); }
}  // namespace

TEST(PaymentMethods, LabelsAndIcons) {
    OrderEnvironment env;
    S::load(QStringLiteral("en"));
    struct Case {
        const char* json;
        const char* label;
        const char* icon;
    };
    const Case cases[] = {
        {R"({"type":"cash"})", "Cash", "ic_cash"},
        {R"({"type":"cash","name":"  Till  "})", "Till", "ic_cash"},
        {R"({"type":"cash","name":"Tiền mặt"})", "Cash", "ic_cash"},
        {R"({"type":"cash","name":"cash"})", "Cash", "ic_cash"},
        {R"j({"type":"traditional_terminal","name":"Card (own terminal)"})j", "Card (own terminal)", "ic_terminal"},
        {R"({"type":"traditional_terminal","name":"Máy POS truyền thống"})", "Traditional Terminal", "ic_terminal"},
        {R"({"type":"gift_card","name":"Thẻ quà tặng"})", "Gift card", "ic_gift_card"},
        {R"({"type":"credit","name":"Card reader","provider":{"method":"finix"}})", "Card reader", "ic_credit"},
        {R"({"type":"credit","name":"Thẻ","provider":{"method":"finix"}})", "Ombrix", "ic_credit"},
        {R"({"type":"cash","name":"   "})", "Cash", "ic_cash"},
        {R"({"type":"traditional_terminal"})", "Traditional Terminal", "ic_terminal"},
        {R"({"type":"gift_card"})", "Gift card", "ic_gift_card"},
        {R"({"type":"pay_later"})", "Pay later", "ic_cash"},
        {R"({"type":"deduct"})", "", "ic_cash"},
        {R"({"type":"custom"})", "", "ic_cash"},
        {R"({})", "", "ic_cash"},
        {R"({"type":"credit"})", "Credit", "ic_credit"},
        {R"({"type":"credit","provider":{"method":"onepay"}})", "OnePay", "ic_credit"},
        {R"({"type":"credit","provider":{"method":"finix"}})", "Ombrix", "ic_credit"},
        {R"({"type":"credit","provider":{"method":"momo"}})", "MoMo e-wallet", "momo"},
        {R"({"type":"credit","provider":{"method":"Finix","service":"DOMESTIC"}})", "Domestic card and bank account", "atm_card"},
        {R"({"type":"credit","provider":{"method":"gpay","service":"INTERNATIONAL"}})", "International cards", "visa"},
        {R"({"type":"credit","provider":{"method":"gpay","service":"WALLET","provider":"GALAXYPAY"}})", "SkyPay e-wallet",
         "gpay"},
        {R"({"type":"credit","provider":{"service":"WALLET","provider":"ZALOPAY"}})", "ZaloPay e-wallet", "zalo_pay"},
        {R"({"type":"credit","provider":{"service":"WALLET","provider":"VIETTEL"}})", "Viettel Money e-wallet", "viettel_money"},
        {R"({"type":"credit","provider":{"service":"WALLET","provider":"VISA"}})", "Credit", "ic_credit"},
        {R"({"type":"credit","provider":{"service":"QRPAY","provider":"VNPAY"}})", "VNPAY QR", "qr_code_2"},
        {R"({"type":"credit","provider":{"service":"HUB","provider":"MOMO"}})", "Credit", "ic_credit"},
        {R"({"type":"credit","provider":{"service":"MARS"}})", "Credit", "ic_credit"},
    };
    for (const auto& c : cases) {
        const PaymentMethodModel m = paymentMethodOf(c.json);
        EXPECT_EQ(PaymentMethodSettingEx::displayName(m), QString::fromUtf8(c.label)) << c.json;
        const QString path = QStringLiteral("assets/icons/%1.svg").arg(QLatin1String(c.icon));
        EXPECT_EQ(PaymentMethodSettingEx::iconPath(m), path) << c.json;
        EXPECT_EQ(PaymentMethodSettingEx::iconUrl(m), QStringLiteral("qrc:/") + path) << c.json;
        // Every icon a method can name ships with the application.
        EXPECT_TRUE(QFile::exists(QStringLiteral(POS_SOURCE_DIR "/") + path)) << path.toStdString();
    }
}

TEST(PaymentMethods, SettingNameFromTheShopsConfiguration) {
    OrderEnvironment env;
    S::load(QStringLiteral("en"));
    PaymentSetting configured = PaymentSetting::fromJson(parseJson(
        R"({"methods":[{"type":"credit","name":"House card","provider":{"method":"finix","againLink":"x"}},{"type":"cash","name":"Till"}]})"));
    setPaymentProviderNameLookup([configured](const PaymentMethodModel& m) -> std::optional<QString> {
        for (const auto& c : configured.methods)
            if (c.type == m.type && c.provider == m.provider) return c.name;
        return std::nullopt;
    });
    // A method made from a transaction carries no name and takes the shop's label.
    const auto fromTx = TransactionUtils::getMethod(PaymentMethodTypeEnum::credit, QStringLiteral("finix"), std::nullopt);
    EXPECT_EQ(PaymentMethodSettingEx::displayName(*fromTx), QStringLiteral("House card"));
    // A name the shop gave its cash stays as the shop wrote it.
    EXPECT_EQ(PaymentMethodSettingEx::displayName(paymentMethodOf(R"({"type":"cash"})")), QStringLiteral("Till"));
    // A blank name never asks the settings.
    EXPECT_EQ(PaymentMethodSettingEx::displayName(paymentMethodOf(R"({"type":"cash","name":" "})")), QStringLiteral("Cash"));
    EXPECT_EQ(PaymentMethodSettingEx::displayName(paymentMethodOf(R"({"type":"pay_later"})")), QStringLiteral("Pay later"));

    setPaymentProviderNameLookup(
        [](const PaymentMethodModel&) -> std::optional<QString> { throw std::runtime_error("not ready"); });
    EXPECT_FALSE(PaymentMethodSettingEx::settingName(paymentMethodOf(R"({"type":"cash"})")));
    EXPECT_EQ(PaymentMethodSettingEx::displayName(paymentMethodOf(R"({"type":"cash"})")), QStringLiteral("Cash"));
    setPaymentProviderNameLookup({});
}

// The system's names of the kinds every shop has read in the screen's language, whichever
// language the shop kept them in; the names a shop wrote itself read as written.
TEST(PaymentMethods, SystemNamesFollowTheScreensLanguageShopNamesStay) {
    OrderEnvironment env;
    struct Case {
        const char* json;
        const char* en;
        const char* vi;
    };
    const Case cases[] = {
        {R"({"type":"cash","name":"Cash"})", "Cash", "Tiền mặt"},
        {R"({"type":"cash","name":"Tiền mặt"})", "Cash", "Tiền mặt"},
        {R"({"type":"gift_card","name":"Gift card"})", "Gift card", "Thẻ quà tặng"},
        {R"j({"type":"traditional_terminal","name":"Thẻ (máy POS)"})j", "Thẻ (máy POS)", "Thẻ (máy POS)"},
        {R"({"type":"credit","name":"Card reader","provider":{"method":"finix"}})", "Card reader", "Card reader"},
    };
    for (const char* lang : {"en", "vi"})
        for (const auto& c : cases) {
            S::load(QString::fromLatin1(lang));
            EXPECT_EQ(PaymentMethodSettingEx::displayName(paymentMethodOf(c.json)),
                      QString::fromUtf8(QByteArray(lang) == "en" ? c.en : c.vi))
                << lang << " " << c.json;
        }
    S::load(QStringLiteral("en"));
}
