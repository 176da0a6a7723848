#include "common/network/interceptors.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "common/network/network_error.h"
#include "common/network/session_hooks.h"

namespace pos::net {

QCoro::Task<> AuthInterceptor::onRequest(HttpRequest& request, HttpClient&) {
    request.signOutEpoch = sessionGate().signOutEpoch();
    if (credentials_) {
        if (request.backOfficeAuth) {
            std::optional<QString> token;
            try {
                token = co_await credentials_->readAccessToken();
            } catch (...) {
                token.reset();  // an unreadable store counts as signed out
            }
            if (!token) {
                // Nothing asks the back office on behalf of a session that has no sign-in: the
                // request is not sent. A session whose token is gone is signed out (once; a
                // sign-out under way is not started again).
                if (handleUnauthorized_) requestSignOut(request.signOutEpoch);
                throw HttpClientFailure(FailureKind::cancelled, QStringLiteral("not signed in: the request was not sent"));
            }
            request.setHeader("Authorization", "Bearer " + token->toUtf8());
        }
        // Never a null value: Qt drops a header whose value is null, and "device-id" is
        // sent on every request, empty when the device is unknown.
        request.setHeader("device-id", QByteArray("") + credentials_->deviceId().toUtf8());
    } else {
        request.setHeader("device-id", QByteArray(""));
    }
    co_return;
}

void AuthInterceptor::onError(const HttpClientFailure& failure, const HttpRequest& request, HttpClient&) {
    if (!handleUnauthorized_ || !request.backOfficeAuth) return;
    if (failure.kind() == FailureKind::badResponse && failure.statusCode() == 401) requestSignOut(request.signOutEpoch);
}

QCoro::Task<> ShiftInterceptor::onRequest(HttpRequest& request, HttpClient&) {
    request.renewEpoch = sessionGate().renewEpoch();
    co_return;
}

void ShiftInterceptor::onError(const HttpClientFailure& failure, const HttpRequest& request, HttpClient&) {
    if (failure.kind() != FailureKind::badResponse || failure.statusCode() != 400) return;
    if (NetworkError::fromFailure(failure).error.value_or(QString()) == QLatin1String("not_in_shift"))
        requestShiftRenewal(request.renewEpoch);
}

namespace {
// The path without the query and without any user part of an address.
QString safePath(const HttpRequest& request) {
    if (request.path.startsWith(QLatin1String("http:")) || request.path.startsWith(QLatin1String("https:"))) {
        const QUrl u(request.path);
        return u.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
    }
    const qsizetype q = request.path.indexOf(QLatin1Char('?'));
    return q < 0 ? request.path : request.path.left(q);
}
}  // namespace

void LoggerInterceptor::onError(const HttpClientFailure& failure, const HttpRequest& request, HttpClient&) {
    QString line = QStringLiteral("[HTTP] %1 %2 failed: %3")
                       .arg(request.method, safePath(request), QString::fromLatin1(failureKindName(failure.kind())));
    if (const auto status = failure.statusCode()) line += QStringLiteral(" ║ status %1").arg(*status);
    if (failure.kind() == FailureKind::badResponse) {
        const auto code = NetworkError::fromFailure(failure).error;
        line += QStringLiteral(" ║ error %1").arg(code.value_or(QStringLiteral("-")));
    } else {
        line += QStringLiteral(" ║ ") + failure.message();
    }
    logger(lcHttp()).e(line);
}

}  // namespace pos::net
