#pragma once
// The vendors page ("/vendors"): every vendor of the shared InventoryCubit, narrowed on the device
// by name or code as typed (lower-cased, not trimmed), the count of those shown, the delete with
// its question, and the form sheet. Vendors marked deleted are not listed: the whole list the
// back end answers keeps them, and a deleted vendor can be neither edited nor deleted again.
//
// A failed load shows its error with "Re-try"; "No vendors yet" is only for a list that is truly
// empty, "No vendors found" for one that the query leaves empty.
#include "data/models/inventory/master_data.h"
#include "presentation/features/inventory/master_data/local_list_view_model.h"

#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>
#include <vector>

namespace pos::inventory {

class VendorRepository;
class VendorFormViewModel;

class VendorListViewModel : public pos::inventory::InventoryLocalListViewModel {
    Q_OBJECT
    QML_ELEMENT
    // The number of vendors shown, after the query.
    Q_PROPERTY(int shownCount READ shownCount NOTIFY changed FINAL)
public:
    explicit VendorListViewModel(QObject* parent = nullptr);
    VendorListViewModel(std::shared_ptr<InventoryCubit> cubit, std::shared_ptr<VendorRepository> repository,
                        QObject* parent = nullptr);
    ~VendorListViewModel() override;

    bool failed() const override;
    QString emptyText() const override;
    QString emptyHint() const override;
    int shownCount() const { return cardCount(); }
    void remove(int index) override;
    void openForm(int index) override;

    // The vendors shown, in the order the list came in.
    std::vector<VendorModel> shown() const;
    VendorFormViewModel* formModel() const;
    // The delete itself, without the question (the confirmation's action).
    QCoro::Task<bool> deleteVendor(QString id);

protected:
    int listSize() const override;
    bool shows(int index) const override;
    QVariant cardOf(int index) const override;
    QCoro::Task<> reload(std::shared_ptr<InventoryCubit> cubit) const override;
    bool takeList(const InventoryState& state) override;

private:
    std::shared_ptr<VendorRepository> repository_;
    std::vector<VendorModel> vendors_;  // the live vendors of the holder's list
    std::optional<QString> error_;
};

}  // namespace pos::inventory
