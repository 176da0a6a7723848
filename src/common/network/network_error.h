#pragma once
// The decoded error body of a failed back-office call; `error` is the code the features map to
// their messages.
#include "common/core/date_time.h"
#include "common/core/json.h"

#include <QString>
#include <optional>

namespace pos {

namespace net {
class HttpClientFailure;
}

struct NetworkError {
    std::optional<qint64> code;
    std::optional<DateTime> timestamp;
    std::optional<QString> path;
    std::optional<QString> method;
    std::optional<QString> error;
    std::optional<QString> message;
    std::optional<json::Json> response;

    static NetworkError fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const NetworkError&) const = default;

    // The error body of a failure: an absent body counts as an empty object, a body that is not
    // an object (or does not read) as one without a code.
    static NetworkError fromFailure(const net::HttpClientFailure& failure);
};

}  // namespace pos
