#pragma once
// The back office's sign-in and account-check error codes and the message each shows. Shared by
// the login screens and the verification popups. A code that names no member (also "error" and
// failures without a reply body) shows the generic network failure.
#include <QString>
#include <optional>

namespace pos {

enum class LoginErrorType {
    tenant_not_found,
    user_not_found,
    user_incorrect_password,
    user_not_manager,
    employee_not_found,
    empty_employees,
    role_not_found,
    ip_not_includes_ip_whitelist,
};

std::optional<LoginErrorType> loginErrorTypeFromString(const QString& code);
QString toString(LoginErrorType type);
// The message of a member in the current language.
QString loginErrorMessage(LoginErrorType type);
// The message for an error code or failure text (the network failure when it names no member).
QString loginErrorMessage(const std::optional<QString>& code);

}  // namespace pos
