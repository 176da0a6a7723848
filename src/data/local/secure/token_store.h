#pragma once
// The token store: the back-office access token (and the refresh token, which is only ever
// removed) in the credential store, never in the preference file. A plain copy left in the
// preferences by an earlier installation is moved into the credential store on first read.
#include "data/local/secure/credential_backend.h"

#include <QCoroTask>
#include <QString>
#include <memory>
#include <optional>

namespace pos {

class PreferenceStore;

class AppSecure {
public:
    virtual ~AppSecure() = default;
    virtual QCoro::Task<std::optional<QString>> readAccessToken() = 0;
    virtual QCoro::Task<> writeAccessToken(QString token) = 0;
    virtual QCoro::Task<> deleteAccessToken() = 0;
    virtual QCoro::Task<> deleteRefreshToken() = 0;
    // Removes both tokens and empties the whole preference store.
    virtual QCoro::Task<> clearAll() = 0;
};

class WebLocalImpl final : public AppSecure {
public:
    static constexpr const char* kAccessToken = "access_token";
    static constexpr const char* kRefreshToken = "refresh_token";

    WebLocalImpl(std::shared_ptr<CredentialBackend> backend, PreferenceStore* prefs);
    QCoro::Task<std::optional<QString>> readAccessToken() override;
    QCoro::Task<> writeAccessToken(QString token) override;
    QCoro::Task<> deleteAccessToken() override;
    QCoro::Task<> deleteRefreshToken() override;
    QCoro::Task<> clearAll() override;

private:
    std::shared_ptr<CredentialBackend> backend_;
    PreferenceStore* prefs_;
};

}  // namespace pos
