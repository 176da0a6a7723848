#pragma once
// What a PIN entry verifies, with its texts in the current language.
#include <QString>
#include <optional>

namespace pos {

enum class VerifyPasswordType { password, manager, switchAccount };

QString toString(VerifyPasswordType type);
std::optional<VerifyPasswordType> verifyPasswordTypeFromString(const QString& name);

namespace VerifyPasswordTypeX {
QString title(VerifyPasswordType type);
QString hint(VerifyPasswordType type);
}  // namespace VerifyPasswordTypeX

}  // namespace pos
