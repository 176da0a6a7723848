#pragma once
// The units page ("/units"): every unit of the shared InventoryCubit in two tabs, Default (units
// of the default type) and Manual (all others, one without a type included), narrowed on the
// device by name or code as typed (lower-cased, not trimmed); the query stays when the tab
// changes. Manual units can be edited, and deleted when the back end allows it; default units
// neither.
//
// A failed load shows its error with "Re-try"; "No units yet" is only for a list that is truly
// empty, "No units found" for one that the tab and the query leave empty.
#include "data/models/inventory/master_data.h"
#include "presentation/features/inventory/master_data/local_list_view_model.h"

#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>
#include <vector>

namespace pos::inventory {

class UnitRepository;
class UnitFormViewModel;

class UnitListViewModel : public pos::inventory::InventoryLocalListViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool defaultTab READ defaultTab WRITE selectTab NOTIFY changed FINAL)
public:
    explicit UnitListViewModel(QObject* parent = nullptr);
    UnitListViewModel(std::shared_ptr<InventoryCubit> cubit, std::shared_ptr<UnitRepository> repository,
                      QObject* parent = nullptr);
    ~UnitListViewModel() override;

    bool defaultTab() const { return defaultTab_; }
    // True for Default, false for Manual; the tab shown does nothing.
    Q_INVOKABLE void selectTab(bool isDefault);

    bool failed() const override;
    QString emptyText() const override;
    void remove(int index) override;
    void openForm(int index) override;

    // The units shown, in the order the list came in.
    std::vector<UnitModel> shown() const;
    UnitFormViewModel* formModel() const;
    // The delete itself, without the question (the confirmation's action).
    QCoro::Task<bool> deleteUnit(QString id);

protected:
    int listSize() const override;
    bool shows(int index) const override;
    QVariant cardOf(int index) const override;
    QCoro::Task<> reload(std::shared_ptr<InventoryCubit> cubit) const override;
    bool takeList(const InventoryState& state) override;

private:
    std::shared_ptr<UnitRepository> repository_;
    std::vector<UnitModel> units_;
    std::optional<QString> error_;
    bool defaultTab_ = true;
};

}  // namespace pos::inventory
