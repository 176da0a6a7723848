#include "common/network/error_code.h"

#include "common/core/json.h"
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

QString errorCodeOf(std::exception_ptr failure, const QString& fallback) { return replyErrorCode(failure).value_or(fallback); }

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

bool sentOutcomeUnknown(std::exception_ptr failure) {
    if (!failure) return false;
    try {
        std::rethrow_exception(failure);
    } catch (const net::HttpClientFailure& f) {
        using K = net::FailureKind;
        if (!f.mayHaveArrived()) return false;
        switch (f.kind()) {
        case K::badResponse: return f.statusCode().value_or(0) >= 500;
        case K::invalidBody: {
            // A reply the client itself refused carries the code it was refused with; one that
            // arrived but cannot be read carries none.
            const auto& body = f.response() ? f.response()->body : std::nullopt;
            return !body || !body->is_object() || !body->contains("error");
        }
        case K::cancelled:
        case K::badCertificate: return false;
        case K::connectionError:
        case K::connectionTimeout:
        case K::receiveTimeout:
        case K::unknown: return true;
        }
        return true;
    } catch (const json::ReadError&) {
        return true;  // the envelope or its payload arrived in a shape that cannot be read
    } catch (...) {
        return false;
    }
}

}  // namespace pos
