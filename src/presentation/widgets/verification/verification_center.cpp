#include "presentation/widgets/verification/verification_center.h"

#include "common/core/bound_task.h"

#include "common/core/service_locator.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "presentation/common/idle_detector/idle_detector_cubit.h"
#include "presentation/common/user/user_cubit.h"

#include <QJSEngine>
#include <QQmlEngine>

namespace pos {

VerificationCenter::VerificationCenter(QObject* parent) : QObject(parent) {}

VerificationCenter::~VerificationCenter() {
    for (Pending& p : queue_) {
        p.outcome.complete(std::nullopt);
        if (p.entry) p.entry->deleteLater();
    }
}

VerificationCenter& VerificationCenter::instance() {
    static VerificationCenter* center = new VerificationCenter(QCoreApplication::instance());
    return *center;
}

VerificationCenter* VerificationCenter::create(QQmlEngine*, QJSEngine*) {
    VerificationCenter* center = &instance();
    QJSEngine::setObjectOwnership(center, QJSEngine::CppOwnership);
    return center;
}

void VerificationCenter::setToastsObject(QObject* toasts) {
    if (toasts_ == toasts) return;
    toasts_ = toasts;
    Q_EMIT toastsChanged();
}

std::shared_ptr<PinVerifier> VerificationCenter::resolveVerifier() {
    if (verifier_) return verifier_;
    try {
        auto user = getIt().get<UserCubit>();
        auto auth = getIt().get<AuthRepository>();
        verifier_ = std::make_shared<UserPinVerifier>(std::move(auth), std::move(user));
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("PIN verification is not wired"), std::current_exception());
    }
    return verifier_;
}

std::shared_ptr<IdleDetectorCubit> VerificationCenter::resolveIdle() {
    if (idle_) return idle_;
    try {
        if (getIt().isRegistered<IdleDetectorCubit>()) return getIt().get<IdleDetectorCubit>();
    } catch (...) {}
    return nullptr;
}

void VerificationCenter::showError(const QString& message) {
    if (errorSink_) {
        errorSink_(message);
        return;
    }
    if (toasts_) QMetaObject::invokeMethod(toasts_.data(), "showError", Q_ARG(QString, message), Q_ARG(QString, QString()));
}

QCoro::Task<std::optional<PinEntryResult>> VerificationCenter::verify(VerifyRequest request) {
    const PinEntryOptions options{request.type, request.sheet, request.isDismissible};
    auto* entry = new PinEntry(options, resolveVerifier(), this);
    entry->setUsesLoadingOverlay(usesOverlay_);
    // The entry may outlive the centre (it is deleted later); its answers then go nowhere.
    entry->setErrorSink(boundCallback(this, [this](const QString& message) { showError(message); }));
    entry->setCloseSink(
        boundCallback(this, [this](PinEntry* e, std::optional<PinEntryResult> result) { onClosed(e, std::move(result)); }));
    Pending pending;
    pending.entry = entry;
    auto waiter = pending.outcome.wait();
    const bool first = queue_.empty();
    queue_.push_back(std::move(pending));
    logger(lcUi()).i(QStringLiteral("Verification opened: %1").arg(toString(request.type)));
    if (first) Q_EMIT currentChanged();
    std::optional<PinEntryResult> result = co_await waiter;
    co_return result;
}

void VerificationCenter::onClosed(PinEntry* entry, std::optional<PinEntryResult> result) {
    for (auto it = queue_.begin(); it != queue_.end(); ++it) {
        if (it->entry != entry) continue;
        const bool wasCurrent = it == queue_.begin();
        DialogOutcome<std::optional<PinEntryResult>> outcome = it->outcome;
        queue_.erase(it);
        logger(lcUi()).i(
            QStringLiteral("Verification closed: %1 %2")
                .arg(toString(entry->verifyType()), result ? QStringLiteral("passed") : QStringLiteral("without result")));
        entry->deleteLater();
        if (wasCurrent) Q_EMIT currentChanged();
        outcome.complete(std::move(result));
        return;
    }
}

void VerificationCenter::dismissAll() {
    std::deque<Pending> all;
    all.swap(queue_);
    for (Pending& p : all) {
        p.outcome.complete(std::nullopt);
        if (p.entry) p.entry->deleteLater();
    }
    Q_EMIT currentChanged();
}

QCoro::Task<std::optional<PinEntryResult>> VerificationCenter::verifyManagerApproval(bool sheet) {
    const VerifyRequest request{VerifyPasswordType::manager, sheet, true};
    co_return co_await verify(request);
}

QCoro::Task<bool> VerificationCenter::verifyPassword() {
    const VerifyRequest request{VerifyPasswordType::password, false, true};
    const std::optional<PinEntryResult> result = co_await verify(request);
    co_return result.has_value();
}

QCoro::Task<QString> VerificationCenter::verifyManager() {
    const std::optional<PinEntryResult> result = co_await verifyManagerApproval(false);
    co_return result ? result->managerId : QString();
}

QCoro::Task<QString> VerificationCenter::verifyManagerV2() {
    const std::optional<PinEntryResult> result = co_await verifyManagerApproval(true);
    co_return result ? result->managerId : QString();
}

QCoro::Task<> VerificationCenter::switchAccount(bool isDismissible) {
    const VerifyRequest request{VerifyPasswordType::switchAccount, false, isDismissible};
    co_await verify(request);
}

QCoro::Task<> VerificationCenter::switchAccountWithIdlePause(bool isDismissible) {
    if (auto idle = resolveIdle()) {
        try {
            idle->pauseForDialog();
        } catch (...) {}
    }
    QCoro::Task<> switching = switchAccount(isDismissible);
    const auto resume = [this] {
        if (auto idle = resolveIdle()) {
            try {
                idle->resumeFromDialog();
            } catch (...) {}
        }
    };
    QCoro::Task<bool> resuming = bound(this, std::move(switching), resume);
    co_await std::move(resuming);
}

}  // namespace pos
