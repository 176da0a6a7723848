#include "presentation/features/inventory/master_data/vendor/vendor_list_view_model.h"

#include "common/core/bound_task.h"
#include "common/core/gadget_rows.h"
#include "data/repositories/inventory/master_data/master_data_repositories.h"
#include "generated/s.h"
#include "presentation/features/inventory/common/inventory_cubit.h"
#include "presentation/features/inventory/master_data/master_data_common.h"
#include "presentation/features/inventory/master_data/master_data_detail_cubits.h"
#include "presentation/features/inventory/master_data/vendor/vendor_card.h"
#include "presentation/features/inventory/master_data/vendor/vendor_form_view_model.h"
#include "shell/services/registry_lookup.h"

namespace pos::inventory {

VendorListViewModel::VendorListViewModel(QObject* parent)
    : VendorListViewModel(fromRegistry<InventoryCubit>("vendors"), fromRegistry<VendorRepository>("vendors"), parent) {}

VendorListViewModel::VendorListViewModel(std::shared_ptr<InventoryCubit> cubit, std::shared_ptr<VendorRepository> repository,
                                         QObject* parent)
    : InventoryLocalListViewModel(std::move(cubit), QStringLiteral("search_vendor"), parent), repository_(std::move(repository)) {
    start();
}

VendorListViewModel::~VendorListViewModel() = default;

QCoro::Task<> VendorListViewModel::reload(std::shared_ptr<InventoryCubit> cubit) const { return cubit->getAllVendors(); }

bool VendorListViewModel::takeList(const InventoryState& state) {
    std::vector<VendorModel> live;
    live.reserve(state.vendors.size());
    for (const VendorModel& v : state.vendors)
        if (!v.deletedAt) live.push_back(v);
    if (live == vendors_ && state.vendorsError == error_) return false;
    vendors_ = std::move(live);
    error_ = state.vendorsError;
    return true;
}

int VendorListViewModel::listSize() const { return int(vendors_.size()); }

bool VendorListViewModel::shows(int index) const {
    const VendorModel& v = vendors_[size_t(index)];
    return MasterDataText::matchesQuery(v.name, v.code, query());
}

QVariant VendorListViewModel::cardOf(int index) const { return rowValue(VendorCard::row(vendors_[size_t(index)])); }

std::vector<VendorModel> VendorListViewModel::shown() const {
    std::vector<VendorModel> out;
    out.reserve(shownRows().size());
    for (const int i : shownRows()) out.push_back(vendors_[size_t(i)]);
    return out;
}

bool VendorListViewModel::failed() const { return error_.has_value(); }

QString VendorListViewModel::emptyText() const {
    const S& s = S::current();
    if (failed()) return s.error();
    return vendors_.empty() ? s.invVendorsNoVendorsYet() : s.invVendorsNoVendorsFound();
}

QString VendorListViewModel::emptyHint() const {
    const S& s = S::current();
    if (failed()) return {};
    return vendors_.empty() ? s.invVendorsAddVendor() : s.invVendorsSearchPlaceholder();
}

VendorFormViewModel* VendorListViewModel::formModel() const { return qobject_cast<VendorFormViewModel*>(form()); }

QCoro::Task<bool> VendorListViewModel::deleteVendor(QString id) {
    if (!repository_) co_return false;
    auto run = [](std::shared_ptr<VendorDetailCubit> holder, QString vendorId) -> QCoro::Task<bool> {
        const bool deleted = co_await holder->deleteVendor(std::move(vendorId));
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
        showMasterDataError(toasts_, S::current().invVendorsDeleteFailed());
    };
    QCoro::Task<bool> running = run(std::make_shared<VendorDetailCubit>(repository_), std::move(id));
    co_await bound(this, std::move(running), apply);
    co_return deleted;
}

void VendorListViewModel::remove(int index) {
    const std::vector<VendorModel> list = shown();
    if (index < 0 || index >= int(list.size()) || !list[size_t(index)].id) return;
    const QString id = *list[size_t(index)].id;
    const S& s = S::current();
    askMasterDataDelete(
        this, s.invVendorsDeleteVendor(), s.invVendorsDeleteConfirm(),
        [this, id]() -> QCoro::Task<> {
            QCoro::Task<bool> deleting = deleteVendor(id);
            co_await std::move(deleting);
        },
        QStringLiteral("vendor delete"));
}

void VendorListViewModel::openForm(int index) {
    const std::vector<VendorModel> list = shown();
    std::optional<VendorModel> vendor;
    if (index >= 0 && index < int(list.size())) vendor = list[size_t(index)];
    setForm(new VendorFormViewModel(std::move(vendor), std::make_shared<VendorDetailCubit>(repository_)));
}

}  // namespace pos::inventory
