#pragma once
// The shop's customers and the gift cards it sells, issues and takes in payment.
#include "data/models/order/record_codec.h"

#include <QString>
#include <optional>

namespace pos {

// Travels as the JSON numbers 0, 1 and 2; any other number reads as absent.
enum class Gender { male, female, other };
inline constexpr std::string_view kGenderTypeName = "Gender";
std::optional<Gender> genderFromNumber(qint64 number);
inline qint64 toNumber(Gender g) { return static_cast<qint64>(g); }
QString enumName(Gender g);

enum class PeriodTimeType { months, years };
template <>
struct EnumInfo<PeriodTimeType> {
    static constexpr std::string_view typeName = "PeriodTimeType";
    static constexpr EnumEntry<PeriodTimeType> strings[] = {{PeriodTimeType::months, "months"}, {PeriodTimeType::years, "years"}};
};
POS_RECORD_ENUM_FUNCTIONS(PeriodTimeType, periodTimeType)

struct Customer {
    std::optional<QString> id;
    std::optional<QString> identityId;
    std::optional<QString> code;  // the payment screens find a customer by it
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::optional<QString> email;
    std::optional<QString> phoneNumber;
    std::optional<DateTime> dob;
    std::optional<Gender> gender;
    std::optional<QString> fullName;
    std::optional<QString> note;

    struct Patch {
        std::optional<QString> email{};
        std::optional<QString> fullName{};
        std::optional<QString> phoneNumber{};
    };
    Customer copyWith(const Patch& p) const;

    static Customer fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const Customer&) const = default;
};

namespace CustomerExt {
QString name(const Customer& c);             // full name as stored, else first and last name
QString descriptionInfo(const Customer& c);  // formatted phone number, else e-mail
QString info(const Customer& c);             // name, else descriptionInfo
QString avatarString(const Customer& c);     // initials in upper case, "#" without any
}  // namespace CustomerExt

// A gift card the shop sells. `uuid` and `quantity` belong to the gift-card cart only.
struct GiftCard {
    std::optional<QString> id;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    std::optional<DateTime> deletedAt;
    std::optional<QString> name;
    std::optional<QString> image;
    double balance = 0;
    double price = 0;
    std::optional<qint64> expiredDate;  // validity of a sold card, in periodTimeType units
    std::optional<PeriodTimeType> periodTimeType;
    std::optional<QString> description;
    std::optional<QString> uuid;  // not in JSON
    qint64 quantity = 1;          // not in JSON

    struct Patch {
        std::optional<qint64> quantity{};
        std::optional<QString> uuid{};
    };
    GiftCard copyWith(const Patch& p) const;
    // Every JSON field, quantity 1 and no uuid: two cart lines of one card compare equal.
    GiftCard copyWithoutQuantity() const;

    static GiftCard fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const GiftCard&) const = default;
};

namespace GiftCardExt {
// The expiry of a card sold now; absent when the card does not expire.
std::optional<DateTime> expired(const GiftCard& card);
}  // namespace GiftCardExt

// An issued gift-card code. `appliedAmount` (not in JSON) is what the cashier takes from it
// for the payment at hand.
struct GiftCardCode {
    std::optional<QString> id;
    std::optional<DateTime> createdAt;
    std::optional<QString> moduleType;
    std::optional<QString> tenantId;
    std::optional<QString> orderId;
    std::optional<QString> giftCardId;
    double balance = 0;
    double remainingBalance = 0;
    bool isDisable = false;
    std::optional<DateTime> expiredTime;
    std::optional<QString> customerId;
    std::optional<QString> customerName;
    std::optional<QString> guestEmail;
    std::optional<QString> redeemBy;
    std::optional<GiftCard> giftCard;
    double appliedAmount = 0;  // not in JSON

    struct Patch {
        std::optional<double> appliedAmount{};
    };
    GiftCardCode copyWith(const Patch& p) const;

    static GiftCardCode fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const GiftCardCode&) const = default;
};

// The part of one code used on an order.
struct GiftCardGroup {
    std::optional<double> balance;
    std::optional<QString> giftCardCodeId;

    struct Patch {
        std::optional<double> balance{};
        std::optional<QString> giftCardCodeId{};
    };
    GiftCardGroup copyWith(const Patch& p) const;

    static GiftCardGroup fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const GiftCardGroup&) const = default;
};

}  // namespace pos
