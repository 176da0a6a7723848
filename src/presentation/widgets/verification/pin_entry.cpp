#include "presentation/widgets/verification/pin_entry.h"

#include "common/core/async.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "generated/s.h"
#include "presentation/mixins/loading_overlay.h"

#include <QPointer>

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
        if (busy) LoadingOverlay::instance().show();
        else LoadingOverlay::instance().hide();
    }
    Q_EMIT busyChanged();
    Q_EMIT stateChanged();
}

void PinEntry::confirm() {
    if (!canConfirm()) return;
    spawn([](QPointer<PinEntry> self) -> QCoro::Task<> {
        if (self) co_await self->runCheck();
    }(QPointer<PinEntry>(this)), QStringLiteral("PIN check"));
}

QCoro::Task<bool> PinEntry::runCheck() {
    if (!canConfirm() || !verifier_) co_return false;
    QPointer<PinEntry> self(this);
    const VerifyPasswordType type = effectiveType();
    QString typed = pin_;
    setBusy(true);
    PinCheck result;
    try {
        result = co_await verifier_->check(type, std::move(typed));
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("PIN check (%1) failed").arg(toString(type)), std::current_exception());
        result = PinCheck{PinCheck::Outcome::networkFailure, {}, S::current().networkFailed()};
    }
    if (!self) {
        if (usesOverlay_) LoadingOverlay::instance().hide();
        co_return true;
    }
    // Whatever the answer, the typed PIN leaves the screen; the fresh field shows no error yet.
    clearPin();
    valid_ = true;
    Q_EMIT pinChanged();
    setBusy(false);
    if (result.accepted()) {
        finish(PinEntryResult{type, result.managerId});
        co_return true;
    }
    if (errorSink_) errorSink_(result.message);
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
