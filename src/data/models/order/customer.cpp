#include "data/models/order/customer.h"

#include "common/core/clock.h"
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

GiftCard GiftCard::fromJson(const json::Json& j) {
    json::requireObject(j, "gift card");
    GiftCard r;
    readField(j, "id", r.id);
    readField(j, "createdAt", r.createdAt);
    readField(j, "updatedAt", r.updatedAt);
    readField(j, "deletedAt", r.deletedAt);
    readField(j, "name", r.name);
    readField(j, "image", r.image);
    readField(j, "balance", r.balance);
    readField(j, "price", r.price);
    readField(j, "expiredDate", r.expiredDate);
    readField(j, "periodTimeType", r.periodTimeType);
    readField(j, "description", r.description);
    return r;
}

json::OJson GiftCard::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "id", id);
    writeField(o, "createdAt", createdAt);
    writeField(o, "updatedAt", updatedAt);
    writeField(o, "deletedAt", deletedAt);
    writeField(o, "name", name);
    writeField(o, "image", image);
    writeField(o, "balance", balance);
    writeField(o, "price", price);
    writeField(o, "expiredDate", expiredDate);
    writeField(o, "periodTimeType", periodTimeType);
    writeField(o, "description", description);
    return o;
}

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

GiftCardCode GiftCardCode::fromJson(const json::Json& j) {
    json::requireObject(j, "gift card code");
    GiftCardCode r;
    readField(j, "id", r.id);
    readField(j, "createdAt", r.createdAt);
    readField(j, "moduleType", r.moduleType);
    readField(j, "tenantId", r.tenantId);
    readField(j, "orderId", r.orderId);
    readField(j, "giftCardId", r.giftCardId);
    readField(j, "balance", r.balance);
    readField(j, "remainingBalance", r.remainingBalance);
    readField(j, "isDisable", r.isDisable);
    readField(j, "expiredTime", r.expiredTime);
    readField(j, "customerId", r.customerId);
    readField(j, "customerName", r.customerName);
    readField(j, "guestEmail", r.guestEmail);
    readField(j, "redeemBy", r.redeemBy);
    readField(j, "giftCard", r.giftCard);
    return r;
}

json::OJson GiftCardCode::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "id", id);
    writeField(o, "createdAt", createdAt);
    writeField(o, "moduleType", moduleType);
    writeField(o, "tenantId", tenantId);
    writeField(o, "orderId", orderId);
    writeField(o, "giftCardId", giftCardId);
    writeField(o, "balance", balance);
    writeField(o, "remainingBalance", remainingBalance);
    writeField(o, "isDisable", isDisable);
    writeField(o, "expiredTime", expiredTime);
    writeField(o, "customerId", customerId);
    writeField(o, "customerName", customerName);
    writeField(o, "guestEmail", guestEmail);
    writeField(o, "redeemBy", redeemBy);
    writeField(o, "giftCard", giftCard);
    return o;
}

// ---- GiftCardGroup

GiftCardGroup GiftCardGroup::copyWith(const Patch& p) const {
    GiftCardGroup c = *this;
    patch(c.balance, p.balance);
    patch(c.giftCardCodeId, p.giftCardCodeId);
    return c;
}

GiftCardGroup GiftCardGroup::fromJson(const json::Json& j) {
    json::requireObject(j, "gift card group");
    GiftCardGroup r;
    readField(j, "balance", r.balance);
    readField(j, "giftCardCodeId", r.giftCardCodeId);
    return r;
}

json::OJson GiftCardGroup::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "balance", balance);
    writeField(o, "giftCardCodeId", giftCardCodeId);
    return o;
}

}  // namespace pos
