#include "common/core/date_time.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace pos {

namespace {
qint64 floorDiv(qint64 a, qint64 b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}

DateTime DateTime::fromEpochMicros(qint64 micros, bool utc) {
    DateTime d;
    d.micros_ = micros;
    d.utc_ = utc;
    return d;
}

DateTime DateTime::fromQDateTime(const QDateTime& dt) {
    return fromEpochMicros(dt.toMSecsSinceEpoch() * 1000, dt.timeSpec() == Qt::UTC);
}

DateTime DateTime::local(int y, int mo, int d, int h, int mi, int s, int ms) {
    QDateTime dt(QDate(y, mo, d), QTime(0, 0), Qt::LocalTime);
    dt = dt.addMSecs(((qint64(h) * 60 + mi) * 60 + s) * 1000 + ms);
    return fromEpochMicros(dt.toMSecsSinceEpoch() * 1000, false);
}

DateTime DateTime::utcOf(int y, int mo, int d, int h, int mi, int s, int ms) {
    QDateTime dt(QDate(y, mo, d), QTime(0, 0), Qt::UTC);
    dt = dt.addMSecs(((qint64(h) * 60 + mi) * 60 + s) * 1000 + ms);
    return fromEpochMicros(dt.toMSecsSinceEpoch() * 1000, true);
}

qint64 DateTime::msecsSinceEpoch() const { return floorDiv(micros_, 1000); }

int DateTime::microsecond() const { return int(micros_ - msecsSinceEpoch() * 1000); }

QDateTime DateTime::toQDateTime() const {
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch(), utc_ ? Qt::UTC : Qt::LocalTime);
}

std::optional<DateTime> DateTime::parse(QStringView text) {
    static const QRegularExpression re(QStringLiteral(
        R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d)(?:[T ](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?\s?(?:(Z|z)|([+-])(\d\d)(?::?(\d\d))?)?)?$)"));
    const QString input = text.trimmed().toString();
    const auto m = re.match(input);
    if (!m.hasMatch()) return std::nullopt;
    const int year = m.captured(1).toInt();
    const int month = m.captured(2).toInt();
    const int day = m.captured(3).toInt();
    const int hour = m.captured(4).isEmpty() ? 0 : m.captured(4).toInt();
    const int minute = m.captured(5).isEmpty() ? 0 : m.captured(5).toInt();
    const int second = m.captured(6).isEmpty() ? 0 : m.captured(6).toInt();
    qint64 fractionMicros = 0;
    if (!m.captured(7).isEmpty()) {
        QString digits = m.captured(7).left(6);
        while (digits.size() < 6) digits.append(QLatin1Char('0'));
        fractionMicros = digits.toLongLong();
    }
    const QDate date(year, month, day);
    if (!date.isValid() || hour > 24 || minute > 59 || second > 59) return std::nullopt;
    const bool hasZone = !m.captured(8).isEmpty() || !m.captured(9).isEmpty();
    const qint64 dayMs = ((qint64(hour) * 60 + minute) * 60 + second) * 1000;
    if (hasZone) {
        qint64 offsetMs = 0;
        if (!m.captured(9).isEmpty()) {
            offsetMs = (m.captured(10).toInt() * 60 + m.captured(11).toInt()) * 60000LL;
            if (m.captured(9) == QLatin1String("-")) offsetMs = -offsetMs;
        }
        const QDateTime base(date, QTime(0, 0), Qt::UTC);
        const qint64 ms = base.toMSecsSinceEpoch() + dayMs - offsetMs;
        return fromEpochMicros(ms * 1000 + fractionMicros, true);
    }
    const QDateTime base(date, QTime(0, 0), Qt::LocalTime);
    const qint64 ms = base.addMSecs(dayMs).toMSecsSinceEpoch();
    return fromEpochMicros(ms * 1000 + fractionMicros, false);
}

QString DateTime::toIso() const {
    const QDateTime dt = toQDateTime();
    QString out = dt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    if (const int us = microsecond(); us != 0) out += QStringLiteral("%1").arg(us, 3, 10, QLatin1Char('0'));
    if (utc_) out += QLatin1Char('Z');
    return out;
}

}  // namespace pos
