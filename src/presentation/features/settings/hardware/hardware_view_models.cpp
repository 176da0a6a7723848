#include "presentation/features/settings/hardware/hardware_view_models.h"

#include "common/core/bound_task.h"
#include "common/core/gadget_rows.h"
#include "generated/s.h"
#include "presentation/common/payment/payment_terminal_cubit.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/common/printer/printer_profile_sync.h"
#include "presentation/common/printer/printer_setup.h"
#include "presentation/features/settings/setting_rows.h"
#include "presentation/widgets/dialogs/dialog_center.h"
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
    // The field keeps the text as typed; the form counts as unchanged until it is edited again.
    text_ = saved_;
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

namespace {
// A printer as a row: name, connection line, and its bill types (or "Label"; a profile's rows
// list the bill types whatever the mode).
QVariant printerRow(const POSPrinterDevice& d, bool labelByMode) {
    const S s = S::current();
    QString detail;
    if (labelByMode && d.mode == DevicePrinterMode::label) {
        detail = DevicePrinterModeExt::getName(d.mode, s);
    } else {
        QStringList names;
        for (BillType t : d.billTypes) names << BillTypeExt::getName(t, s);
        detail = names.join(QStringLiteral(", "));
    }
    return rowValue(SettingPrinterRow{d.id, d.name.value_or(QString()),
                                      DeviceInfoModelExt::deviceInfo(POSPrinterExt::deviceModelInfo(d)), detail, d.isSupportDevice});
}
}  // namespace

QVariantList PrinterListViewModel::rows() const {
    QVariantList out;
    if (!printers_) return out;
    for (const POSPrinterDevice& d : printers_->state().devices) out.append(printerRow(d, true));
    return out;
}

// ---- catalogue chooser --------------------------------------------------------------------------

