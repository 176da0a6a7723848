#include "common/network/network_error.h"

#include "common/network/http_client.h"

namespace pos {

NetworkError NetworkError::fromJson(const json::Json& j) {
    json::requireObject(j, "NetworkError");
    NetworkError e;
    e.code = json::optInt(j, "code");
    e.timestamp = json::optDateTime(j, "timestamp");
    e.path = json::optString(j, "path");
    e.method = json::optString(j, "method");
    e.error = json::optString(j, "error");
    e.message = json::optString(j, "message");
    e.response = json::optValue(j, "response");
    return e;
}

json::OJson NetworkError::toJson() const {
    json::OJson j = json::OJson::object();
    j["code"] = json::opt(code);
    j["timestamp"] = json::dateTime(timestamp);
    j["path"] = json::str(path);
    j["method"] = json::str(method);
    j["error"] = json::str(error);
    j["message"] = json::str(message);
    j["response"] = response ? json::toOrdered(*response) : json::OJson(nullptr);
    return j;
}

NetworkError NetworkError::fromFailure(const net::HttpClientFailure& failure) {
    const auto& r = failure.response();
    if (!r || !r->body) return NetworkError{};
    if (!r->body->is_object()) return NetworkError{};
    try {
        return fromJson(*r->body);
    } catch (const json::ReadError&) {
        // A body of the wrong shape still carries its code when that part reads.
        NetworkError e;
        const auto it = r->body->find("error");
        if (it != r->body->end() && it->is_string()) e.error = json::toQString(it->get<std::string>());
        return e;
    }
}

}  // namespace pos
