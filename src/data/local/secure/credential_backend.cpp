#include "data/local/secure/credential_backend.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"

#include <qt6keychain/keychain.h>
#include <QCoroSignal>
#include <chrono>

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

// A keyring that never answers must not hold up sign-in or requests.
constexpr std::chrono::milliseconds kJobTimeout{5000};

bool platformMissing(QKeychain::Error e) {
    return e == QKeychain::NoBackendAvailable || e == QKeychain::NotImplemented || e == QKeychain::OtherError;
}

// Runs a job and waits for it; false when it did not finish in time.
QCoro::Task<bool> run(QKeychain::Job* job) {
    job->setAutoDelete(false);
    job->start();
    const auto finished = co_await qCoro(job, &QKeychain::Job::finished, kJobTimeout);
    co_return finished.has_value();
}

}  // namespace

KeychainCredentialBackend::KeychainCredentialBackend(QString service) : service_(std::move(service)) {}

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
    const bool answered = co_await run(job.get());
    if (!answered) {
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
        const bool answered = co_await run(job.get());
        if (!answered) {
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
    const bool answered = co_await run(job.get());
    if (!answered) {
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
