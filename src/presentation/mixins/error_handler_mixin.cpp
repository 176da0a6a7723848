#include "presentation/mixins/error_handler_mixin.h"

#include "common/log/log_categories.h"
#include "common/network/error_code.h"

#include "common/log/logger.h"
#include "common/network/http_client.h"
#include "common/network/network_error.h"

namespace pos {

namespace {
QString textOf(std::exception_ptr error) { return describeException(error); }

void onError(std::exception_ptr error, const ErrorHandling& h) {
    const QString text = textOf(error);
    if (h.callback) h.callback(text);
    if (h.additionalCallback) h.additionalCallback();
    logger(lcUi()).e(text);
}

// The decoded body, or nothing when there is none or it does not read as an error body.
std::optional<NetworkError> decodeBody(const net::HttpClientFailure& failure) {
    const auto& response = failure.response();
    if (!response || !response->body) return std::nullopt;
    try {
        return NetworkError::fromJson(*response->body);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
}  // namespace

void ErrorHandlerMixin::handleError(std::exception_ptr error, const ErrorHandling& h) const {
    try {
        try {
            std::rethrow_exception(error);
        } catch (const net::HttpClientFailure& failure) {
            const auto body = decodeBody(failure);
            if (!body) {
                onError(error, h);
                return;
            }
            const QString code = body->error.value_or(QStringLiteral("error"));
            // The shift interceptor renews the shift for this code; nothing is shown or logged.
            if (code == QLatin1String("not_in_shift")) return;
            if (h.errorParser)
                h.errorParser(body->response, code);
            else if (h.callback)
                h.callback(code);
            if (h.additionalCallback) h.additionalCallback();
            logger(lcUi()).e(code);
        } catch (...) {
            if (h.additionalCallbackWithoutDio) h.additionalCallbackWithoutDio();
            onError(error, h);
        }
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("handleError: a callback failed"), std::current_exception());
    }
}

std::optional<QString> ErrorHandlerMixin::errorCode(std::exception_ptr error) { return replyErrorCode(error); }

}  // namespace pos
