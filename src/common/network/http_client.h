#pragma once
// The HTTP client of the back office on QNetworkAccessManager: JSON requests and replies,
// interceptors (request hooks and failure hooks), per-call base addresses, connect and
// transfer time-outs, and one failure type for every call that does not end with 2xx.
#include "common/core/json.h"
#include "common/network/idle_connections.h"

#include <QCoroTask>
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class QNetworkAccessManager;

namespace pos::net {

enum class FailureKind {
    badResponse,        // the server answered with a status outside 200-299
    connectionError,    // refused, unreachable, dropped (also mid-reply)
    connectionTimeout,  // no connection within the connect time-out
    receiveTimeout,     // connected, but the reply stalled longer than the transfer time-out
    badCertificate,     // the server's certificate did not verify
    cancelled,
    invalidBody,  // a 2xx reply whose body is not the JSON the call needs
    unknown,
};
const char* failureKindName(FailureKind kind);

struct HttpResponse {
    int statusCode = 0;
    std::optional<json::Json> body;  // the body decoded as JSON; absent when empty or not JSON
    QByteArray rawBody;
};

// What a failed request raises. The interceptors see it first; it still reaches the caller.
class HttpClientFailure : public std::runtime_error {
public:
    HttpClientFailure(FailureKind kind, QString message, std::optional<HttpResponse> response = std::nullopt);
    FailureKind kind() const { return kind_; }
    const std::optional<HttpResponse>& response() const { return response_; }
    std::optional<int> statusCode() const { return response_ ? std::optional<int>(response_->statusCode) : std::nullopt; }
    const QString& message() const { return message_; }
    // False only when the request certainly never reached the server (the connection was
    // refused, the host not found, the address invalid); every other failure may have come
    // after the server had the whole request.
    bool mayHaveArrived() const { return mayHaveArrived_; }
    HttpClientFailure& neverSent() {
        mayHaveArrived_ = false;
        return *this;
    }

private:
    FailureKind kind_;
    QString message_;
    std::optional<HttpResponse> response_;
    bool mayHaveArrived_ = true;
};

// A query value: text, number, boolean or list of texts (sent as the key repeated).
using QueryValue = std::variant<QString, qint64, double, bool, std::vector<QString>>;
using QueryEntry = std::pair<QString, std::optional<QueryValue>>;

// One path segment, percent-encoded: "/" and "?" inside an id stay inside the segment.
QString pathSegment(const QString& value);

struct HttpRequest {
    QString method = QStringLiteral("GET");
    QString path;                   // already encoded; starts with "/" or is a full http(s) address
    std::vector<QueryEntry> query;  // absent values are dropped when sent
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    // Sent as application/json, byte for byte as written (keys in the writer's order); none: no
    // body, no content type.
    std::optional<json::OJson> body;
    std::optional<QString> baseUrl;  // the interface class's own base address, if any
    bool backOfficeAuth = true;      // false: never carries the back-office "Authorization"
    // false: a successful reply's body is left as bytes (rawBody) for a streaming reader; a
    // failed reply's body is still decoded for the failure hooks.
    bool decodeBody = true;
    // The session epochs when the request left (set by the interceptors), so that a burst of
    // failures of requests sent in one session starts one sign-out or one renewal.
    quint64 signOutEpoch = 0;
    quint64 renewEpoch = 0;

    void setHeader(const QByteArray& name, const QByteArray& value);
    std::optional<QByteArray> header(const QByteArray& name) const;
};

// The request's full address: base address (own one resolved against the client's), path and
// the encoded query (absent values dropped, lists as repeated keys).
QUrl resolveUrl(const QString& clientBase, const HttpRequest& request);
QByteArray encodeQuery(const std::vector<QueryEntry>& query);

class HttpClient;

class Interceptor {
public:
    virtual ~Interceptor() = default;
    // Runs before the request is sent; may add headers.
    virtual QCoro::Task<> onRequest(HttpRequest& /*request*/, HttpClient& /*client*/) { co_return; }
    // Runs for every failure before it reaches the caller; never swallows it.
    virtual void onError(const HttpClientFailure& /*failure*/, const HttpRequest& /*request*/, HttpClient& /*client*/) {}
};

struct HttpClientOptions {
    QString baseUrl{};
    std::chrono::milliseconds connectTimeout{30000};
    std::chrono::milliseconds receiveTimeout{30000};
    // Extra trust anchors on top of the system's (a private back office's CA, tests).
    QList<QSslCertificate> extraCaCertificates{};
};

class HttpClient {
public:
    explicit HttpClient(HttpClientOptions options);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    const QString& baseUrl() const { return options_.baseUrl; }
    const HttpClientOptions& options() const { return options_; }
    void addInterceptor(std::shared_ptr<Interceptor> interceptor);

    // Sends the request after the request hooks; a status outside 200-299, a transport failure
    // or a time-out raises HttpClientFailure after the failure hooks have run.
    QCoro::Task<HttpResponse> send(HttpRequest request);

    // Sends and requires a JSON object as the reply body (what every REST operation reads).
    QCoro::Task<json::Json> sendForObject(HttpRequest request);

    // Sends and hands the reply's bytes to `read`, which reads them straight into records (bulk
    // replies: no JSON tree). `read` answers false when the body is JSON but not an object; that
    // and text that is not JSON (json::MalformedJson) fail as invalid bodies, exactly as
    // sendForObject does. Record errors (json::ReadError) reach the caller unchanged.
    // A body of kStreamOffThreadBytes or more is read on a worker thread (see off_thread.h):
    // `read` must then make its records without touching what the UI thread uses.
    // The bytes handed to `read` are followed in memory by kStreamPadding zero bytes (so that a
    // parser reading in whole blocks can read the body where it lies).
    QCoro::Task<> sendForStream(HttpRequest request, std::function<bool(std::string_view)> read);
    static constexpr std::size_t kStreamOffThreadBytes = std::size_t(256) << 10;
    static constexpr std::size_t kStreamPadding = 64;

private:
    QCoro::Task<HttpResponse> exchange(HttpRequest& request);
    QCoro::Task<HttpResponse> transmit(const HttpRequest& request);
    [[noreturn]] void fail(const HttpClientFailure& failure, const HttpRequest& request);

    HttpClientOptions options_;
    std::unique_ptr<QNetworkAccessManager> nam_;
    IdleConnections idle_;
    std::vector<std::shared_ptr<Interceptor>> interceptors_;
};

}  // namespace pos::net
