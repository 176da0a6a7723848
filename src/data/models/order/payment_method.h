#pragma once
// The shop's payment configuration and the questions asked of one payment method: its online
// provider, QR behaviour, terminal kind, label and icon.
#include "data/models/order/record_codec.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace pos {

enum class PaymentMethodTypeEnum { cash, traditional_terminal, credit, gift_card, pay_later, deduct, custom };
template <>
struct EnumInfo<PaymentMethodTypeEnum> {
    static constexpr std::string_view typeName = "PaymentMethodTypeEnum";
    static constexpr EnumEntry<PaymentMethodTypeEnum> strings[] = {
        {PaymentMethodTypeEnum::cash, "cash"},           {PaymentMethodTypeEnum::traditional_terminal, "traditional_terminal"},
        {PaymentMethodTypeEnum::credit, "credit"},       {PaymentMethodTypeEnum::gift_card, "gift_card"},
        {PaymentMethodTypeEnum::pay_later, "pay_later"}, {PaymentMethodTypeEnum::deduct, "deduct"},
        {PaymentMethodTypeEnum::custom, "custom"},
    };
};
POS_RECORD_ENUM_FUNCTIONS(PaymentMethodTypeEnum, paymentMethodType)

// Found from a provider's method text by its member name; never travels as JSON itself.
enum class PaymentProviderMethod { onepay, smart_pay, gpay, baokim, finix, ocb, momo };
template <>
struct EnumInfo<PaymentProviderMethod> {
    static constexpr std::string_view typeName = "PaymentProviderMethod";
    static constexpr EnumEntry<PaymentProviderMethod> strings[] = {
        {PaymentProviderMethod::onepay, "onepay"}, {PaymentProviderMethod::smart_pay, "smart_pay"},
        {PaymentProviderMethod::gpay, "gpay"},     {PaymentProviderMethod::baokim, "baokim"},
        {PaymentProviderMethod::finix, "finix"},   {PaymentProviderMethod::ocb, "ocb"},
        {PaymentProviderMethod::momo, "momo"},
    };
};
POS_RECORD_ENUM_FUNCTIONS(PaymentProviderMethod, paymentProviderMethod)

enum class PaymentProviderServiceEnum { DOMESTIC, INTERNATIONAL, WALLET, HUB, QRPAY };
template <>
struct EnumInfo<PaymentProviderServiceEnum> {
    static constexpr std::string_view typeName = "PaymentProviderServiceEnum";
    static constexpr EnumEntry<PaymentProviderServiceEnum> strings[] = {
        {PaymentProviderServiceEnum::DOMESTIC, "DOMESTIC"}, {PaymentProviderServiceEnum::INTERNATIONAL, "INTERNATIONAL"},
        {PaymentProviderServiceEnum::WALLET, "WALLET"},     {PaymentProviderServiceEnum::HUB, "HUB"},
        {PaymentProviderServiceEnum::QRPAY, "QRPAY"},
    };
};
POS_RECORD_ENUM_FUNCTIONS(PaymentProviderServiceEnum, paymentProviderService)

enum class ProviderTypeEnum { SAIGONBANK, VISA, MASTER, JCB, AMEX, MOMO, GALAXYPAY, ZALOPAY, VIETTEL, QRPAY, VNPAY, ALIPAY };
template <>
struct EnumInfo<ProviderTypeEnum> {
    static constexpr std::string_view typeName = "ProviderTypeEnum";
    static constexpr EnumEntry<ProviderTypeEnum> strings[] = {
        {ProviderTypeEnum::SAIGONBANK, "SAIGONBANK"},
        {ProviderTypeEnum::VISA, "VISA"},
        {ProviderTypeEnum::MASTER, "MASTER"},
        {ProviderTypeEnum::JCB, "JCB"},
        {ProviderTypeEnum::AMEX, "AMEX"},
        {ProviderTypeEnum::MOMO, "MOMO"},
        {ProviderTypeEnum::GALAXYPAY, "GALAXYPAY"},
        {ProviderTypeEnum::ZALOPAY, "ZALOPAY"},
        {ProviderTypeEnum::VIETTEL, "VIETTEL"},
        {ProviderTypeEnum::QRPAY, "QRPAY"},
        {ProviderTypeEnum::VNPAY, "VNPAY"},
        {ProviderTypeEnum::ALIPAY, "ALIPAY"},
    };
};
POS_RECORD_ENUM_FUNCTIONS(ProviderTypeEnum, providerType)

