#include "presentation/features/inventory/master_data/master_data_detail_cubits.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "data/models/inventory/ingredient_operations.h"
#include "data/repositories/inventory/master_data/master_data_repositories.h"
#include "generated/s.h"

namespace pos::inventory {

namespace {

// A save: loading, then success or error; the answer goes back to the caller.
template <class Holder>
QCoro::Task<bool> runMasterSave(std::shared_ptr<Holder> self, std::function<QCoro::Task<bool>()> call,
                                QString (S::*refusedText)() const) {
    const auto emitIfOpen = [self](auto next) {
        if (!self->isClosed()) self->emitState(next);
    };
    try {
        emitIfOpen(self->state().copyWith(MasterDetailStatus::loading));
        QCoro::Task<bool> running = call();
        const bool saved = co_await std::move(running);
        if (saved)
            emitIfOpen(self->state().copyWith(MasterDetailStatus::success, true));
        else
            emitIfOpen(self->state().copyWith(MasterDetailStatus::error, std::nullopt, (S::current().*refusedText)()));
        co_return saved;
    } catch (const std::exception& e) {
        logger(lcApp()).e(self->holderName() + QStringLiteral(": save failed: ") + QString::fromUtf8(e.what()), e);
        emitIfOpen(self->state().copyWith(MasterDetailStatus::error, std::nullopt, QString::fromUtf8(e.what())));
        co_return false;
    }
}

// A delete or synchronisation: the repository's answer, false on an error raised.
QCoro::Task<bool> passMasterAnswer(QString what, std::function<QCoro::Task<bool>()> call) {
    try {
        QCoro::Task<bool> running = call();
        const bool answer = co_await std::move(running);
        co_return answer;
    } catch (const std::exception& e) {
        logger(lcApp()).e(what + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        co_return false;
    }
}

QCoro::Task<std::optional<bool>> passDuplicateAnswer(QString what, std::function<QCoro::Task<DuplicateOutcome>()> call) {
    try {
        QCoro::Task<DuplicateOutcome> running = call();
        const DuplicateOutcome answer = co_await std::move(running);
        if (answer.failed()) co_return std::nullopt;
        co_return answer.value.value_or(false);
    } catch (const std::exception& e) {
        logger(lcApp()).e(what + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        co_return std::nullopt;
    }
}

bool hasMasterId(const std::optional<QString>& id) { return id && !id->isEmpty(); }

}  // namespace

QString duplicateCheckFailedText() { return S::current().networkFailed(); }

// ---- ingredients ----------------------------------------------------------------------------

IngredientDetailCubit::IngredientDetailCubit(std::shared_ptr<IngredientRepository> repository)
    : Cubit(IngredientDetailState{}, QStringLiteral("IngredientDetailCubit")), repository_(std::move(repository)) {}
IngredientDetailCubit::~IngredientDetailCubit() = default;

QCoro::Task<bool> IngredientDetailCubit::createIngredient(const Input$CreateIngredientRequest& request) {
    const auto self = std::static_pointer_cast<IngredientDetailCubit>(shared_from_this());
    const auto repository = repository_;
    const Input$CreateIngredientRequest copy = request;
    std::function<QCoro::Task<bool>()> call = [repository, copy] { return repository->createIngredient(copy); };
    const bool saved = co_await runMasterSave(self, std::move(call), &S::invIngredientSaveFailed);
    co_return saved;
}

QCoro::Task<bool> IngredientDetailCubit::updateIngredient(const Input$UpdateIngredientRequest& request) {
    const auto self = std::static_pointer_cast<IngredientDetailCubit>(shared_from_this());
    const auto repository = repository_;
    const Input$UpdateIngredientRequest copy = request;
    std::function<QCoro::Task<bool>()> call = [repository, copy] { return repository->updateIngredient(copy); };
    const bool saved = co_await runMasterSave(self, std::move(call), &S::invIngredientSaveFailed);
    co_return saved;
}

QCoro::Task<bool> IngredientDetailCubit::deleteIngredient(QString id) {
    const auto repository = repository_;
    std::function<QCoro::Task<bool>()> call = [repository, id] { return repository->deleteIngredient(id); };
    const bool done = co_await passMasterAnswer(QStringLiteral("deleteIngredient"), std::move(call));
    co_return done;
}

QCoro::Task<std::optional<bool>> IngredientDetailCubit::isDuplicateSku(QString sku) {
    const auto repository = repository_;
    std::function<QCoro::Task<DuplicateOutcome>()> call = [repository, sku] { return repository->isDuplicateSku(sku); };
    const std::optional<bool> duplicate = co_await passDuplicateAnswer(QStringLiteral("isDuplicateSku"), std::move(call));
    co_return duplicate;
}

// ---- units ----------------------------------------------------------------------------------

UnitDetailCubit::UnitDetailCubit(std::shared_ptr<UnitRepository> repository)
    : Cubit(UnitDetailState{}, QStringLiteral("UnitDetailCubit")), repository_(std::move(repository)) {}
UnitDetailCubit::~UnitDetailCubit() = default;

QCoro::Task<bool> UnitDetailCubit::saveUnit(UnitModel unit) {
    const auto self = std::static_pointer_cast<UnitDetailCubit>(shared_from_this());
    const auto repository = repository_;
    std::function<QCoro::Task<bool>()> call = [repository, unit] {
        return hasMasterId(unit.id) ? repository->updateUnit(unit) : repository->createUnit(unit);
    };
    const bool saved = co_await runMasterSave(self, std::move(call), &S::invUnitSaveFailed);
    co_return saved;
}

QCoro::Task<bool> UnitDetailCubit::deleteUnit(QString id) {
    const auto repository = repository_;
    std::function<QCoro::Task<bool>()> call = [repository, id] { return repository->deleteUnit(id); };
    const bool done = co_await passMasterAnswer(QStringLiteral("deleteUnit"), std::move(call));
    co_return done;
}

QCoro::Task<std::optional<bool>> UnitDetailCubit::isDuplicateCode(QString code) {
    const auto repository = repository_;
    std::function<QCoro::Task<DuplicateOutcome>()> call = [repository, code] { return repository->isDuplicateCode(code); };
    const std::optional<bool> duplicate = co_await passDuplicateAnswer(QStringLiteral("isDuplicateCode"), std::move(call));
    co_return duplicate;
}

// ---- vendors --------------------------------------------------------------------------------

VendorDetailCubit::VendorDetailCubit(std::shared_ptr<VendorRepository> repository)
    : Cubit(VendorDetailState{}, QStringLiteral("VendorDetailCubit")), repository_(std::move(repository)) {}
VendorDetailCubit::~VendorDetailCubit() = default;

QCoro::Task<bool> VendorDetailCubit::saveVendor(VendorModel vendor) {
    const auto self = std::static_pointer_cast<VendorDetailCubit>(shared_from_this());
    const auto repository = repository_;
    std::function<QCoro::Task<bool>()> call = [repository, vendor] {
        return hasMasterId(vendor.id) ? repository->updateVendor(vendor) : repository->createVendor(vendor);
    };
    const bool saved = co_await runMasterSave(self, std::move(call), &S::invVendorsSaveFailed);
    co_return saved;
}

QCoro::Task<bool> VendorDetailCubit::deleteVendor(QString id) {
    const auto repository = repository_;
    std::function<QCoro::Task<bool>()> call = [repository, id] { return repository->deleteVendor(id); };
    const bool done = co_await passMasterAnswer(QStringLiteral("deleteVendor"), std::move(call));
    co_return done;
}

// ---- warehouses -----------------------------------------------------------------------------

WarehouseDetailCubit::WarehouseDetailCubit(std::shared_ptr<WarehouseRepository> repository)
    : Cubit(WarehouseDetailState{}, QStringLiteral("WarehouseDetailCubit")), repository_(std::move(repository)) {}
WarehouseDetailCubit::~WarehouseDetailCubit() = default;

QCoro::Task<bool> WarehouseDetailCubit::saveWarehouse(WarehouseModel warehouse) {
    const auto self = std::static_pointer_cast<WarehouseDetailCubit>(shared_from_this());
    const auto repository = repository_;
    std::function<QCoro::Task<bool>()> call = [repository, warehouse] {
        return hasMasterId(warehouse.id) ? repository->updateWarehouse(warehouse) : repository->createWarehouse(warehouse);
    };
    const bool saved = co_await runMasterSave(self, std::move(call), &S::invWarehousesSaveFailed);
    co_return saved;
}

QCoro::Task<bool> WarehouseDetailCubit::deleteWarehouse(QString id) {
    const auto repository = repository_;
    std::function<QCoro::Task<bool>()> call = [repository, id] { return repository->deleteWarehouse(id); };
    const bool done = co_await passMasterAnswer(QStringLiteral("deleteWarehouse"), std::move(call));
    co_return done;
}

QCoro::Task<bool> WarehouseDetailCubit::syncWarehouses() {
    const auto repository = repository_;
    std::function<QCoro::Task<bool>()> call = [repository] { return repository->syncWarehouses(); };
    const bool done = co_await passMasterAnswer(QStringLiteral("syncWarehouses"), std::move(call));
    co_return done;
}

}  // namespace pos::inventory
