#include "presentation/common/user/login_error_type.h"

#include "generated/s.h"

#include <array>
#include <utility>

namespace pos {

namespace {
constexpr std::array<std::pair<LoginErrorType, const char*>, 8> kEntries{{
    {LoginErrorType::tenant_not_found, "tenant_not_found"},
    {LoginErrorType::user_not_found, "user_not_found"},
    {LoginErrorType::user_incorrect_password, "user_incorrect_password"},
    {LoginErrorType::user_not_manager, "user_not_manager"},
    {LoginErrorType::employee_not_found, "employee_not_found"},
    {LoginErrorType::empty_employees, "empty_employees"},
    {LoginErrorType::role_not_found, "role_not_found"},
    {LoginErrorType::ip_not_includes_ip_whitelist, "ip_not_includes_ip_whitelist"},
}};

const S& texts() { return S::isLoaded() ? S::current() : S::load(QStringLiteral("en_US")); }
}  // namespace

std::optional<LoginErrorType> loginErrorTypeFromString(const QString& code) {
    for (const auto& [type, name] : kEntries)
        if (code == QLatin1String(name)) return type;
    return std::nullopt;
}

QString toString(LoginErrorType type) {
    for (const auto& [t, name] : kEntries)
        if (t == type) return QString::fromLatin1(name);
    return {};
}

QString loginErrorMessage(LoginErrorType type) {
    const S& s = texts();
    switch (type) {
    case LoginErrorType::tenant_not_found: return s.loginTenantError();
    case LoginErrorType::user_incorrect_password: return s.loginPasswordError();
    case LoginErrorType::user_not_manager: return s.userNotManager();
    case LoginErrorType::ip_not_includes_ip_whitelist: return s.networkNotInWhitelist();
    case LoginErrorType::user_not_found:
    case LoginErrorType::employee_not_found:
    case LoginErrorType::empty_employees:
    case LoginErrorType::role_not_found: return s.loginUserError();
    }
    return s.networkFailed();
}

QString loginErrorMessage(const std::optional<QString>& code) {
    if (code)
        if (auto type = loginErrorTypeFromString(*code)) return loginErrorMessage(*type);
    return texts().networkFailed();
}

}  // namespace pos
