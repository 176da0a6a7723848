#include "common/network/error_code.h"

#include "common/log/logger.h"

#include "common/network/http_client.h"
#include "common/network/network_error.h"

namespace pos {

std::optional<QString> replyErrorCode(std::exception_ptr failure) {
    if (!failure) return std::nullopt;
    try {
        std::rethrow_exception(failure);
    } catch (const net::HttpClientFailure& f) {
        const auto& response = f.response();
        if (!response || (!response->body && response->rawBody.isEmpty())) return std::nullopt;
        return NetworkError::fromFailure(f).error.value_or(QStringLiteral("error"));
    } catch (...) {
        return std::nullopt;
    }
}

QString errorCodeOf(std::exception_ptr failure, const QString& fallback) {
    return replyErrorCode(failure).value_or(fallback);
}

QString failureCodeOrText(std::exception_ptr failure) {
    if (const auto code = replyErrorCode(failure)) return *code;
    return describeException(failure);
}

bool outcomeUnknown(std::exception_ptr failure) {
    if (!failure) return false;
    try {
        std::rethrow_exception(failure);
    } catch (const net::HttpClientFailure& f) {
        using K = net::FailureKind;
        return !f.response() && (f.kind() == K::receiveTimeout || f.kind() == K::connectionTimeout ||
                                 f.kind() == K::connectionError || f.kind() == K::unknown);
    } catch (...) {
        return false;
    }
}

}  // namespace pos
