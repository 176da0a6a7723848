#include "data/models/order/payment_method.h"

#include "common/core/codec/json_reader.h"

namespace pos {

using rec::patch;
using rec::readField;
using rec::writeField;

// ---- PaymentProvider

PaymentProvider PaymentProvider::copyWith(const Patch& p) const {
    PaymentProvider c = *this;
    patch(c.method, p.method);
    patch(c.service, p.service);
    patch(c.provider, p.provider);
    patch(c.againLink, p.againLink);
    patch(c.bkProvider, p.bkProvider);
    return c;
}

template <>
struct codec::Fields<PaymentProvider> {
    static constexpr std::string_view name = "provider";
    static constexpr auto list = std::tuple{
        field(&PaymentProvider::method, "method", looseEnum), field(&PaymentProvider::service, "service", looseEnum),
        field(&PaymentProvider::provider, "provider", looseEnum), field(&PaymentProvider::againLink, "againLink", looseEnum),
        field(&PaymentProvider::bkProvider, "bkProvider", looseEnum)};
};

POS_JSON_RECORD(PaymentProvider)

// ---- PaymentMethodModel

PaymentMethodModel PaymentMethodModel::copyWith(const Patch& p) const {
    PaymentMethodModel c = *this;
    patch(c.isActive, p.isActive);
    return c;
}

template <>
struct codec::Fields<PaymentMethodModel> {
    static constexpr std::string_view name = "payment method";
    static constexpr auto list = std::tuple{field(&PaymentMethodModel::type, "type", looseEnum),
                                            field(&PaymentMethodModel::isActive, "isActive", looseEnum),
                                            field(&PaymentMethodModel::name, "name", looseEnum),
                                            field(&PaymentMethodModel::provider, "provider", looseEnum),
                                            field(&PaymentMethodModel::isTipDistribution, "isTipDistribution", looseEnum),
                                            field(&PaymentMethodModel::isESignature, "isESignature", looseEnum),
                                            field(&PaymentMethodModel::minimumAmount, "minimumAmount", looseEnum),
                                            field(&PaymentMethodModel::key, "key", looseEnum),
                                            field(&PaymentMethodModel::ip, "ip", looseEnum),
                                            field(&PaymentMethodModel::port, "port", looseEnum)};
};

POS_JSON_RECORD(PaymentMethodModel)

// ---- PaymentSetting

PaymentSetting PaymentSetting::copyWith(const Patch& p) const {
    PaymentSetting c = *this;
    patch(c.methods, p.methods);
    return c;
}

template <>
struct codec::Fields<PaymentSetting> {
    static constexpr std::string_view name = "payment setting";
    static constexpr auto list =
        std::tuple{field(&PaymentSetting::id, "id", looseEnum), field(&PaymentSetting::shopId, "shopId", looseEnum),
                   field(&PaymentSetting::tipOptions, "tipOptions", looseEnum),
                   field(&PaymentSetting::configurationId, "configurationId", looseEnum),
                   field(&PaymentSetting::methods, "methods", looseEnum)};
};

POS_JSON_RECORD(PaymentSetting)

// ---- PaymentTerminalDevice

PaymentTerminalDevice PaymentTerminalDevice::copyWith(const Patch& p) const {
    PaymentTerminalDevice c = *this;
    patch(c.name, p.name);
    patch(c.serialNumber, p.serialNumber);
    return c;
}

template <>
struct codec::Fields<PaymentTerminalDevice> {
    static constexpr std::string_view name = "payment terminal";
    static constexpr auto list = std::tuple{field(&PaymentTerminalDevice::name, "name", looseEnum),
                                            field(&PaymentTerminalDevice::serialNumber, "serialNumber", looseEnum)};
};

POS_JSON_RECORD(PaymentTerminalDevice)

// ---- PaymentInstrument

PaymentInstrument PaymentInstrument::copyWith(const Patch& p) const {
    PaymentInstrument c = *this;
    patch(c.name, p.name);
    patch(c.enabled, p.enabled);
    patch(c.bankCode, p.bankCode);
    patch(c.maskedAccountNumber, p.maskedAccountNumber);
    patch(c.lastFour, p.lastFour);
    patch(c.accountType, p.accountType);
    patch(c.instrumentType, p.instrumentType);
    return c;
}

template <>
struct codec::Fields<PaymentInstrument> {
    static constexpr std::string_view name = "payment instrument";
    static constexpr auto list = std::tuple{field(&PaymentInstrument::name, "name", looseEnum),
                                            field(&PaymentInstrument::enabled, "enabled", looseEnum),
                                            field(&PaymentInstrument::bankCode, "bankCode", looseEnum),
                                            field(&PaymentInstrument::maskedAccountNumber, "maskedAccountNumber", looseEnum),
                                            field(&PaymentInstrument::lastFour, "lastFour", looseEnum),
                                            field(&PaymentInstrument::accountType, "accountType", looseEnum),
                                            field(&PaymentInstrument::instrumentType, "instrumentType", looseEnum)};
};

POS_JSON_RECORD(PaymentInstrument)

// ---- UserPayout

UserPayout UserPayout::copyWith(const Patch& p) const {
    UserPayout c = *this;
    patch(c.id, p.id);
    patch(c.merchantId, p.merchantId);
    patch(c.paymentInstruments, p.paymentInstruments);
    patch(c.status, p.status);
    return c;
}

template <>
struct codec::Fields<UserPayout> {
    static constexpr std::string_view name = "payout";
    static constexpr auto list = std::tuple{
        field(&UserPayout::id, "id", looseEnum), field(&UserPayout::merchantId, "merchantId", looseEnum),
        field(&UserPayout::paymentInstruments, "paymentInstruments", looseEnum), field(&UserPayout::status, "status", looseEnum)};
};

POS_JSON_RECORD(UserPayout)

// ---- CorvaskInfo

CorvaskInfo CorvaskInfo::copyWith(const Patch& p) const {
    CorvaskInfo c = *this;
    patch(c.rd, p.rd);
    patch(c.ver, p.ver);
    return c;
}

template <>
struct codec::Fields<CorvaskInfo> {
    static constexpr std::string_view name = "Corvask info";
    static constexpr auto list = std::tuple{field(&CorvaskInfo::rd, "rd", looseEnum), field(&CorvaskInfo::ver, "ver", looseEnum)};
};

POS_JSON_RECORD(CorvaskInfo)

// ---- operations

namespace PaymentProviderMethodExtension {

std::optional<PaymentProviderMethod> fromMethodName(const std::optional<QString>& method) {
    if (!method || method->isEmpty()) return std::nullopt;
    return paymentProviderMethodFromString(*method);
}

PaymentProviderMethod fromMethodNameWithFallback(const std::optional<QString>& method) {
    return fromMethodName(method).value_or(PaymentProviderMethod::finix);
}

}  // namespace PaymentProviderMethodExtension

namespace PaymentInstrumentExt {
bool isCard(const PaymentInstrument& instrument) { return instrument.instrumentType == QStringLiteral("PAYMENT_CARD"); }
}  // namespace PaymentInstrumentExt

namespace {
PaymentProviderNameLookup& lookupSlot() {
    static PaymentProviderNameLookup lookup;
    return lookup;
}
}  // namespace

void setPaymentProviderNameLookup(PaymentProviderNameLookup lookup) { lookupSlot() = std::move(lookup); }

namespace PaymentMethodSettingEx {

bool isCreditType(const PaymentMethodModel& m, PaymentProviderMethod method) {
    return m.type == PaymentMethodTypeEnum::credit && m.provider && m.provider->method == toString(method);
}
bool isFinix(const PaymentMethodModel& m) { return isCreditType(m, PaymentProviderMethod::finix); }
bool isSmartPay(const PaymentMethodModel& m) { return isCreditType(m, PaymentProviderMethod::smart_pay); }
bool isGPay(const PaymentMethodModel& m) { return isCreditType(m, PaymentProviderMethod::gpay); }
bool isBK(const PaymentMethodModel& m) { return isCreditType(m, PaymentProviderMethod::baokim); }
bool isOcb(const PaymentMethodModel& m) { return isCreditType(m, PaymentProviderMethod::ocb); }
bool isMomo(const PaymentMethodModel& m) { return isCreditType(m, PaymentProviderMethod::momo); }

bool isOnlinePayment(const PaymentMethodModel& m) {
    return isGPay(m) || isBK(m) || isSmartPay(m) || isFinix(m) || isOcb(m) || isMomo(m);
}
bool isQRImage(const PaymentMethodModel& m) { return isBK(m) || isOcb(m) || isMomo(m); }
bool isIncludedQR(const PaymentMethodModel& m) { return isBK(m) || isGPay(m) || isOcb(m) || isMomo(m); }

PaymentTerminalType terminalType(const PaymentMethodModel& m) {
    return (isFinix(m) || isSmartPay(m)) ? PaymentTerminalType::online : PaymentTerminalType::none;
}

std::optional<QString> settingName(const PaymentMethodModel& m) {
    const auto& lookup = lookupSlot();
    if (!lookup) return std::nullopt;
    try {
        return lookup(m);
    } catch (...) {
        // A settings holder that is not ready leaves the method to its type's label.
        return std::nullopt;
    }
}

QString iconPathByProvider(const PaymentMethodModel& m) {
    if (!m.provider) return QStringLiteral("assets/icons/ic_credit.svg");
    const PaymentProvider& p = *m.provider;
    if (p.method == QStringLiteral("momo")) return QStringLiteral("assets/icons/momo.svg");
    if (p.service == PaymentProviderServiceEnum::DOMESTIC) return QStringLiteral("assets/icons/atm_card.svg");
    if (p.service == PaymentProviderServiceEnum::INTERNATIONAL) return QStringLiteral("assets/icons/visa.svg");
    if (p.service == PaymentProviderServiceEnum::QRPAY) return QStringLiteral("assets/icons/qr_code_2.svg");
    if (p.service != PaymentProviderServiceEnum::WALLET) return QStringLiteral("assets/icons/ic_credit.svg");
    if (p.provider == ProviderTypeEnum::MOMO) return QStringLiteral("assets/icons/momo.svg");
    if (p.provider == ProviderTypeEnum::ZALOPAY) return QStringLiteral("assets/icons/zalo_pay.svg");
    if (p.provider == ProviderTypeEnum::VIETTEL) return QStringLiteral("assets/icons/viettel_money.svg");
    if (p.provider == ProviderTypeEnum::GALAXYPAY) return QStringLiteral("assets/icons/gpay.svg");
    return QStringLiteral("assets/icons/ic_credit.svg");
}

QString iconPath(const PaymentMethodModel& m) {
    if (m.type == PaymentMethodTypeEnum::traditional_terminal) return QStringLiteral("assets/icons/ic_terminal.svg");
    if (m.type == PaymentMethodTypeEnum::credit) return iconPathByProvider(m);
    if (m.type == PaymentMethodTypeEnum::gift_card) return QStringLiteral("assets/icons/ic_gift_card.svg");
    return QStringLiteral("assets/icons/ic_cash.svg");
}

QString iconResource(const PaymentMethodModel& m) { return QStringLiteral(":/") + iconPath(m); }
QString iconUrl(const PaymentMethodModel& m) { return QStringLiteral("qrc:/") + iconPath(m); }

}  // namespace PaymentMethodSettingEx

namespace TransactionUtils {

std::optional<PaymentMethodModel> getMethod(const std::optional<PaymentMethodTypeEnum>& type,
                                            const std::optional<QString>& providerMethod,
                                            const std::optional<PaymentProvider>& provider) {
    if (!type) return std::nullopt;
    std::optional<PaymentProvider> p = provider;
    if (!p && providerMethod) {
        p = PaymentProvider{};
        p->method = providerMethod;
    }
    PaymentMethodModel m;
    m.type = type;
    m.provider = p;
    return m;
}

}  // namespace TransactionUtils

}  // namespace pos
