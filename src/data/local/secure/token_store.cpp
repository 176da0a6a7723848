#include "data/local/secure/token_store.h"

#include "data/local/prefs/preference_store.h"

namespace pos {

WebLocalImpl::WebLocalImpl(std::shared_ptr<CredentialBackend> backend, PreferenceStore* prefs)
    : backend_(std::move(backend)), prefs_(prefs) {}

QCoro::Task<std::optional<QString>> WebLocalImpl::readAccessToken() {
    const QString key = QString::fromLatin1(kAccessToken);
    auto token = co_await backend_->read(key);
    if (token) co_return token;
    if (prefs_) {
        if (auto plain = prefs_->getString(key)) {
            const QString token = *plain;
            // Move the earlier plain copy into the credential store; it never stays on disk.
            co_await backend_->write(key, token);
            prefs_->remove(key);
            co_return token;
        }
    }
    co_return std::nullopt;
}

QCoro::Task<> WebLocalImpl::writeAccessToken(QString token) {
    co_await backend_->write(QString::fromLatin1(kAccessToken), token);
}

QCoro::Task<> WebLocalImpl::deleteAccessToken() {
    const QString key = QString::fromLatin1(kAccessToken);
    co_await backend_->remove(key);
    if (prefs_) prefs_->remove(key);
}

QCoro::Task<> WebLocalImpl::deleteRefreshToken() {
    const QString key = QString::fromLatin1(kRefreshToken);
    co_await backend_->remove(key);
    if (prefs_) prefs_->remove(key);
}

QCoro::Task<> WebLocalImpl::clearAll() {
    co_await deleteAccessToken();
    co_await deleteRefreshToken();
    if (prefs_) prefs_->clear();
}

}  // namespace pos
