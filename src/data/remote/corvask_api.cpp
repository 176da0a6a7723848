#include "data/remote/corvask_api.h"

#include "common/core/service_locator.h"
#include "common/network/http_client.h"
#include "common/network/one_shot_body.h"
#include "data/local/manager/data_manager.h"

#include <QCoroNetworkReply>
#include <QHostAddress>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

#include <cstring>

namespace pos {

namespace {
QString& urlStore() {
    static QString url;
    return url;
}
QString& keyStore() {
    static QString key;
    return key;
}

// The stored device id, read at the moment of each call like the back-office client does; the
// empty text while none is stored (or no data manager is registered).
QByteArray storedDeviceId() {
    if (!getIt().isRegistered<DataManager>()) return QByteArray("");
    return QByteArray("") + getIt().get<DataManager>()->getDeviceInfo().uuid.toUtf8();
}

bool isPlainHostName(const QString& host) {
    static const QRegularExpression re(
        QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$"));
    return host.size() <= 253 && re.match(host).hasMatch();
}
}  // namespace

void CorvaskApi::setCorvaskUrl(const QString& address, int port) {
    const QString host = address.trimmed();
    if (host.isEmpty()) throw CorvaskError("the deduct service has no address");
    if (port < 1 || port > 65535) throw CorvaskError("the deduct service port must be between 1 and 65535");
    QHostAddress ip;
    const bool literal = ip.setAddress(host);
    if (!literal && !isPlainHostName(host))
        throw CorvaskError("the deduct service address must be an IP address or a plain host name");
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(literal ? ip.toString() : host, QUrl::StrictMode);
    url.setPort(port);
    if (!url.isValid() || url.host().isEmpty()) throw CorvaskError("the deduct service address is not valid");
    urlStore() = url.toString(QUrl::FullyEncoded);
}

QString CorvaskApi::corvaskUrl() { return urlStore(); }
void CorvaskApi::setCorvaskKey(const QString& key) { keyStore() = key; }
bool CorvaskApi::hasCorvaskKey() { return !keyStore().isEmpty(); }
QString CorvaskApi::corvaskKey() { return keyStore(); }
void CorvaskApi::resetForTests() {
    urlStore().clear();
    keyStore().clear();
}

CorvaskApiImpl::CorvaskApiImpl(CorvaskClientOptions options)
    : options_(options), nam_(std::make_unique<QNetworkAccessManager>()) {
    // A LAN service of the shop: no proxy of the system in between.
    nam_->setProxy(QNetworkProxy::NoProxy);
}
CorvaskApiImpl::~CorvaskApiImpl() = default;

QCoro::Task<json::Json> CorvaskApiImpl::post(QString baseUrl, QString path, std::optional<QByteArray> form) {
    using net::FailureKind;
    using net::HttpClientFailure;
    if (baseUrl.trimmed().isEmpty()) throw CorvaskError("the deduct service address is not set");
    const QUrl url(baseUrl + path);
    if (!url.isValid() || url.scheme() != QLatin1String("http") || url.host().isEmpty())
        throw CorvaskError("the deduct service address is not valid");

    QNetworkRequest req(url);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    req.setRawHeader("Accept", "application/json");
    // The service tells terminals apart by this header, as the back office does; the
    // back-office token is never added here.
    req.setRawHeader("device-id", storedDeviceId());
    QNetworkReply* raw = nullptr;
    if (form) {
        req.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        req.setHeader(QNetworkRequest::ContentLengthHeader, qint64(form->size()));
        req.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        idle_.beforeOneShot(*nam_);
        auto* body = new net::OneShotBody(*form, nullptr);
        raw = nam_->post(req, body);
        body->setParent(raw);
    } else {
        // Nothing to send: a request the stack could repeat harmlessly.
        raw = nam_->sendCustomRequest(req, "POST");
    }
    const net::IdleConnections::Exchange onItsWay(idle_);
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(raw, [](QNetworkReply* r) { r->deleteLater(); });
    bool timedOut = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, raw, [&]() {
        timedOut = true;
        raw->abort();
    });
    timer.start(int(options_.timeout.count()));
    if (!raw->isFinished()) co_await raw;
    timer.stop();

    net::HttpResponse response;
    const QVariant status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    response.rawBody = raw->readAll();
    response.statusCode = status.isValid() ? status.toInt() : 0;
    try {
        if (!response.rawBody.trimmed().isEmpty()) response.body = json::parse(response.rawBody);
    } catch (const std::exception&) {
        response.body.reset();
    }
    if (timedOut)
        throw HttpClientFailure(FailureKind::receiveTimeout,
                                QStringLiteral("the deduct service did not answer within %1 ms").arg(options_.timeout.count()));
    if (!status.isValid() || (raw->error() != QNetworkReply::NoError && int(raw->error()) < 200))
        throw HttpClientFailure(FailureKind::connectionError, raw->errorString());
    if (response.statusCode < 200 || response.statusCode > 299)
        throw HttpClientFailure(FailureKind::badResponse,
                                QStringLiteral("the deduct service answered %1").arg(response.statusCode), response);
    if (!response.body || !response.body->is_object())
        throw HttpClientFailure(FailureKind::invalidBody, QStringLiteral("the deduct service's answer is not a JSON object"),
                                response);
    co_return std::move(*response.body);
}

QCoro::Task<CorvaskInfo> CorvaskApiImpl::getCorvaskInfo(QString baseUrl) {
    const json::Json j = co_await post(std::move(baseUrl), QStringLiteral("/fninf"), std::nullopt);
    co_return CorvaskInfo::fromJson(j);
}

QCoro::Task<CorvaskDeductRes> CorvaskApiImpl::deduct(json::OJson form, QString baseUrl) {
    const json::Json j = co_await post(std::move(baseUrl), QStringLiteral("/udeduct"), corvask::formEncode(form));
    co_return CorvaskDeductRes::fromJson(j);
}

QCoro::Task<CorvaskDeductRes> CorvaskApiImpl::mess(json::OJson form, QString baseUrl) {
    const json::Json j = co_await post(std::move(baseUrl), QStringLiteral("/mess"), corvask::formEncode(form));
    co_return CorvaskDeductRes::fromJson(j);
}

}  // namespace pos
