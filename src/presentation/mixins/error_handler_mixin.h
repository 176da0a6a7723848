#pragma once
// The one place where a failed back-office call becomes an error code, a message callback and a
// log entry. State holders of orders, carts, payment, customers, order history, shift
// management and shift history handle their failures through it.
#include "common/core/json.h"

#include <QString>
#include <exception>
#include <functional>
#include <optional>

namespace pos {

struct ErrorHandling {
    // Receives the error code of an error body, or the error's text form for everything else.
    std::function<void(const QString&)> callback;
    // When given, replaces `callback` for error bodies: (the body's "response" value, the code).
    std::function<void(const std::optional<json::Json>& response, const QString& error)> errorParser;
    // Called after the message callback.
    std::function<void()> additionalCallback;
    // Called first, and only for failures that are not HTTP-client failures.
    std::function<void()> additionalCallbackWithoutDio;
};

class ErrorHandlerMixin {
public:
    virtual ~ErrorHandlerMixin() = default;
    // Never raises.
    void handleError(std::exception_ptr error, const ErrorHandling& handling = {}) const;

    // The code a failure's reply body carries ("error" when absent), or nothing without a reply
    // body: the one rule of common/network/error_code.h, for callers that only need the code.
    static std::optional<QString> errorCode(std::exception_ptr error);
};

}  // namespace pos
