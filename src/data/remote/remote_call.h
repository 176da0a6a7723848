#pragma once
// The small request helper the kitchen, table, shift and serving interfaces share: one request
// of the shared HTTP client, its JSON reply read as an envelope with the payload decoder given.
#include "common/core/json.h"
#include "common/network/base_response.h"
#include "common/network/http_client.h"

#include <QCoroTask>
#include <memory>
#include <optional>

namespace pos::remote {

inline net::HttpRequest request(QString method, QString path, std::vector<net::QueryEntry> query = {},
                                std::optional<json::Json> body = std::nullopt) {
    net::HttpRequest r;
    r.method = std::move(method);
    r.path = std::move(path);
    r.query = std::move(query);
    r.body = std::move(body);
    return r;
}

template <class T, class F>
QCoro::Task<BaseResponse<T>> call(std::shared_ptr<net::HttpClient> client, net::HttpRequest req, F decode,
                                  std::optional<QString> baseUrl = std::nullopt) {
    req.baseUrl = std::move(baseUrl);
    const json::Json reply = co_await client->sendForObject(std::move(req));
    co_return BaseResponse<T>::fromJson(reply, decode);
}

template <class T, class F>
QCoro::Task<BaseListResponse<T>> callList(std::shared_ptr<net::HttpClient> client, net::HttpRequest req, F decodeElement,
                                          std::optional<QString> baseUrl = std::nullopt) {
    req.baseUrl = std::move(baseUrl);
    const json::Json reply = co_await client->sendForObject(std::move(req));
    co_return BaseListResponse<T>::fromJson(reply, decodeElement);
}

// A record's JSON as a request body.
template <class R>
json::Json body(const R& record) {
    return json::toUnordered(record.toJson());
}

// Payload decoder for a value kept as raw JSON (records of other areas not read here).
inline auto rawJson() {
    return [](const json::Json& v) -> json::Json { return v; };
}
inline auto rawJsonList() {
    return [](const json::Json& v) -> std::vector<json::Json> {
        std::vector<json::Json> out;
        if (!v.is_array()) return out;
        for (const auto& e : v) out.push_back(e);
        return out;
    };
}

}  // namespace pos::remote
