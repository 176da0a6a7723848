#include "presentation/features/inventory/master_data/warehouse/warehouse_form_view_model.h"

#include "common/core/bound_task.h"
#include "generated/s.h"
#include "presentation/features/inventory/master_data/master_data_detail_cubits.h"

namespace pos::inventory {

WarehouseFormViewModel::WarehouseFormViewModel(std::optional<WarehouseModel> warehouse,
                                               std::shared_ptr<WarehouseDetailCubit> cubit, QObject* parent)
    : QObject(parent), warehouse_(std::move(warehouse)), cubit_(std::move(cubit)) {
    if (warehouse_) {
        fields_.fill(warehouse_->name, warehouse_->code, warehouse_->phoneNumber, warehouse_->location);
        status_ = warehouse_->status.value_or(QStringLiteral("active"));
    } else {
        status_ = QStringLiteral("active");
    }
}

WarehouseFormViewModel::~WarehouseFormViewModel() {
    if (cubit_) cubit_->close();
}

void WarehouseFormViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT toastsChanged();
}

bool WarehouseFormViewModel::readOnly() const { return warehouse_ && WarehouseModelExt::isSyncStatus(*warehouse_); }

QString WarehouseFormViewModel::title() const {
    const S& s = S::current();
    return isEdit() ? s.invWarehousesEditWarehouse() : s.invWarehousesCreateWarehouse();
}

void WarehouseFormViewModel::setName(const QString& v) {
    if (v == fields_.name) return;
    fields_.name = v;
    Q_EMIT changed();
}
void WarehouseFormViewModel::setCode(const QString& v) {
    if (v == fields_.code) return;
    fields_.code = v;
    Q_EMIT changed();
}
void WarehouseFormViewModel::setPhone(const QString& v) {
    if (v == fields_.phone) return;
    fields_.phone = v;
    Q_EMIT changed();
}
void WarehouseFormViewModel::setAddress(const QString& v) {
    if (v == fields_.address) return;
    fields_.address = v;
    Q_EMIT changed();
}
void WarehouseFormViewModel::setStatus(const QString& v) {
    if (readOnly() || v == status_) return;
    status_ = v;
    Q_EMIT changed();
}

WarehouseModel WarehouseFormViewModel::toSave() const {
    WarehouseModel out;
    if (warehouse_) out.id = warehouse_->id;
    out.name = fields_.name.trimmed();
    out.code = fields_.codeToSave();
    out.phoneNumber = fields_.phone.trimmed();
    if (warehouse_) out.type = warehouse_->type;
    out.status = status_;
    out.location = fields_.locationToSave();
    return out;
}

void WarehouseFormViewModel::save() {
    if (saving_ || readOnly() || !cubit_) return;
    const S& s = S::current();
    const bool valid = fields_.validate({s.invWarehousesNameRequired(), s.invWarehousesCodeMaxLength(), s.invWarehousesPhoneRequired()});
    Q_EMIT changed();
    if (!valid) return;
    saving_ = true;
    Q_EMIT changed();
    // The holder is kept alive by the save itself, should the sheet go first.
    auto run = [](std::shared_ptr<WarehouseDetailCubit> holder, WarehouseModel warehouse) -> QCoro::Task<bool> {
        const bool saved = co_await holder->saveWarehouse(std::move(warehouse));
        co_return saved;
    };
    startBound(this, run(cubit_, toSave()), [this](bool saved) {
        saving_ = false;
        Q_EMIT changed();
        if (saved) {
            Q_EMIT closeRequested();
            return;
        }
        showMasterDataError(toasts_, S::current().invWarehousesSaveFailed());
    }, QStringLiteral("warehouse save"));
}

}  // namespace pos::inventory
