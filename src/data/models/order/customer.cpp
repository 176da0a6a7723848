#include "data/models/order/customer.h"

#include "common/core/clock.h"
#include "common/core/codec/json_reader.h"
#include "common/utils/phone_utils.h"

#include <QDate>

namespace pos {

using rec::patch;
using rec::readField;
using rec::writeField;

std::optional<Gender> genderFromNumber(qint64 number) {
    if (number < 0 || number > 2) return std::nullopt;
    return static_cast<Gender>(number);
}

QString enumName(Gender g) {
    static const char* const names[] = {"male", "female", "other"};
    return QStringLiteral("Gender.") + QLatin1String(names[static_cast<int>(g)]);
}

// ---- Customer

Customer Customer::copyWith(const Patch& p) const {
    Customer c = *this;
    patch(c.email, p.email);
    patch(c.fullName, p.fullName);
    patch(c.phoneNumber, p.phoneNumber);
    return c;
}

Customer Customer::fromJson(const json::Json& j) {
    json::requireObject(j, "customer");
    Customer r;
    readField(j, "id", r.id);
    readField(j, "identityId", r.identityId);
    readField(j, "code", r.code);
    readField(j, "firstName", r.firstName);
    readField(j, "lastName", r.lastName);
    readField(j, "email", r.email);
    readField(j, "phoneNumber", r.phoneNumber);
    readField(j, "dob", r.dob);
    // The gender travels as a number; anything outside the members reads as absent.
    if (const json::Json* g = json::find(j, "gender"); g && g->is_number()) {
        const double d = g->get<double>();
        if (std::isfinite(d)) r.gender = genderFromNumber(static_cast<qint64>(std::trunc(d)));
    }
    readField(j, "fullName", r.fullName);
    readField(j, "note", r.note);
    return r;
}

json::OJson Customer::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "id", id);
    writeField(o, "identityId", identityId);
    writeField(o, "code", code);
    writeField(o, "firstName", firstName);
    writeField(o, "lastName", lastName);
    writeField(o, "email", email);
    writeField(o, "phoneNumber", phoneNumber);
    writeField(o, "dob", dob);
    o["gender"] = gender ? json::OJson(toNumber(*gender)) : json::OJson(nullptr);
    writeField(o, "fullName", fullName);
    writeField(o, "note", note);
    return o;
}

namespace CustomerExt {

QString name(const Customer& c) {
    if (c.fullName && !c.fullName->isEmpty()) return *c.fullName;
    return (c.firstName.value_or(QString()) + QLatin1Char(' ') + c.lastName.value_or(QString())).trimmed();
}

QString descriptionInfo(const Customer& c) {
    if (c.phoneNumber) {
        const QString phone = PhoneNumberStringExt::formatUSPhoneNumber(*c.phoneNumber);
        if (!phone.isEmpty()) return phone;
    }
    return c.email.value_or(QString());
}

QString info(const Customer& c) {
    const QString n = name(c);
    return n.isEmpty() ? descriptionInfo(c) : n;
}

QString avatarString(const Customer& c) {
    QString out;
    if (c.firstName && !c.firstName->isEmpty()) out += c.firstName->at(0);
    if (c.lastName && !c.lastName->isEmpty()) out += c.lastName->at(0);
    return out.isEmpty() ? QStringLiteral("#") : out.toUpper();
}

}  // namespace CustomerExt

// ---- GiftCard

GiftCard GiftCard::copyWith(const Patch& p) const {
    GiftCard c = *this;
    patch(c.quantity, p.quantity);
    patch(c.uuid, p.uuid);
    return c;
}

GiftCard GiftCard::copyWithoutQuantity() const {
    GiftCard c = *this;
    c.quantity = 1;
    c.uuid.reset();
    return c;
}

template <>
struct codec::Fields<GiftCard> {
    static constexpr std::string_view name = "gift card";
    static constexpr auto list = std::tuple{field(&GiftCard::id, "id", looseEnum),
                                            field(&GiftCard::createdAt, "createdAt", looseEnum),
                                            field(&GiftCard::updatedAt, "updatedAt", looseEnum),
                                            field(&GiftCard::deletedAt, "deletedAt", looseEnum),
                                            field(&GiftCard::name, "name", looseEnum),
                                            field(&GiftCard::image, "image", looseEnum),
                                            field(&GiftCard::balance, "balance", looseEnum),
                                            field(&GiftCard::price, "price", looseEnum),
                                            field(&GiftCard::expiredDate, "expiredDate", looseEnum),
                                            field(&GiftCard::periodTimeType, "periodTimeType", looseEnum),
                                            field(&GiftCard::description, "description", looseEnum)};
};

POS_JSON_RECORD(GiftCard)

namespace GiftCardExt {
std::optional<DateTime> expired(const GiftCard& card) {
    const qint64 n = card.expiredDate.value_or(0);
    if (n <= 0 || !card.periodTimeType) return std::nullopt;
    const qint64 months = *card.periodTimeType == PeriodTimeType::years ? 12 * n : n;
    // QDate::addMonths keeps the day and caps it at the target month's last day.
    const QDateTime now = appClock().now().toLocal().toQDateTime();
    const QDateTime later(now.date().addMonths(int(months)), now.time(), Qt::LocalTime);
    return DateTime::fromQDateTime(later);
}
}  // namespace GiftCardExt

// ---- GiftCardCode

GiftCardCode GiftCardCode::copyWith(const Patch& p) const {
    GiftCardCode c = *this;
    patch(c.appliedAmount, p.appliedAmount);
    return c;
}

template <>
struct codec::Fields<GiftCardCode> {
    static constexpr std::string_view name = "gift card code";
    static constexpr auto list = std::tuple{field(&GiftCardCode::id, "id", looseEnum),
                                            field(&GiftCardCode::createdAt, "createdAt", looseEnum),
                                            field(&GiftCardCode::moduleType, "moduleType", looseEnum),
                                            field(&GiftCardCode::tenantId, "tenantId", looseEnum),
                                            field(&GiftCardCode::orderId, "orderId", looseEnum),
                                            field(&GiftCardCode::giftCardId, "giftCardId", looseEnum),
                                            field(&GiftCardCode::balance, "balance", looseEnum),
                                            field(&GiftCardCode::remainingBalance, "remainingBalance", looseEnum),
                                            field(&GiftCardCode::isDisable, "isDisable", looseEnum),
                                            field(&GiftCardCode::expiredTime, "expiredTime", looseEnum),
                                            field(&GiftCardCode::customerId, "customerId", looseEnum),
                                            field(&GiftCardCode::customerName, "customerName", looseEnum),
                                            field(&GiftCardCode::guestEmail, "guestEmail", looseEnum),
                                            field(&GiftCardCode::redeemBy, "redeemBy", looseEnum),
                                            field(&GiftCardCode::giftCard, "giftCard", looseEnum)};
};

POS_JSON_RECORD(GiftCardCode)

// ---- GiftCardGroup

GiftCardGroup GiftCardGroup::copyWith(const Patch& p) const {
    GiftCardGroup c = *this;
    patch(c.balance, p.balance);
    patch(c.giftCardCodeId, p.giftCardCodeId);
    return c;
}

template <>
struct codec::Fields<GiftCardGroup> {
    static constexpr std::string_view name = "gift card group";
    static constexpr auto list = std::tuple{field(&GiftCardGroup::balance, "balance", looseEnum),
                                            field(&GiftCardGroup::giftCardCodeId, "giftCardCodeId", looseEnum)};
};

POS_JSON_RECORD(GiftCardGroup)

}  // namespace pos
