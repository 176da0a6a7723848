#include "data/repositories/inventory/master_data/master_data_repositories.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "data/models/inventory/ingredient_operations.h"
#include "data/models/inventory/vendor_unit_operations.h"
#include "data/models/inventory/warehouse_operations.h"

namespace pos::inventory {

namespace {

using gql::CallShape;
using gql::CallText;

// The lists take their rows straight from the reply into the master-data records (the
// `Options$Rows$…` of their operations): each row is read once.

// A request that could not be built or sent: logged, and the answer is false.
bool masterRequestFailed(const char* what, const std::exception& error) {
    logger(lcData()).e(QString::fromLatin1(what) + QString::fromUtf8(error.what()), error);
    return false;
}

template <class T>
gql::CallOutcome<T> masterFailure(const std::exception& error) {
    gql::CallOutcome<T> out;
    if constexpr (std::is_same_v<T, bool>) out.value = false;
    out.failure = QString::fromUtf8(error.what());
    return out;
}

std::optional<Input$CreateLocationData> toLocationData(const std::optional<LocationDataModel>& part) {
    if (!part) return std::nullopt;
    const bool noValue = !part->value || part->value->isEmpty();
    const bool noName = !part->name || part->name->isEmpty();
    if (noValue && noName) return std::nullopt;
    return Input$CreateLocationData({.value = part->value.value_or(QString()), .name = part->name});
}

Input$CreateUnitRequest::Args unitRequestArgs(const UnitModel& unit) {
    return {.name = unit.name.value_or(QString()), .code = unit.code.value_or(QString())};
}

VendorRequestArgs vendorRequestArgs(const VendorModel& vendor) {
    return {.location = toLocationInput(vendor.location),
            .name = vendor.name.value_or(QString()),
            .phoneNumber = vendor.phoneNumber.value_or(QString()),
            .code = vendor.code};
}

WarehouseRequestArgs warehouseRequestArgs(const WarehouseModel& warehouse) {
    // The postal code travels inside the location; the warehouse's kind is the back end's.
    return {.postalCode = std::nullopt,
            .name = warehouse.name.value_or(QString()),
            .phoneNumber = warehouse.phoneNumber.value_or(QString()),
            .status = warehouse.status.value_or(QStringLiteral("active")),
            .code = warehouse.code,
            .location = toLocationInput(warehouse.location)};
}

}  // namespace

Input$CreateLocationDto toLocationInput(const std::optional<LocationModel>& location) {
    Input$CreateLocationDto::Args args;
    if (location) {
        if (auto country = toLocationData(location->country)) args.country = *country;
        args.state = toLocationData(location->state);
        args.city = toLocationData(location->city);
        args.district = toLocationData(location->district);
        args.ward = toLocationData(location->ward);
        args.address = location->address;
        args.postalCode = location->postalCode;
    }
    return Input$CreateLocationDto(args);
}

// ---- whole lists ----------------------------------------------------------------------------

QCoro::Task<ListOutcome<VendorModel>> InventoryRepositoryImpl::getAllVendors() {
    const auto client = client_;
    try {
        const auto result = co_await query$GetVendors(*client, Options$Rows$Query$GetVendors());
        const CallText text{QStringLiteral("Failed to load vendors: ")};
        co_return gql::settle<std::vector<VendorModel>>(
            CallShape::listLogged, result,
            [](const Rows$Query$GetVendors& data) { return data.getAllVendors; }, text);
    } catch (const std::exception& error) {
        masterRequestFailed("Failed to load vendors: ", error);
        co_return masterFailure<std::vector<VendorModel>>(error);
    }
}

QCoro::Task<ListOutcome<WarehouseModel>> InventoryRepositoryImpl::getAllWarehouses() {
    const auto client = client_;
    try {
        const auto result = co_await query$GetWarehouses(*client, Options$Rows$Query$GetWarehouses());
        const CallText text{QStringLiteral("Failed to load warehouses: ")};
        co_return gql::settle<std::vector<WarehouseModel>>(
            CallShape::listLogged, result,
            [](const Rows$Query$GetWarehouses& data) { return data.getAllWarehouses; }, text);
    } catch (const std::exception& error) {
        masterRequestFailed("Failed to load warehouses: ", error);
        co_return masterFailure<std::vector<WarehouseModel>>(error);
    }
}

QCoro::Task<ListOutcome<UnitModel>> InventoryRepositoryImpl::getAllUnits() {
    const auto client = client_;
    try {
        const auto result = co_await query$GetUnits(*client, Options$Rows$Query$GetUnits());
        const CallText text{QStringLiteral("Failed to load units: ")};
        co_return gql::settle<std::vector<UnitModel>>(
            CallShape::listLogged, result,
            [](const Rows$Query$GetUnits& data) { return data.getAllUnit; }, text);
    } catch (const std::exception& error) {
        masterRequestFailed("Failed to load units: ", error);
        co_return masterFailure<std::vector<UnitModel>>(error);
    }
}

// ---- ingredients ----------------------------------------------------------------------------

QCoro::Task<IngredientPageOutcome> IngredientRepositoryImpl::getIngredients(qint64 limit, qint64 start,
                                                                          std::optional<QString> filter) {
    const auto client = client_;
    try {
        const Options$Rows$Query$GetIngredients options{
            Variables$Query$GetIngredients({.start = start, .limit = limit, .filter = filter})};
        const auto result = co_await query$GetIngredients(*client, options);
        const CallText text{QStringLiteral("Failed to load ingredients: ")};
        co_return gql::settle<IngredientListModel>(
            CallShape::page, result,
            [](const Rows$Query$GetIngredients& data) {
                return IngredientListModel{data.getIngredients.data, data.getIngredients.total};
            },
            text);
    } catch (const std::exception& error) {
        masterRequestFailed("Failed to load ingredients: ", error);
        co_return masterFailure<IngredientListModel>(error);
    }
}

QCoro::Task<DuplicateOutcome> IngredientRepositoryImpl::isDuplicateSku(QString sku) {
    const auto client = client_;
    try {
        const Options$Query$GetDuplicateSku options{Variables$Query$GetDuplicateSku({.id = sku})};
        const auto result = co_await query$GetDuplicateSku(*client, options);
        const CallText text{QStringLiteral("Failed to check the SKU: ")};
        co_return gql::settle<bool>(
            CallShape::answerFlag, result, [](const Query$GetDuplicateSku& data) { return data.getDuplicateSku.isDuplicate; },
            text);
    } catch (const std::exception& error) {
        masterRequestFailed("Failed to check the SKU: ", error);
        co_return masterFailure<bool>(error);
    }
}

QCoro::Task<bool> IngredientRepositoryImpl::createIngredient(const Input$CreateIngredientRequest& request) {
    const auto client = client_;
    try {
        const Options$Mutation$CreateIngredient options{Variables$Mutation$CreateIngredient({.request = request})};
        const auto result = co_await mutate$CreateIngredient(*client, options);
        co_return gql::settle<bool>(CallShape::doneFlag, result,
                                    [](const Mutation$CreateIngredient& data) { return data.createIngredient; })
            .value.value_or(false);
    } catch (const std::exception& error) {
        co_return masterRequestFailed("Failed to create the ingredient: ", error);
    }
}

QCoro::Task<bool> IngredientRepositoryImpl::updateIngredient(const Input$UpdateIngredientRequest& request) {
    const auto client = client_;
    try {
        const Options$Mutation$UpdateIngredient options{Variables$Mutation$UpdateIngredient({.request = request})};
        const auto result = co_await mutate$UpdateIngredient(*client, options);
        co_return gql::settle<bool>(CallShape::doneFlag, result,
                                    [](const Mutation$UpdateIngredient& data) { return data.updateIngredient; })
            .value.value_or(false);
    } catch (const std::exception& error) {
        co_return masterRequestFailed("Failed to update the ingredient: ", error);
    }
}

QCoro::Task<bool> IngredientRepositoryImpl::deleteIngredient(QString id) {
    const auto client = client_;
    try {
        const Options$Mutation$DeleteIngredient options{Variables$Mutation$DeleteIngredient({.id = id})};
        const auto result = co_await mutate$DeleteIngredient(*client, options);
        co_return gql::settle<bool>(CallShape::doneFlag, result,
                                    [](const Mutation$DeleteIngredient& data) { return data.deleteIngredient; })
            .value.value_or(false);
    } catch (const std::exception& error) {
        co_return masterRequestFailed("Failed to delete the ingredient: ", error);
    }
}

// ---- warehouses -----------------------------------------------------------------------------

QCoro::Task<WarehousePageOutcome> WarehouseRepositoryImpl::getWarehouses(std::optional<QString> filter, qint64 limit,
                                                                       qint64 start) {
    const auto client = client_;
    try {
        const Options$Rows$Query$GetWarehousesPaginated options{Variables$Query$GetWarehousesPaginated(
            {.start = start, .limit = limit, .sort = QStringLiteral("name:asc"), .filter = filter})};
        const auto result = co_await query$GetWarehousesPaginated(*client, options);
        const CallText text{QStringLiteral("Failed to load warehouses: ")};
        co_return gql::settle<WarehouseListResult>(
            CallShape::page, result,
            [start](const Rows$Query$GetWarehousesPaginated& data) {
                WarehouseListResult page;
                page.warehouses = data.getWarehouses.data;
                page.total = data.getWarehouses.total;
                const qint64 rows = qint64(page.warehouses.size());
                page.hasReachMax = rows == 0 || start + rows >= page.total;
                return page;
            },
            text);
    } catch (const std::exception& error) {
        masterRequestFailed("Failed to load warehouses: ", error);
        co_return masterFailure<WarehouseListResult>(error);
    }
}

QCoro::Task<bool> WarehouseRepositoryImpl::syncWarehouses() {
    const auto client = client_;
    try {
        const Options$Query$SyncWarehouse options;
        const auto result = co_await query$SyncWarehouse(*client, options);
        co_return gql::settle<bool>(CallShape::doneFlag, result, [](const Query$SyncWarehouse& data) { return data.syncWarehouse; })
            .value.value_or(false);
    } catch (const std::exception& error) {
        co_return masterRequestFailed("Failed to synchronise the warehouses: ", error);
    }
}

QCoro::Task<bool> WarehouseRepositoryImpl::createWarehouse(WarehouseModel warehouse) {
    const auto client = client_;
    try {
        const Options$Mutation$CreateWarehouse options{
            Variables$Mutation$CreateWarehouse({.request = Input$CreateWarehouseRequest(warehouseRequestArgs(warehouse))})};
        const auto result = co_await mutate$CreateWarehouse(*client, options);
        co_return gql::settle<bool>(CallShape::doneFlag, result,
                                    [](const Mutation$CreateWarehouse& data) { return data.createWarehouse; })
            .value.value_or(false);
    } catch (const std::exception& error) {
        co_return masterRequestFailed("Failed to create the warehouse: ", error);
    }
}

QCoro::Task<bool> WarehouseRepositoryImpl::updateWarehouse(WarehouseModel warehouse) {
    const auto client = client_;
    try {
        Input$UpdateWarehouseRequest::Args args;
        static_cast<WarehouseRequestArgs&>(args) = warehouseRequestArgs(warehouse);
        args.id = warehouse.id.value_or(QString());
        const Options$Mutation$UpdateWarehouse options{Variables$Mutation$UpdateWarehouse({.request = Input$UpdateWarehouseRequest(args)})};
        const auto result = co_await mutate$UpdateWarehouse(*client, options);
        co_return gql::settle<bool>(CallShape::doneFlag, result,
                                    [](const Mutation$UpdateWarehouse& data) { return data.updateWarehouse; })
            .value.value_or(false);
    } catch (const std::exception& error) {
        co_return masterRequestFailed("Failed to update the warehouse: ", error);
    }
}

QCoro::Task<bool> WarehouseRepositoryImpl::deleteWarehouse(QString id) {
    const auto client = client_;
    try {
        const Options$Mutation$DeleteWarehouse options{Variables$Mutation$DeleteWarehouse({.id = id})};
        const auto result = co_await mutate$DeleteWarehouse(*client, options);
        co_return gql::settle<bool>(CallShape::doneFlag, result,
                                    [](const Mutation$DeleteWarehouse& data) { return data.deleteWarehouse; })
            .value.value_or(false);
    } catch (const std::exception& error) {
        co_return masterRequestFailed("Failed to delete the warehouse: ", error);
    }
}

// ---- vendors --------------------------------------------------------------------------------

QCoro::Task<bool> VendorRepositoryImpl::createVendor(VendorModel vendor) {
    const auto client = client_;
    try {
        const Options$Mutation$CreateVendor options{
            Variables$Mutation$CreateVendor({.request = Input$CreateVendorRequest(vendorRequestArgs(vendor))})};
        const auto result = co_await mutate$CreateVendor(*client, options);
        co_return gql::settle<bool>(CallShape::doneFlag, result, [](const Mutation$CreateVendor& data) { return data.createVendor; })
            .value.value_or(false);
    } catch (const std::exception& error) {
        co_return masterRequestFailed("Failed to create the vendor: ", error);
    }
}

QCoro::Task<bool> VendorRepositoryImpl::updateVendor(VendorModel vendor) {
    const auto client = client_;
    try {
        Input$UpdateVendorRequest::Args args;
        static_cast<VendorRequestArgs&>(args) = vendorRequestArgs(vendor);
        args.id = vendor.id.value_or(QString());
        const Options$Mutation$UpdateVendor options{Variables$Mutation$UpdateVendor({.request = Input$UpdateVendorRequest(args)})};
        const auto result = co_await mutate$UpdateVendor(*client, options);
        co_return gql::settle<bool>(CallShape::doneFlag, result, [](const Mutation$UpdateVendor& data) { return data.updateVendor; })
            .value.value_or(false);
    } catch (const std::exception& error) {
        co_return masterRequestFailed("Failed to update the vendor: ", error);
    }
}

QCoro::Task<bool> VendorRepositoryImpl::deleteVendor(QString id) {
    const auto client = client_;
    try {
        const Options$Mutation$DeleteVendor options{Variables$Mutation$DeleteVendor({.id = id})};
        const auto result = co_await mutate$DeleteVendor(*client, options);
        co_return gql::settle<bool>(CallShape::doneFlag, result, [](const Mutation$DeleteVendor& data) { return data.deleteVendor; })
            .value.value_or(false);
    } catch (const std::exception& error) {
        co_return masterRequestFailed("Failed to delete the vendor: ", error);
    }
}

// ---- units ----------------------------------------------------------------------------------

QCoro::Task<DuplicateOutcome> UnitRepositoryImpl::isDuplicateCode(QString code) {
    const auto client = client_;
    try {
        const Options$Query$GetDuplicateCode options{Variables$Query$GetDuplicateCode({.id = code})};
        const auto result = co_await query$GetDuplicateCode(*client, options);
        const CallText text{QStringLiteral("Failed to check the unit code: ")};
        co_return gql::settle<bool>(
            CallShape::answerFlag, result,
            [](const Query$GetDuplicateCode& data) { return data.getDuplicateCode.isDuplicate; }, text);
    } catch (const std::exception& error) {
        masterRequestFailed("Failed to check the unit code: ", error);
        co_return masterFailure<bool>(error);
    }
}

QCoro::Task<bool> UnitRepositoryImpl::createUnit(UnitModel unit) {
    const auto client = client_;
    try {
        const Options$Mutation$CreateUnit options{Variables$Mutation$CreateUnit({.request = Input$CreateUnitRequest(unitRequestArgs(unit))})};
        const auto result = co_await mutate$CreateUnit(*client, options);
        co_return gql::settle<bool>(CallShape::doneFlag, result, [](const Mutation$CreateUnit& data) { return data.createUnit; })
            .value.value_or(false);
    } catch (const std::exception& error) {
        co_return masterRequestFailed("Failed to create the unit: ", error);
    }
}

QCoro::Task<bool> UnitRepositoryImpl::updateUnit(UnitModel unit) {
    const auto client = client_;
    try {
        const Input$CreateUnitRequest::Args base = unitRequestArgs(unit);
        const Options$Mutation$UpdateUnit options{Variables$Mutation$UpdateUnit({.request = 
            Input$UpdateUnitRequest({.name = base.name, .code = base.code, .id = unit.id.value_or(QString())})})};
        const auto result = co_await mutate$UpdateUnit(*client, options);
        co_return gql::settle<bool>(CallShape::doneFlag, result, [](const Mutation$UpdateUnit& data) { return data.updateUnit; })
            .value.value_or(false);
    } catch (const std::exception& error) {
        co_return masterRequestFailed("Failed to update the unit: ", error);
    }
}

QCoro::Task<bool> UnitRepositoryImpl::deleteUnit(QString id) {
    const auto client = client_;
    try {
        const Options$Mutation$DeleteUnit options{Variables$Mutation$DeleteUnit({.id = id})};
        const auto result = co_await mutate$DeleteUnit(*client, options);
        co_return gql::settle<bool>(CallShape::doneFlag, result, [](const Mutation$DeleteUnit& data) { return data.deleteUnit; })
            .value.value_or(false);
    } catch (const std::exception& error) {
        co_return masterRequestFailed("Failed to delete the unit: ", error);
    }
}

}  // namespace pos::inventory
