#include "common/utils/date_time_utils.h"

#include "common/core/clock.h"
#include "common/core/rounding.h"
#include "common/core/shop_context.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "common/utils/app_language.h"

#include <QLocale>
#include <QTimeZone>
#include <cmath>

namespace pos {

FormatError::FormatError(const QString& input)
    : std::runtime_error("Invalid date format: " + input.left(64).toStdString()), input_(input) {}

namespace {

using std::chrono::microseconds;

constexpr qint64 kMicrosPerSecond = 1000000;
constexpr qint64 kMicrosPerMinute = 60 * kMicrosPerSecond;

qint64 floorDiv(qint64 a, qint64 b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

QString pad2(qint64 v) {
    // A negative part keeps its sign unpadded ("-5"), as only non-negative times are expected.
    const QString s = QString::number(v);
    return s.size() < 2 ? QLatin1Char('0') + s : s;
}

DateTime parseOrThrow(const QString& text) {
    const auto parsed = DateTime::parse(text);
    if (!parsed) throw FormatError(text);
    return *parsed;
}

QDate calendarDate(const DateTime& value) {
    return value.isUtc() ? value.toQDateTime().toUTC().date() : value.toQDateTime().toLocalTime().date();
}

// The texts of one relative-time language; "%1" stands for the count.
struct RelativeTexts {
    QString prefixAgo, suffixAgo;
    QString lessThanOneMinute, aboutAMinute, minutes, aboutAnHour, hours, aDay, days, aboutAMonth, months, aboutAYear, years;
};

const RelativeTexts* relativeTexts(const QString& code) {
    static const RelativeTexts en{"",      "ago",     "a moment",      "a minute",  "%1 minutes",   "about an hour", "%1 hours",
                                  "a day", "%1 days", "about a month", "%1 months", "about a year", "%1 years"};
    static const RelativeTexts enShort{"", "", "now", "1m", "%1m", "~1h", "%1h", "~1d", "%1d", "~1mo", "%1mo", "~1y", "%1y"};
    static const RelativeTexts es{"hace",   "",        "un momento", "un minuto", "%1 minutos", "una hora", "%1 horas",
                                  "un día", "%1 días", "un mes",     "%1 meses",  "un año",     "%1 años"};
    static const RelativeTexts esShort{"",       "",        "ahora",  "1 min",    "%1 min", "~1 hr",  "%1 hr",
                                       "~1 día", "%1 días", "~1 mes", "%1 meses", "~1 año", "%1 años"};
    static const RelativeTexts vi{"",         "trước",    "một phút", "khoảng một phút", "%1 phút",  "khoảng 1 tiếng",
                                  "%1 tiếng", "một ngày", "%1 ngày",  "khoảng 1 tháng",  "%1 tháng", "khoảng 1 năm",
                                  "%1 năm"};
    static const RelativeTexts viShort{"",        "",        "bây giờ",  "1 ph",     "%1 ph",  "~1 h",  "%1 h",
                                       "~1 ngày", "%1 ngày", "~1 tháng", "%1 tháng", "~1 năm", "%1 năm"};
    if (code == QLatin1String("en")) return &en;
    if (code == QLatin1String("en_short")) return &enShort;
    if (code == QLatin1String("es")) return &es;
    if (code == QLatin1String("es_short")) return &esShort;
    if (code == QLatin1String("vi")) return &vi;
    if (code == QLatin1String("vi_short")) return &viShort;
    return nullptr;
}

QString withCount(const QString& pattern, double count) {
    return QString(pattern).replace(QStringLiteral("%1"), QString::number(qint64(roundHalfAwayFromZero(count))));
}

}  // namespace

namespace DateTimeUtils {

void init() {
    if (!QTimeZone(QByteArrayLiteral("Asia/Ho_Chi_Minh")).isValid())
        logger(lcApp()).w(QStringLiteral("Time-zone database not available; shop times fall back to local time"));
}

QString toQtPattern(const QString& pattern) {
    QString out;
    const qsizetype n = pattern.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\'')) {  // quoted literal, copied with its quotes
            qsizetype j = i + 1;
            while (j < n && pattern.at(j) != QLatin1Char('\'')) ++j;
            out += pattern.mid(i, std::min(j + 1, n) - i);
            i = j + 1;
            continue;
        }
        qsizetype run = 1;
        while (i + run < n && pattern.at(i + run) == c) ++run;
        switch (c.unicode()) {
        case u'y': out += run == 2 ? QStringLiteral("yy") : QStringLiteral("yyyy"); break;
        case u'L': out += QString(run, QLatin1Char('M')); break;
        case u'E': out += run >= 4 ? QStringLiteral("dddd") : QStringLiteral("ddd"); break;
        case u'a': out += QStringLiteral("AP"); break;
        case u'S': out += run >= 3 ? QStringLiteral("zzz") : QStringLiteral("z"); break;
        default: out += QString(run, c); break;
        }
        i += run;
    }
    return out;
}

