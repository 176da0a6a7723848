#include "presentation/widgets/verification/pin_verifier.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "common/network/http_client.h"
#include "generated/s.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/common/user/login_error_type.h"

namespace pos {

namespace {
const S& texts() { return S::isLoaded() ? S::current() : S::load(QStringLiteral("en_US")); }

PinCheck refusedWith(QString message) { return PinCheck{PinCheck::Outcome::refused, {}, std::move(message)}; }
PinCheck networkFailure() { return PinCheck{PinCheck::Outcome::networkFailure, {}, texts().networkFailed()}; }

// A back-office code (or failure text) of the manager and switch checks: a code naming a sign-in
// error is a refusal with its message; anything else means the check did not get through.
PinCheck fromErrorCode(const QString& code) {
    if (loginErrorTypeFromString(code)) return refusedWith(loginErrorMessage(std::optional<QString>(code)));
    return networkFailure();
}

void wipe(QString& secret) {
    secret.fill(QChar(u'0'));
    secret.clear();
}
}  // namespace

UserPinVerifier::UserPinVerifier(std::shared_ptr<AuthRepository> auth, std::shared_ptr<UserCubit> user)
    : auth_(std::move(auth)), user_(std::move(user)) {}

QCoro::Task<PinCheck> UserPinVerifier::check(VerifyPasswordType type, QString pin) {
    switch (type) {
    case VerifyPasswordType::password: co_return co_await checkOwn(std::move(pin));
    case VerifyPasswordType::manager: co_return co_await checkManager(std::move(pin));
    case VerifyPasswordType::switchAccount: co_return co_await checkSwitch(std::move(pin));
    }
    co_return networkFailure();
}

PinCheck UserPinVerifier::ownPinFailure(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const net::HttpClientFailure& f) {
        const std::optional<int> status = f.statusCode();
        if (f.kind() == net::FailureKind::badResponse && status && *status >= 400 && *status < 500)
            return refusedWith(texts().verifyPasswordFail());
        return networkFailure();
    } catch (...) {
        return networkFailure();
    }
}

QCoro::Task<PinCheck> UserPinVerifier::checkOwn(QString pin) {
    if (!auth_) co_return networkFailure();
    std::exception_ptr failure;
    try {
        VerifyPasswordRequest request{pin};
        wipe(pin);
        const BaseResponse<bool> reply = co_await auth_->verifyPassword(std::move(request));
        if (reply.isSuccess && reply.data.value_or(true)) co_return PinCheck{PinCheck::Outcome::accepted, {}, {}};
        logger(lcUi()).i(QStringLiteral("VerifyPassword: refused"));
        co_return refusedWith(texts().verifyPasswordFail());
    } catch (...) {
        failure = std::current_exception();
    }
    PinCheck result = ownPinFailure(failure);
    logger(lcUi()).w(
        QStringLiteral("VerifyPassword failed (%1)")
            .arg(result.outcome == PinCheck::Outcome::refused ? QStringLiteral("refused") : QStringLiteral("no answer")));
    co_return result;
}

QCoro::Task<PinCheck> UserPinVerifier::checkManager(QString pin) {
    if (!user_) co_return networkFailure();
    std::optional<QString> error;
    QString managerId;
    bool answered = false;
    VerifyPasswordRequest request{pin};
    wipe(pin);
    const UserCubit::VerifyManagerCallback callback = [&error, &managerId, &answered](std::optional<QString> e, QString id) {
        answered = true;
        error = std::move(e);
        managerId = std::move(id);
    };
    co_await user_->verifyManager(std::move(request), callback);
    if (!answered) co_return networkFailure();
    if (error) co_return fromErrorCode(*error);
    // An approval without an approver is no approval.
    if (managerId.trimmed().isEmpty()) co_return networkFailure();
    logger(lcUi()).i(QStringLiteral("VerifyManager: approved by %1").arg(managerId));
    co_return PinCheck{PinCheck::Outcome::accepted, managerId, {}};
}

QCoro::Task<PinCheck> UserPinVerifier::checkSwitch(QString pin) {
    if (!user_) co_return networkFailure();
    std::optional<QString> error;
    bool answered = false;
    const UserCubit::ErrorCallback callback = [&error, &answered](std::optional<QString> e) {
        answered = true;
        error = std::move(e);
    };
    co_await user_->switchAccount(std::move(pin), callback);
    if (!answered) co_return networkFailure();
    if (error) co_return fromErrorCode(*error);
    co_return PinCheck{PinCheck::Outcome::accepted, {}, {}};
}

}  // namespace pos
