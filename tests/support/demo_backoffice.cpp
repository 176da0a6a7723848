#include "support/demo_backoffice.h"
#include "support/fixture_failure.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <gtest/gtest.h>

namespace pos::test {

QString DemoBackoffice::binaryPath() { return QStringLiteral(POS_BINARY_DIR "/tools/demo-backoffice/demo-backoffice"); }

DemoBackoffice::DemoBackoffice(const QString& mqttUrl, const QString& dataDir) : process_(std::make_unique<QProcess>()) {
    process_->setProcessChannelMode(QProcess::SeparateChannels);
    QStringList args{QStringLiteral("--port"), QStringLiteral("0")};
    if (!mqttUrl.isEmpty()) args << QStringLiteral("--mqtt") << mqttUrl;
    if (!dataDir.isEmpty()) args << QStringLiteral("--data") << dataDir;
    process_->start(binaryPath(), args);
    if (!process_->waitForStarted(10000)) {
        POS_FIXTURE_FAILURE() << "demo back office did not start: " << binaryPath().toStdString();
        return;
    }
    // A generous wait: under the sanitizers on a busy machine the first line can take many
    // seconds, and the wait only ends early when the line is there.
    QElapsedTimer t;
    t.start();
    QByteArray out;
    while (t.elapsed() < 60000 && !out.contains('\n')) {
        if (!process_->waitForReadyRead(200) && process_->state() != QProcess::Running) break;
        out += process_->readAllStandardOutput();
    }
    const QByteArray line = out.left(out.indexOf('\n')).trimmed();
    if (!line.startsWith("listening on ")) {
        POS_FIXTURE_FAILURE() << "demo back office did not report its port: " << out.toStdString()
                      << process_->readAllStandardError().toStdString();
        return;
    }
    port_ = quint16(line.mid(13).toUInt());
    // The back office connects to the broker in the background and drops what it would push
    // before it is connected: a case that decides a payment or serves an order right after the
    // start would wait for an event that never comes. So the start ends once it publishes.
    if (!mqttUrl.isEmpty() && !waitUntilPublishing(30000))
        POS_FIXTURE_FAILURE() << "demo back office did not reach the broker at " << mqttUrl.toStdString();
}

bool DemoBackoffice::waitUntilPublishing(int timeoutMs) {
    QElapsedTimer t;
    t.start();
    do {
        const auto [status, body] = call("GET", QStringLiteral("/__control/mqtt"));
        const auto j = nlohmann::json::parse(body.toStdString(), nullptr, false);
        if (status == 200 && j.is_object() && j.contains("data") && j["data"].value("connected", false)) return true;
        QEventLoop pause;
        QTimer::singleShot(50, &pause, &QEventLoop::quit);
        pause.exec();
    } while (t.elapsed() < timeoutMs);
    return false;
}

DemoBackoffice::~DemoBackoffice() {
    if (process_ && process_->state() != QProcess::NotRunning) {
        process_->kill();
        process_->waitForFinished(5000);
    }
}

QString DemoBackoffice::baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }

std::pair<int, QByteArray> DemoBackoffice::call(const QByteArray& method, const QString& path, const QByteArray& body) {
    QNetworkAccessManager nam;
    QNetworkRequest req(QUrl(baseUrl() + path));
    if (!body.isEmpty()) req.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply* reply = nam.sendCustomRequest(req, method, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray data = reply->readAll();
    reply->deleteLater();
    return {status, data};
}

namespace {
nlohmann::json dataOf(const std::pair<int, QByteArray>& r) {
    try {
        auto j = nlohmann::json::parse(r.second.toStdString());
        return j.value("data", nlohmann::json());
    } catch (const std::exception&) {
        ADD_FAILURE() << "control reply is not JSON: " << r.second.toStdString();
        return nullptr;
    }
}
}  // namespace

nlohmann::json DemoBackoffice::fault(const nlohmann::json& f) {
    return dataOf(call("POST", QStringLiteral("/__control/fault"), QByteArray::fromStdString(f.dump())));
}
void DemoBackoffice::clearFaults() { call("DELETE", QStringLiteral("/__control/fault")); }
void DemoBackoffice::reset() { call("POST", QStringLiteral("/__control/reset"), "{}"); }
nlohmann::json DemoBackoffice::requests() { return dataOf(call("GET", QStringLiteral("/__control/requests"))); }
nlohmann::json DemoBackoffice::lastRequest() {
    const auto list = requests();
    return list.is_array() && !list.empty() ? list.back() : nlohmann::json();
}
QString DemoBackoffice::token(const QString& userId, const QString& shopId) {
    const nlohmann::json body = {{"userId", userId.toStdString()}, {"shopId", shopId.toStdString()}};
    const auto data = dataOf(call("POST", QStringLiteral("/__control/token"), QByteArray::fromStdString(body.dump())));
    return data.is_string() ? QString::fromStdString(data.get<std::string>()) : QString();
}

}  // namespace pos::test
