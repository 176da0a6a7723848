#include "presentation/features/inventory/common/inventory_form_model.h"

#include "ui_core/widgets/form_field_state.h"

#include <QQmlEngine>

namespace pos::inventory {

InventoryFormModel::~InventoryFormModel() = default;

QObject* InventoryFormModel::addField(const QString& name, const QString& validator) {
    FormFieldState*& slot = fields_[name];
    if (!slot) {
        slot = new FormFieldState(this);
        slot->setName(name);
        QQmlEngine::setObjectOwnership(slot, QQmlEngine::CppOwnership);
        connect(slot, &FormFieldState::changed, this, &InventoryFormModel::valuesChanged);
    }
    slot->setValidator(validator);
    return slot;
}

FormFieldState* InventoryFormModel::fieldState(const QString& name) const {
    const auto it = fields_.find(name);
    return it == fields_.end() ? nullptr : it->second;
}

QObject* InventoryFormModel::field(const QString& name) const { return fieldState(name); }

bool InventoryFormModel::hasField(const QString& name) const { return fieldState(name) != nullptr; }

QVariant InventoryFormModel::value(const QString& name) const {
    const FormFieldState* f = fieldState(name);
    return f ? f->value() : QVariant();
}

void InventoryFormModel::didChange(const QString& name, const QVariant& value) {
    FormFieldState* f = fieldState(name);
    if (!f) return;
    f->didChange(value);
    Q_EMIT fieldChanged(name, value);
}

void InventoryFormModel::setValue(const QString& name, const QVariant& value) {
    if (FormFieldState* f = fieldState(name)) f->setValue(value);
}

bool InventoryFormModel::validate() {
    bool ok = true;
    for (auto& [name, f] : fields_) ok = f->validate() && ok;
    return ok;
}

QVariantMap InventoryFormModel::values() const {
    QVariantMap out;
    for (const auto& [name, f] : fields_) out.insert(name, f->value());
    return out;
}

}  // namespace pos::inventory
