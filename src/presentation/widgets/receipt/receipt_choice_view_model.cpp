#include "presentation/widgets/receipt/receipt_choice_view_model.h"

#include "common/utils/brand_texts.h"
#include "common/utils/money_format.h"
#include "common/utils/validator.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/common/printer/printer_device_events.h"

#include <array>

namespace pos {

namespace {
const S& s() { return S::isLoaded() ? S::current() : S::load(QStringLiteral("en_US")); }

struct Country {
    const char* name;
    const char* dialCode;
};
// The United States first: a text-message receipt goes to "+1" unless another country is chosen.
constexpr std::array<Country, 16> kCountries{{
    {"United States", "+1"},
    {"Canada", "+1"},
    {"Việt Nam", "+84"},
    {"México", "+52"},
    {"España", "+34"},
    {"United Kingdom", "+44"},
    {"France", "+33"},
    {"Deutschland", "+49"},
    {"Australia", "+61"},
    {"Japan", "+81"},
    {"South Korea", "+82"},
    {"China", "+86"},
    {"Philippines", "+63"},
    {"Thailand", "+66"},
    {"Singapore", "+65"},
    {"India", "+91"},
}};

std::optional<DisplayReceiptType> receiptTypeOf(const QString& name) {
    for (const auto t : {DisplayReceiptType::sms, DisplayReceiptType::email, DisplayReceiptType::print})
        if (toString(t) == name) return t;
    return std::nullopt;
}

QString digitsOf(const QString& text) {
    QString out;
    for (const QChar c : text)
        if (c.isDigit()) out += c;
    return out;
}
}  // namespace

QString toString(DisplayReceiptType t) {
    switch (t) {
    case DisplayReceiptType::sms: return QStringLiteral("sms");
    case DisplayReceiptType::email: return QStringLiteral("email");
    case DisplayReceiptType::print: return QStringLiteral("print");
    }
    return {};
}

SendPrintCustomerTypeEvent receiptDeliveryEvent(const QString& orderId, DisplayReceiptType type, const QString& value,
                                                std::function<void(std::optional<QString>)> done) {
    const bool email = type == DisplayReceiptType::email;
    SendPrintCustomerTypeEvent e;
    e.orderId = orderId;
    e.displayType = toString(type);
    e.email = email ? std::optional<QString>(value) : std::nullopt;
    e.phoneNumber = email ? std::nullopt : std::optional<QString>(value);
    e.callback = std::move(done);
    return e;
}

QString ReceiptChoiceTexts::paymentSuccess() const { return s().paymentSuccess(); }
QString ReceiptChoiceTexts::total() const { return s().total(); }
QString ReceiptChoiceTexts::received() const { return s().received(); }
QString ReceiptChoiceTexts::change() const { return s().changeAmount(); }
QString ReceiptChoiceTexts::sms() const { return s().textMessage(); }
QString ReceiptChoiceTexts::email() const { return s().email(); }
QString ReceiptChoiceTexts::print() const { return s().print(); }
QString ReceiptChoiceTexts::noReceipt() const { return s().noReceipt(); }
QString ReceiptChoiceTexts::warningInfo() const { return brandText(s().receiptWarningInfo(), s()); }
QString ReceiptChoiceTexts::termsOfService() const { return s().termsOfService(); }
QString ReceiptChoiceTexts::andSpace() const { return s().andSpace(); }
QString ReceiptChoiceTexts::privacyPolicy() const { return s().privacyPolicy(); }
QString ReceiptChoiceTexts::submit() const { return s().submitReceiptTypeValue(); }
QString ReceiptChoiceTexts::retry() const { return s().retry(); }
QString ReceiptChoiceTexts::sending() const { return s().receiptWillBeAvailable(); }
QString ReceiptChoiceTexts::selectCountry() const { return s().selectCountry(); }

ReceiptChoiceViewModel::ReceiptChoiceViewModel(QObject* parent) : QObject(parent) {
    messages::addLanguageListener(this, [this] {
        Q_EMIT texts_->changed();
        Q_EMIT changed();
    });
}

ReceiptChoiceViewModel::~ReceiptChoiceViewModel() { messages::removeLanguageListener(this); }

void ReceiptChoiceViewModel::show(std::optional<double> total, std::optional<double> received, std::optional<double> change,
                                  Deliver deliver, std::function<void()> close) {
    open_ = true;
    total_ = total;
    received_ = received;
    change_ = change;
    deliver_ = std::move(deliver);
    close_ = std::move(close);
    valueType_.reset();
    busy_ = false;
    failure_.clear();
    last_.reset();
    Q_EMIT changed();
}

void ReceiptChoiceViewModel::finished() {
    busy_ = false;
    open_ = false;
    valueType_.reset();
    Q_EMIT changed();
}

void ReceiptChoiceViewModel::failed(const QString& reason) {
    busy_ = false;
    failure_ = reason;
    Q_EMIT changed();
}

QString ReceiptChoiceViewModel::total() const { return formatCurrency(total_.value_or(0)); }
QString ReceiptChoiceViewModel::received() const { return formatCurrency(received_.value_or(0)); }
QString ReceiptChoiceViewModel::change() const { return formatCurrency(change_.value_or(0)); }

QString ReceiptChoiceViewModel::valueType() const { return valueType_ ? toString(*valueType_) : QString(); }

QString ReceiptChoiceViewModel::valueTitle() const {
    return valueType_ == DisplayReceiptType::email ? s().receiptTypeInputTitleEmail() : s().receiptTypeInputTitleSms();
}

QString ReceiptChoiceViewModel::valueHint() const {
    return valueType_ == DisplayReceiptType::email ? s().inputEmail() : s().customerPhoneHint();
}

QString ReceiptChoiceViewModel::validation() const {
    if (!valueType_ || !edited_ || valid_) return {};
    return valueType_ == DisplayReceiptType::email ? s().validEmail() : s().validPhone();
}

QString ReceiptChoiceViewModel::dialCode() const { return QString::fromLatin1(kCountries[size_t(country_)].dialCode); }

QList<KitOption> ReceiptChoiceViewModel::countries() const {
    QList<KitOption> out;
    for (size_t i = 0; i < kCountries.size(); ++i)
        out << KitOption{QStringLiteral("%1 (%2)").arg(QString::fromUtf8(kCountries[i].name),
                                                       QString::fromLatin1(kCountries[i].dialCode)),
                         int(i)};
    return out;
}

void ReceiptChoiceViewModel::choose(const QString& type) {
    const auto t = receiptTypeOf(type);
    if (!open_ || busy_ || !t) return;
    failure_.clear();
    if (*t == DisplayReceiptType::print) return run(*t, QString());
    // A fresh value sheet: invalid, "+1", nothing typed.
    valueType_ = t;
    value_.clear();
    valid_ = false;
    edited_ = false;
    country_ = 0;
    Q_EMIT changed();
}

void ReceiptChoiceViewModel::typed(const QString& text) {
    if (!valueType_) return;
    value_ = text;
    edited_ = true;
    valid_ = *valueType_ == DisplayReceiptType::email ? ValidatingUtils::isEmail(text) : ValidatingUtils::isPhoneNumber(text);
    Q_EMIT changed();
}

void ReceiptChoiceViewModel::chooseCountry(int index) {
    if (index < 0 || index >= int(kCountries.size()) || index == country_) return;
    country_ = index;
    Q_EMIT changed();
}

void ReceiptChoiceViewModel::submit() {
    if (!valueType_ || !valid_ || busy_) return;
    // A phone number goes out as the dial code and its digits; an address as it was typed.
    const QString value = *valueType_ == DisplayReceiptType::sms ? dialCode() + digitsOf(value_) : value_;
    run(*valueType_, value);
}

void ReceiptChoiceViewModel::closeValue() {
    if (!valueType_ || busy_) return;
    valueType_.reset();
    failure_.clear();
    Q_EMIT changed();
}

void ReceiptChoiceViewModel::retry() {
    if (!last_ || busy_) return;
    const auto [type, value] = *last_;
    run(type, value);
}

void ReceiptChoiceViewModel::noReceipt() {
    if (!open_ || busy_) return;
    open_ = false;
    valueType_.reset();
    Q_EMIT changed();
    if (auto close = std::exchange(close_, {})) close();
}

void ReceiptChoiceViewModel::run(DisplayReceiptType type, const QString& value) {
    if (!deliver_) return;
    last_ = std::make_pair(type, value);
    busy_ = true;
    failure_.clear();
    Q_EMIT changed();
    deliver_(type, value);
}

}  // namespace pos
