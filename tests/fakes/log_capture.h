#pragma once
#include "common/log/logger.h"

#include <QStringList>
#include <memory>

namespace pos::test {

// Collects log lines while in scope, for asserting what was (and was not) logged.
class LogCapture {
public:
    LogCapture() : sink_(std::make_shared<Sink>()) { logger().addSink(sink_); }
    ~LogCapture() { logger().removeSink(sink_); }
    const std::vector<LogEntry>& entries() const { return sink_->entries; }
    int count(LogLevel level) const {
        int n = 0;
        for (const auto& e : sink_->entries) n += e.level == level;
        return n;
    }
    bool contains(const QString& fragment) const {
        for (const auto& e : sink_->entries)
            if (e.message.contains(fragment)) return true;
        return false;
    }
    QString all() const {
        QStringList lines;
        for (const auto& e : sink_->entries) lines << e.message;
        return lines.join(QLatin1Char('\n'));
    }

private:
    struct Sink : LogSink {
        std::vector<LogEntry> entries;
        void write(const LogEntry& e) override { entries.push_back(e); }
    };
    std::shared_ptr<Sink> sink_;
};

}  // namespace pos::test
