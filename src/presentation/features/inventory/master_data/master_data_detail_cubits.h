#pragma once
// The holders of one master-data form or action: IngredientDetailCubit, UnitDetailCubit,
// VendorDetailCubit and WarehouseDetailCubit. A new one for each form (and each delete or
// synchronisation of a list screen), closed with it.
//
// A save emits loading, then success (isSaved) or error (the holder's text, or the raised
// error's), and answers whether the record was saved; `isSaved` and `errorMessage` are replaced
// but never cleared. Deletes, duplicate checks and the synchronisation answer what the
// repository answered and leave the state alone. A duplicate check that could not be made
// answers none: the form must not save (it shows `duplicateCheckFailedText`).
#include "common/core/state_holder.h"
#include "data/models/inventory/master_data.h"

#include <QCoroTask>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace pos::inventory {

class IngredientRepository;
class UnitRepository;
class VendorRepository;
class WarehouseRepository;
struct Input$CreateIngredientRequest;
struct Input$UpdateIngredientRequest;

enum class MasterDetailStatus { initial, loading, success, error };
using IngredientDetailStatus = MasterDetailStatus;
using UnitDetailStatus = MasterDetailStatus;
using VendorDetailStatus = MasterDetailStatus;
using WarehouseDetailStatus = MasterDetailStatus;

// One shape for the four states; the tag keeps them apart as types.
template <class Tag>
struct MasterDetailState {
    MasterDetailStatus status = MasterDetailStatus::initial;
    bool isSaved = false;
    std::optional<QString> errorMessage{};

    MasterDetailState copyWith(MasterDetailStatus next, std::optional<bool> saved = std::nullopt,
                               std::optional<QString> error = std::nullopt) const {
        MasterDetailState s = *this;
        s.status = next;
        if (saved) s.isSaved = *saved;
        if (error) s.errorMessage = std::move(error);
        return s;
    }
    bool operator==(const MasterDetailState&) const = default;
};
struct IngredientDetailTag;
struct UnitDetailTag;
struct VendorDetailTag;
struct WarehouseDetailTag;
using IngredientDetailState = MasterDetailState<IngredientDetailTag>;
using UnitDetailState = MasterDetailState<UnitDetailTag>;
using VendorDetailState = MasterDetailState<VendorDetailTag>;
using WarehouseDetailState = MasterDetailState<WarehouseDetailTag>;

// The text of a duplicate check that could not be made ("Something went wrong, please try again!").
QString duplicateCheckFailedText();

class IngredientDetailCubit final : public Cubit<IngredientDetailState> {
public:
    explicit IngredientDetailCubit(std::shared_ptr<IngredientRepository> repository);
    ~IngredientDetailCubit() override;
    QCoro::Task<bool> createIngredient(const Input$CreateIngredientRequest& request);
    QCoro::Task<bool> updateIngredient(const Input$UpdateIngredientRequest& request);
    QCoro::Task<bool> deleteIngredient(QString id);
    QCoro::Task<std::optional<bool>> isDuplicateSku(QString sku);

private:
    std::shared_ptr<IngredientRepository> repository_;
};

class UnitDetailCubit final : public Cubit<UnitDetailState> {
public:
    explicit UnitDetailCubit(std::shared_ptr<UnitRepository> repository);
    ~UnitDetailCubit() override;
    // Updates a unit with an id, creates one otherwise.
    QCoro::Task<bool> saveUnit(UnitModel unit);
    QCoro::Task<bool> deleteUnit(QString id);
    QCoro::Task<std::optional<bool>> isDuplicateCode(QString code);

private:
    std::shared_ptr<UnitRepository> repository_;
};

class VendorDetailCubit final : public Cubit<VendorDetailState> {
public:
    explicit VendorDetailCubit(std::shared_ptr<VendorRepository> repository);
    ~VendorDetailCubit() override;
    QCoro::Task<bool> saveVendor(VendorModel vendor);
    QCoro::Task<bool> deleteVendor(QString id);

private:
    std::shared_ptr<VendorRepository> repository_;
};

class WarehouseDetailCubit final : public Cubit<WarehouseDetailState> {
public:
    explicit WarehouseDetailCubit(std::shared_ptr<WarehouseRepository> repository);
    ~WarehouseDetailCubit() override;
    QCoro::Task<bool> saveWarehouse(WarehouseModel warehouse);
    QCoro::Task<bool> deleteWarehouse(QString id);
    QCoro::Task<bool> syncWarehouses();

private:
    std::shared_ptr<WarehouseRepository> repository_;
};

}  // namespace pos::inventory