enum class PaymentTerminalType { none, online };
template <>
struct EnumInfo<PaymentTerminalType> {
    static constexpr std::string_view typeName = "PaymentTerminalType";
    static constexpr EnumEntry<PaymentTerminalType> strings[] = {{PaymentTerminalType::none, "none"},
                                                                 {PaymentTerminalType::online, "online"}};
};
POS_RECORD_ENUM_FUNCTIONS(PaymentTerminalType, paymentTerminalType)

// The provider part of a credit method or of a transaction.
struct PaymentProvider {
    std::optional<QString> method;
    std::optional<PaymentProviderServiceEnum> service;
    std::optional<ProviderTypeEnum> provider;
    std::optional<QString> againLink;
    std::optional<json::Json> bkProvider;  // kept and written back as it came

    struct Patch {
        std::optional<QString> method{};
        std::optional<PaymentProviderServiceEnum> service{};
        std::optional<ProviderTypeEnum> provider{};
        std::optional<QString> againLink{};
        std::optional<json::Json> bkProvider{};
    };
    PaymentProvider copyWith(const Patch& p) const;

    static PaymentProvider fromJson(const json::Json& j);
    json::OJson toJson() const;
    // A method made from a transaction must match the shop's configured method by what names
    // the provider, whatever link or back-end blob either carries.
    bool operator==(const PaymentProvider& o) const {
        return method == o.method && service == o.service && provider == o.provider;
    }
};

// One payment method set up for the shop.
struct PaymentMethodModel {
    std::optional<PaymentMethodTypeEnum> type;
    bool isActive = false;
    std::optional<QString> name;
    std::optional<PaymentProvider> provider;
    bool isTipDistribution = false;
    bool isESignature = false;
    double minimumAmount = 0;
    std::optional<QString> key;  // deduct: the Corvask service key
    std::optional<QString> ip;   // deduct: the Corvask service LAN address
    qint64 port = 18099;         // deduct: the Corvask service port

    struct Patch {
        std::optional<bool> isActive{};
    };
    PaymentMethodModel copyWith(const Patch& p) const;

    static PaymentMethodModel fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const PaymentMethodModel&) const = default;
};

// The shop's payment settings.
struct PaymentSetting {
    std::optional<QString> id;
    std::optional<QString> shopId;
    std::vector<qint64> tipOptions;
    std::optional<QString> configurationId;
    std::vector<PaymentMethodModel> methods;

    struct Patch {
        std::optional<std::vector<PaymentMethodModel>> methods{};
    };
    PaymentSetting copyWith(const Patch& p) const;

    static PaymentSetting fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const PaymentSetting&) const = default;
};

// A card-payment terminal of the shop.
struct PaymentTerminalDevice {
    std::optional<QString> name;
    std::optional<QString> serialNumber;

    struct Patch {
        std::optional<QString> name{};
        std::optional<QString> serialNumber{};
    };
    PaymentTerminalDevice copyWith(const Patch& p) const;

    static PaymentTerminalDevice fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const PaymentTerminalDevice&) const = default;
};

// One account or card of a payout account.
struct PaymentInstrument {
    std::optional<QString> name;
    bool enabled = false;
    std::optional<QString> bankCode;
    std::optional<QString> maskedAccountNumber;
    std::optional<QString> lastFour;
    std::optional<QString> accountType;
    std::optional<QString> instrumentType;

