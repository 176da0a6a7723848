#include "presentation/common/payment/payment_method_name.h"

#include "generated/message_runtime.h"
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

// The catalogue's key of the name of a kind every shop has, in the screen's language.
const char16_t* commonKindKey(PaymentMethodTypeEnum type) {
    switch (type) {
    case PaymentMethodTypeEnum::cash: return u"cash";
    case PaymentMethodTypeEnum::traditional_terminal: return u"traditionalTerminal";
    case PaymentMethodTypeEnum::gift_card: return u"giftCard";
    case PaymentMethodTypeEnum::pay_later: return u"payLater";
    case PaymentMethodTypeEnum::credit: return u"credit";
    case PaymentMethodTypeEnum::deduct:
    case PaymentMethodTypeEnum::custom: break;
    }
    return nullptr;
}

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

// Whether `name` is the system's own name of the kind in one of the catalogue's languages (a
// shop that kept the name it was given, in whatever language it was set up): such a name is
// shown in the screen's language, a name of the shop's own as the shop wrote it.
bool isSystemNameOfKind(const QString& name, PaymentMethodTypeEnum type) {
    const char16_t* key = commonKindKey(type);
    if (!key) return false;
    const int id = messages::messageId(QStringView(key));
    if (id < 0) return false;
    const auto same = [&name](const QString& text) { return name.compare(text.trimmed(), Qt::CaseInsensitive) == 0; };
    if (type != PaymentMethodTypeEnum::credit) {
        if (same(commonKindName(type).value_or(QString()))) return true;
    } else if (same(S::current().credit())) {
        return true;
    }
    for (int t = 0; t < messages::kLanguageTableCount; ++t) {
        const messages::LanguageTable& table = messages::kLanguageTables[t];
        for (int e = 0; e < table.count; ++e)
            if (table.entries[e].id == id && table.entries[e].text && same(QString::fromUtf16(table.entries[e].text)))
                return true;
    }
    return false;
}

// The label by type alone, in the screen's language.
QString typeName(const PaymentMethodModel& m) {
    if (!m.type) return {};
    if (const auto common = commonKindName(*m.type)) return *common;
    if (*m.type == PaymentMethodTypeEnum::credit) return mapProviderToDisplayName(m).value_or(S::current().credit());
    return {};
}

}  // namespace

QString displayName(const PaymentMethodModel& m) {
    // A QR method without a name of its provider is named as what the customer does.
    if (m.type && *m.type == PaymentMethodTypeEnum::credit && isIncludedQR(m))
        return mapProviderToDisplayName(m).value_or(S::current().paymentMethodScanQr());
    // The shop's own name as the shop wrote it; the system's name of a kind (or none) in the
    // screen's language. Only an absent name asks the shop's settings; a blank one goes straight
    // to the type.
    const std::optional<QString> text = m.name ? m.name : settingName(m);
    if (text) {
        const QString trimmed = text->trimmed();
        if (!trimmed.isEmpty() && !(m.type && isSystemNameOfKind(trimmed, *m.type))) return trimmed;
    }
    return typeName(m);
}

}  // namespace pos::PaymentMethodSettingEx
