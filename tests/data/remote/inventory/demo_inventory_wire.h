#pragma once
// The fixture the inventory wire tests share: one demo back office (for the manager's token) and
// one demo inventory service for the length of a suite, reset before each test, and a client
// signed in as the demo manager of "tenant-demo". A suite on another fixture file of the service
// names it in `fixture()`.
#include "common/core/json_library.h"
#include "data/remote/inventory/demo_inventory.h"
#include "data/remote/inventory/inventory_graphql_client.h"
#include "support/demo_backoffice.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pos::test {

class DemoInventoryWire : public ::testing::Test {
protected:
    static void TearDownTestSuite() {
        delete service;
        delete backoffice;
        service = nullptr;
        backoffice = nullptr;
    }
    void SetUp() override {
        if (!backoffice) backoffice = new DemoBackoffice();
        if (!service || service->fixture() != fixture()) {
            delete service;
            service = new DemoInventory(fixture());
        }
        ASSERT_TRUE(backoffice->running());
        ASSERT_TRUE(service->running());
        service->reset();
        token = backoffice->token(QStringLiteral("user-manager"));
        inventory::InventoryClientOptions o;
        o.endpoint = service->endpoint();
        o.readAccessToken = [this]() -> QCoro::Task<std::optional<QString>> { co_return std::as_const(token); };
        o.readTenantId = [] { return QStringLiteral("tenant-demo"); };
        o.timeoutMs = 5000;
        client = std::make_shared<inventory::InventoryGraphQLClient>(std::move(o));
    }

    virtual QString fixture() const { return {}; }

    // The body of the last request the service received, keys in the order they were sent.
    nlohmann::ordered_json lastBody() {
        return nlohmann::ordered_json::parse(service->lastRequest().value("body", std::string("{}")));
    }
    // An object's keys in their order.
    static std::vector<std::string> keysOf(const nlohmann::ordered_json& o) {
        std::vector<std::string> out;
        for (auto it = o.begin(); it != o.end(); ++it) out.push_back(it.key());
        return out;
    }

    static inline DemoBackoffice* backoffice = nullptr;
    static inline DemoInventory* service = nullptr;
    std::optional<QString> token;
    std::shared_ptr<inventory::InventoryGraphQLClient> client;
};

}  // namespace pos::test
