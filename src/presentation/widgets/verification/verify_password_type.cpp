#include "presentation/widgets/verification/verify_password_type.h"

#include "generated/s.h"

namespace pos {

namespace {
const S& verifyPasswordTypeTexts() { return S::isLoaded() ? S::current() : S::load(QStringLiteral("en_US")); }
}  // namespace

QString toString(VerifyPasswordType type) {
    switch (type) {
    case VerifyPasswordType::password: return QStringLiteral("password");
    case VerifyPasswordType::manager: return QStringLiteral("manager");
    case VerifyPasswordType::switchAccount: return QStringLiteral("switchAccount");
    }
    return {};
}

std::optional<VerifyPasswordType> verifyPasswordTypeFromString(const QString& name) {
    for (auto t : {VerifyPasswordType::password, VerifyPasswordType::manager, VerifyPasswordType::switchAccount})
        if (toString(t) == name) return t;
    return std::nullopt;
}

namespace VerifyPasswordTypeX {
QString title(VerifyPasswordType type) {
    switch (type) {
    case VerifyPasswordType::password: return verifyPasswordTypeTexts().verifyPin();
    case VerifyPasswordType::manager: return verifyPasswordTypeTexts().verifyManager();
    case VerifyPasswordType::switchAccount: return verifyPasswordTypeTexts().switchAccount();
    }
    return {};
}
QString hint(VerifyPasswordType type) {
    switch (type) {
    case VerifyPasswordType::password: return verifyPasswordTypeTexts().inputPassword();
    case VerifyPasswordType::manager: return verifyPasswordTypeTexts().inputManagerPassword();
    case VerifyPasswordType::switchAccount: return verifyPasswordTypeTexts().switchAccountHint();
    }
    return {};
}
}  // namespace VerifyPasswordTypeX

}  // namespace pos
