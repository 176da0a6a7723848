#pragma once
// The client's three interceptors, in the order they are added: authorization (signs requests,
// signs out on 401), shift (renews the shift on 400 "not_in_shift"), logger (logs failures).
#include "common/network/http_client.h"

#include <QCoroTask>
#include <QString>
#include <memory>
#include <optional>

namespace pos::net {

// Where the authorization interceptor takes the token and the device id from (the data
// manager in the running system, a fake in tests).
class RequestCredentials {
public:
    virtual ~RequestCredentials() = default;
    virtual QCoro::Task<std::optional<QString>> readAccessToken() = 0;
    virtual QString deviceId() = 0;  // the empty text when none is stored
};

class AuthInterceptor final : public Interceptor {
public:
    AuthInterceptor(std::shared_ptr<RequestCredentials> credentials, bool handleUnauthorized)
        : credentials_(std::move(credentials)), handleUnauthorized_(handleUnauthorized) {}
    QCoro::Task<> onRequest(HttpRequest& request, HttpClient& client) override;
    void onError(const HttpClientFailure& failure, const HttpRequest& request, HttpClient& client) override;
    bool handleUnauthorized() const { return handleUnauthorized_; }

private:
    std::shared_ptr<RequestCredentials> credentials_;
    bool handleUnauthorized_;
};

class ShiftInterceptor final : public Interceptor {
public:
    QCoro::Task<> onRequest(HttpRequest& request, HttpClient& client) override;
    void onError(const HttpClientFailure& failure, const HttpRequest& request, HttpClient& client) override;
};

// Logs method, path (never the query: it may hold e-mail addresses and phone numbers), status
// and the error code of every failure; never headers or bodies.
class LoggerInterceptor final : public Interceptor {
public:
    void onError(const HttpClientFailure& failure, const HttpRequest& request, HttpClient& client) override;
};

}  // namespace pos::net
