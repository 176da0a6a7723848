#pragma once
// PIN, password and manager verification from anywhere, without a page: a feature awaits one
// call and gets the outcome; the dialog overlay of the root window (DialogOverlay.qml) shows the
// entry the center holds.
//
//   auto approval = co_await VerificationCenter::instance().verifyManagerApproval();
//   if (!approval) co_return;              // cancelled, or closed without a passed check
//   request.managerId = approval->managerId;
//
// One entry is shown at a time; further requests wait their turn in order. An approval id comes
// only from the reply of the check made in that entry: nothing is remembered between entries.
//
// QML: the singleton `Verification` (module Pos.App) with `current` (the PinEntry shown, or
// null). C++ wiring: setVerifier (default: the registry's UserCubit and AuthRepository),
// setToasts (default: none; QML's overlay hands its Toasts over), setIdleDetector (default: the
// registry's, when there is one).
#include "presentation/widgets/verification/dialog_outcome.h"
#include "presentation/widgets/verification/pin_entry.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace pos {

class IdleDetectorCubit;

struct VerifyRequest {
    VerifyPasswordType type = VerifyPasswordType::manager;
    bool sheet = false;
    bool isDismissible = true;
};

class VerificationCenter : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Verification)
    QML_SINGLETON
    Q_PROPERTY(pos::PinEntry* current READ current NOTIFY currentChanged FINAL)
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToastsObject NOTIFY toastsChanged FINAL)
public:
    // Not default-constructible on purpose: QML must take the one instance through create().
    explicit VerificationCenter(QObject* parent);
    ~VerificationCenter() override;

    // The application's center (the one QML shows).
    static VerificationCenter& instance();
    static VerificationCenter* create(QQmlEngine*, QJSEngine*);

    void setVerifier(std::shared_ptr<PinVerifier> verifier) { verifier_ = std::move(verifier); }
    // Where error toasts go (a ToastCenter, or anything with showError(QString)).
    void setToastsObject(QObject* toasts);
    QObject* toasts() const { return toasts_; }
    void setErrorSink(std::function<void(const QString&)> sink) { errorSink_ = std::move(sink); }
    void setIdleDetector(std::shared_ptr<IdleDetectorCubit> idle) { idle_ = std::move(idle); }
    void setUsesLoadingOverlay(bool on) { usesOverlay_ = on; }

    PinEntry* current() const { return queue_.empty() ? nullptr : queue_.front().entry; }
    int pendingCount() const { return static_cast<int>(queue_.size()); }

    // The outcome of one entry: the result of its passed check, or nothing when it was closed
    // without one.
    QCoro::Task<std::optional<PinEntryResult>> verify(VerifyRequest request);

    // The manager approval of one action (popup, or the keypad sheet).
    QCoro::Task<std::optional<PinEntryResult>> verifyManagerApproval(bool sheet = false);
    // True only when the back office accepted the signed-in user's own PIN.
    QCoro::Task<bool> verifyPassword();
    // The approving manager's id; empty when closed without a passed check.
    QCoro::Task<QString> verifyManager();
    QCoro::Task<QString> verifyManagerV2();
    // Completes when the entry closes (a passed switch, or Cancel when dismissible).
    QCoro::Task<> switchAccount(bool isDismissible = false);
    // The same with the idle lock held off while it is open.
    QCoro::Task<> switchAccountWithIdlePause(bool isDismissible = false);

    // Closes every open and waiting entry without a result (sign-out, tests).
    void dismissAll();

Q_SIGNALS:
    void currentChanged();
    void toastsChanged();

private:
    struct Pending {
        QPointer<PinEntry> entry;
        DialogOutcome<std::optional<PinEntryResult>> outcome;
    };
    std::shared_ptr<PinVerifier> resolveVerifier();
    std::shared_ptr<IdleDetectorCubit> resolveIdle();
    void showError(const QString& message);
    void onClosed(PinEntry* entry, std::optional<PinEntryResult> result);

    std::shared_ptr<PinVerifier> verifier_;
    std::shared_ptr<IdleDetectorCubit> idle_;
    QPointer<QObject> toasts_;
    std::function<void(const QString&)> errorSink_;
    bool usesOverlay_ = true;
    std::deque<Pending> queue_;
};

}  // namespace pos
