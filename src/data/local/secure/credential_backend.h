#pragma once
// Where secrets are kept: the operating system's credential store (QtKeychain), or process
// memory (tests, and machines without a credential store).
#include <QCoroTask>
#include <QString>
#include <chrono>
#include <map>
#include <memory>
#include <optional>

namespace pos {

class CredentialBackend {
public:
    virtual ~CredentialBackend() = default;
    // nullopt: no entry (or the store cannot be read).
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    virtual QCoro::Task<bool> write(QString key, QString value) = 0;
    virtual QCoro::Task<> remove(QString key) = 0;
};

class MemoryCredentialBackend final : public CredentialBackend {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<bool> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;
    bool has(const QString& key) const { return entries_.count(key) != 0; }

private:
    std::map<QString, QString> entries_;
};

// The operating system's credential store under one service name. When the platform has none
// (a headless machine without a keyring), it falls back to process memory for the rest of the
// run and says so once in the log: the sign-in then lasts until the application ends. A keyring
// that has not answered within `wait` counts as none, so that it never holds up sign-in or
// requests.
class KeychainCredentialBackend final : public CredentialBackend {
public:
    explicit KeychainCredentialBackend(QString service, std::chrono::milliseconds wait = std::chrono::seconds(5));
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<bool> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;
    bool usingFallback() const { return fallback_ != nullptr; }

private:
    void switchToFallback(const QString& reason);
    QString service_;
    std::chrono::milliseconds wait_;
    std::unique_ptr<MemoryCredentialBackend> fallback_;
};

}  // namespace pos
