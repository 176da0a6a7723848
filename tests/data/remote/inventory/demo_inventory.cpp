#include "demo_inventory.h"
#include "support/fixture_failure.h"
#include "support/loopback_service.h"

#include <QFileInfo>

namespace pos::test {

DemoInventory::DemoInventory(const QString& fixture) : process_(std::make_unique<QProcess>()), fixture_(fixture) {
    const QString dir = QStringLiteral(POS_SOURCE_DIR "/tools/demo-inventory");
    if (!QFileInfo::exists(dir + QStringLiteral("/node_modules/graphql"))) {
        POS_FIXTURE_FAILURE() << "the demo inventory service is not installed (scripts/setup.sh runs npm ci in "
                              << dir.toStdString() << ")";
        return;
    }
    QStringList arguments{dir + QStringLiteral("/server.js"), QStringLiteral("--port"), QStringLiteral("0")};
    if (!fixture.isEmpty()) arguments << QStringLiteral("--data") << dir + QStringLiteral("/fixtures/") + fixture;
    port_ = startLoopbackService(*process_, QStringLiteral("node"), arguments, "the demo inventory service", 30000);
}

DemoInventory::~DemoInventory() {
    if (process_ && process_->state() != QProcess::NotRunning) {
        process_->kill();
        process_->waitForFinished(5000);
    }
}

QString DemoInventory::endpoint() const { return QStringLiteral("http://127.0.0.1:%1/graphql").arg(port_); }

std::pair<int, QByteArray> DemoInventory::call(const QByteArray& method, const QString& path, const QByteArray& body,
                                               int waitMs) {
    return callLoopback(port_, method, path, body, {}, waitMs);
}

nlohmann::json DemoInventory::fault(const nlohmann::json& f) {
    return controlReplyData(call("POST", QStringLiteral("/__control/fault"), QByteArray::fromStdString(f.dump())));
}
int DemoInventory::release() {
    const nlohmann::json released = controlReplyData(call("POST", QStringLiteral("/__control/release"), "{}"));
    return released.is_number_integer() ? released.get<int>() : 0;
}
void DemoInventory::reset(int waitMs) { call("POST", QStringLiteral("/__control/reset"), "{}", waitMs); }
nlohmann::json DemoInventory::requests() { return controlReplyData(call("GET", QStringLiteral("/__control/requests"))); }
nlohmann::json DemoInventory::lastRequest() {
    const auto list = requests();
    return list.is_array() && !list.empty() ? list.back() : nlohmann::json();
}
nlohmann::json DemoInventory::state(const QString& tenant, int waitMs) {
    return controlReplyData(call("GET", QStringLiteral("/__control/state?tenant=") + tenant, {}, waitMs));
}

bool DemoInventory::seed(const QString& tenant, const nlohmann::json& parts, int waitMs) {
    const auto [status, body] = call("POST", QStringLiteral("/__control/state?tenant=") + tenant,
                                     QByteArray::fromStdString(parts.dump()), waitMs);
    if (status == 200) return true;
    if (status == 0)
        POS_FIXTURE_FAILURE() << "the demo inventory service did not take the seed within " << waitMs << " ms";
    else
        POS_FIXTURE_FAILURE() << "the demo inventory service refused the seed: " << body.toStdString();
    return false;
}

}  // namespace pos::test
