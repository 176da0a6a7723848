#pragma once
// A native printer channel for tests: records every call (method and arguments) and answers
// what the test set for the method, or fails the call.
#include "printer_link/native_channel.h"

#include <QHash>
#include <QVariantMap>
#include <vector>

namespace pos::test {

class FakeNativeChannel final : public printer::NativeMethodChannel {
public:
    struct Call {
        QString method;
        QVariantMap arguments;
    };
    void answer(const QString& method, QVariant value) { answers_.insert(method, std::move(value)); }
    void fail(const QString& method) { failing_.insert(method, true); }
    const std::vector<Call>& calls() const { return calls_; }
    QStringList methods() const {
        QStringList m;
        for (const auto& c : calls_) m.push_back(c.method);
        return m;
    }

    QCoro::Task<QVariant> invokeMethod(QString method, QVariantMap arguments) override {
        calls_.push_back({method, arguments});
        if (failing_.value(method)) throw std::runtime_error("native call failed: " + method.toStdString());
        co_return answers_.value(method);
    }

private:
    QHash<QString, QVariant> answers_;
    QHash<QString, bool> failing_;
    std::vector<Call> calls_;
};

// Installs a fake channel under a name for the lifetime of a test scope.
class ScopedNativeChannel {
public:
    explicit ScopedNativeChannel(const char* name)
        : name_(QString::fromLatin1(name)), channel_(std::make_shared<FakeNativeChannel>()) {
        printer::installNativeChannel(name_, channel_);
    }
    ~ScopedNativeChannel() { printer::removeNativeChannel(name_); }
    FakeNativeChannel* operator->() { return channel_.get(); }
    FakeNativeChannel& operator*() { return *channel_; }

private:
    QString name_;
    std::shared_ptr<FakeNativeChannel> channel_;
};

}  // namespace pos::test
