#include "presentation/features/inventory/master_data/vendor/vendor_form_view_model.h"

#include "common/core/bound_task.h"
#include "generated/s.h"
#include "presentation/features/inventory/master_data/master_data_detail_cubits.h"

namespace pos::inventory {

VendorFormViewModel::VendorFormViewModel(std::optional<VendorModel> vendor, std::shared_ptr<VendorDetailCubit> cubit,
                                         QObject* parent)
    : QObject(parent), vendor_(std::move(vendor)), cubit_(std::move(cubit)) {
    if (vendor_) fields_.fill(vendor_->name, vendor_->code, vendor_->phoneNumber, vendor_->location);
}

VendorFormViewModel::~VendorFormViewModel() {
    if (cubit_) cubit_->close();
}

void VendorFormViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT toastsChanged();
}

QString VendorFormViewModel::title() const {
    const S& s = S::current();
    return isEdit() ? s.invVendorsEditVendor() : s.invVendorsCreateVendor();
}

void VendorFormViewModel::setField(QString& field, const QString& v) {
    if (v == field) return;
    field = v;
    Q_EMIT changed();
}
void VendorFormViewModel::setName(const QString& v) { setField(fields_.name, v); }
void VendorFormViewModel::setCode(const QString& v) { setField(fields_.code, v); }
void VendorFormViewModel::setPhone(const QString& v) { setField(fields_.phone, v); }
void VendorFormViewModel::setAddress(const QString& v) { setField(fields_.address, v); }

VendorModel VendorFormViewModel::toSave() const {
    VendorModel out;
    if (vendor_) out.id = vendor_->id;
    out.name = fields_.name.trimmed();
    out.code = fields_.codeToSave();
    out.phoneNumber = fields_.phone.trimmed();
    out.location = fields_.locationToSave();
    return out;
}

void VendorFormViewModel::save() {
    if (saving_ || !cubit_) return;
    const S& s = S::current();
    const bool valid = fields_.validate({s.invVendorsNameRequired(), s.invVendorsCodeMaxLength(), s.invVendorsPhoneRequired()});
    Q_EMIT changed();
    if (!valid) return;
    saving_ = true;
    Q_EMIT changed();
    // The holder is kept alive by the save itself, should the sheet go first.
    auto run = [](std::shared_ptr<VendorDetailCubit> holder, VendorModel vendor) -> QCoro::Task<bool> {
        const bool saved = co_await holder->saveVendor(std::move(vendor));
        co_return saved;
    };
    startBound(this, run(cubit_, toSave()), [this](bool saved) {
        saving_ = false;
        Q_EMIT changed();
        if (saved) {
            Q_EMIT closeRequested();
            return;
        }
        showMasterDataError(toasts_, S::current().invVendorsSaveFailed());
    }, QStringLiteral("vendor save"));
}

}  // namespace pos::inventory
