#pragma once
// The one way an interface class (`…Api`) talks to the back office. Each operation is one line:
//
//     return call<PlaceOrderRes>(rest("POST", "/api/v1/kiosk/orders/place-order", {}, std::move(body)),
//                                decode::record<PlaceOrderRes>());
//
// `rest` names the request (method, encoded path, query without absent values, optional body),
// `call` / `callList` send it through the shared client (interceptors included, on the class's
// own base address when it has one) and read the reply as the envelope of the payload decoder
// given. Failures pass unchanged. Bodies are ordered JSON and go out byte for byte as the
// record's writer put them, in its key order.
#include "common/network/base_response.h"
#include "common/network/http_client.h"

#include <QCoroTask>
#include <memory>
#include <optional>

namespace pos::remote {

struct RestCall {
    QString method = QStringLiteral("GET");
    QString path{};
    std::vector<net::QueryEntry> query{};
    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> headers{};  // absent values are not sent
    std::optional<json::OJson> body{};
    // A sign-in call: sent before any session exists, so never with the back-office token (and
    // a 401 of a wrong password signs nobody out).
    bool signIn = false;
};

inline RestCall rest(QString method, QString path, std::vector<net::QueryEntry> query = {},
                     std::optional<json::OJson> body = std::nullopt) {
    RestCall c;
    c.method = std::move(method);
    c.path = std::move(path);
    c.query = std::move(query);
    c.body = std::move(body);
    return c;
}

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
    // Sends and hands back the reply's JSON object.
    QCoro::Task<json::Json> send(RestCall call) const;

    // decode: const json::Json& -> T for a present, non-null "data".
    template <class T, class F>
    QCoro::Task<BaseResponse<T>> call(RestCall c, F decode) const {
        const json::Json reply = co_await send(std::move(c));
        co_return BaseResponse<T>::fromJson(reply, decode);
    }
    // A bulk list of records read straight from the reply's bytes, no JSON tree in between
    // (defined in data/remote/stream_envelope.h, which the calling .cpp includes).
    template <class X>
    QCoro::Task<BaseResponse<std::vector<X>>> streamList(RestCall c) const;
    QCoro::Task<> sendStreamed(RestCall call, std::function<bool(std::string_view)> read) const;

    // decodeElement: const json::Json& -> T for each element of a "data" list.
    template <class T, class F>
    QCoro::Task<BaseListResponse<T>> callList(RestCall c, F decodeElement) const {
        const json::Json reply = co_await send(std::move(c));
        co_return BaseListResponse<T>::fromJson(reply, decodeElement);
    }

private:
    std::shared_ptr<net::HttpClient> client_;
    std::optional<QString> baseUrl_;
};

// Query helpers: an absent value is dropped when sent.
inline std::optional<net::QueryValue> q(const std::optional<QString>& v) {
    return v ? std::optional<net::QueryValue>(*v) : std::nullopt;
}
inline std::optional<net::QueryValue> q(const QString& v) { return net::QueryValue(v); }
inline std::optional<net::QueryValue> q(bool v) { return net::QueryValue(v); }
inline std::optional<net::QueryValue> q(const std::optional<bool>& v) {
    return v ? std::optional<net::QueryValue>(*v) : std::nullopt;
}
inline std::optional<net::QueryValue> q(const std::vector<QString>& v) { return net::QueryValue(v); }
inline std::optional<net::QueryValue> q(const std::optional<std::vector<QString>>& v) {
    return v ? std::optional<net::QueryValue>(*v) : std::nullopt;
}

// Payload decoders for values kept as raw JSON (records of other areas not read here).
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
