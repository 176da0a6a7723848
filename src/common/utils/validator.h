#pragma once
// Form validators (each answers the error text to show, or none when the value is accepted) and
// the phone, e-mail and IPv4 tests behind them.
#include <QString>
#include <QVariant>
#include <optional>

namespace pos {

namespace ValidatingUtils {
// The text contains a phone number in the form "(555)-123-4567".
bool isPhoneNumber(const QString& text);
// The lower-cased text is an e-mail address as a whole.
bool isEmail(const QString& text);
}  // namespace ValidatingUtils

namespace Validator {
// Refuses an absent value, a text of blanks only, an empty list or map ("Not be empty").
std::optional<QString> required(const QVariant& value);
std::optional<QString> required(const std::optional<QString>& value);
// Refuses a blank or absent text and one that is not an e-mail address ("Invalid email address").
std::optional<QString> emailFormat(const std::optional<QString>& value);
// Accepts an absent or empty text or one that contains a masked phone number
// ("Please enter a valid phone number").
std::optional<QString> validateMobile(const std::optional<QString>& value);
// Four dot-separated numbers 0-255 (up to three digits each), nothing around them.
bool ip(const QString& text);
}  // namespace Validator

}  // namespace pos
