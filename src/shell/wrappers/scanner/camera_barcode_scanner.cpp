#include "shell/wrappers/scanner/camera_barcode_scanner.h"

#include "common/core/clock.h"
#include "shell/wrappers/scanner/scanner_module_api.h"

#include <algorithm>

namespace pos {

CameraBarcodeScanner::CameraBarcodeScanner(DetectionCallback onDetection, ChangeCallback onChange)
    : onDetection_(std::move(onDetection)), onChange_(std::move(onChange)) {}

CameraBarcodeScanner::~CameraBarcodeScanner() { stop(); }

void CameraBarcodeScanner::start() {
    stop();
    latest_ = QImage();
    decodedOnce_ = false;
    decoder_ = scannerModule();
    source_ = makeFrameSource();
    status_ = FrameSourceStatus::starting;
    // A source may answer at once (no camera), before start() returns.
    FrameSource* source = source_.get();
    source->start([this](const QImage& frame) { onFrame(frame); },
                  [this](FrameSourceStatus status) { onStatus(status); });
    if (source_.get() == source && !decoder_) onStatus(FrameSourceStatus::unavailable);
}

void CameraBarcodeScanner::stop() {
    if (!source_) return;
    auto source = std::move(source_);
    source->stop();
}

void CameraBarcodeScanner::onStatus(FrameSourceStatus status) {
    // Without a decoder no picture is of use: the scanner stays unavailable.
    if (!decoder_) status = FrameSourceStatus::unavailable;
    if (status_ == status) return;
    status_ = status;
    if (onChange_) onChange_();
}

QImage CameraBarcodeScanner::decodablePicture(const QImage& frame) {
    QImage grey = frame.convertToFormat(QImage::Format_Grayscale8);
    if (std::max(grey.width(), grey.height()) > kDecodeMaxSide)
        grey = grey.scaled(kDecodeMaxSide, kDecodeMaxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return grey;
}

void CameraBarcodeScanner::onFrame(const QImage& frame) {
    if (!source_ || frame.isNull()) return;
    latest_ = frame;
    if (status_ != FrameSourceStatus::active && decoder_) status_ = FrameSourceStatus::active;
    const qint64 now = appClock().nowMs();
    const bool due = decoder_ && (!decodedOnce_ || now - lastDecodeMs_ >= kDecodeGapMs);
    QStringList texts;
    if (due) {
        decodedOnce_ = true;
        lastDecodeMs_ = now;
        for (const DecodedBarcode& code : decoder_->decode(decodablePicture(frame))) texts << code.text;
    }
    if (onChange_) onChange_();
    if (!texts.isEmpty() && onDetection_) onDetection_(texts);
}

}  // namespace pos
