#pragma once
// The back office's printer profiles: the list a manager takes one from, the profile this
// terminal took last (kept in the preferences), and whether that profile has changed on the
// back office since.
#include "common/core/state_holder.h"
#include "data/models/history/printing/printer_device.h"

#include <QCoroTask>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace pos {

class AppRepository;
class DataManager;
class PrinterDeviceBloc;

enum class PrinterProfileStatus { initial, loading, success, failure };
enum class ProfileChangeStatus { noChange, changeDetected };

struct SyncPrinterProfileState {
    std::vector<PrinterProfile> profiles;
    PrinterProfileStatus status = PrinterProfileStatus::initial;
    std::optional<PrinterProfile> selectedProfile;
    bool operator==(const SyncPrinterProfileState&) const = default;
};

class SyncPrinterProfileCubit : public Cubit<SyncPrinterProfileState> {
public:
    // `hasBuiltInPrinter`: the terminal has the built-in printer profiles may name (this desktop
    // terminal has none).
    SyncPrinterProfileCubit(std::shared_ptr<DataManager> data, std::shared_ptr<AppRepository> app,
                            bool hasBuiltInPrinter = false);

    QCoro::Task<> getPrinterProfiles();
    // Stores and publishes a profile with at least one printer; others are ignored.
    QCoro::Task<> selectProfiles(PrinterProfile profile);
    // Stores and publishes it whatever its printers (a storage failure reaches the caller).
    QCoro::Task<> syncApiProfile(PrinterProfile profile);
    // The taken profile against the back office's: a changed one comes with it, a removed one
    // without. No profile taken, or a failed check, is no change.
    QCoro::Task<std::pair<ProfileChangeStatus, std::optional<PrinterProfile>>> checkForProfileChanges();

private:
    QCoro::Task<std::vector<PrinterProfile>> loadMarked();
    void store(const PrinterProfile& profile);

    std::shared_ptr<DataManager> data_;
    std::shared_ptr<AppRepository> app_;
    bool builtIn_;
};

// What the selling home does once each time it opens, for a user who may set up hardware: when
// the taken profile changed on the back office, `ask` is asked (with the old profile's name)
// whether to take the new one; yes stores its printers, then the profile, then `onSynced` runs.
// A removed profile, a "later", a profile without printers or a failed store change nothing, so
// the question comes again next time.
QCoro::Task<> offerChangedProfile(std::shared_ptr<SyncPrinterProfileCubit> profiles, std::shared_ptr<PrinterDeviceBloc> printers,
                                  std::function<QCoro::Task<bool>(QString oldName)> ask, std::function<void()> onSynced);

namespace PrinterProfileRules {
// A printer of a profile is usable unless it is the built-in printer of a terminal without one.
PrinterProfile marked(PrinterProfile profile, bool hasBuiltInPrinter);
// Compared as stored: the usable mark is not part of the stored profile, so it is left out
// (a built-in printer would otherwise count as a change after every restart).
bool sameConfiguration(const PrinterProfile& a, const PrinterProfile& b);
}  // namespace PrinterProfileRules

}  // namespace pos
