#pragma once
// Building the back-office clients: the main client (signs out on 401) and the
// customer-relations client (does not).
#include "common/network/http_client.h"
#include "common/network/interceptors.h"

#include <memory>
#include <optional>

namespace pos::net {

struct ClientSetup {
    std::optional<QString> url{};  // absent: the default base address (setDefaultBaseUrl)
    bool handleUnauthorized = true;
    std::shared_ptr<RequestCredentials> credentials{};  // absent: defaultCredentials()
    std::chrono::milliseconds connectTimeout{30000};
    std::chrono::milliseconds receiveTimeout{30000};
    QList<QSslCertificate> extraCaCertificates{};
};

class DioClient {
public:
    static QCoro::Task<std::shared_ptr<HttpClient>> setup(ClientSetup setup = {});
    // The same without waiting (nothing in the set-up awaits anything).
    static std::shared_ptr<HttpClient> make(ClientSetup setup = {});
};

// The environment's back-office address, set by the app before the clients are made.
void setDefaultBaseUrl(QString url);
QString defaultBaseUrl();

// The credentials of clients made without their own: installed by the application at start-up
// (the data manager's, see app/di). Until then, and without one, requests carry no token and an
// empty device id.
void setDefaultCredentials(std::shared_ptr<RequestCredentials> credentials);
std::shared_ptr<RequestCredentials> defaultCredentials();

}  // namespace pos::net
