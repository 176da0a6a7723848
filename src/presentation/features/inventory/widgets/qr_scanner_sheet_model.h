#pragma once
// The camera scanner sheet's model: it runs the camera while the sheet is open and takes the
// codes it detects. Of each detection it takes the first code whose trimmed text is not empty;
// the same code again within 900 ms of its acceptance (on the application clock) is ignored, any
// other code is accepted at once. Every accepted code is reported (detected() and the C++
// callback) and counted. Each sheet makes its own model, so each opening starts afresh.
#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QObject>
#include <QQuickPaintedItem>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace pos {
class CameraBarcodeScanner;
}

namespace pos::inventory {

class QrScannerSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Whether the camera runs: the sheet binds it to its being open.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged FINAL)
    Q_PROPERTY(int scanCount READ scanCount NOTIFY scanCountChanged FINAL)
    // The strip's line: the hint until a code is taken, then how many; re-read on a language switch.
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusTextChanged FINAL)
    Q_PROPERTY(bool cameraStarting READ cameraStarting NOTIFY cameraChanged FINAL)
    // No camera on this machine, or access to it was refused.
    Q_PROPERTY(bool cameraUnavailable READ cameraUnavailable NOTIFY cameraChanged FINAL)
    Q_PROPERTY(QString lastCode READ lastCode NOTIFY scanCountChanged FINAL)
public:
    static constexpr qint64 kRepeatGuardMs = 900;

    explicit QrScannerSheetModel(QObject* parent = nullptr);
    ~QrScannerSheetModel() override;

    bool active() const { return active_; }
    void setActive(bool active);
    int scanCount() const { return scanCount_; }
    QString statusText() const;
    bool cameraStarting() const;
    bool cameraUnavailable() const;
    QString lastCode() const { return lastCode_.value_or(QString()); }
    // The latest camera picture (null before the first).
    const QImage& frame() const;

    // Called with each accepted code, before detected() (for C++ owners).
    void setOnDetected(std::function<void(const QString& code)> onDetected) { onDetected_ = std::move(onDetected); }

    // One detection: the codes' texts in their order (an absent text is empty).
    void onDetect(const QStringList& codes);

Q_SIGNALS:
    void activeChanged();
    void scanCountChanged();
    void statusTextChanged();
    void cameraChanged();
    void frameChanged();
    void detected(const QString& code);

private:
    std::unique_ptr<CameraBarcodeScanner> scanner_;
    std::function<void(const QString&)> onDetected_;
    bool active_ = false;
    int scanCount_ = 0;
    std::optional<QString> lastCode_;
    std::optional<qint64> lastCodeAtMs_;
};

// The camera picture of a scanner sheet, scaled to cover the item and cropped.
class CameraPreview : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* scanner READ scanner WRITE setScanner NOTIFY scannerChanged FINAL)
public:
    explicit CameraPreview(QQuickItem* parent = nullptr);
    QObject* scanner() const { return scanner_; }
    void setScanner(QObject* scanner);
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void scannerChanged();

private:
    QPointer<QrScannerSheetModel> scanner_;
    QMetaObject::Connection frames_;
};

}  // namespace pos::inventory
