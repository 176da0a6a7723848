#include "presentation/widgets/verification/pin_entry.h"

#include "common/core/bound_task.h"

#include "common/core/async.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "generated/s.h"
#include "presentation/mixins/loading_overlay.h"

namespace pos {

namespace {
QString digitsOnly(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) out.append(c);
    return out;
}
}  // namespace

PinEntry::PinEntry(PinEntryOptions options, std::shared_ptr<PinVerifier> verifier, QObject* parent)
    : QObject(parent), options_(options), verifier_(std::move(verifier)) {}

PinEntry::~PinEntry() { clearPin(); }

QString PinEntry::title() const { return VerifyPasswordTypeX::title(effectiveType()); }
QString PinEntry::hint() const { return VerifyPasswordTypeX::hint(effectiveType()); }

void PinEntry::setPin(const QString& text) {
    const QString next = digitsOnly(text);
    const bool nextValid = !next.isEmpty();
    if (next == pin_ && nextValid == valid_) {
        // A refused character still has to leave the field: tell QML to show the kept text.
        if (next != text) Q_EMIT pinChanged();
        return;
    }
    pin_.fill(QChar(u'0'));
    pin_ = next;
    valid_ = nextValid;
    Q_EMIT pinChanged();
    Q_EMIT stateChanged();
}

void PinEntry::setHidden(bool hidden) {
    if (hidden_ == hidden) return;
    hidden_ = hidden;
    Q_EMIT hiddenChanged();
}

void PinEntry::clearPin() {
    pin_.fill(QChar(u'0'));
    pin_.clear();
}

void PinEntry::setBusy(bool busy) {
    if (busy_ == busy) return;
    busy_ = busy;
    if (usesOverlay_) {
        if (busy)
            LoadingOverlay::instance().show();
        else
            LoadingOverlay::instance().hide();
    }
    Q_EMIT busyChanged();
    Q_EMIT stateChanged();
}

void PinEntry::confirm() {
    if (!canConfirm()) return;
    const auto done = [](bool) {};
    startBound(this, runCheck(), done, QStringLiteral("PIN check"));
}

namespace {
// The verifier's answer; a failed check answers as a network failure.
QCoro::Task<PinCheck> checkPin(std::shared_ptr<PinVerifier> verifier, VerifyPasswordType type, QString typed) {
    try {
        co_return co_await verifier->check(type, std::move(typed));
    } catch (...) {
        logger().e(QStringLiteral("PIN check (%1) failed").arg(toString(type)), std::current_exception());
    }
    co_return PinCheck{PinCheck::Outcome::networkFailure, {}, S::current().networkFailed()};
}
}  // namespace

QCoro::Task<bool> PinEntry::runCheck() {
    if (!canConfirm() || !verifier_) co_return false;
    const VerifyPasswordType type = effectiveType();
    // Read now: an entry closed during the check can no longer be asked.
    const bool usesOverlay = usesOverlay_;
    QString typed = pin_;
    setBusy(true);
    QCoro::Task<PinCheck> checking = checkPin(verifier_, type, std::move(typed));
    const auto apply = [this, type](PinCheck result) {
        // Whatever the answer, the typed PIN leaves the screen; the fresh field shows no error yet.
        clearPin();
        valid_ = true;
        Q_EMIT pinChanged();
        setBusy(false);
        if (result.accepted()) {
            finish(PinEntryResult{type, result.managerId});
            return;
        }
        if (errorSink_) errorSink_(result.message);
    };
    QCoro::Task<bool> applying = bound(this, std::move(checking), apply);
    const bool applied = co_await std::move(applying);
    // An entry gone during the check still takes its loading overlay away.
    if (!applied && usesOverlay) LoadingOverlay::instance().hide();
    co_return true;
}

void PinEntry::cancel() {
    if (!options_.isDismissible || closed_ || busy_) return;
    finish(std::nullopt);
}

void PinEntry::finish(std::optional<PinEntryResult> result) {
    if (closed_) return;
    closed_ = true;
    clearPin();
    Q_EMIT closedChanged();
    Q_EMIT stateChanged();
    if (closeSink_) closeSink_(this, std::move(result));
}

}  // namespace pos
