#include "presentation/common/printer/printer_profile_sync.h"

#include "common/core/async.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "data/local/manager/data_manager.h"
#include "data/repositories/app_repository.h"
#include "presentation/common/printer/printer_device_bloc.h"

#include <stdexcept>

namespace pos {

namespace PrinterProfileRules {

PrinterProfile marked(PrinterProfile profile, bool hasBuiltInPrinter) {
    for (auto& p : profile.printers) p.isSupportDevice = hasBuiltInPrinter || p.type != ConnectionType::sunmi_internal;
    return profile;
}

bool sameConfiguration(const PrinterProfile& a, const PrinterProfile& b) {
    if (a.id != b.id || a.name != b.name || a.printerIds != b.printerIds || a.printType != b.printType) return false;
    if (a.printers.size() != b.printers.size()) return false;
    for (size_t i = 0; i < a.printers.size(); ++i) {
        POSPrinterDevice x = a.printers[i], y = b.printers[i];
        x.isSupportDevice = y.isSupportDevice = true;
        if (x != y) return false;
    }
    return true;
}

}  // namespace PrinterProfileRules

SyncPrinterProfileCubit::SyncPrinterProfileCubit(std::shared_ptr<DataManager> data, std::shared_ptr<AppRepository> app,
                                                 bool hasBuiltInPrinter)
    : Cubit<SyncPrinterProfileState>(SyncPrinterProfileState{}, QStringLiteral("SyncPrinterProfileCubit")),
      data_(std::move(data)),
      app_(std::move(app)),
      builtIn_(hasBuiltInPrinter) {
    try {
        if (data_)
            if (const auto stored = data_->getSelectedPrinterProfileJson()) {
                // The stored form has no usable mark: every printer in it counts as usable.
                SyncPrinterProfileState s = state();
                s.selectedProfile = PrinterProfile::fromJson(*stored);
                emitState(s);
            }
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("[PRINTER] the stored printer profile could not be read"), std::current_exception());
    }
}

QCoro::Task<std::vector<PrinterProfile>> SyncPrinterProfileCubit::loadMarked() {
    auto app = app_;
    const bool builtIn = builtIn_;
    if (!app) throw std::runtime_error("no back office");
    const BaseListResponse<PrinterProfile> reply = co_await app->getPrinterProfiles();
    std::vector<PrinterProfile> out;
    // An absent list counts as empty.
    for (const auto& p : reply.data.value_or(std::vector<PrinterProfile>{}))
        out.push_back(PrinterProfileRules::marked(p, builtIn));
    co_return out;
}

QCoro::Task<> SyncPrinterProfileCubit::getPrinterProfiles() {
    SyncPrinterProfileState s = state();
    s.status = PrinterProfileStatus::loading;
    emitState(s);
    try {
        std::vector<PrinterProfile> loaded = co_await loadMarked();
        SyncPrinterProfileState done = state();
        done.profiles = std::move(loaded);
        done.status = PrinterProfileStatus::success;
        emitState(done);
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("[PRINTER] the printer profiles could not be loaded"), std::current_exception());
        SyncPrinterProfileState failed = state();
        failed.status = PrinterProfileStatus::failure;
        emitState(failed);
    }
}

void SyncPrinterProfileCubit::store(const PrinterProfile& profile) {
    data_->saveSelectedPrinterProfileJson(profile.toJson());
    SyncPrinterProfileState s = state();
    s.selectedProfile = profile;
    emitState(s);
}

QCoro::Task<> SyncPrinterProfileCubit::selectProfiles(PrinterProfile profile) {
    if (profile.printers.empty()) co_return;
    try {
        store(profile);
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("[PRINTER] the chosen printer profile could not be stored"), std::current_exception());
    }
}

QCoro::Task<> SyncPrinterProfileCubit::syncApiProfile(PrinterProfile profile) {
    store(profile);
    co_return;
}

QCoro::Task<std::pair<ProfileChangeStatus, std::optional<PrinterProfile>>> SyncPrinterProfileCubit::checkForProfileChanges() {
    using Answer = std::pair<ProfileChangeStatus, std::optional<PrinterProfile>>;
    const std::optional<PrinterProfile> selected = state().selectedProfile;
    if (!selected || !selected->id) co_return Answer{ProfileChangeStatus::noChange, std::nullopt};
    try {
        const std::vector<PrinterProfile> loaded = co_await loadMarked();
        for (const auto& p : loaded)
            if (p.id == selected->id) {
                if (PrinterProfileRules::sameConfiguration(*selected, p))
                    co_return Answer{ProfileChangeStatus::noChange, std::nullopt};
                co_return Answer{ProfileChangeStatus::changeDetected, p};
            }
        co_return Answer{ProfileChangeStatus::changeDetected, std::nullopt};
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("[PRINTER] the printer profile check failed"), std::current_exception());
    }
    co_return Answer{ProfileChangeStatus::noChange, std::nullopt};
}

QCoro::Task<> offerChangedProfile(std::shared_ptr<SyncPrinterProfileCubit> profiles, std::shared_ptr<PrinterDeviceBloc> printers,
                                  std::function<QCoro::Task<bool>(QString oldName)> ask, std::function<void()> onSynced) {
    if (!profiles || !printers || !ask) co_return;
    const auto change = co_await profiles->checkForProfileChanges();
    if (change.first != ProfileChangeStatus::changeDetected || !change.second) co_return;
    const PrinterProfile profile = *change.second;
    const auto& old = profiles->state().selectedProfile;
    const QString oldName = old ? old->name.value_or(QString()) : QString();
    const bool sync = co_await ask(oldName);
    if (!sync || profile.printers.empty()) co_return;
    const auto stored = [profiles, profile, onSynced](std::optional<QString> failure) {
        if (failure) return;
        spawn(profiles->syncApiProfile(profile), QStringLiteral("PrinterProfile.sync"));
        if (onSynced) onSynced();
    };
    printers->add(SyncPrinterDeviceEvent{profile.printers, stored});
}

}  // namespace pos