    struct Patch {
        std::optional<QString> name{};
        std::optional<bool> enabled{};
        std::optional<QString> bankCode{};
        std::optional<QString> maskedAccountNumber{};
        std::optional<QString> lastFour{};
        std::optional<QString> accountType{};
        std::optional<QString> instrumentType{};
    };
    PaymentInstrument copyWith(const Patch& p) const;

    static PaymentInstrument fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const PaymentInstrument&) const = default;
};

// The merchant's payout account.
struct UserPayout {
    std::optional<QString> id;
    std::optional<QString> merchantId;
    std::vector<PaymentInstrument> paymentInstruments;
    std::optional<QString> status;

    struct Patch {
        std::optional<QString> id{};
        std::optional<QString> merchantId{};
        std::optional<std::vector<PaymentInstrument>> paymentInstruments{};
        std::optional<QString> status{};
    };
    UserPayout copyWith(const Patch& p) const;

    static UserPayout fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const UserPayout&) const = default;
};

// The answer of the Corvask LAN service's info call; both values are kept as they came.
struct CorvaskInfo {
    std::optional<json::Json> rd;
    std::optional<json::Json> ver;

    struct Patch {
        std::optional<json::Json> rd{};
        std::optional<json::Json> ver{};
    };
    CorvaskInfo copyWith(const Patch& p) const;

    static CorvaskInfo fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const CorvaskInfo&) const = default;
};

namespace PaymentProviderMethodExtension {
// The member whose name equals the text exactly; absent for an absent, empty or unknown text.
std::optional<PaymentProviderMethod> fromMethodName(const std::optional<QString>& method);
// As fromMethodName, finix where that gives nothing.
PaymentProviderMethod fromMethodNameWithFallback(const std::optional<QString>& method);
}  // namespace PaymentProviderMethodExtension

namespace PaymentInstrumentExt {
bool isCard(const PaymentInstrument& instrument);
}

// Where a method made without a name (one made from a transaction) finds the label the shop's
// own payment settings give that kind of method. The settings state holder installs it; it
// answers the name of the first configured method of the same type and an equal provider.
using PaymentProviderNameLookup = std::function<std::optional<QString>(const PaymentMethodModel&)>;
void setPaymentProviderNameLookup(PaymentProviderNameLookup lookup);  // empty: no lookup

namespace PaymentMethodSettingEx {
bool isCreditType(const PaymentMethodModel& m, PaymentProviderMethod method);
bool isFinix(const PaymentMethodModel& m);
bool isSmartPay(const PaymentMethodModel& m);
bool isGPay(const PaymentMethodModel& m);
bool isBK(const PaymentMethodModel& m);
bool isOcb(const PaymentMethodModel& m);
bool isMomo(const PaymentMethodModel& m);
bool isOnlinePayment(const PaymentMethodModel& m);
bool isQRImage(const PaymentMethodModel& m);
bool isIncludedQR(const PaymentMethodModel& m);
PaymentTerminalType terminalType(const PaymentMethodModel& m);

// The shop's own name for this kind of method; absent when none or when the lookup fails.
std::optional<QString> settingName(const PaymentMethodModel& m);

// Icons as asset paths ("assets/icons/ic_cash.svg"), as Qt resource paths (":/assets/icons/…")
// for C++ readers and as URLs ("qrc:/assets/icons/…") for QML.
QString iconPath(const PaymentMethodModel& m);
QString iconPathByProvider(const PaymentMethodModel& m);
QString iconResource(const PaymentMethodModel& m);
QString iconUrl(const PaymentMethodModel& m);
}  // namespace PaymentMethodSettingEx

namespace TransactionUtils {
// A method record of the given kind for labelling and drawing a transaction like a configured
// method: absent without a kind; a provider holding only `providerMethod` when no provider is
// given but the key is; no name, inactive, tips and signature off, minimum 0, port 18099.
std::optional<PaymentMethodModel> getMethod(const std::optional<PaymentMethodTypeEnum>& type,
                                            const std::optional<QString>& providerMethod,
                                            const std::optional<PaymentProvider>& provider);
}  // namespace TransactionUtils

}  // namespace pos
