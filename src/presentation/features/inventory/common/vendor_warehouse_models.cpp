#include "presentation/features/inventory/common/vendor_warehouse_models.h"

#include "common/core/gadget_rows.h"
#include "generated/s.h"
#include "presentation/features/inventory/common/inventory_form_model.h"
#include "ui_core/widgets/form_field_state.h"

namespace pos::inventory {

using VendorWarehousePicker::idOf;

void VendorWarehousePickerModel::setVendors(const QVariantList& vendors) {
    vendors_ = vendors;
    refilter();
}

void VendorWarehousePickerModel::setWarehouses(const QVariantList& warehouses) {
    warehouses_ = warehouses;
    refilter();
}

void VendorWarehousePickerModel::setSelectedId(const QVariant& id) {
    selectedId_ = id;
    Q_EMIT changed();
}

void VendorWarehousePickerModel::setDisabledIds(const QStringList& ids) {
    disabledIds_ = ids;
    Q_EMIT changed();
}

void VendorWarehousePickerModel::setQuery(const QString& query) {
    if (query_ == query) return;
    query_ = query;
    refilter();
}

void VendorWarehousePickerModel::refilter() {
    all_ = VendorWarehousePicker::items(vendors_, warehouses_);
    shown_ = VendorWarehousePicker::filterItems(all_, query_);
    Q_EMIT changed();
}

QVariantList VendorWarehousePickerModel::rows() const {
    const std::optional<QString> selected = idOf(selectedId_);
    QVariantList out;
    out.reserve(count());
    for (size_t i = 0; i < shown_.size(); ++i) {
        const PickerEntry& e = shown_[i];
        const bool kindChanges = i > 0 && shown_[i - 1].type != e.type;
        out.push_back(rowValue(VendorWarehousePickerRow{
            .kind = kindName(e.type),
            .name = e.name,
            .entryId = e.id,
            .codeText = e.code.value_or(QString()).trimmed(),
            .phoneText = e.phoneNumber.value_or(QString()).trimmed(),
            .addressText = e.address.value_or(QString()).trimmed(),
            .isSelected = selected == e.id,
            .isDisabled = disabledIds_.contains(e.id),
            .headingBefore = kindChanges ? kindName(e.type) : QString(),
        }));
    }
    return out;
}

QString VendorWarehousePickerModel::headingKind() const { return shown_.empty() ? QString() : kindName(shown_.front().type); }

VendorWarehouseChoice VendorWarehousePickerModel::choose(int row) const {
    if (row < 0 || row >= count()) return {};
    const PickerEntry& e = shown_[static_cast<size_t>(row)];
    const auto choice = VendorWarehousePicker::choose(e, idOf(selectedId_), disabledIds_);
    return {.close = choice.close, .notify = choice.notify, .id = e.id, .isVendor = e.type == SelectedType::vendor};
}

void VendorWarehouseFieldModel::setVendors(const QVariantList& vendors) {
    vendors_ = vendors;
    Q_EMIT changed();
}

void VendorWarehouseFieldModel::setWarehouses(const QVariantList& warehouses) {
    warehouses_ = warehouses;
    Q_EMIT changed();
}

void VendorWarehouseFieldModel::setSelectedId(const QVariant& id) {
    selectedId_ = id;
    Q_EMIT changed();
}

void VendorWarehouseFieldModel::setHintText(const QVariant& hint) {
    hintText_ = hint;
    Q_EMIT changed();
}

bool VendorWarehouseFieldModel::hasLabel() const {
    return VendorWarehousePicker::selectedLabel(vendors_, warehouses_, idOf(selectedId_)).has_value();
}

QString VendorWarehouseFieldModel::label() const {
    if (auto name = VendorWarehousePicker::selectedLabel(vendors_, warehouses_, idOf(selectedId_))) return *name;
    if (hintText_.isValid() && !hintText_.isNull()) return hintText_.toString();
    return S::isLoaded() ? S::current().selectWarehouseOrVendor() : QStringLiteral("Select warehouse or vendor");
}

QObject* VendorWarehouseDropdownModel::form() const { return form_; }

void VendorWarehouseDropdownModel::setForm(QObject* form) {
    auto* f = qobject_cast<InventoryFormModel*>(form);
    if (f == form_) return;
    disconnect(formChanges_);
    form_ = f;
    if (f) formChanges_ = connect(f, &InventoryFormModel::valuesChanged, this, &VendorWarehouseDropdownModel::changed);
    attach();
    Q_EMIT changed();
}

void VendorWarehouseDropdownModel::setName(const QString& name) {
    if (name_ == name) return;
    name_ = name;
    attach();
    Q_EMIT changed();
}

void VendorWarehouseDropdownModel::attach() {
    if (form_ && !name_.isEmpty()) form_->addField(name_, QStringLiteral("required"));
}

bool VendorWarehouseDropdownModel::hasError() const {
    const FormFieldState* f = form_ ? form_->fieldState(name_) : nullptr;
    return f && f->hasError();
}

QString VendorWarehouseDropdownModel::errorText() const {
    const FormFieldState* f = form_ ? form_->fieldState(name_) : nullptr;
    return f ? f->errorText() : QString();
}

void VendorWarehouseDropdownModel::setVendors(const QVariantList& vendors) {
    vendors_ = vendors;
    Q_EMIT changed();
}

void VendorWarehouseDropdownModel::setWarehouses(const QVariantList& warehouses) {
    warehouses_ = warehouses;
    Q_EMIT changed();
}

QVariant VendorWarehouseDropdownModel::currentValue() const {
    if (!form_) return {};
    const std::optional<QString> id = idOf(form_->value(name_));
    return id ? QVariant(*id) : QVariant();
}

bool VendorWarehouseDropdownModel::applyChoice(const QString& id) {
    if (idOf(currentValue()) == id) return false;
    if (form_ && form_->hasField(name_)) form_->didChange(name_, id);
    return true;
}

}  // namespace pos::inventory
