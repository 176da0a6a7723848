#pragma once
// The shared holder of the inventory section: all warehouses, units and vendors, and the page of
// ingredients the ingredient list shows. One for the whole process (the section's registry
// module makes it); every opening of the section loads the three whole lists again.
//
// A load replaces only its own fields, on the state current when it answers. A failed load
// empties its list and keeps its error, so that a screen shows the failure and not "nothing
// yet". Ingredient pages are numbered: an answer older than the last one asked for is dropped.
// `reset` (sign-out, another user) goes back to the starting state and drops every answer still
// on its way.
#include "common/core/latest_only.h"
#include "common/core/state_holder.h"
#include "data/models/inventory/master_data.h"

#include <QCoroTask>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace pos::inventory {

class IngredientRepository;
class InventoryRepository;

struct InventoryState {
    std::vector<WarehouseModel> warehouses;
    std::vector<UnitModel> units;
    std::vector<VendorModel> vendors;
    std::vector<IngredientModel> ingredients;  // the page last loaded
    qint64 ingredientsTotal = 0;                // matches of that page's filter over all pages
    // Why the last load of a list failed; absent after a load that answered.
    std::optional<QString> warehousesError{};
    std::optional<QString> unitsError{};
    std::optional<QString> vendorsError{};
    std::optional<QString> ingredientsError{};

    struct Patch {
        std::optional<std::vector<WarehouseModel>> warehouses{};
        std::optional<std::vector<UnitModel>> units{};
        std::optional<std::vector<VendorModel>> vendors{};
        std::optional<std::vector<IngredientModel>> ingredients{};
        std::optional<qint64> ingredientsTotal{};
        std::optional<std::optional<QString>> warehousesError{};
        std::optional<std::optional<QString>> unitsError{};
        std::optional<std::optional<QString>> vendorsError{};
        std::optional<std::optional<QString>> ingredientsError{};
    };
    InventoryState copyWith(const Patch& p) const;

    static const InventoryState& initial();
    bool operator==(const InventoryState&) const = default;
};

class InventoryCubit final : public Cubit<InventoryState> {
public:
    InventoryCubit(std::shared_ptr<InventoryRepository> inventory, std::shared_ptr<IngredientRepository> ingredients);
    ~InventoryCubit() override;

    // Units, then warehouses, then vendors, each finished before the next starts.
    QCoro::Task<> init();
    QCoro::Task<> getAllUnits();
    QCoro::Task<> getAllWarehouses();
    QCoro::Task<> getAllVendors();
    // One page: `start` = (page - 1) × `limit`; `filter` absent for an empty search.
    QCoro::Task<> getAllIngredientsPaginated(std::optional<QString> filter, qint64 limit, qint64 start);

    // Back to the starting state; answers of loads started before are dropped.
    void reset();

private:
    std::shared_ptr<InventoryRepository> inventory_;
    std::shared_ptr<IngredientRepository> ingredients_;
    LatestOnly generation_;      // bumped by reset
    LatestOnly ingredientLoads_;  // the number of the last ingredient page asked for
};

}  // namespace pos::inventory
