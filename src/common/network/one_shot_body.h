#pragma once
// A request body that can be read once. Qt's network stack silently sends a request again when
// the connection drops before the answer; with a body it cannot rewind, it reports the failure
// instead — so a sale, payment, void, refund or deduct is never made twice by the client itself.
#include <QByteArray>
#include <QIODevice>
#include <algorithm>
#include <cstring>

namespace pos::net {

class OneShotBody final : public QIODevice {
public:
    explicit OneShotBody(QByteArray data, QObject* parent = nullptr) : QIODevice(parent), data_(std::move(data)) {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    qint64 size() const override { return data_.size(); }
    qint64 bytesAvailable() const override { return qint64(data_.size()) - pos_ + QIODevice::bytesAvailable(); }
    bool atEnd() const override { return pos_ >= data_.size() && QIODevice::atEnd(); }

protected:
    qint64 readData(char* out, qint64 max) override {
        const qint64 n = std::min<qint64>(max, qint64(data_.size()) - pos_);
        if (n <= 0) return pos_ >= data_.size() ? -1 : 0;
        std::memcpy(out, data_.constData() + pos_, size_t(n));
        pos_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray data_;
    qint64 pos_ = 0;
};

}  // namespace pos::net
