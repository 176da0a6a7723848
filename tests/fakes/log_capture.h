#pragma once
#include "common/log/logger.h"

#include <QStringList>
#include <memory>
#include <mutex>
#include <vector>

namespace pos::test {

// Collects log lines while in scope, for asserting what was (and was not) logged. Entries come
// from whichever thread logs (the MQTT library's own threads too) while the test reads them on
// its thread: every access holds the sink's lock, and readers get a copy.
class LogCapture {
public:
    LogCapture() : sink_(std::make_shared<Sink>()) { logger().addSink(sink_); }
    ~LogCapture() { logger().removeSink(sink_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> entries() const {
        std::lock_guard lock(sink_->mutex);
        return sink_->entries;
    }
    int count(LogLevel level) const {
        std::lock_guard lock(sink_->mutex);
        int n = 0;
        for (const auto& e : sink_->entries) n += e.level == level;
        return n;
    }
    bool contains(const QString& fragment) const {
        std::lock_guard lock(sink_->mutex);
        for (const auto& e : sink_->entries)
            if (e.message.contains(fragment)) return true;
        return false;
    }
    QString all() const {
        std::lock_guard lock(sink_->mutex);
        QStringList lines;
        for (const auto& e : sink_->entries) lines << e.message;
        return lines.join(QLatin1Char('\n'));
    }

private:
    struct Sink : LogSink {
        mutable std::mutex mutex;
        std::vector<LogEntry> entries;
        void write(const LogEntry& e) override {
            std::lock_guard lock(mutex);
            entries.push_back(e);
        }
    };
    std::shared_ptr<Sink> sink_;
};

}  // namespace pos::test
