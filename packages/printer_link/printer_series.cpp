#include "printer_link/printer_connection.h"

#include <array>

namespace pos::printer {

namespace {
constexpr std::array<const char*, 35> kSeriesNames{
    "UNKNOWN", "TM_M10",   "TM_M30",    "TM_P20",   "TM_P60",    "TM_P60II", "TM_P80",   "TM_T20",    "TM_T60",
    "TM_T70",  "TM_T81",   "TM_T82",    "TM_T83",   "TM_T88",    "TM_T90",   "TM_T90KP", "TM_U220",   "TM_U330",
    "TM_L90",  "TM_H6000", "TM_T83III", "TM_T100",  "TM_M30II",  "TS_100",   "TM_M50",   "TM_T88VII", "TM_L90LFC",
    "EU_M30",  "TM_L100",  "TM_P20II",  "TM_P80II", "TM_M30III", "TM_M50II", "TM_M55",   "SUNMI"};
static_assert(kSeriesNames.size() == size_t(PrinterSeries::SUNMI) + 1);
}  // namespace

QString printerSeriesName(PrinterSeries s) {
    const auto i = size_t(s);
    return i < kSeriesNames.size() ? QString::fromLatin1(kSeriesNames[i]) : QStringLiteral("UNKNOWN");
}

PrinterSeries printerSeriesFromName(const QString& name) {
    for (size_t i = 0; i < kSeriesNames.size(); ++i)
        if (name == QLatin1String(kSeriesNames[i])) return PrinterSeries(i);
    return PrinterSeries::UNKNOWN;
}

bool isImpactSeries(PrinterSeries s) { return s == PrinterSeries::TM_U220 || s == PrinterSeries::TM_U330; }

QString deviceConnectionTypeName(DeviceConnectionType t) {
    switch (t) {
    case DeviceConnectionType::tcp: return QStringLiteral("tcp");
    case DeviceConnectionType::usb: return QStringLiteral("usb");
    case DeviceConnectionType::blt: return QStringLiteral("blt");
    case DeviceConnectionType::pax_internal: return QStringLiteral("pax_internal");
    case DeviceConnectionType::sunmi_internal: return QStringLiteral("sunmi_internal");
    }
    return QStringLiteral("tcp");
}

}  // namespace pos::printer
