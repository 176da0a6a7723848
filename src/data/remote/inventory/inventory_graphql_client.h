#pragma once
// The one GraphQL client of the inventory section: a POST per operation to the inventory back
// end on a network access manager of its own (not the back office's HTTP client: no
// interceptors, no sign-out on 401), nothing cached, redirects not followed, the server's
// certificate verified, each request ended after the time limit (5 s).
//
// Headers: "Content-type: application/json", "Accept: */*", "x-tenant-id" and, when a token is
// stored, "Authorization: Bearer <token>". The tenant is the signed-in user's, read for each
// request, unless the access token (a JSON Web Token) carries a non-empty string "tenantId"
// claim, which wins. The token is read anew for each request.
//
// In debug builds each request is written as a curl command to the development log "InventoryGQL"
// (standard error, not the application's log file), the Authorization value masked.
#include "common/network/idle_connections.h"
#include "data/models/inventory/graphql_operation.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace pos::inventory {

struct InventoryClientOptions {
    QString endpoint;  // the environment's inventoryBaseUrl
    // The stored access token, without "Bearer " (DataManager::readAccessToken).
    std::function<QCoro::Task<std::optional<QString>>()> readAccessToken;
    // The signed-in user's tenant id (empty without a user or a tenant).
    std::function<QString()> readTenantId;
    int timeoutMs = 5000;
    // Where the request log goes; unset: the development log in debug builds, nowhere otherwise.
    std::function<void(const QString&)> requestLog;
};

class InventoryGraphQLClient final : public gql::Client {
public:
    explicit InventoryGraphQLClient(InventoryClientOptions options);
    ~InventoryGraphQLClient() override;
    InventoryGraphQLClient(const InventoryGraphQLClient&) = delete;
    InventoryGraphQLClient& operator=(const InventoryGraphQLClient&) = delete;

    QCoro::Task<gql::Response> execute(gql::Request request) override;

    const QString& endpoint() const { return options_.endpoint; }

private:
    InventoryClientOptions options_;
    // Shared only so that a request can tell, after a wait, whether the client is still there.
    std::shared_ptr<QNetworkAccessManager> network_;
    net::IdleConnections idle_;
};

// The token's "tenantId" claim: a three-part JSON Web Token whose payload is a JSON object with
// a non-empty string claim; anything else gives none (the signature is not checked).
std::optional<QString> tenantClaimOf(const QString& token);

// The curl form of one request for the development log: the header context in its order
// (Authorization masked), the JSON body with its quotes escaped, the endpoint.
QString curlLogEntry(const QString& endpoint, const QList<std::pair<QByteArray, QByteArray>>& contextHeaders,
                     const QByteArray& body);

}  // namespace pos::inventory
