#include "presentation/common/payment/payment_method_name.h"

#include "generated/s.h"

namespace pos::PaymentMethodSettingEx {

std::optional<QString> mapServiceProviderName(const PaymentMethodModel& m) {
    if (!m.provider || !m.provider->provider) return std::nullopt;
    switch (*m.provider->provider) {
    case ProviderTypeEnum::MOMO: return S::current().paymentMethodMomo();
    case ProviderTypeEnum::GALAXYPAY: return S::current().paymentMethodGalaxyPay();
    case ProviderTypeEnum::ZALOPAY: return S::current().paymentMethodZaloPay();
    case ProviderTypeEnum::VIETTEL: return S::current().paymentMethodViettelMoney();
    case ProviderTypeEnum::QRPAY: return S::current().paymentMethodQRPay();
    case ProviderTypeEnum::VNPAY: return S::current().paymentMethodVNPAY();
    default: return std::nullopt;
    }
}

std::optional<QString> mapProviderToDisplayName(const PaymentMethodModel& m) {
    if (!m.provider) return std::nullopt;
    if (const auto method = PaymentProviderMethodExtension::fromMethodName(m.provider->method)) {
        switch (*method) {
        case PaymentProviderMethod::onepay: return S::current().paymentMethodOnePay();
        case PaymentProviderMethod::smart_pay: return S::current().paymentMethodSmartPay();
        case PaymentProviderMethod::baokim: return S::current().paymentMethodBaoKim();
        case PaymentProviderMethod::ocb: return S::current().paymentMethodOCB();
        case PaymentProviderMethod::finix: return S::current().ombrix();
        case PaymentProviderMethod::momo: return S::current().paymentMethodMomo();
        case PaymentProviderMethod::gpay: break;  // named by its service below
        }
    }
    if (!m.provider->service) return std::nullopt;
    switch (*m.provider->service) {
    case PaymentProviderServiceEnum::DOMESTIC: return S::current().paymentMethodDomestic();
    case PaymentProviderServiceEnum::INTERNATIONAL: return S::current().paymentMethodInternational();
    case PaymentProviderServiceEnum::WALLET:
    case PaymentProviderServiceEnum::QRPAY: return mapServiceProviderName(m);
    case PaymentProviderServiceEnum::HUB: return std::nullopt;
    }
    return std::nullopt;
}

namespace {

// The kinds every shop has, in the screen's language.
std::optional<QString> commonKindName(PaymentMethodTypeEnum type) {
    switch (type) {
    case PaymentMethodTypeEnum::cash: return S::current().cash();
    case PaymentMethodTypeEnum::traditional_terminal: return S::current().traditionalTerminal();
    case PaymentMethodTypeEnum::gift_card: return S::current().giftCard();
    case PaymentMethodTypeEnum::pay_later: return S::current().payLater();
    case PaymentMethodTypeEnum::credit:
    case PaymentMethodTypeEnum::deduct:
    case PaymentMethodTypeEnum::custom: break;
    }
    return std::nullopt;
}

}  // namespace

QString displayName(const PaymentMethodModel& m) {
    // The kinds every shop has read in the screen's language, whatever the shop named them; a
    // QR method without a name of its provider is named as what the customer does.
    if (m.type) {
        if (const auto common = commonKindName(*m.type)) return *common;
        if (*m.type == PaymentMethodTypeEnum::credit && isIncludedQR(m))
            return mapProviderToDisplayName(m).value_or(S::current().paymentMethodScanQr());
    }
    // Only an absent name asks the shop's settings; a blank one goes straight to the type.
    const std::optional<QString> text = m.name ? m.name : settingName(m);
    if (text) {
        const QString trimmed = text->trimmed();
        if (!trimmed.isEmpty()) return trimmed;
    }
    if (!m.type) return {};
    if (*m.type == PaymentMethodTypeEnum::credit) return mapProviderToDisplayName(m).value_or(S::current().credit());
    return {};
}

}  // namespace pos::PaymentMethodSettingEx
