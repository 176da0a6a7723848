#include "common/core/date_time.h"
#include "common/core/date_time_utf8.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace pos {

namespace {
qint64 floorDiv(qint64 a, qint64 b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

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

namespace {

// The fields of an ISO-8601 text, as the general pattern below captures them.
struct IsoParts {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    qint64 fractionMicros = 0;
    bool hasZone = false;
    qint64 offsetMs = 0;  // east of UTC
};

template <class C>
int digitAt(const C* s, qsizetype i) {
    const auto c = char16_t(s[i]);
    return c >= u'0' && c <= u'9' ? int(c - u'0') : -1;
}

template <class C>
bool twoDigits(const C* s, qsizetype n, qsizetype i, int& out) {
    if (i + 2 > n) return false;
    const int a = digitAt(s, i), b = digitAt(s, i + 1);
    if (a < 0 || b < 0) return false;
    out = a * 10 + b;
    return true;
}

// The shapes the back end sends ("2024-03-01", "2024-03-01T08:30:00.123456Z", "…+07:00"), read
// without the regular expression. False when the text has any other shape (spaces around it,
// no separators, a signed or long year …): the general pattern then decides, so that both ways
// accept exactly the same texts with the same meaning.
template <class C>
bool quickIsoParts(const C* s, qsizetype n, IsoParts& p) {
    if (n < 10) return false;
    int hi = 0, lo = 0;
    if (!twoDigits(s, n, 0, hi) || !twoDigits(s, n, 2, lo)) return false;
    p.year = hi * 100 + lo;
    if (char16_t(s[4]) != u'-' || !twoDigits(s, n, 5, p.month) || char16_t(s[7]) != u'-' || !twoDigits(s, n, 8, p.day))
        return false;
    qsizetype i = 10;
    if (i == n) return true;
    if ((char16_t(s[i]) != u'T' && char16_t(s[i]) != u' ') || !twoDigits(s, n, i + 1, p.hour)) return false;
    i += 3;
    if (i < n && char16_t(s[i]) == u':') {
        if (!twoDigits(s, n, i + 1, p.minute)) return false;
        i += 3;
        if (i < n && char16_t(s[i]) == u':') {
            if (!twoDigits(s, n, i + 1, p.second)) return false;
            i += 3;
            if (i < n && (char16_t(s[i]) == u'.' || char16_t(s[i]) == u',')) {
                ++i;
                qsizetype digits = 0;
                qint64 micros = 0;
                for (; i < n && digitAt(s, i) >= 0; ++i, ++digits)
                    if (digits < 6) micros = micros * 10 + digitAt(s, i);
                if (digits == 0) return false;
                for (; digits < 6; ++digits) micros *= 10;
                p.fractionMicros = micros;
            }
        }
    }
    if (i == n) return true;
    const char16_t z = char16_t(s[i]);
    if (z == u'Z' || z == u'z') {
        p.hasZone = true;
        return i + 1 == n;
    }
    if (z != u'+' && z != u'-') return false;
    int offH = 0, offM = 0;
    if (!twoDigits(s, n, i + 1, offH)) return false;
    i += 3;
    if (i < n) {
        if (char16_t(s[i]) == u':') ++i;
        if (!twoDigits(s, n, i, offM) || i + 2 != n) return false;
    }
    p.hasZone = true;
    p.offsetMs = (offH * 60 + offM) * 60000LL;
    if (z == u'-') p.offsetMs = -p.offsetMs;
    return true;
}

bool generalIsoParts(QStringView text, IsoParts& p) {
    static const QRegularExpression re(QStringLiteral(
        R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d)(?:[T ](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?\s?(?:(Z|z)|([+-])(\d\d)(?::?(\d\d))?)?)?$)"));
    const QString input = text.trimmed().toString();
    const auto m = re.match(input);
    if (!m.hasMatch()) return false;
    p.year = m.captured(1).toInt();
    p.month = m.captured(2).toInt();
    p.day = m.captured(3).toInt();
    p.hour = m.captured(4).isEmpty() ? 0 : m.captured(4).toInt();
    p.minute = m.captured(5).isEmpty() ? 0 : m.captured(5).toInt();
    p.second = m.captured(6).isEmpty() ? 0 : m.captured(6).toInt();
    if (!m.captured(7).isEmpty()) {
        QString digits = m.captured(7).left(6);
        while (digits.size() < 6) digits.append(QLatin1Char('0'));
        p.fractionMicros = digits.toLongLong();
    }
    p.hasZone = !m.captured(8).isEmpty() || !m.captured(9).isEmpty();
    if (!m.captured(9).isEmpty()) {
        p.offsetMs = (m.captured(10).toInt() * 60 + m.captured(11).toInt()) * 60000LL;
        if (m.captured(9) == QLatin1String("-")) p.offsetMs = -p.offsetMs;
    }
    return true;
}

std::optional<DateTime> fromIsoParts(const IsoParts& p) {
    const QDate date(p.year, p.month, p.day);
    if (!date.isValid() || p.hour > 24 || p.minute > 59 || p.second > 59) return std::nullopt;
    const qint64 dayMs = ((qint64(p.hour) * 60 + p.minute) * 60 + p.second) * 1000;
    if (p.hasZone) {
        // Midnight UTC of the date, as QDateTime(date, 00:00, UTC) gives it.
        constexpr qint64 kEpochJulianDay = 2440588;
        const qint64 ms = (date.toJulianDay() - kEpochJulianDay) * 86400000LL + dayMs - p.offsetMs;
        return DateTime::fromEpochMicros(ms * 1000 + p.fractionMicros, true);
    }
    const QDateTime base(date, QTime(0, 0), Qt::LocalTime);
    const qint64 ms = base.addMSecs(dayMs).toMSecsSinceEpoch();
    return DateTime::fromEpochMicros(ms * 1000 + p.fractionMicros, false);
}

}  // namespace

std::optional<DateTime> DateTime::parse(QStringView text) {
    IsoParts p;
    if (!quickIsoParts(text.utf16(), text.size(), p) && !generalIsoParts(text, (p = IsoParts{}))) return std::nullopt;
    return fromIsoParts(p);
}

std::optional<DateTime> parseDateTimeUtf8(std::string_view text) {
    IsoParts p;
    if (quickIsoParts(text.data(), qsizetype(text.size()), p)) return fromIsoParts(p);
    return DateTime::parse(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

QString DateTime::toIso() const {
    const QDateTime dt = toQDateTime();
    QString out = dt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    if (const int us = microsecond(); us != 0) out += QStringLiteral("%1").arg(us, 3, 10, QLatin1Char('0'));
    if (utc_) out += QLatin1Char('Z');
    return out;
}

}  // namespace pos
