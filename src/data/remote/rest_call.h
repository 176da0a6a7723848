#pragma once
// The one mechanism behind every REST operation: build the request (path with its encoded
// segments, query without absent values, optional JSON body, optional own base address), send
// it through the client (interceptors included) and hand back the reply's JSON object for the
// operation to decode with its envelope. Failures pass unchanged.
#include "common/network/base_response.h"
#include "common/network/http_client.h"

#include <QCoroTask>
#include <memory>
#include <optional>

namespace pos::remote {

struct RestCall {
    QString method = QStringLiteral("GET");
    QString path;
    std::vector<net::QueryEntry> query;
    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> headers;
    std::optional<json::Json> body;  // a copy of the caller's object is sent
};

// Base class of the interface classes: the client they send through and their own base
// address (absent or blank: the client's).
class RestApi {
public:
    RestApi(std::shared_ptr<net::HttpClient> client, std::optional<QString> baseUrl = std::nullopt)
        : client_(std::move(client)), baseUrl_(std::move(baseUrl)) {}
    virtual ~RestApi() = default;
    net::HttpClient& client() const { return *client_; }
    const std::optional<QString>& ownBaseUrl() const { return baseUrl_; }

protected:
    QCoro::Task<json::Json> send(RestCall call) const;
    // Sends and decodes the reply object with `read` (an envelope reader).
    template <class R, class F>
    QCoro::Task<R> fetch(RestCall call, F read) const {
        const json::Json j = co_await send(std::move(call));
        co_return read(j);
    }

private:
    std::shared_ptr<net::HttpClient> client_;
    std::optional<QString> baseUrl_;
};

// Query helpers.
inline std::optional<net::QueryValue> q(const std::optional<QString>& v) {
    return v ? std::optional<net::QueryValue>(*v) : std::nullopt;
}
inline std::optional<net::QueryValue> q(const QString& v) { return net::QueryValue(v); }
inline std::optional<net::QueryValue> q(bool v) { return net::QueryValue(v); }
inline std::optional<net::QueryValue> q(const std::vector<QString>& v) { return net::QueryValue(v); }
inline std::optional<net::QueryValue> q(const std::optional<std::vector<QString>>& v) {
    return v ? std::optional<net::QueryValue>(*v) : std::nullopt;
}

}  // namespace pos::remote
