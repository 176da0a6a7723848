#pragma once
// The camera side of a barcode scanner: it runs a frame source, keeps its latest picture for the
// preview and decodes, on the UI thread, at most one downscaled grey copy every 150 ms on the
// application clock. Each decoded picture with at least one code is one detection: its codes'
// texts in the decoder's order. The decoder is the scanner module's (loaded on the first start);
// without it the scanner is unavailable.
#include "shell/wrappers/scanner/frame_source.h"

#include <QImage>
#include <QStringList>
#include <functional>
#include <memory>

namespace pos {

struct ScannerModuleApi;

class CameraBarcodeScanner {
public:
    using DetectionCallback = std::function<void(const QStringList& texts)>;
    using ChangeCallback = std::function<void()>;

    static constexpr qint64 kDecodeGapMs = 150;
    // The longest side of the picture handed to the decoder.
    static constexpr int kDecodeMaxSide = 800;

    // `onDetection` with each detection; `onChange` after a new picture or status.
    CameraBarcodeScanner(DetectionCallback onDetection, ChangeCallback onChange);
    ~CameraBarcodeScanner();
    CameraBarcodeScanner(const CameraBarcodeScanner&) = delete;
    CameraBarcodeScanner& operator=(const CameraBarcodeScanner&) = delete;

    // Makes a source (makeFrameSource()) and starts it; a running scanner starts again.
    void start();
    void stop();
    [[nodiscard]] bool running() const { return source_ != nullptr; }
    [[nodiscard]] FrameSourceStatus status() const { return status_; }
    // The latest picture (null before the first).
    [[nodiscard]] const QImage& latestFrame() const { return latest_; }

    // The picture handed to the decoder: grey, its longest side at most kDecodeMaxSide.
    static QImage decodablePicture(const QImage& frame);

private:
    void onFrame(const QImage& frame);
    void onStatus(FrameSourceStatus status);

    DetectionCallback onDetection_;
    ChangeCallback onChange_;
    std::unique_ptr<FrameSource> source_;
    const ScannerModuleApi* decoder_ = nullptr;
    FrameSourceStatus status_ = FrameSourceStatus::starting;
    QImage latest_;
    qint64 lastDecodeMs_ = 0;
    bool decodedOnce_ = false;
};

}  // namespace pos
