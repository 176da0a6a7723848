#include "presentation/features/settings/hardware/hardware_view_models.h"

#include "generated/s.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/common/printer/printer_setup.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"

#include <algorithm>

namespace pos {

// ---- device name --------------------------------------------------------------------------------

DeviceNameViewModel::DeviceNameViewModel(QObject* parent)
    : DeviceNameViewModel(fromRegistry<PrinterDeviceBloc>("DeviceName"), parent) {}

DeviceNameViewModel::DeviceNameViewModel(std::shared_ptr<PrinterDeviceBloc> printers, QObject* parent)
    : QObject(parent), printers_(std::move(printers)) {
    if (printers_) saved_ = printers_->state().deviceName;
    text_ = saved_;
}

bool DeviceNameViewModel::showSave() const { return text_ != saved_ && !text_.trimmed().isEmpty(); }

void DeviceNameViewModel::setText(const QString& text) {
    text_ = text;
    Q_EMIT textChanged();
}

void DeviceNameViewModel::save() {
    if (!printers_ || !showSave()) return;
    saved_ = text_.trimmed();
    printers_->add(UpdateDeviceNameEvent{saved_});
    // The field keeps the text as typed; only the saved name is trimmed.
    Q_EMIT textChanged();
}

void DeviceNameViewModel::saveAndClose() {
    if (!printers_ || !showSave()) return;
    save();
    if (auto* t = qobject_cast<ToastCenter*>(toasts_.data()))
        t->showSuccess(S::current().updateDeviceNameSuccess(), S::current().notification());
    Q_EMIT closeRequested();
}

// ---- printer list -------------------------------------------------------------------------------

PrinterListViewModel::PrinterListViewModel(QObject* parent)
    : PrinterListViewModel(fromRegistry<PrinterDeviceBloc>("PrinterList"), parent) {}

PrinterListViewModel::PrinterListViewModel(std::shared_ptr<PrinterDeviceBloc> printers, QObject* parent)
    : QObject(parent), printers_(std::move(printers)) {
    if (printers_) sub_ = printers_->listen([this](const PrinterDeviceState&) { Q_EMIT rowsChanged(); });
}

QVariantList PrinterListViewModel::rows() const {
    QVariantList out;
    if (!printers_) return out;
    const S s = S::current();
    for (const POSPrinterDevice& d : printers_->state().devices) {
        QString detail;
        if (d.mode == DevicePrinterMode::label) {
            detail = DevicePrinterModeExt::getName(d.mode, s);
        } else {
            QStringList names;
            for (BillType t : d.billTypes) names << BillTypeExt::getName(t, s);
            detail = names.join(QStringLiteral(", "));
        }
        out.append(QVariantMap{{QStringLiteral("id"), d.id},
                               {QStringLiteral("name"), d.name.value_or(QString())},
                               {QStringLiteral("connection"), DeviceInfoModelExt::deviceInfo(POSPrinterExt::deviceModelInfo(d))},
                               {QStringLiteral("detail"), detail}});
    }
    return out;
}

// ---- catalogue chooser --------------------------------------------------------------------------

void CatalogPickerViewModel::setItems(const QVariantList& items) {
    items_ = items;
    Q_EMIT itemsChanged();
    Q_EMIT shownChanged();
}

void CatalogPickerViewModel::setSortByName(bool s) {
    sort_ = s;
    Q_EMIT itemsChanged();
    Q_EMIT shownChanged();
}

void CatalogPickerViewModel::setChosen(const QStringList& ids) {
    chosen_ = ids;
    Q_EMIT chosenChanged();
    Q_EMIT shownChanged();
}

QVariantList CatalogPickerViewModel::shown() const {
    QVariantList out;
    for (const QVariant& v : items_) {
        QVariantMap m = v.toMap();
        if (!PrinterSetupRules::matchesSearch(m.value(QStringLiteral("name")).toString(), query_)) continue;
        m.insert(QStringLiteral("chosen"), chosen_.contains(m.value(QStringLiteral("id")).toString()));
        out.append(m);
    }
    if (sort_)
        std::stable_sort(out.begin(), out.end(), [](const QVariant& a, const QVariant& b) {
            // By character codes of the lower-cased names (no accent folding).
            return a.toMap().value(QStringLiteral("name")).toString().toLower() <
                   b.toMap().value(QStringLiteral("name")).toString().toLower();
        });
    return out;
}

void CatalogPickerViewModel::search(const QString& query) {
    query_ = query;
    Q_EMIT shownChanged();
}

void CatalogPickerViewModel::toggle(const QString& id) {
    if (chosen_.contains(id)) chosen_.removeAll(id);
    else chosen_.append(id);
    Q_EMIT chosenChanged();
    Q_EMIT shownChanged();
}

}  // namespace pos
