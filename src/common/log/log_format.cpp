#include "common/log/log_format.h"

#include <QDateTime>

namespace pos {

namespace {

int levelColor(LogLevel level) {
    switch (level) {
    case LogLevel::Trace: return 244;
    case LogLevel::Debug: return -1;
    case LogLevel::Info: return 12;
    case LogLevel::Warning: return 208;
    case LogLevel::Error: return 196;
    case LogLevel::Fatal: return 199;
    }
    return -1;
}

QString levelSymbol(LogLevel level) {
    switch (level) {
    case LogLevel::Trace: return QStringLiteral(" ");
    case LogLevel::Debug: return QStringLiteral("\U0001F41B ");
    case LogLevel::Info: return QStringLiteral("\U0001F4A1 ");
    case LogLevel::Warning: return QStringLiteral("\u26A0\uFE0F ");
    case LogLevel::Error: return QStringLiteral("\u26D4 ");
    case LogLevel::Fatal: return QStringLiteral("\U0001F47E ");
    }
    return QStringLiteral(" ");
}

}  // namespace

QString logTimeOfDay(qint64 timeMs) {
    return QDateTime::fromMSecsSinceEpoch(timeMs).time().toString(QStringLiteral("HH:mm:ss.zzz"));
}

QString logElapsed(qint64 elapsedMs) {
    if (elapsedMs < 0) elapsedMs = 0;
    const qint64 hours = elapsedMs / 3600000;
    const qint64 minutes = elapsedMs / 60000 % 60;
    const qint64 seconds = elapsedMs / 1000 % 60;
    const qint64 micros = elapsedMs % 1000 * 1000;
    return QStringLiteral("%1:%2:%3.%4")
        .arg(hours)
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'))
        .arg(micros, 6, 10, QLatin1Char('0'));
}

QStringList renderLogEntry(const LogEntry& entry, qint64 startMs, const LogFormatOptions& options) {
    const int width = qMax(2, options.lineLength) - 1;
    const QString top = QStringLiteral("┌") + QString(width, QChar(0x2500));
    const QString divider = QStringLiteral("├") + QString(width, QChar(0x2504));
    const QString bottom = QStringLiteral("└") + QString(width, QChar(0x2500));
    const QString symbol = options.symbols ? levelSymbol(entry.level) : QString();

    QStringList lines;
    lines << top;
    lines << QStringLiteral("│ ") + logTimeOfDay(entry.timeMs) + QStringLiteral(" (+") +
                 logElapsed(entry.timeMs - startMs) + QStringLiteral(")");
    lines << divider;
    QString message = entry.message;
    message.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (const QString& line : message.split(QLatin1Char('\n'))) lines << QStringLiteral("│ ") + symbol + line;
    lines << bottom;

    const int color = options.colors ? levelColor(entry.level) : -1;
    if (color >= 0) {
        const QString on = QStringLiteral("\033[38;5;%1m").arg(color);
        const QString off = QStringLiteral("\033[0m");
        for (QString& line : lines) line = on + line + off;
    }
    return lines;
}

}  // namespace pos
