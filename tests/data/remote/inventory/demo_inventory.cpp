#include "demo_inventory.h"
#include "support/fixture_failure.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <gtest/gtest.h>

namespace pos::test {

DemoInventory::DemoInventory() : process_(std::make_unique<QProcess>()) {
    const QString dir = QStringLiteral(POS_SOURCE_DIR "/tools/demo-inventory");
    if (!QFileInfo::exists(dir + QStringLiteral("/node_modules/graphql"))) {
        POS_FIXTURE_FAILURE() << "the demo inventory service is not installed (scripts/setup.sh runs npm ci in " << dir.toStdString()
                      << ")";
        return;
    }
    process_->setProcessChannelMode(QProcess::SeparateChannels);
    process_->start(QStringLiteral("node"), {dir + QStringLiteral("/server.js"), QStringLiteral("--port"), QStringLiteral("0")});
    if (!process_->waitForStarted(10000)) {
        POS_FIXTURE_FAILURE() << "node did not start";
        return;
    }
    QElapsedTimer t;
    t.start();
    QByteArray out;
    while (t.elapsed() < 30000 && !out.contains('\n')) {
        if (!process_->waitForReadyRead(200) && process_->state() != QProcess::Running) break;
        out += process_->readAllStandardOutput();
    }
    const QByteArray line = out.left(out.indexOf('\n')).trimmed();
    if (!line.startsWith("listening on ")) {
        POS_FIXTURE_FAILURE() << "the demo inventory service did not report its port: " << out.toStdString()
                      << process_->readAllStandardError().toStdString();
        return;
    }
    port_ = quint16(line.mid(13).toUInt());
}

DemoInventory::~DemoInventory() {
    if (process_ && process_->state() != QProcess::NotRunning) {
        process_->kill();
        process_->waitForFinished(5000);
    }
}

QString DemoInventory::endpoint() const { return QStringLiteral("http://127.0.0.1:%1/graphql").arg(port_); }

std::pair<int, QByteArray> DemoInventory::call(const QByteArray& method, const QString& path, const QByteArray& body) {
    QNetworkAccessManager nam;
    QNetworkRequest req(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port_) + path));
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
nlohmann::json inventoryControlData(const std::pair<int, QByteArray>& r) {
    const auto j = nlohmann::json::parse(r.second.toStdString(), nullptr, false);
    if (!j.is_object()) {
        ADD_FAILURE() << "control reply is not JSON: " << r.second.toStdString();
        return nullptr;
    }
    return j.value("data", nlohmann::json());
}
}  // namespace

nlohmann::json DemoInventory::fault(const nlohmann::json& f) {
    return inventoryControlData(call("POST", QStringLiteral("/__control/fault"), QByteArray::fromStdString(f.dump())));
}
void DemoInventory::reset() { call("POST", QStringLiteral("/__control/reset"), "{}"); }
nlohmann::json DemoInventory::requests() { return inventoryControlData(call("GET", QStringLiteral("/__control/requests"))); }
nlohmann::json DemoInventory::lastRequest() {
    const auto list = requests();
    return list.is_array() && !list.empty() ? list.back() : nlohmann::json();
}
nlohmann::json DemoInventory::state(const QString& tenant) {
    return inventoryControlData(call("GET", QStringLiteral("/__control/state?tenant=") + tenant));
}

}  // namespace pos::test
