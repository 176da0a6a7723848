#pragma once
// The inventory section's master-data repositories: the whole lists of vendors, warehouses and
// units that many screens share (InventoryRepository), and the reads, checks and saves of
// ingredients, warehouses, vendors and units. Each runs the inventory GraphQL operations through
// the one inventory client and turns their rows into the master-data records.
//
// None raises. A list or page that fails carries its failure and no value, so that a caller can
// tell it from an empty answer (and a failed page never says it was the last). A duplicate check
// that fails carries its failure too: the caller must not take the text for free. A save, delete
// or synchronisation is true only when the back end answered true without an error.
#include "data/models/inventory/graphql_call_shape.h"
#include "data/models/inventory/master_data.h"

#include <QCoroTask>
#include <QString>
#include <optional>
#include <vector>

#include <memory>

namespace pos::gql {
class Client;
}

namespace pos::inventory {

struct Input$CreateIngredientRequest;
struct Input$UpdateIngredientRequest;
struct Input$CreateLocationDto;

template <class T>
using ListOutcome = gql::CallOutcome<std::vector<T>>;
using IngredientPageOutcome = gql::CallOutcome<IngredientListModel>;
using WarehousePageOutcome = gql::CallOutcome<WarehouseListResult>;
// A duplicate check: true when another record already uses the text; a failure when unknown.
using DuplicateOutcome = gql::CallOutcome<bool>;

class InventoryRepository {
public:
    virtual ~InventoryRepository() = default;
    virtual QCoro::Task<ListOutcome<VendorModel>> getAllVendors() = 0;
    virtual QCoro::Task<ListOutcome<WarehouseModel>> getAllWarehouses() = 0;
    virtual QCoro::Task<ListOutcome<UnitModel>> getAllUnits() = 0;
};

class IngredientRepository {
public:
    virtual ~IngredientRepository() = default;
    // "filter" is sent only when given.
    virtual QCoro::Task<IngredientPageOutcome> getIngredients(qint64 limit, qint64 start,
                                                              std::optional<QString> filter = std::nullopt) = 0;
    virtual QCoro::Task<DuplicateOutcome> isDuplicateSku(QString sku) = 0;
    virtual QCoro::Task<bool> createIngredient(const Input$CreateIngredientRequest& request) = 0;
    virtual QCoro::Task<bool> updateIngredient(const Input$UpdateIngredientRequest& request) = 0;
    virtual QCoro::Task<bool> deleteIngredient(QString id) = 0;
};

class WarehouseRepository {
public:
    virtual ~WarehouseRepository() = default;
    // Sorted by name; "filter" is sent only when given.
    virtual QCoro::Task<WarehousePageOutcome> getWarehouses(std::optional<QString> filter, qint64 limit, qint64 start) = 0;
    virtual QCoro::Task<bool> syncWarehouses() = 0;
    virtual QCoro::Task<bool> createWarehouse(WarehouseModel warehouse) = 0;
    virtual QCoro::Task<bool> updateWarehouse(WarehouseModel warehouse) = 0;
    virtual QCoro::Task<bool> deleteWarehouse(QString id) = 0;
};

class VendorRepository {
public:
    virtual ~VendorRepository() = default;
    virtual QCoro::Task<bool> createVendor(VendorModel vendor) = 0;
    virtual QCoro::Task<bool> updateVendor(VendorModel vendor) = 0;
    virtual QCoro::Task<bool> deleteVendor(QString id) = 0;
};

class UnitRepository {
public:
    virtual ~UnitRepository() = default;
    virtual QCoro::Task<DuplicateOutcome> isDuplicateCode(QString code) = 0;
    virtual QCoro::Task<bool> createUnit(UnitModel unit) = 0;
    virtual QCoro::Task<bool> updateUnit(UnitModel unit) = 0;
    virtual QCoro::Task<bool> deleteUnit(QString id) = 0;
};

// ---- The implementations over the inventory client -----------------------------------------

class InventoryRepositoryImpl final : public InventoryRepository {
public:
    explicit InventoryRepositoryImpl(std::shared_ptr<gql::Client> client) : client_(std::move(client)) {}
    QCoro::Task<ListOutcome<VendorModel>> getAllVendors() override;
    QCoro::Task<ListOutcome<WarehouseModel>> getAllWarehouses() override;
    QCoro::Task<ListOutcome<UnitModel>> getAllUnits() override;

private:
    std::shared_ptr<gql::Client> client_;
};

class IngredientRepositoryImpl final : public IngredientRepository {
public:
    explicit IngredientRepositoryImpl(std::shared_ptr<gql::Client> client) : client_(std::move(client)) {}
    QCoro::Task<IngredientPageOutcome> getIngredients(qint64 limit, qint64 start,
                                                      std::optional<QString> filter = std::nullopt) override;
    QCoro::Task<DuplicateOutcome> isDuplicateSku(QString sku) override;
    QCoro::Task<bool> createIngredient(const Input$CreateIngredientRequest& request) override;
    QCoro::Task<bool> updateIngredient(const Input$UpdateIngredientRequest& request) override;
    QCoro::Task<bool> deleteIngredient(QString id) override;

private:
    std::shared_ptr<gql::Client> client_;
};

class WarehouseRepositoryImpl final : public WarehouseRepository {
public:
    explicit WarehouseRepositoryImpl(std::shared_ptr<gql::Client> client) : client_(std::move(client)) {}
    QCoro::Task<WarehousePageOutcome> getWarehouses(std::optional<QString> filter, qint64 limit, qint64 start) override;
    QCoro::Task<bool> syncWarehouses() override;
    QCoro::Task<bool> createWarehouse(WarehouseModel warehouse) override;
    QCoro::Task<bool> updateWarehouse(WarehouseModel warehouse) override;
    QCoro::Task<bool> deleteWarehouse(QString id) override;

private:
    std::shared_ptr<gql::Client> client_;
};

class VendorRepositoryImpl final : public VendorRepository {
public:
    explicit VendorRepositoryImpl(std::shared_ptr<gql::Client> client) : client_(std::move(client)) {}
    QCoro::Task<bool> createVendor(VendorModel vendor) override;
    QCoro::Task<bool> updateVendor(VendorModel vendor) override;
    QCoro::Task<bool> deleteVendor(QString id) override;

private:
    std::shared_ptr<gql::Client> client_;
};

class UnitRepositoryImpl final : public UnitRepository {
public:
    explicit UnitRepositoryImpl(std::shared_ptr<gql::Client> client) : client_(std::move(client)) {}
    QCoro::Task<DuplicateOutcome> isDuplicateCode(QString code) override;
    QCoro::Task<bool> createUnit(UnitModel unit) override;
    QCoro::Task<bool> updateUnit(UnitModel unit) override;
    QCoro::Task<bool> deleteUnit(QString id) override;

private:
    std::shared_ptr<gql::Client> client_;
};

// The location a vendor or warehouse request sends: always a country (a value of "" when the
// record's has neither value nor name), each other place only when it has a value or a name (an
// absent value sent as "", an absent name left out), the address and postal code as they are.
Input$CreateLocationDto toLocationInput(const std::optional<LocationModel>& location);

}  // namespace pos::inventory
