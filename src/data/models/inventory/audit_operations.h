#pragma once
// The stock audit operations of the inventory back end: GetAudits and GetInventoryAudit
// (graphql/queries/get_audits.graphql), CreateInventoryAudit, UpdateInventoryAudit,
// DeleteInventoryAudit and UpdateBalanceAudit (graphql/mutations/update_balance_audit.graphql).
// Names join the operation name and the path of response keys with `$`.
//
// An audit's status travels as text: "draft", "success" (finished) or "balance" (balanced).
#include "data/models/inventory/graphql_family.h"

namespace pos::inventory {

using gql::field;

// ---- GetAudits -----------------------------------------------------------------------------

struct Query$GetAudits$getAudits$data$warehouse {
    QString name;
    std::optional<DateTime> deletedAt;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetAudits$getAudits$data$warehouse;
        return std::tuple{field(&R::name, "name"), field(&R::deletedAt, "deletedAt"), field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetAudits$getAudits$data$warehouse);
};

struct Query$GetAudits$getAudits$data$inventoryAuditItems {
    double differenceQty = 0;
    std::optional<bool> active;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetAudits$getAudits$data$inventoryAuditItems;
        return std::tuple{field(&R::differenceQty, "differenceQty"), field(&R::active, "active"),
                          field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetAudits$getAudits$data$inventoryAuditItems);
};

struct Query$GetAudits$getAudits$data {
    QString id;
    QString name;
    QString warehouseId;
    QString status;
    std::optional<DateTime> balanceDate;
    DateTime createdAt;
    std::optional<Query$GetAudits$getAudits$data$warehouse> warehouse;
    std::optional<std::vector<Query$GetAudits$getAudits$data$inventoryAuditItems>> inventoryAuditItems;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetAudits$getAudits$data;
        return std::tuple{field(&R::id, "id"),
                          field(&R::name, "name"),
                          field(&R::warehouseId, "warehouseId"),
                          field(&R::status, "status"),
                          field(&R::balanceDate, "balanceDate"),
                          field(&R::createdAt, "createdAt"),
                          field(&R::warehouse, "warehouse"),
                          field(&R::inventoryAuditItems, "inventoryAuditItems"),
                          field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetAudits$getAudits$data);
};

POS_GQL_PAGE_RESULT(Query$GetAudits$getAudits, Query$GetAudits$getAudits$data);

POS_GQL_ROOT_RESULT(Query$GetAudits, Query$GetAudits$getAudits, getAudits);

class Variables$Query$GetAudits : public gql::InputObject {
public:
    struct Args {
        std::optional<qint64> start{};
        std::optional<qint64> limit{};
        std::optional<QString> sort{};
        std::optional<QString> filter{};
        std::optional<QString> warehouseId{};
        std::optional<QString> status{};
    };
    explicit Variables$Query$GetAudits(const Args& args);
    using InputObject::InputObject;

    std::optional<qint64> start() const { return optInteger("start"); }
    std::optional<qint64> limit() const { return optInteger("limit"); }
    std::optional<QString> sort() const { return optText("sort"); }
    std::optional<QString> filter() const { return optText("filter"); }
    std::optional<QString> warehouseId() const { return optText("warehouseId"); }
    std::optional<QString> status() const { return optText("status"); }

