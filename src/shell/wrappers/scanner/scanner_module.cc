// The scanner module: the only code that links Qt Multimedia's camera and ZXing. The terminal
// loads it when a scanner first opens (see scanner_module_api.h). It logs nothing itself: a camera
// that cannot be used is reported through the source's status.
#include "shell/wrappers/scanner/frame_source.h"
#include "shell/wrappers/scanner/scanner_module_api.h"

#include <QCamera>
#include <QCameraDevice>
#include <QImage>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QObject>
#include <QVideoFrame>
#include <QVideoSink>

// The text of a result as UTF-8 (the coming default of ZXing).
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>
#include <memory>

namespace {

using namespace pos;

// The default camera in a capture session whose frames go to a video sink; each frame is
// turned into a picture for the owner.
class QtCameraSource final : public FrameSource {
public:
    ~QtCameraSource() override { stop(); }

    void start(FrameCallback onFrame, StatusCallback onStatus) override {
        stop();
        onFrame_ = std::move(onFrame);
        onStatus_ = std::move(onStatus);
        context_ = std::make_unique<QObject>();
        const QCameraDevice device = QMediaDevices::defaultVideoInput();
        if (device.isNull()) {
            setStatus(FrameSourceStatus::unavailable);
            return;
        }
        setStatus(FrameSourceStatus::starting);
        camera_ = std::make_unique<QCamera>(device);
        session_.setCamera(camera_.get());
        session_.setVideoSink(&sink_);
        // The sink may be fed on the backend's thread: the context queues each frame to ours.
        QObject::connect(&sink_, &QVideoSink::videoFrameChanged, context_.get(), [this](const QVideoFrame& frame) {
            if (status_ == FrameSourceStatus::unavailable) return;
            const QImage picture = frame.toImage();
            if (picture.isNull()) return;
            if (status_ != FrameSourceStatus::active) setStatus(FrameSourceStatus::active);
            if (onFrame_) onFrame_(picture);
        });
        QObject::connect(camera_.get(), &QCamera::errorOccurred, context_.get(),
                         [this](QCamera::Error error, const QString&) {
                             if (error != QCamera::NoError) setStatus(FrameSourceStatus::unavailable);
                         });
        camera_->start();
        if (camera_->error() != QCamera::NoError) setStatus(FrameSourceStatus::unavailable);
    }

    void stop() override {
        context_.reset();  // no callback after this
        if (camera_) {
            camera_->stop();
            session_.setCamera(nullptr);
            camera_.reset();
        }
        onFrame_ = {};
        onStatus_ = {};
    }

    FrameSourceStatus status() const override { return status_; }

private:
    void setStatus(FrameSourceStatus status) {
        if (status_ == status) return;
        status_ = status;
        if (onStatus_) onStatus_(status);
    }

    FrameCallback onFrame_;
    StatusCallback onStatus_;
    FrameSourceStatus status_ = FrameSourceStatus::starting;
    QVideoSink sink_;
    QMediaCaptureSession session_;
    std::unique_ptr<QCamera> camera_;
    std::unique_ptr<QObject> context_;
};

FrameSource* makeCameraSource() { return new QtCameraSource(); }

QList<DecodedBarcode> decode(const QImage& picture) {
    QList<DecodedBarcode> found;
    if (picture.isNull()) return found;
    const QImage grey = picture.format() == QImage::Format_Grayscale8 ? picture : picture.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints)) {
        if (!result.isValid()) continue;
        found.append(DecodedBarcode{QString::fromLatin1(ZXing::ToString(result.format())), QString::fromStdString(result.text())});
    }
    return found;
}

const ScannerModuleApi kApi{kScannerModuleApiVersion, &makeCameraSource, &decode};

}  // namespace

extern "C" Q_DECL_EXPORT const ScannerModuleApi* pos_scanner_module_api() { return &kApi; }
