#include "presentation/features/inventory/common/qr_scanner_sheet_model.h"

#include "common/core/clock.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "shell/wrappers/scanner/camera_barcode_scanner.h"

#include <QPainter>
#include <algorithm>

namespace pos::inventory {

QrScannerSheetModel::QrScannerSheetModel(QObject* parent)
    : QObject(parent),
      scanner_(std::make_unique<CameraBarcodeScanner>([this](const QStringList& codes) { onDetect(codes); },
                                                      [this] {
                                                          Q_EMIT cameraChanged();
                                                          Q_EMIT frameChanged();
                                                      })) {
    connect(this, &QrScannerSheetModel::scanCountChanged, this, &QrScannerSheetModel::statusTextChanged);
    messages::addLanguageListener(this, [this] { Q_EMIT statusTextChanged(); });
}

QrScannerSheetModel::~QrScannerSheetModel() { messages::removeLanguageListener(this); }

QString QrScannerSheetModel::statusText() const {
    const S& s = S::current();
    return scanCount_ == 0 ? s.invQrScannerHint() : s.invQrScannerProcessed(scanCount_);
}

void QrScannerSheetModel::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    if (active)
        scanner_->start();
    else
        scanner_->stop();
    Q_EMIT activeChanged();
    Q_EMIT cameraChanged();
}

bool QrScannerSheetModel::cameraStarting() const { return active_ && scanner_->status() == FrameSourceStatus::starting; }
bool QrScannerSheetModel::cameraUnavailable() const { return active_ && scanner_->status() == FrameSourceStatus::unavailable; }
const QImage& QrScannerSheetModel::frame() const { return scanner_->latestFrame(); }

void QrScannerSheetModel::onDetect(const QStringList& codes) {
    QString code;
    for (const QString& text : codes) {
        code = text.trimmed();
        if (!code.isEmpty()) break;
    }
    if (code.isEmpty()) return;
    const qint64 now = appClock().nowMs();
    if (lastCode_ == code && lastCodeAtMs_ && now - *lastCodeAtMs_ < kRepeatGuardMs) return;
    lastCode_ = code;
    lastCodeAtMs_ = now;
    QPointer<QrScannerSheetModel> alive(this);
    if (onDetected_) onDetected_(code);
    if (!alive) return;
    Q_EMIT detected(code);
    if (!alive) return;
    ++scanCount_;
    Q_EMIT scanCountChanged();
}

CameraPreview::CameraPreview(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void CameraPreview::setScanner(QObject* scanner) {
    auto* model = qobject_cast<QrScannerSheetModel*>(scanner);
    if (scanner_ == model) return;
    QObject::disconnect(frames_);
    scanner_ = model;
    if (model) frames_ = connect(model, &QrScannerSheetModel::frameChanged, this, [this] { update(); });
    update();
    Q_EMIT scannerChanged();
}

void CameraPreview::paint(QPainter* painter) {
    if (!scanner_) return;
    const QImage& frame = scanner_->frame();
    if (frame.isNull() || width() <= 0 || height() <= 0) return;
    // Cover: the picture's part with the item's proportions, from its centre.
    const qreal scale = std::max(width() / frame.width(), height() / frame.height());
    const QSizeF shown(width() / scale, height() / scale);
    const QRectF source((frame.width() - shown.width()) / 2, (frame.height() - shown.height()) / 2, shown.width(),
                        shown.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(QRectF(0, 0, width(), height()), frame, source);
}

}  // namespace pos::inventory
