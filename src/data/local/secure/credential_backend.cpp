#include "data/local/secure/credential_backend.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"

#include <qt6keychain/keychain.h>
#include <QCoroTimer>
#include <QTimer>

namespace pos {

QCoro::Task<std::optional<QString>> MemoryCredentialBackend::read(QString key) {
    auto it = entries_.find(key);
    co_return it == entries_.end() ? std::nullopt : std::optional<QString>(it->second);
}

QCoro::Task<bool> MemoryCredentialBackend::write(QString key, QString value) {
    entries_[key] = value;
    co_return true;
}

QCoro::Task<> MemoryCredentialBackend::remove(QString key) {
    entries_.erase(key);
    co_return;
}

namespace {

bool platformMissing(QKeychain::Error e) {
    return e == QKeychain::NoBackendAvailable || e == QKeychain::NotImplemented || e == QKeychain::OtherError;
}

// Runs a job and waits for it at most `wait`. True when it finished: its caller owns it and reads
// its result. False when the wait gave up: the keyring still holds a request that answers into
// the job later, so the job must outlive its caller. It is then set to delete itself once it
// finishes, and the caller lets go of it.
QCoro::Task<bool> run(QKeychain::Job* job, std::chrono::milliseconds wait) {
    job->setAutoDelete(false);
    bool finished = false;
    // Ends the wait when it runs out, or at once when the job finishes. Heard directly rather
    // than through a queued call, so that no answer arriving as the wait runs out is lost, and
    // nothing is left posted to the job once this coroutine has ended.
    QTimer waiting;
    waiting.setSingleShot(true);
    QObject::connect(job, &QKeychain::Job::finished, &waiting, [&finished, &waiting] {
        finished = true;
        waiting.start(0);
    });
    waiting.start(wait);
    job->start();
    co_await waiting;
    if (!finished) job->setAutoDelete(true);
    co_return finished;
}

}  // namespace

KeychainCredentialBackend::KeychainCredentialBackend(QString service, std::chrono::milliseconds wait)
    : service_(std::move(service)), wait_(wait) {}

void KeychainCredentialBackend::switchToFallback(const QString& reason) {
    if (fallback_) return;
    fallback_ = std::make_unique<MemoryCredentialBackend>();
    logger(lcStore()).w(
        QStringLiteral("[Secure] no credential store available (%1): the sign-in lasts until the application ends").arg(reason));
}

QCoro::Task<std::optional<QString>> KeychainCredentialBackend::read(QString key) {
    if (fallback_) co_return co_await fallback_->read(key);
    auto job = std::make_unique<QKeychain::ReadPasswordJob>(service_);
    job->setKey(key);
    const bool answered = co_await run(job.get(), wait_);
    if (!answered) {
        job.release();  // it deletes itself once the keyring answers
        switchToFallback(QStringLiteral("no answer"));
        co_return std::nullopt;
    }
    if (job->error() == QKeychain::NoError) co_return job->textData();
    if (job->error() == QKeychain::EntryNotFound) co_return std::nullopt;
    if (platformMissing(job->error()))
        switchToFallback(job->errorString());
    else
        logger(lcStore()).w(QStringLiteral("[Secure] cannot read a credential: ") + job->errorString());
    co_return std::nullopt;
}

QCoro::Task<bool> KeychainCredentialBackend::write(QString key, QString value) {
    if (!fallback_) {
        auto job = std::make_unique<QKeychain::WritePasswordJob>(service_);
        job->setKey(key);
        job->setTextData(value);
        const bool answered = co_await run(job.get(), wait_);
        if (!answered) {
            job.release();  // it deletes itself once the keyring answers
            switchToFallback(QStringLiteral("no answer"));
        } else if (job->error() == QKeychain::NoError) {
            co_return true;
        } else if (platformMissing(job->error())) {
            switchToFallback(job->errorString());
        } else {
            logger(lcStore()).e(QStringLiteral("[Secure] cannot store a credential: ") + job->errorString());
            co_return false;
        }
    }
    co_return co_await fallback_->write(key, value);
}

QCoro::Task<> KeychainCredentialBackend::remove(QString key) {
    if (fallback_) {
        co_await fallback_->remove(key);
        co_return;
    }
    auto job = std::make_unique<QKeychain::DeletePasswordJob>(service_);
    job->setKey(key);
    const bool answered = co_await run(job.get(), wait_);
    if (!answered) {
        job.release();  // it deletes itself once the keyring answers
        switchToFallback(QStringLiteral("no answer"));
        co_return;
    }
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound) {
        if (platformMissing(job->error()))
            switchToFallback(job->errorString());
        else
            logger(lcStore()).w(QStringLiteral("[Secure] cannot remove a credential: ") + job->errorString());
    }
}

}  // namespace pos
