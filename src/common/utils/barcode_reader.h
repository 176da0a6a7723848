#pragma once
// Tells a barcode scanner that types like a keyboard apart from a person typing: only keys that
// follow each other within 100 ms form one code, and Enter hands the code over. Key events are
// only inspected, never consumed, so text fields and shortcuts still receive them.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace pos {

enum class KeyPhase { press, repeat, release };

class BarcodeKeyboardReader {
public:
    using ScanCallback = std::function<void(const QString& code)>;
    using TimeSource = std::function<qint64()>;  // milliseconds; the application clock by default

    static constexpr qint64 kGapMs = 100;

    explicit BarcodeKeyboardReader(ScanCallback onScan, TimeSource now = {});

    // The key text a hardware key release stands for: "\n" for Enter, the lower-case character
    // of a letter, the character of a key of the main keyboard from space to "`"; none for
    // keypad keys, shift and everything else. `qtKey` is a Qt::Key value.
    static std::optional<QString> keyTextOf(int qtKey, Qt::KeyboardModifiers modifiers);

    // One hardware key event; the key text is handled in a later turn of the event loop.
    // Always answers false: the event goes on to the rest of the application.
    bool onHardwareKey(KeyPhase phase, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // One key text, handled at once.
    void onKeyEvent(const QString& keyText);

    const QStringList& pending() const { return chars_; }

private:
    void clearIfStale(qint64 now);
    void reset();

    ScanCallback onScan_;
    TimeSource now_;
    QStringList chars_;
    std::optional<qint64> lastCharMs_;
    QObject context_;  // queued key texts die with the reader
};

}  // namespace pos
