#pragma once
// The seam between the terminal and its scanner module (libpos_scanner.so): the device camera
// (Qt Multimedia: a camera in a capture session whose frames reach a video sink) and the barcode
// decoder (ZXing). The terminal links neither: the module is loaded when a scanner first opens.
// Both sides are built together by the same compiler, so the table may use C++ and Qt types.
#include <QList>
#include <QString>

class QImage;

namespace pos {

class FrameSource;

// One code found in a picture: its symbology ("QRCode", "Code128", …) and its text.
struct DecodedBarcode {
    QString format;
    QString text;
};

struct ScannerModuleApi {
    int version = 0;  // kScannerModuleApiVersion of the module's build
    // The device's default camera; a source that reports itself unavailable when there is none
    // or when it cannot be opened (access refused, busy).
    FrameSource* (*makeCameraSource)() = nullptr;
    // Every code ZXing finds in `picture` (any format; grey pictures are read as they are), in
    // the order it reports them.
    QList<DecodedBarcode> (*decode)(const QImage& picture) = nullptr;
};

inline constexpr int kScannerModuleApiVersion = 1;
// The module's one exported symbol: `const ScannerModuleApi* pos_scanner_module_api()`.
inline constexpr char kScannerModuleEntry[] = "pos_scanner_module_api";
inline constexpr char kScannerModule[] = "pos_scanner";

// The module, loaded on the first call (next to the executable, else from this build tree);
// null when it cannot be loaded, which is logged once.
const ScannerModuleApi* scannerModule();
// Whether the module has been loaded into this process.
bool scannerModuleLoaded();

}  // namespace pos
