#include "common/network/dio_client.h"

namespace pos::net {

namespace {
QString& defaultBase() {
    static QString url;
    return url;
}
}  // namespace

void setDefaultBaseUrl(QString url) { defaultBase() = std::move(url); }
QString defaultBaseUrl() { return defaultBase(); }

std::shared_ptr<HttpClient> DioClient::make(ClientSetup setup) {
    HttpClientOptions options;
    options.baseUrl = setup.url.value_or(defaultBaseUrl());
    options.connectTimeout = setup.connectTimeout;
    options.receiveTimeout = setup.receiveTimeout;
    options.extraCaCertificates = setup.extraCaCertificates;
    auto client = std::make_shared<HttpClient>(std::move(options));
    auto credentials = setup.credentials ? setup.credentials : dataManagerCredentials();
    client->addInterceptor(std::make_shared<AuthInterceptor>(std::move(credentials), setup.handleUnauthorized));
    client->addInterceptor(std::make_shared<ShiftInterceptor>());
    client->addInterceptor(std::make_shared<LoggerInterceptor>());
    return client;
}

QCoro::Task<std::shared_ptr<HttpClient>> DioClient::setup(ClientSetup setup) { co_return make(std::move(setup)); }

}  // namespace pos::net