void CatalogPickerViewModel::setItems(const QList<SettingCatalogRow>& items) {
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

QList<SettingCatalogRow> CatalogPickerViewModel::shown() const {
    QList<SettingCatalogRow> rows;
    for (const SettingCatalogRow& item : items_) {
        if (!PrinterSetupRules::matchesSearch(item.name, query_)) continue;
        rows.append(SettingCatalogRow{item.id, item.name, chosen_.contains(item.id)});
    }
    if (sort_)
        std::stable_sort(rows.begin(), rows.end(), [](const SettingCatalogRow& a, const SettingCatalogRow& b) {
            // By character codes of the lower-cased names (no accent folding).
            return a.name.toLower() < b.name.toLower();
        });
    return rows;
}

void CatalogPickerViewModel::search(const QString& query) {
    query_ = query;
    Q_EMIT shownChanged();
}

void CatalogPickerViewModel::toggle(const QString& id) {
    if (chosen_.contains(id))
        chosen_.removeAll(id);
    else
        chosen_.append(id);
    Q_EMIT chosenChanged();
    Q_EMIT shownChanged();
}

// ---- payment terminal -----------------------------------------------------------------------------

PaymentTerminalViewModel::PaymentTerminalViewModel(QObject* parent)
    : PaymentTerminalViewModel(fromRegistry<PaymentTerminalCubit>("PaymentTerminal"), parent) {}

PaymentTerminalViewModel::PaymentTerminalViewModel(std::shared_ptr<PaymentTerminalCubit> terminals, QObject* parent)
    : QObject(parent), terminals_(std::move(terminals)) {
    if (!terminals_) return;
    pick_ = terminals_->state().selectedTerminalId.value_or(QString());
    sub_ = terminals_->listen([this](const PaymentTerminalState& s) {
        pick_ = s.selectedTerminalId.value_or(QString());
        Q_EMIT changed();
    });
}

QVariantList PaymentTerminalViewModel::rows() const {
    QVariantList out;
    if (!terminals_) return out;
    const S s = S::current();
    for (const auto& t : terminals_->state().list) {
        const QString serial = t.serialNumber.value_or(QString());
        out.append(rowValue(SettingPaymentTerminal{serial, t.name.value_or(QString()), s.snValue(serial), !pick_.isEmpty() && serial == pick_}));
    }
    return out;
}

bool PaymentTerminalViewModel::showSave() const {
    return terminals_ && !pick_.isEmpty() && pick_ != terminals_->state().selectedTerminalId.value_or(QString());
}

bool PaymentTerminalViewModel::needsChoice() const { return terminals_ && terminals_->needsChoice(); }

void PaymentTerminalViewModel::load() {
    if (!terminals_) return;
    spawn(terminals_->getPaymentTerminals(), QStringLiteral("PaymentTerminal.load"));
}

void PaymentTerminalViewModel::choose(const QString& serial) {
    pick_ = serial;
    Q_EMIT changed();
}

void PaymentTerminalViewModel::save() {
    if (!showSave()) return;
    terminals_->selectedPaymentTerminal(pick_);
}

// ---- printer profiles -------------------------------------------------------------------------------

SyncPrinterProfileViewModel::SyncPrinterProfileViewModel(QObject* parent)
    : SyncPrinterProfileViewModel(fromRegistry<SyncPrinterProfileCubit>("SyncPrinterProfile"),
                                  fromRegistry<PrinterDeviceBloc>("SyncPrinterProfile"), parent) {}

SyncPrinterProfileViewModel::SyncPrinterProfileViewModel(std::shared_ptr<SyncPrinterProfileCubit> profiles,
                                                         std::shared_ptr<PrinterDeviceBloc> printers, QObject* parent)
    : QObject(parent), profiles_(std::move(profiles)), printers_(std::move(printers)) {
    if (profiles_) sub_ = profiles_->listen([this](const SyncPrinterProfileState&) { Q_EMIT changed(); });
}

void SyncPrinterProfileViewModel::setToasts(QObject* t) {
    toasts_ = t;
    Q_EMIT changed();
}

bool SyncPrinterProfileViewModel::loading() const {
    return profiles_ && profiles_->state().status == PrinterProfileStatus::loading;
}

QVariantList SyncPrinterProfileViewModel::profiles() const {
    QVariantList out;
    if (!profiles_) return out;
    for (const auto& p : profiles_->state().profiles) {
        QVariantList printers;
        for (const auto& d : p.printers) printers.append(printerRow(d, false));
        const QString id = p.id.value_or(QString());
        out.append(rowValue(SettingPrinterProfile{id, p.name.value_or(QString()), !pick_.isEmpty() && id == pick_, printers}));
    }
    return out;
}

void SyncPrinterProfileViewModel::load() {
    if (profiles_) spawn(profiles_->getPrinterProfiles(), QStringLiteral("SyncPrinterProfile.load"));
}

void SyncPrinterProfileViewModel::choose(const QString& id) {
    pick_ = id;
    Q_EMIT changed();
}

void SyncPrinterProfileViewModel::confirm() {
    if (!profiles_ || !printers_ || pick_.isEmpty() || busy_) return;
    const auto answered = [this](bool yes) {
        if (yes) apply();
    };
    startBound(this, DialogCenter::instance().confirm(S::current().syncPrinterConfirm(), S::current().syncPrinterProfile()),
               answered, QStringLiteral("SyncPrinterProfile.confirm"));
}

void SyncPrinterProfileViewModel::apply() {
    std::optional<PrinterProfile> picked;
    for (const auto& p : profiles_->state().profiles)
        if (p.id.value_or(QString()) == pick_) picked = p;
    const auto showError = [this](const QString& message) {
        if (auto* t = qobject_cast<ToastCenter*>(toasts_.data())) t->showError(message, S::current().notification());
    };
    if (!picked) return;
    if (picked->printers.empty()) {
        showError(S::current().printerProfileInvalid());
        return;
    }
    busy_ = true;
    Q_EMIT changed();
    const PrinterProfile profile = *picked;
    auto holder = profiles_;
    const auto done = boundCallback(this, [this, profile, holder, showError](std::optional<QString> failure) {
        busy_ = false;
        Q_EMIT changed();
        if (failure) {
            showError(S::current().networkFailed());
            return;
        }
        spawn(holder->selectProfiles(profile), QStringLiteral("SyncPrinterProfile.select"));
        Q_EMIT closeRequested();
    });
    printers_->add(SyncPrinterDeviceEvent{profile.printers, done});
}

}  // namespace pos