QString getDate(const DateTime& value, const std::optional<QString>& format, bool isShowHhMM) {
    QString pattern;
    if (format) {
        pattern = *format;
    } else if (shopContext().currency == Currency::vnd) {
        pattern = isShowHhMM ? QStringLiteral("HH:mm, dd/MM/yyyy") : QStringLiteral("dd/MM/yyyy");
    } else {
        pattern = isShowHhMM ? QStringLiteral("MM/dd/yyyy, HH:mm") : QStringLiteral("MM/dd/yyyy");
    }
    const QDateTime local = value.toQDateTime().toLocalTime();
    return QLocale(appLanguage()).toString(local, toQtPattern(pattern));
}

QString shownPattern(ShownParts parts) {
    const QString lang = appLanguage();
    const bool monthFirst = lang != QLatin1String("vi") && lang != QLatin1String("es");
    const bool timeFirst = lang == QLatin1String("vi");  // "14:07, 05/03/2024" as Vietnamese writes it
    const QString day = monthFirst ? QStringLiteral("MM/dd/yyyy") : QStringLiteral("dd/MM/yyyy");
    const auto withTime = [&](const QString& d, const QString& time) {
        return timeFirst ? time + QStringLiteral(", ") + d : d + QStringLiteral(", ") + time;
    };
    switch (parts) {
    case ShownParts::date: return day;
    case ShownParts::dateTime: return withTime(day, QStringLiteral("HH:mm"));
    case ShownParts::dateTimeSeconds: return withTime(day, QStringLiteral("HH:mm:ss"));
    case ShownParts::time: return QStringLiteral("HH:mm");
    case ShownParts::timeSeconds: return QStringLiteral("HH:mm:ss");
    case ShownParts::shortDateTime:
        return monthFirst ? QStringLiteral("MM/dd/yy HH:mm") : QStringLiteral("HH:mm dd/MM/yy");
    }
    return day;
}

QString shownTime(const DateTime& value, const QString& pattern) {
    return QLocale(appLanguage()).toString(toShopTimeZone(value), toQtPattern(pattern));
}

QString shownTime(const DateTime& value, ShownParts parts) { return shownTime(value, shownPattern(parts)); }

QString shownDay(const QDate& day) { return QLocale(appLanguage()).toString(day, toQtPattern(shownPattern(ShownParts::date))); }

QString date(const QString& isoText, const std::optional<QString>& format) { return getDate(parseOrThrow(isoText), format); }

bool isDate(const QString& text) { return DateTime::parse(text).has_value(); }

DateTime parseDateFromString(const QString& text) {
    const auto parsed = DateTime::parse(text);
    return parsed ? parsed->toLocal() : appClock().now().toLocal();
}

microseconds getDuration(const QString& isoText) {
    const DateTime target = parseOrThrow(isoText);
    return microseconds(target.epochMicros() - appClock().now().epochMicros());
}

DateTime startOfDay(const std::optional<DateTime>& value) {
    const QDate day = (value ? *value : appClock().now()).toQDateTime().toLocalTime().date();
    return DateTime::local(day.year(), day.month(), day.day());
}

DateTime endOfDay(const std::optional<DateTime>& value) {
    const QDate day = (value ? *value : appClock().now()).toQDateTime().toLocalTime().date();
    return DateTime::local(day.year(), day.month(), day.day(), 23, 59, 59);
}

QString formatTimeDifference(const DateTime& a, const DateTime& b) {
    const qint64 d = std::llabs(b.epochMicros() - a.epochMicros());
    const qint64 hours = d / (60 * kMicrosPerMinute);
    const qint64 minutes = d / kMicrosPerMinute;
    const qint64 seconds = d / kMicrosPerSecond;
    return pad2(hours) + QLatin1Char(':') + pad2(minutes % 60) + QLatin1Char(':') + pad2(seconds % 60);
}

QString formatDuration(microseconds duration) {
    const qint64 us = duration.count();
    const qint64 hours = us / (60 * kMicrosPerMinute);
    const qint64 minutes = us / kMicrosPerMinute;
    const qint64 seconds = us / kMicrosPerSecond;
    return pad2(hours) + QLatin1Char(':') + pad2(minutes - 60 * hours) + QLatin1Char(':') + pad2(seconds - 60 * minutes);
}