    static constexpr std::array<std::string_view, 6> keys{"start", "limit", "sort", "filter", "warehouseId", "status"};
    bool operator==(const Variables$Query$GetAudits& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }
};

// ---- GetInventoryAudit ---------------------------------------------------------------------

struct Query$GetInventoryAudit$getInventoryAudit$inventoryAuditItems {
    QString ingredientId;
    double inStockQty = 0;
    double actualQty = 0;
    double differenceQty = 0;
    QString measureUnitCode;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetInventoryAudit$getInventoryAudit$inventoryAuditItems;
        return std::tuple{field(&R::ingredientId, "ingredientId"),
                          field(&R::inStockQty, "inStockQty"),
                          field(&R::actualQty, "actualQty"),
                          field(&R::differenceQty, "differenceQty"),
                          field(&R::measureUnitCode, "measureUnitCode"),
                          field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetInventoryAudit$getInventoryAudit$inventoryAuditItems);
};

struct Query$GetInventoryAudit$getInventoryAudit$warehouse {
    QString name;
    std::optional<DateTime> deletedAt;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetInventoryAudit$getInventoryAudit$warehouse;
        return std::tuple{field(&R::name, "name"), field(&R::deletedAt, "deletedAt"), field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetInventoryAudit$getInventoryAudit$warehouse);
};

struct Query$GetInventoryAudit$getInventoryAudit {
    QString id;
    QString name;
    QString warehouseId;
    std::optional<std::vector<Query$GetInventoryAudit$getInventoryAudit$inventoryAuditItems>> inventoryAuditItems;
    QString status;
    std::optional<DateTime> balanceDate;
    DateTime createdAt;
    std::optional<Query$GetInventoryAudit$getInventoryAudit$warehouse> warehouse;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetInventoryAudit$getInventoryAudit;
        return std::tuple{field(&R::id, "id"),
                          field(&R::name, "name"),
                          field(&R::warehouseId, "warehouseId"),
                          field(&R::inventoryAuditItems, "inventoryAuditItems"),
                          field(&R::status, "status"),
                          field(&R::balanceDate, "balanceDate"),
                          field(&R::createdAt, "createdAt"),
                          field(&R::warehouse, "warehouse"),
                          field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetInventoryAudit$getInventoryAudit);
};

POS_GQL_ROOT_RESULT(Query$GetInventoryAudit, Query$GetInventoryAudit$getInventoryAudit, getInventoryAudit);

POS_GQL_ID_VARIABLES(Variables$Query$GetInventoryAudit);

// ---- Inputs of the mutations ---------------------------------------------------------------

class Input$CreateInventoryAuditItemRequest : public gql::InputObject {
public:
    struct Args {
        QString ingredientId{};
        double actualQty = 0;
        double inStockQty = 0;
        double differenceQty = 0;
        QString measureUnitCode{};
    };
    explicit Input$CreateInventoryAuditItemRequest(const Args& args);
    using InputObject::InputObject;
    QString ingredientId() const { return text("ingredientId"); }
    double actualQty() const { return number("actualQty"); }
    double inStockQty() const { return number("inStockQty"); }
    double differenceQty() const { return number("differenceQty"); }
    QString measureUnitCode() const { return text("measureUnitCode"); }
    static constexpr std::array<std::string_view, 5> keys{"ingredientId", "actualQty", "inStockQty", "differenceQty",
                                                          "measureUnitCode"};
    bool operator==(const Input$CreateInventoryAuditItemRequest& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }
};

class Input$CreateInventoryAuditRequest : public gql::InputObject {
public:
    struct Args {
        QString name{};
        QString warehouseId{};
        QString status{};
        std::vector<Input$CreateInventoryAuditItemRequest> inventoryAuditItems;
    };
    explicit Input$CreateInventoryAuditRequest(const Args& args);
    using InputObject::InputObject;
    QString name() const { return text("name"); }
    QString warehouseId() const { return text("warehouseId"); }
    QString status() const { return text("status"); }
    std::vector<Input$CreateInventoryAuditItemRequest> inventoryAuditItems() const {
        return inputList<Input$CreateInventoryAuditItemRequest>("inventoryAuditItems");
    }
    static constexpr std::array<std::string_view, 4> keys{"name", "warehouseId", "status", "inventoryAuditItems"};
    bool operator==(const Input$CreateInventoryAuditRequest& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }
};

class Input$UpdateInventoryAuditRequest : public gql::InputObject {
public:
    struct Args {
        QString name{};
        QString warehouseId{};
        QString status{};
        std::vector<Input$CreateInventoryAuditItemRequest> inventoryAuditItems;
        QString id{};
    };
    explicit Input$UpdateInventoryAuditRequest(const Args& args);
    using InputObject::InputObject;
    QString name() const { return text("name"); }
    QString warehouseId() const { return text("warehouseId"); }
    QString status() const { return text("status"); }
    std::vector<Input$CreateInventoryAuditItemRequest> inventoryAuditItems() const {
        return inputList<Input$CreateInventoryAuditItemRequest>("inventoryAuditItems");
    }
    QString id() const { return text("id"); }
    static constexpr std::array<std::string_view, 5> keys{"name", "warehouseId", "status", "inventoryAuditItems", "id"};
    bool operator==(const Input$UpdateInventoryAuditRequest& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }
};

class Input$UpdateBalanceAuditRequest : public gql::InputObject {
public:
    struct Args {
        QString id{};
    };
    explicit Input$UpdateBalanceAuditRequest(const Args& args);
    using InputObject::InputObject;
    QString id() const { return text("id"); }
    static constexpr std::array<std::string_view, 1> keys{"id"};
    bool operator==(const Input$UpdateBalanceAuditRequest& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }
};

// ---- The mutations -------------------------------------------------------------------------

// The four mutations answer a Boolean root field, then `__typename`.
POS_GQL_FLAG_RESULT(Mutation$CreateInventoryAudit, createInventoryAudit);
POS_GQL_FLAG_RESULT(Mutation$UpdateInventoryAudit, updateInventoryAudit);
POS_GQL_FLAG_RESULT(Mutation$DeleteInventoryAudit, deleteInventoryAudit);
POS_GQL_FLAG_RESULT(Mutation$UpdateBalanceAudit, updateBalanceAudit);

// A variables record holding one required key, `request` (an input) or `id` (text).
template <class Input>
class RequestVariables : public gql::InputObject {
public:
    struct Args {
        Input request{};
    };
    explicit RequestVariables(const Args& args) { put("request", args.request); }
    using InputObject::InputObject;
    Input request() const { return Input(gql::storedForm, nested("request")); }
    static constexpr std::array<std::string_view, 1> keys{"request"};
    bool operator==(const RequestVariables& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }
};

class Variables$Mutation$CreateInventoryAudit : public RequestVariables<Input$CreateInventoryAuditRequest> {
    using RequestVariables::RequestVariables;
};
class Variables$Mutation$UpdateInventoryAudit : public RequestVariables<Input$UpdateInventoryAuditRequest> {
    using RequestVariables::RequestVariables;
};
class Variables$Mutation$UpdateBalanceAudit : public RequestVariables<Input$UpdateBalanceAuditRequest> {
    using RequestVariables::RequestVariables;
};

POS_GQL_ID_VARIABLES(Variables$Mutation$DeleteInventoryAudit);

// ---- Documents, result readers, options and call routines ----------------------------------

POS_GQL_OPERATION(Query$GetAudits);
POS_GQL_OPERATION(Query$GetInventoryAudit);
POS_GQL_OPERATION(Mutation$CreateInventoryAudit);
POS_GQL_OPERATION(Mutation$UpdateInventoryAudit);
POS_GQL_OPERATION(Mutation$DeleteInventoryAudit);
POS_GQL_OPERATION(Mutation$UpdateBalanceAudit);

struct InventoryAuditItemModel;
// The items as the create and update inputs take them, in the order given: an absent text is
// sent empty, an absent quantity as 0.
std::vector<Input$CreateInventoryAuditItemRequest> createAuditItemInputs(const std::vector<InventoryAuditItemModel>& items);

// The call routines: one request each, every failure inside the result.
QCoro::Task<gql::Result<Query$GetAudits>> query$GetAudits(gql::Client& client, Options$Query$GetAudits options);
QCoro::Task<gql::Result<Query$GetInventoryAudit>> query$GetInventoryAudit(gql::Client& client,
                                                                          Options$Query$GetInventoryAudit options);
QCoro::Task<gql::Result<Mutation$CreateInventoryAudit>> mutate$CreateInventoryAudit(
    gql::Client& client, Options$Mutation$CreateInventoryAudit options);
QCoro::Task<gql::Result<Mutation$UpdateInventoryAudit>> mutate$UpdateInventoryAudit(
    gql::Client& client, Options$Mutation$UpdateInventoryAudit options);
QCoro::Task<gql::Result<Mutation$DeleteInventoryAudit>> mutate$DeleteInventoryAudit(
    gql::Client& client, Options$Mutation$DeleteInventoryAudit options);
QCoro::Task<gql::Result<Mutation$UpdateBalanceAudit>> mutate$UpdateBalanceAudit(gql::Client& client,
                                                                                Options$Mutation$UpdateBalanceAudit options);

}  // namespace pos::inventory
