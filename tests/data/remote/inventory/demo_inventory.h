#pragma once
// Starts the demo inventory service (tools/demo-inventory on Node) on a free loopback port for
// the length of a test suite, and talks to its control routes: scripted faults by operation
// name, the request log, reset, a tenant's state and its seeding. The state comes from
// fixtures/inventory.json, or from another file of tools/demo-inventory/fixtures when one is named.
#include "common/core/json_library.h"

#include <QProcess>
#include <QString>
#include <memory>

namespace pos::test {

class DemoInventory {
public:
    explicit DemoInventory(const QString& fixture = {});
    ~DemoInventory();
    DemoInventory(const DemoInventory&) = delete;
    DemoInventory& operator=(const DemoInventory&) = delete;

    bool running() const { return port_ != 0; }
    QString endpoint() const;  // http://127.0.0.1:P/graphql
    const QString& fixture() const { return fixture_; }

    nlohmann::json fault(const nlohmann::json& fault);
    // Answers every request that a "hold" fault keeps waiting; answers how many there were.
    int release();
    // `waitMs`: how long the service may take to answer (longer after a large seed, which it is
    // still taking when the seed's own limit ran out).
    void reset(int waitMs = 10000);
    nlohmann::json requests();
    nlohmann::json lastRequest();
    nlohmann::json state(const QString& tenant, int waitMs = 10000);
    // Replaces the parts of a tenant's state that `parts` names ({"ingredients": [...], …}) until
    // the next reset, waiting up to `waitMs` for the service to take them; false (and a fixture
    // failure saying why) when it refused them or did not answer in time.
    bool seed(const QString& tenant, const nlohmann::json& parts, int waitMs = 10000);

private:
    std::pair<int, QByteArray> call(const QByteArray& method, const QString& path, const QByteArray& body = {},
                                    int waitMs = 10000);
    std::unique_ptr<QProcess> process_;
    quint16 port_ = 0;
    QString fixture_;
};

}  // namespace pos::test