QString timeAgo(const DateTime& instant, const DateTime& now, const QString& languageCode, bool shortForm) {
    const QString code = shortForm ? languageCode + QStringLiteral("_short") : languageCode;
    const RelativeTexts* texts = relativeTexts(code);
    if (!texts) {
        logger(lcApp()).i(QStringLiteral("Relative time: no texts for \"%1\", using English").arg(code));
        texts = relativeTexts(shortForm ? QStringLiteral("en_short") : QStringLiteral("en"));
    }
    // A moment in the future reads as "a moment ago", as the back end's clock may run ahead.
    const double elapsedMs = double(now.msecsSinceEpoch() - instant.msecsSinceEpoch());
    const double seconds = elapsedMs / 1000.0;
    const double minutes = seconds / 60.0;
    const double hours = minutes / 60.0;
    const double days = hours / 24.0;
    const double months = days / 30.0;
    const double years = days / 365.0;
    QString phrase;
    if (seconds < 45)
        phrase = texts->lessThanOneMinute;
    else if (seconds < 90)
        phrase = texts->aboutAMinute;
    else if (minutes < 45)
        phrase = withCount(texts->minutes, minutes);
    else if (minutes < 90)
        phrase = texts->aboutAnHour;
    else if (hours < 24)
        phrase = withCount(texts->hours, hours);
    else if (hours < 48)
        phrase = texts->aDay;
    else if (days < 30)
        phrase = withCount(texts->days, days);
    else if (days < 60)
        phrase = texts->aboutAMonth;
    else if (days < 365)
        phrase = withCount(texts->months, months);
    else if (years < 2)
        phrase = texts->aboutAYear;
    else
        phrase = withCount(texts->years, years);
    QStringList parts;
    for (const QString* p : std::initializer_list<const QString*>{&texts->prefixAgo, &phrase, &texts->suffixAgo}) {
        if (!p->isEmpty()) parts.append(*p);
    }
    return parts.join(QLatin1Char(' '));
}

QString timeAgo(const DateTime& instant, bool shortForm) { return timeAgo(instant, appClock().now(), appLanguage(), shortForm); }

QString timeAgo(const QString& isoText, bool shortForm) { return timeAgo(parseOrThrow(isoText), shortForm); }

std::optional<TimeOfDay> stringToTimeOfDay(const QString& text) {
    // Two-digit hour, ":", two-digit minute; whatever follows the minutes is ignored.
    if (text.size() < 5 || text.at(2) != QLatin1Char(':')) return std::nullopt;
    auto digit = [&](int i) { return text.at(i).unicode() >= u'0' && text.at(i).unicode() <= u'9'; };
    if (!digit(0) || !digit(1) || !digit(3) || !digit(4)) return std::nullopt;
    const int hour = text.mid(0, 2).toInt();
    const int minute = text.mid(3, 2).toInt();
    if (hour > 23 || minute > 59) return std::nullopt;
    return TimeOfDay{hour, minute};
}

std::optional<QDateTime> toTimeZone(const DateTime& value, const QString& ianaZone) {
    const QTimeZone zone(ianaZone.toUtf8());
    if (!zone.isValid()) return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(value.msecsSinceEpoch(), zone);
}

QDateTime toShopTimeZone(const DateTime& value) {
    if (const auto zoneName = shopContext().timeZone; zoneName && !zoneName->isEmpty()) {
        if (auto inZone = toTimeZone(value, *zoneName)) return *inZone;
    }
    return value.toQDateTime().toLocalTime();
}

}  // namespace DateTimeUtils

namespace DateOnlyCompare {

DateTime withoutSecond(const DateTime& value) {
    return DateTime::fromEpochMicros(floorDiv(value.epochMicros(), kMicrosPerMinute) * kMicrosPerMinute, value.isUtc());
}

int dayOfWeek(const DateTime& value) { return calendarDate(value).dayOfWeek() % 7; }

namespace {
int daysBetweenDates(const QDate& a, const QDate& b) {
    // Each date at local midnight, so a 23- or 25-hour day still rounds to one.
    const qint64 ms = QDateTime(b, QTime(0, 0), Qt::LocalTime).toMSecsSinceEpoch() -
                      QDateTime(a, QTime(0, 0), Qt::LocalTime).toMSecsSinceEpoch();
    const double hours = double(ms / 3600000);
    return int(std::fabs(roundHalfAwayFromZero(hours / 24.0)));
}
}  // namespace

int daysBetween(const DateTime& a, const DateTime& b) { return daysBetweenDates(calendarDate(a), calendarDate(b)); }

int daysBetween(const QDateTime& a, const QDateTime& b) { return daysBetweenDates(a.date(), b.date()); }

}  // namespace DateOnlyCompare

namespace {
qint64 wholeSeconds(microseconds d) { return d.count() / kMicrosPerSecond; }
}  // namespace

QString dTOss(microseconds d) { return pad2(wholeSeconds(d) % 60); }

QString dTOmm(microseconds d) {
    const qint64 minutes = wholeSeconds(d) / 60;
    return minutes < 1 ? QString() : pad2(minutes % 60);
}

QString dTOhh(microseconds d) {
    const qint64 hours = wholeSeconds(d) / 3600;
    return hours < 1 ? QString() : pad2(hours % 24);
}

QString dTOdd(microseconds d) {
    const qint64 days = wholeSeconds(d) / 86400;
    return days < 1 ? QString() : pad2(days);
}

}  // namespace pos
