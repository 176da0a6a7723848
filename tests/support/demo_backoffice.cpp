#include "support/demo_backoffice.h"
#include "support/fixture_failure.h"
#include "support/loopback_service.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace pos::test {

QString DemoBackoffice::binaryPath() { return QStringLiteral(POS_BINARY_DIR "/tools/demo-backoffice/demo-backoffice"); }

DemoBackoffice::DemoBackoffice(const QString& mqttUrl, const QString& dataDir) : process_(std::make_unique<QProcess>()) {
    QStringList args{QStringLiteral("--port"), QStringLiteral("0")};
    if (!mqttUrl.isEmpty()) args << QStringLiteral("--mqtt") << mqttUrl;
    if (!dataDir.isEmpty()) args << QStringLiteral("--data") << dataDir;
    // A generous wait: under the sanitizers on a busy machine the first line can take many
    // seconds, and the wait only ends early when the line is there.
    port_ = startLoopbackService(*process_, binaryPath(), args, "demo back office", 60000);
    if (port_ == 0) return;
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
    return callLoopback(port_, method, path, body);
}

nlohmann::json DemoBackoffice::fault(const nlohmann::json& f) {
    return controlReplyData(call("POST", QStringLiteral("/__control/fault"), QByteArray::fromStdString(f.dump())));
}
void DemoBackoffice::clearFaults() { call("DELETE", QStringLiteral("/__control/fault")); }
int DemoBackoffice::release() {
    const nlohmann::json n = controlReplyData(call("POST", QStringLiteral("/__control/release"), "{}"));
    return n.is_number_integer() ? n.get<int>() : -1;
}
void DemoBackoffice::reset() { call("POST", QStringLiteral("/__control/reset"), "{}"); }
nlohmann::json DemoBackoffice::requests() { return controlReplyData(call("GET", QStringLiteral("/__control/requests"))); }
nlohmann::json DemoBackoffice::lastRequest() {
    const auto list = requests();
    return list.is_array() && !list.empty() ? list.back() : nlohmann::json();
}
namespace {
// The last kept rendering of `path`, or null.
nlohmann::json lastRendering(DemoBackoffice& demo, const QString& path) {
    const nlohmann::json kept = controlReplyData(demo.call("GET", QStringLiteral("/__control/rendered-receipts")));
    if (!kept.is_array()) return nullptr;
    for (auto it = kept.rbegin(); it != kept.rend(); ++it)
        if (it->value("path", std::string()) == path.toStdString()) return *it;
    return nullptr;
}
}  // namespace

QByteArray DemoBackoffice::renderedDocument(const QString& path, const char* size) {
    const nlohmann::json r = lastRendering(*this, path);
    if (!r.is_object()) return {};
    return QByteArray::fromBase64(
        QByteArray::fromStdString(r.value("bytes", nlohmann::json::object()).value(size, std::string())));
}

QStringList DemoBackoffice::renderedText(const QString& path, const char* size) {
    const nlohmann::json r = lastRendering(*this, path);
    QStringList out;
    if (r.is_object())
        for (const auto& line : r.value("text", nlohmann::json::object()).value(size, nlohmann::json::array()))
            out << QString::fromStdString(line.get<std::string>());
    return out;
}

QString DemoBackoffice::token(const QString& userId, const QString& shopId) {
    const nlohmann::json body = {{"userId", userId.toStdString()}, {"shopId", shopId.toStdString()}};
    const auto data = controlReplyData(call("POST", QStringLiteral("/__control/token"), QByteArray::fromStdString(body.dump())));
    return data.is_string() ? QString::fromStdString(data.get<std::string>()) : QString();
}

}  // namespace pos::test
