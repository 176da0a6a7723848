#pragma once
// The client of the shop's LAN deduct and message service (plain HTTP on the shop's network,
// form posts with a digest token). It has a transport of its own: nothing of the back-office
// session (its token, shift renewal, sign-out on 401) ever reaches the LAN address, and no
// request is repeated on its own, so a charge is never sent twice.
#include "common/core/json.h"
#include "common/network/idle_connections.h"
#include "data/models/order/payment_method.h"
#include "data/remote/corvask/corvask_request.h"

#include <QCoroTask>
#include <QString>
#include <chrono>
#include <memory>
#include <stdexcept>

class QNetworkAccessManager;

namespace pos {

// A refused address, port or call (the text says why; it never holds the key).
class CorvaskError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CorvaskApi {
public:
    virtual ~CorvaskApi() = default;

    // The service's address, from an IP literal or a plain host name and a port 1-65535;
    // anything else raises CorvaskError and keeps the previous address.
    static void setCorvaskUrl(const QString& address, int port);
    static QString corvaskUrl();  // "" until set
    // The shop's key, kept in memory only; it never goes to the log, the screen or the disk.
    static void setCorvaskKey(const QString& key);
    static bool hasCorvaskKey();
    static QString corvaskKey();
    static void resetForTests();

    virtual QCoro::Task<CorvaskInfo> getCorvaskInfo(QString baseUrl) = 0;
    virtual QCoro::Task<CorvaskDeductRes> deduct(json::OJson form, QString baseUrl) = 0;
    virtual QCoro::Task<CorvaskDeductRes> mess(json::OJson form, QString baseUrl) = 0;
};

struct CorvaskClientOptions {
    std::chrono::milliseconds timeout{15000};
};

class CorvaskApiImpl final : public CorvaskApi {
public:
    explicit CorvaskApiImpl(CorvaskClientOptions options = {});
    ~CorvaskApiImpl() override;
    QCoro::Task<CorvaskInfo> getCorvaskInfo(QString baseUrl) override;
    QCoro::Task<CorvaskDeductRes> deduct(json::OJson form, QString baseUrl) override;
    QCoro::Task<CorvaskDeductRes> mess(json::OJson form, QString baseUrl) override;

private:
    // One POST, answered with a JSON object; any failure raises net::HttpClientFailure.
    QCoro::Task<json::Json> post(QString baseUrl, QString path, std::optional<QByteArray> form);

    CorvaskClientOptions options_;
    std::unique_ptr<QNetworkAccessManager> nam_;
    net::IdleConnections idle_;
};

}  // namespace pos
