#pragma once
// The printer being created or edited in one printer editor, the printers its discovery found,
// and the rules every setup page applies to it. Nothing here stores: the station form hands the
// finished printer to the printer state holder.
#include "common/core/state_holder.h"
#include "data/models/history/printing/printer_device.h"
#include "printer_link/printer_connection.h"

#include <QCoroTask>
#include <functional>
#include <optional>
#include <vector>

namespace pos {

namespace POSPrinterExt {
// The series whose name equals the stored model series exactly; UNKNOWN otherwise.
printer::PrinterSeries series(const POSPrinterDevice& d);
// The stored printer described as a found one (name "Printer" when it has no model name).
printer::DeviceInfoModel deviceModelInfo(const POSPrinterDevice& d);
}  // namespace POSPrinterExt

namespace DeviceInfoModelExt {
// "TCP:10.0.0.5", "USB:COM3", "SUNMI Internal Printer" …, empty for Bluetooth.
QString deviceInfo(const printer::DeviceInfoModel& m);
std::optional<QString> primaryId(const printer::DeviceInfoModel& m);
}  // namespace DeviceInfoModelExt

struct CreatePrinterDeviceState {
    POSPrinterDevice device;
    std::vector<printer::DeviceInfoModel> models;

    CreatePrinterDeviceState copyWith(std::optional<POSPrinterDevice> d,
                                      std::optional<std::vector<printer::DeviceInfoModel>> m = std::nullopt) const;
    bool operator==(const CreatePrinterDeviceState&) const = default;
};

class CreatePrinterDeviceCubit : public Cubit<CreatePrinterDeviceState> {
public:
    using Discovery = std::function<QCoro::Task<std::vector<printer::DeviceInfoModel>>()>;
    // No device: a new printer with a fresh id and every default. No discovery: the printer
    // manager's own (network and USB printers).
    explicit CreatePrinterDeviceCubit(std::optional<POSPrinterDevice> device = std::nullopt, Discovery discovery = {});

    const POSPrinterDevice& device() const { return state().device; }
    void updateDeviceInfo(POSPrinterDevice device);
    void updateDeviceModels(std::vector<printer::DeviceInfoModel> models);
    // Runs a discovery; the state is left alone (the discovery page passes the result on).
    QCoro::Task<std::vector<printer::DeviceInfoModel>> discoverDeviceModels();
    bool validated() const;

private:
    Discovery discovery_;
};

namespace PrinterSetupRules {

// Four decimal numbers 0-255 of one to three digits, separated by points, nothing else.
bool isValidIpv4(const QString& text);
// Label paper: width 20-100 mm, height 20-200 mm.
bool labelPaperValid(const PosPrinterSetting& s);
bool validated(const POSPrinterDevice& d);

// The paper a found printer takes: its reported size, else 76 mm for impact and 80 mm others.
DevicePaperSize paperSizeFor(const printer::DeviceInfoModel& m);
// The edited printer pointed at a found one: connection and model data replaced, mode receipt,
// its id, name, bill types and options kept.
POSPrinterDevice takeOverDiscovered(const POSPrinterDevice& d, const printer::DeviceInfoModel& m, bool windows);
// The edited printer made a network printer at the typed address (80 mm thermal, no model).
POSPrinterDevice withAddress(const POSPrinterDevice& d, const QString& address);

std::vector<BillType> toggled(std::vector<BillType> types, BillType type, bool on);
bool isBillTypeSupported(const POSPrinterDevice& d, BillType type);
// What a station is stored with: impact printers keep kitchen and food-runner tickets only,
// label printers none.
std::vector<BillType> billTypesToStore(const POSPrinterDevice& d);

// A switch of "Apply for": categories start from all categories, products from none.
PosPrinterSetting afterApplyForChange(const PosPrinterSetting& s, ApplyPrinterForType type);
// The binding made consistent with the apply-for choice.
PosPrinterSetting boundTo(const PosPrinterSetting& s, ApplyPrinterForType type);
enum class SelectionCheck { ok, productsRequired, categoriesRequired };
SelectionCheck checkSelection(const PosPrinterSetting& s, ApplyPrinterForType type);

PrinterNumberConsecutive withCopies(const PrinterNumberConsecutive& n, BillType type, qint64 copies);
qint64 copiesOf(const PrinterNumberConsecutive& n, BillType type);
// A count of copies as typed: a whole number from 0; none for anything else (blank, a sign
// alone, letters, a count below 0).
std::optional<qint64> copyCount(const QString& text);
// Some bill type is set to a count below 0, which no print job can make.
bool hasNegativeCopies(const PrinterNumberConsecutive& n);
// The answer of a store refused for such a count.
inline constexpr char kNegativeCopiesFailure[] = "invalid_number_of_copies";

// The search form of a name or a query: spaces removed, lower case, no diacritics, trimmed.
QString searchKey(const QString& text);
bool matchesSearch(const QString& name, const QString& query);

}  // namespace PrinterSetupRules

}  // namespace pos
