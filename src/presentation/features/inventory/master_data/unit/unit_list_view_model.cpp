#include "presentation/features/inventory/master_data/unit/unit_list_view_model.h"

#include "common/core/bound_task.h"
#include "common/core/gadget_rows.h"
#include "data/repositories/inventory/master_data/master_data_repositories.h"
#include "generated/s.h"
#include "presentation/features/inventory/common/inventory_cubit.h"
#include "presentation/features/inventory/master_data/master_data_common.h"
#include "presentation/features/inventory/master_data/master_data_detail_cubits.h"
#include "presentation/features/inventory/master_data/unit/unit_card.h"
#include "presentation/features/inventory/master_data/unit/unit_form_view_model.h"
#include "shell/services/registry_lookup.h"

namespace pos::inventory {

UnitListViewModel::UnitListViewModel(QObject* parent)
    : UnitListViewModel(fromRegistry<InventoryCubit>("units"), fromRegistry<UnitRepository>("units"), parent) {}

UnitListViewModel::UnitListViewModel(std::shared_ptr<InventoryCubit> cubit, std::shared_ptr<UnitRepository> repository,
                                     QObject* parent)
    : InventoryLocalListViewModel(std::move(cubit), QStringLiteral("search_unit"), parent), repository_(std::move(repository)) {
    start();
}

UnitListViewModel::~UnitListViewModel() = default;

QCoro::Task<> UnitListViewModel::reload(std::shared_ptr<InventoryCubit> cubit) const { return cubit->getAllUnits(); }

bool UnitListViewModel::takeList(const InventoryState& state) {
    if (state.units == units_ && state.unitsError == error_) return false;
    units_ = state.units;
    error_ = state.unitsError;
    return true;
}

void UnitListViewModel::selectTab(bool isDefault) {
    if (isDefault == defaultTab_) return;
    defaultTab_ = isDefault;
    emitChanged();
}

int UnitListViewModel::listSize() const { return int(units_.size()); }

bool UnitListViewModel::shows(int index) const {
    const UnitModel& u = units_[size_t(index)];
    const bool isDefault = u.type == TypeUnitEnum::defaultValue;
    return isDefault == defaultTab_ && MasterDataText::matchesQuery(u.name, u.code, query());
}

QVariant UnitListViewModel::cardOf(int index) const { return rowValue(UnitCard::row(units_[size_t(index)])); }

std::vector<UnitModel> UnitListViewModel::shown() const {
    std::vector<UnitModel> out;
    out.reserve(shownRows().size());
    for (const int i : shownRows()) out.push_back(units_[size_t(i)]);
    return out;
}

bool UnitListViewModel::failed() const { return error_.has_value(); }

QString UnitListViewModel::emptyText() const {
    const S& s = S::current();
    if (failed()) return s.error();
    return units_.empty() ? s.invUnitNoUnitsYet() : s.invUnitNoUnitsFound();
}

UnitFormViewModel* UnitListViewModel::formModel() const { return qobject_cast<UnitFormViewModel*>(form()); }

QCoro::Task<bool> UnitListViewModel::deleteUnit(QString id) {
    if (!repository_) co_return false;
    auto run = [](std::shared_ptr<UnitDetailCubit> holder, QString unitId) -> QCoro::Task<bool> {
        const bool deleted = co_await holder->deleteUnit(std::move(unitId));
        holder->close();
        co_return deleted;
    };
    bool deleted = false;
    const auto apply = [this, &deleted](bool ok) {
        deleted = ok;
        if (ok) {
            load();
            return;
        }
        showMasterDataError(toasts_, S::current().invUnitDeleteFailed());
    };
    QCoro::Task<bool> running = run(std::make_shared<UnitDetailCubit>(repository_), std::move(id));
    co_await bound(this, std::move(running), apply);
    co_return deleted;
}

void UnitListViewModel::remove(int index) {
    const std::vector<UnitModel> list = shown();
    if (index < 0 || index >= int(list.size())) return;
    const UnitModel& unit = list[size_t(index)];
    // Default units, and manual ones the back end keeps, have no delete.
    if (!UnitCard::row(unit).canDelete) return;
    const QString id = *unit.id;
    const S& s = S::current();
    askMasterDataDelete(
        this, s.invUnitDeleteTitle(), s.invUnitDeleteConfirm(),
        [this, id]() -> QCoro::Task<> {
            QCoro::Task<bool> deleting = deleteUnit(id);
            co_await std::move(deleting);
        },
        QStringLiteral("unit delete"));
}

void UnitListViewModel::openForm(int index) {
    const std::vector<UnitModel> list = shown();
    std::optional<UnitModel> unit;
    if (index >= 0 && index < int(list.size())) {
        // A default unit is not edited from here.
        if (list[size_t(index)].type == TypeUnitEnum::defaultValue) return;
        unit = list[size_t(index)];
    }
    setForm(new UnitFormViewModel(std::move(unit), std::make_shared<UnitDetailCubit>(repository_)));
}

}  // namespace pos::inventory
