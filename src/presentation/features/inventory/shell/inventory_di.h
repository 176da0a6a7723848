#pragma once
// The inventory section's registry module. Nothing of the section is registered at start-up:
// the root screen calls `provides()` when it opens, and the first call registers the inventory
// GraphQL client, the section's repositories (one each, sharing that client) and its holders
// (the shared InventoryCubit, a factory for every other). Later calls find everything in place
// and return at once; nothing is unregistered on leaving the section, on sign-out or on a change
// of user, so the client and the repositories of the first opening serve every later one.
//
// The client sends the signed-in user's tenant, read for each request. On sign-out and on a
// change of user the shared InventoryCubit goes back to its starting state, so that a new user
// never sees the lists the one before loaded.
#include "common/core/state_holder.h"

#include <QCoroTask>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace pos::gql {
class Client;
}

namespace pos::inventory {

class InventoryDI {
public:
    static InventoryDI& instance();

    // What the client is made of; unset parts come from the configuration, the data manager
    // and the user holder in the registry.
    struct ClientOptions {
        std::function<QString()> endpoint;
        std::function<QCoro::Task<std::optional<QString>>()> readAccessToken;
        std::function<QString()> readTenantId;
    };
    void setClientOptions(ClientOptions options) { clientOptions_ = std::move(options); }

    QCoro::Task<> provides();
    // True once both steps have run on the registry in use.
    bool done() const;

    // The one inventory client (made by the first `provides`); none before.
    static std::shared_ptr<gql::Client> client();

private:
    void provideRepositories();
    void provideBlocs();
    void followUser();

    ClientOptions clientOptions_;
    bool done_ = false;
    bool running_ = false;
    Subscription userSubscription_;
    std::optional<std::pair<QString, QString>> lastUser_;  // (user id, tenant id)
};

}  // namespace pos::inventory
