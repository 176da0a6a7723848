#pragma once
// One open PIN entry (the centred popup or the keypad sheet): what QML shows and the rules it
// obeys. QML writes the typed text into `pin`, flips `hidden`, and calls confirm() / cancel();
// everything else is decided here.
//
// Rules: only digits are kept; emptying the field by hand makes it invalid (error text, confirm
// disabled); confirm runs one check at a time; after every check the field is cleared (a PIN never
// stays on screen); a passed check closes the entry with its result, a failed one shows the
// check's message as an error toast and the entry stays open.
#include "presentation/widgets/verification/pin_verifier.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace pos {

struct PinEntryResult {
    VerifyPasswordType type = VerifyPasswordType::password;
    QString managerId;  // the approver of this very check (manager entries only)
    bool operator==(const PinEntryResult&) const = default;
};

struct PinEntryOptions {
    VerifyPasswordType type = VerifyPasswordType::password;
    bool sheet = false;         // the keypad sheet instead of the popup
    bool isDismissible = true;  // offers Cancel (popup) / the close control (sheet)
};

class PinEntry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A PIN entry comes from the verification center")
    Q_PROPERTY(QString type READ typeName CONSTANT FINAL)
    Q_PROPERTY(QString title READ title NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString hint READ hint NOTIFY textsChanged FINAL)
    Q_PROPERTY(bool sheet READ sheet CONSTANT FINAL)
    Q_PROPERTY(bool isDismissible READ isDismissible CONSTANT FINAL)
    Q_PROPERTY(QString pin READ pin WRITE setPin NOTIFY pinChanged FINAL)
    Q_PROPERTY(bool valid READ valid NOTIFY pinChanged FINAL)
    Q_PROPERTY(bool hidden READ hidden WRITE setHidden NOTIFY hiddenChanged FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged FINAL)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool closed READ isClosed NOTIFY closedChanged FINAL)
public:
    using ErrorSink = std::function<void(const QString& message)>;
    using CloseSink = std::function<void(PinEntry* entry, std::optional<PinEntryResult> result)>;

    PinEntry(PinEntryOptions options, std::shared_ptr<PinVerifier> verifier, QObject* parent = nullptr);
    ~PinEntry() override;

    void setErrorSink(ErrorSink sink) { errorSink_ = std::move(sink); }
    void setCloseSink(CloseSink sink) { closeSink_ = std::move(sink); }
    // Whether the shared loading overlay is shown while a check runs.
    void setUsesLoadingOverlay(bool on) { usesOverlay_ = on; }

    VerifyPasswordType verifyType() const { return options_.type; }
    QString typeName() const { return toString(options_.type); }
    // The keypad sheet always verifies a manager, whatever it was asked for.
    QString title() const;
    QString hint() const;
    bool sheet() const { return options_.sheet; }
    bool isDismissible() const { return options_.isDismissible; }
    QString pin() const { return pin_; }
    void setPin(const QString& text);
    bool valid() const { return valid_; }
    bool hidden() const { return hidden_; }
    void setHidden(bool hidden);
    bool busy() const { return busy_; }
    bool canConfirm() const { return valid_ && !pin_.isEmpty() && !busy_ && !closed_; }
    bool isClosed() const { return closed_; }

    Q_INVOKABLE void toggleHidden() { setHidden(!hidden_); }
    Q_INVOKABLE void confirm();
    // Closes without a result (Cancel, the close control, the barrier); ignored when the entry
    // is not dismissible.
    Q_INVOKABLE void cancel();
    // Re-reads the texts after a language change.
    void retranslate() { Q_EMIT textsChanged(); }

    // The check as a task (confirm() starts it); answers whether it ran.
    QCoro::Task<bool> runCheck();

Q_SIGNALS:
    void pinChanged();
    void hiddenChanged();
    void busyChanged();
    void stateChanged();
    void closedChanged();
    void textsChanged();

private:
    void clearPin();
    void setBusy(bool busy);
    void finish(std::optional<PinEntryResult> result);
    VerifyPasswordType effectiveType() const { return options_.sheet ? VerifyPasswordType::manager : options_.type; }

    PinEntryOptions options_;
    std::shared_ptr<PinVerifier> verifier_;
    ErrorSink errorSink_;
    CloseSink closeSink_;
    bool usesOverlay_ = true;
    QString pin_;
    bool valid_ = true;
    bool hidden_ = true;
    bool busy_ = false;
    bool closed_ = false;
};

}  // namespace pos
