#include "common/utils/barcode_reader.h"

#include "common/core/clock.h"

#include <QMetaObject>

namespace pos {

BarcodeKeyboardReader::BarcodeKeyboardReader(ScanCallback onScan, TimeSource now)
    : onScan_(std::move(onScan)), now_(now ? std::move(now) : TimeSource([] { return appClock().nowMs(); })) {}

std::optional<QString> BarcodeKeyboardReader::keyTextOf(int qtKey, Qt::KeyboardModifiers modifiers) {
    if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter) return QStringLiteral("\n");
    if (modifiers.testFlag(Qt::KeypadModifier)) return std::nullopt;
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return QString(QChar(char16_t(qtKey - Qt::Key_A + u'a')));
    // Characters of key codes 32 to 122 (space up to "z"); Qt gives letters their capital code,
    // so what remains in range is space, digits and the punctuation up to the grave accent.
    if (qtKey >= Qt::Key_Space && qtKey <= 0x60) return QString(QChar(char16_t(qtKey)));
    return std::nullopt;
}

bool BarcodeKeyboardReader::onHardwareKey(KeyPhase phase, int qtKey, Qt::KeyboardModifiers modifiers) {
    if (phase != KeyPhase::release) return false;
    const auto text = keyTextOf(qtKey, modifiers);
    if (!text) return false;
    QMetaObject::invokeMethod(
        &context_, [this, t = *text] { onKeyEvent(t); }, Qt::QueuedConnection);
    return false;
}

void BarcodeKeyboardReader::clearIfStale(qint64 now) {
    if (!chars_.isEmpty() && lastCharMs_ && *lastCharMs_ < now - kGapMs) reset();
}

void BarcodeKeyboardReader::reset() {
    chars_.clear();
    lastCharMs_.reset();
}

void BarcodeKeyboardReader::onKeyEvent(const QString& keyText) {
    const qint64 now = now_();
    clearIfStale(now);
    lastCharMs_ = now;
    if (keyText == QLatin1String("\n")) {
        const QString code = chars_.join(QString());
        reset();
        if (onScan_) onScan_(code);
        return;
    }
    chars_.append(keyText);
}

}  // namespace pos
