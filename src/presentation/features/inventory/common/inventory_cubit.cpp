#include "presentation/features/inventory/common/inventory_cubit.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "data/repositories/inventory/master_data/master_data_repositories.h"

namespace pos::inventory {

InventoryState InventoryState::copyWith(const Patch& p) const {
    InventoryState s = *this;
    if (p.warehouses) s.warehouses = *p.warehouses;
    if (p.units) s.units = *p.units;
    if (p.vendors) s.vendors = *p.vendors;
    if (p.ingredients) s.ingredients = *p.ingredients;
    if (p.ingredientsTotal) s.ingredientsTotal = *p.ingredientsTotal;
    if (p.warehousesError) s.warehousesError = *p.warehousesError;
    if (p.unitsError) s.unitsError = *p.unitsError;
    if (p.vendorsError) s.vendorsError = *p.vendorsError;
    if (p.ingredientsError) s.ingredientsError = *p.ingredientsError;
    return s;
}

const InventoryState& InventoryState::initial() {
    static const InventoryState s;
    return s;
}

InventoryCubit::InventoryCubit(std::shared_ptr<InventoryRepository> inventory, std::shared_ptr<IngredientRepository> ingredients)
    : Cubit(InventoryState::initial(), QStringLiteral("InventoryCubit")),
      inventory_(std::move(inventory)),
      ingredients_(std::move(ingredients)) {}

InventoryCubit::~InventoryCubit() = default;

void InventoryCubit::reset() {
    generation_.drop();
    ingredientLoads_.drop();
    if (!isClosed()) emitState(InventoryState::initial());
}

QCoro::Task<> InventoryCubit::init() {
    co_await getAllUnits();
    co_await getAllWarehouses();
    co_await getAllVendors();
}

namespace {
QString inventoryErrorText(const std::exception& e) { return QString::fromUtf8(e.what()); }
}  // namespace

QCoro::Task<> InventoryCubit::getAllUnits() {
    const auto self = std::static_pointer_cast<InventoryCubit>(shared_from_this());
    const quint64 generation = generation_.current();
    const auto repository = inventory_;
    try {
        const ListOutcome<UnitModel> units = co_await repository->getAllUnits();
        if (self->isClosed() || !self->generation_.isLatest(generation)) co_return;
        self->emitState(self->state().copyWith({.units = units.value.value_or(std::vector<UnitModel>{}),
                                                .unitsError = units.failure}));
    } catch (const std::exception& e) {
        logger(lcApp()).e(QStringLiteral("InventoryCubit units: ") + inventoryErrorText(e));
        if (self->isClosed() || !self->generation_.isLatest(generation)) co_return;
        self->emitState(self->state().copyWith({.units = std::vector<UnitModel>{}, .unitsError = inventoryErrorText(e)}));
    }
}

QCoro::Task<> InventoryCubit::getAllWarehouses() {
    const auto self = std::static_pointer_cast<InventoryCubit>(shared_from_this());
    const quint64 generation = generation_.current();
    const auto repository = inventory_;
    try {
        const ListOutcome<WarehouseModel> warehouses = co_await repository->getAllWarehouses();
        if (self->isClosed() || !self->generation_.isLatest(generation)) co_return;
        self->emitState(self->state().copyWith({.warehouses = warehouses.value.value_or(std::vector<WarehouseModel>{}),
                                                .warehousesError = warehouses.failure}));
    } catch (const std::exception& e) {
        logger(lcApp()).e(QStringLiteral("InventoryCubit warehouses: ") + inventoryErrorText(e));
        if (self->isClosed() || !self->generation_.isLatest(generation)) co_return;
        self->emitState(
            self->state().copyWith({.warehouses = std::vector<WarehouseModel>{}, .warehousesError = inventoryErrorText(e)}));
    }
}

QCoro::Task<> InventoryCubit::getAllVendors() {
    const auto self = std::static_pointer_cast<InventoryCubit>(shared_from_this());
    const quint64 generation = generation_.current();
    const auto repository = inventory_;
    try {
        const ListOutcome<VendorModel> vendors = co_await repository->getAllVendors();
        if (self->isClosed() || !self->generation_.isLatest(generation)) co_return;
        self->emitState(self->state().copyWith({.vendors = vendors.value.value_or(std::vector<VendorModel>{}),
                                                .vendorsError = vendors.failure}));
    } catch (const std::exception& e) {
        logger(lcApp()).e(QStringLiteral("InventoryCubit vendors: ") + inventoryErrorText(e));
        if (self->isClosed() || !self->generation_.isLatest(generation)) co_return;
        self->emitState(self->state().copyWith({.vendors = std::vector<VendorModel>{}, .vendorsError = inventoryErrorText(e)}));
    }
}

QCoro::Task<> InventoryCubit::getAllIngredientsPaginated(std::optional<QString> filter, qint64 limit, qint64 start) {
    const auto self = std::static_pointer_cast<InventoryCubit>(shared_from_this());
    const quint64 load = ingredientLoads_.take();
    const auto repository = ingredients_;
    // Only the answer of the last page asked for (since the last reset) is shown.
    const auto current = [self, load] { return !self->isClosed() && self->ingredientLoads_.isLatest(load); };
    try {
        const IngredientPageOutcome page = co_await repository->getIngredients(limit, start, filter);
        if (!current()) co_return;
        const IngredientListModel& rows = page.value ? *page.value : IngredientListModel::empty();
        self->emitState(
            self->state().copyWith({.ingredients = rows.data, .ingredientsTotal = rows.total, .ingredientsError = page.failure}));
    } catch (const std::exception& e) {
        logger(lcApp()).e(QStringLiteral("InventoryCubit ingredients: ") + inventoryErrorText(e));
        if (!current()) co_return;
        self->emitState(self->state().copyWith(
            {.ingredients = std::vector<IngredientModel>{}, .ingredientsTotal = 0, .ingredientsError = inventoryErrorText(e)}));
    }
}

}  // namespace pos::inventory
