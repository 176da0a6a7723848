#include "common/network/dio_client.h"

namespace pos::net {

namespace {
QString& defaultBase() {
    static QString url;
    return url;
}

class NoCredentials final : public RequestCredentials {
public:
    QCoro::Task<std::optional<QString>> readAccessToken() override { co_return std::nullopt; }
    QString deviceId() override { return {}; }
};

std::shared_ptr<RequestCredentials>& installedCredentials() {
    static std::shared_ptr<RequestCredentials> credentials;
    return credentials;
}
}  // namespace

void setDefaultCredentials(std::shared_ptr<RequestCredentials> credentials) { installedCredentials() = std::move(credentials); }

std::shared_ptr<RequestCredentials> defaultCredentials() {
    if (auto installed = installedCredentials()) return installed;
    return std::make_shared<NoCredentials>();
}

void setDefaultBaseUrl(QString url) { defaultBase() = std::move(url); }
QString defaultBaseUrl() { return defaultBase(); }

std::shared_ptr<HttpClient> DioClient::make(ClientSetup setup) {
    HttpClientOptions options;
    options.baseUrl = setup.url.value_or(defaultBaseUrl());
    options.connectTimeout = setup.connectTimeout;
    options.receiveTimeout = setup.receiveTimeout;
    options.extraCaCertificates = setup.extraCaCertificates;
    auto client = std::make_shared<HttpClient>(std::move(options));
    auto credentials = setup.credentials ? setup.credentials : defaultCredentials();
    client->addInterceptor(std::make_shared<AuthInterceptor>(std::move(credentials), setup.handleUnauthorized));
    client->addInterceptor(std::make_shared<ShiftInterceptor>());
    client->addInterceptor(std::make_shared<LoggerInterceptor>());
    return client;
}

QCoro::Task<std::shared_ptr<HttpClient>> DioClient::setup(ClientSetup setup) { co_return make(std::move(setup)); }

}  // namespace pos::net
