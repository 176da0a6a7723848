#include "common/utils/date_time_utils.h"

#include "fakes/fake_clock.h"
#include "scoped_env.h"

#include <gtest/gtest.h>

namespace pos {
namespace {

using namespace std::chrono_literals;
using test::ScopedFakeClock;
using test::ScopedLanguage;
using test::ScopedLocalZone;
using test::ScopedShop;

TEST(GetDate, DefaultPatternFollowsShopCurrency) {
    ScopedLocalZone zone("Asia/Ho_Chi_Minh");
    const DateTime t = DateTime::local(2024, 3, 5, 14, 7);
    {
        ScopedShop shop(Currency::vnd);
        EXPECT_EQ(DateTimeUtils::getDate(t), "05/03/2024");
        EXPECT_EQ(DateTimeUtils::getDate(t, std::nullopt, true), "14:07, 05/03/2024");
    }
    ScopedShop shop(Currency::usd);
    EXPECT_EQ(DateTimeUtils::getDate(t), "03/05/2024");
    EXPECT_EQ(DateTimeUtils::getDate(t, std::nullopt, true), "03/05/2024, 14:07");
    EXPECT_EQ(DateTimeUtils::getDate(t, QStringLiteral("h:mm a")), "2:07 PM");
    EXPECT_EQ(DateTimeUtils::getDate(t, QStringLiteral("yyyy-MM-dd HH:mm:ss")), "2024-03-05 14:07:00");
}

TEST(GetDate, UtcInstantShowsLocalDateAcrossMidnight) {
    ScopedShop shop(Currency::vnd);
    const DateTime utc = DateTime::utcOf(2024, 3, 5, 20, 30);  // 03:30 on the 6th in Vietnam
    {
        ScopedLocalZone zone("Asia/Ho_Chi_Minh");
        EXPECT_EQ(DateTimeUtils::getDate(utc, std::nullopt, true), "03:30, 06/03/2024");
        EXPECT_EQ(DateTimeUtils::date(QStringLiteral("2024-03-05T20:30:00Z")), "06/03/2024");
    }
    ScopedLocalZone zone("America/New_York");
    EXPECT_EQ(DateTimeUtils::getDate(utc, std::nullopt, true), "15:30, 05/03/2024");
}

TEST(DateParsing, InvalidTextsRaiseOrFallBack) {
    ScopedFakeClock clock(DateTime::local(2024, 3, 1, 12, 0));
    EXPECT_THROW(DateTimeUtils::date(QStringLiteral("not a date")), FormatError);
    EXPECT_THROW(DateTimeUtils::getDuration(QStringLiteral("")), FormatError);
    EXPECT_THROW(DateTimeUtils::timeAgo(QStringLiteral("31/12/2024")), FormatError);
    EXPECT_TRUE(DateTimeUtils::isDate(QStringLiteral("2024-03-01")));
    EXPECT_TRUE(DateTimeUtils::isDate(QStringLiteral("2024-03-01T08:30:00.123+07:00")));
    EXPECT_FALSE(DateTimeUtils::isDate(QStringLiteral("2024-13-01")));
    EXPECT_EQ(DateTimeUtils::parseDateFromString(QString()), clock->now());
    const DateTime parsed = DateTimeUtils::parseDateFromString(QStringLiteral("2024-03-01T05:00:00Z"));
    EXPECT_FALSE(parsed.isUtc());
    EXPECT_EQ(parsed.msecsSinceEpoch(), DateTime::utcOf(2024, 3, 1, 5).msecsSinceEpoch());
}

TEST(DateParsing, DurationIsSignedFromNow) {
    ScopedFakeClock clock(DateTime::utcOf(2024, 3, 1, 12, 0));
    EXPECT_EQ(DateTimeUtils::getDuration(QStringLiteral("2024-03-01T12:01:30Z")), 90s);
    EXPECT_EQ(DateTimeUtils::getDuration(QStringLiteral("2024-03-01T11:59:00Z")), -60s);
}

TEST(DayBounds, StartAndEndOfLocalDay) {
    ScopedLocalZone zone("Asia/Ho_Chi_Minh");
    const DateTime lateUtc = DateTime::utcOf(2024, 3, 4, 18, 0);  // 01:00 on 5 March locally
    EXPECT_EQ(DateTimeUtils::startOfDay(lateUtc), DateTime::local(2024, 3, 5));
    EXPECT_EQ(DateTimeUtils::endOfDay(lateUtc), DateTime::local(2024, 3, 5, 23, 59, 59));
    EXPECT_EQ(DateTimeUtils::endOfDay(DateTime::local(2024, 3, 5, 23, 59, 59, 999)), DateTime::local(2024, 3, 5, 23, 59, 59));
    ScopedFakeClock clock(DateTime::local(2024, 3, 5, 0, 0, 1));
    EXPECT_EQ(DateTimeUtils::startOfDay(), DateTime::local(2024, 3, 5));
}

TEST(Durations, HoursMinutesSeconds) {
    const DateTime a = DateTime::local(2024, 3, 5, 10, 0);
    EXPECT_EQ(DateTimeUtils::formatTimeDifference(a, a.addSecs(3661)), "01:01:01");
    EXPECT_EQ(DateTimeUtils::formatTimeDifference(a.addSecs(3661), a), "01:01:01");
    EXPECT_EQ(DateTimeUtils::formatTimeDifference(a, a.addSecs(30 * 3600)), "30:00:00");
    EXPECT_EQ(DateTimeUtils::formatTimeDifference(a, a.addSecs(100 * 3600 + 59)), "100:00:59");
    EXPECT_EQ(DateTimeUtils::formatDuration(3661s), "01:01:01");
    EXPECT_EQ(DateTimeUtils::formatDuration(0s), "00:00:00");
    EXPECT_EQ(DateTimeUtils::formatDuration(3661s + 999ms), "01:01:01");
    EXPECT_EQ(DateTimeUtils::formatDuration(-65s), "00:-1:-5");
}

struct AgoCase {
    const char* language;
    bool shortForm;
    qint64 secondsAgo;
    QString expected;
};

void PrintTo(const AgoCase& c, std::ostream* os) { *os << c.language << (c.shortForm ? "_short " : " ") << c.secondsAgo << "s"; }

class TimeAgoTest : public ::testing::TestWithParam<AgoCase> {};

TEST_P(TimeAgoTest, PhraseByThreshold) {
    const auto& c = GetParam();
    const DateTime now = DateTime::utcOf(2024, 3, 1, 12, 0);
    EXPECT_EQ(DateTimeUtils::timeAgo(now.addSecs(-c.secondsAgo), now, QString::fromLatin1(c.language), c.shortForm), c.expected)
        << c.language << " " << c.secondsAgo;
}

constexpr qint64 kMin = 60, kHour = 3600, kDay = 86400;

INSTANTIATE_TEST_SUITE_P(
    Languages, TimeAgoTest,
    ::testing::Values(AgoCase{"en", false, 10, "a moment ago"}, AgoCase{"en", false, 44, "a moment ago"},
                      AgoCase{"en", false, 45, "a minute ago"}, AgoCase{"en", false, 5 * kMin, "5 minutes ago"},
                      AgoCase{"en", false, 150, "3 minutes ago"},  // 2.5 rounds half away from zero
                      AgoCase{"en", false, 60 * kMin, "about an hour ago"}, AgoCase{"en", false, 3 * kHour, "3 hours ago"},
                      AgoCase{"en", false, 30 * kHour, "a day ago"}, AgoCase{"en", false, 5 * kDay, "5 days ago"},
                      AgoCase{"en", false, 45 * kDay, "about a month ago"}, AgoCase{"en", false, 90 * kDay, "3 months ago"},
                      AgoCase{"en", false, 400 * kDay, "about a year ago"}, AgoCase{"en", false, 800 * kDay, "2 years ago"},
                      AgoCase{"en", false, -600, "a moment ago"}, AgoCase{"en", true, 10, "now"},
                      AgoCase{"en", true, 5 * kMin, "5m"}, AgoCase{"en", true, 3 * kHour, "3h"},
                      AgoCase{"en", true, 90 * kDay, "3mo"}, AgoCase{"es", false, 10, "hace un momento"},
                      AgoCase{"es", false, 5 * kMin, "hace 5 minutos"}, AgoCase{"es", false, 5 * kDay, "hace 5 días"},
                      AgoCase{"es", true, 5 * kMin, "5 min"}, AgoCase{"es", true, 800 * kDay, "2 años"},
                      AgoCase{"vi", false, 10, "một phút trước"}, AgoCase{"vi", false, 5 * kMin, "5 phút trước"},
                      AgoCase{"vi", false, 60 * kMin, "khoảng 1 tiếng trước"}, AgoCase{"vi", true, 10, "bây giờ"},
                      AgoCase{"vi", true, 5 * kMin, "5 ph"}, AgoCase{"vi", true, 3 * kHour, "3 h"},
                      AgoCase{"fr", false, 5 * kMin, "5 minutes ago"}, AgoCase{"fr", true, 5 * kMin, "5m"}));

TEST(TimeAgo, UsesApplicationLanguageAndClock) {
    ScopedFakeClock clock(DateTime::utcOf(2024, 3, 1, 12, 0));
    ScopedLanguage language(QStringLiteral("vi"));
    EXPECT_EQ(DateTimeUtils::timeAgo(QStringLiteral("2024-03-01T11:55:00Z"), true), "5 ph");
    EXPECT_EQ(DateTimeUtils::timeAgo(QStringLiteral("2024-03-01T11:55:00Z")), "5 phút trước");
}

TEST(TimeOfDayParse, LenientHourMinute) {
    EXPECT_EQ(DateTimeUtils::stringToTimeOfDay(QStringLiteral("08:30")), (TimeOfDay{8, 30}));
    EXPECT_EQ(DateTimeUtils::stringToTimeOfDay(QStringLiteral("23:59:59")), (TimeOfDay{23, 59}));
    EXPECT_EQ(DateTimeUtils::stringToTimeOfDay(QString()), std::nullopt);
    EXPECT_EQ(DateTimeUtils::stringToTimeOfDay(QStringLiteral("24:00")), std::nullopt);
    EXPECT_EQ(DateTimeUtils::stringToTimeOfDay(QStringLiteral("ab:cd")), std::nullopt);
}

TEST(TimeZones, ConvertsToNamedAndShopZones) {
    ScopedLocalZone zone("UTC");
    const DateTime t = DateTime::utcOf(2024, 7, 1, 20, 0);
    const auto hcm = DateTimeUtils::toTimeZone(t, QStringLiteral("Asia/Ho_Chi_Minh"));
    ASSERT_TRUE(hcm);
    EXPECT_EQ(hcm->toString("yyyy-MM-dd HH:mm"), "2024-07-02 03:00");
    const auto ny = DateTimeUtils::toTimeZone(t, QStringLiteral("America/New_York"));
    ASSERT_TRUE(ny);
    EXPECT_EQ(ny->toString("yyyy-MM-dd HH:mm"), "2024-07-01 16:00");  // daylight saving
    EXPECT_FALSE(DateTimeUtils::toTimeZone(t, QStringLiteral("Nowhere/City")));
    {
        ScopedShop shop(Currency::vnd, QStringLiteral("Asia/Ho_Chi_Minh"));
        EXPECT_EQ(DateTimeUtils::toShopTimeZone(t).toString("HH:mm"), "03:00");
    }
    ScopedShop shop(Currency::usd, QStringLiteral("Bad/Zone"));
    EXPECT_EQ(DateTimeUtils::toShopTimeZone(t).toString("HH:mm"), "20:00");
}

TEST(DateOnlyCompare, MinuteCutWeekdayAndDayCount) {
    ScopedLocalZone zone("America/New_York");
    const DateTime utc = DateTime::utcOf(2024, 3, 5, 14, 7, 45, 123).addMicros(456);
    const DateTime cut = DateOnlyCompare::withoutSecond(utc);
    EXPECT_TRUE(cut.isUtc());
    EXPECT_EQ(cut, DateTime::utcOf(2024, 3, 5, 14, 7));
    EXPECT_EQ(DateOnlyCompare::withoutSecond(DateTime::local(2024, 3, 5, 9, 1, 2)), DateTime::local(2024, 3, 5, 9, 1));
    EXPECT_EQ(DateOnlyCompare::dayOfWeek(DateTime::local(2024, 3, 3)), 0);  // Sunday
    EXPECT_EQ(DateOnlyCompare::dayOfWeek(DateTime::local(2024, 3, 9)), 6);  // Saturday
    EXPECT_EQ(DateOnlyCompare::dayOfWeek(DateTime::local(2024, 3, 4)), 1);
    EXPECT_EQ(DateOnlyCompare::daysBetween(DateTime::local(2024, 3, 5, 23), DateTime::local(2024, 3, 6, 1)), 1);
    EXPECT_EQ(DateOnlyCompare::daysBetween(DateTime::local(2024, 3, 5, 1), DateTime::local(2024, 3, 5, 23)), 0);
    EXPECT_EQ(DateOnlyCompare::daysBetween(DateTime::local(2024, 3, 12), DateTime::local(2024, 3, 9)), 3);
    // across the spring-forward day (a 23-hour day in New York)
    EXPECT_EQ(DateOnlyCompare::daysBetween(DateTime::local(2024, 3, 9, 12), DateTime::local(2024, 3, 11, 12)), 2);
    // across the fall-back day (a 25-hour day)
    EXPECT_EQ(DateOnlyCompare::daysBetween(DateTime::local(2024, 11, 2), DateTime::local(2024, 11, 4)), 2);
}

TEST(CountUpParts, WholeUnitsTruncated) {
    EXPECT_EQ(dTOss(45s), "45");
    EXPECT_EQ(dTOmm(45s), "");
    EXPECT_EQ(dTOss(59s + 900ms), "59");
    EXPECT_EQ(dTOmm(5min + 3s), "05");
    EXPECT_EQ(dTOss(5min + 3s), "03");
    EXPECT_EQ(dTOhh(5min), "");
    EXPECT_EQ(dTOmm(1h), "00");
    EXPECT_EQ(dTOhh(1h + 7s), "01");
    EXPECT_EQ(dTOhh(24h + 5s), "00");
    EXPECT_EQ(dTOdd(24h + 5s), "01");
    EXPECT_EQ(dTOdd(23h), "");
    EXPECT_EQ(dTOdd(123 * 24h), "123");
    const auto d = 2 * 24h + 3h + 4min + 5s;
    EXPECT_EQ(dTOdd(d) + ":" + dTOhh(d) + ":" + dTOmm(d) + ":" + dTOss(d) + "s", "02:03:04:05s");
}

TEST(Patterns, IcuLettersToQt) {
    EXPECT_EQ(DateTimeUtils::toQtPattern(QStringLiteral("h:mm a")), "h:mm AP");
    EXPECT_EQ(DateTimeUtils::toQtPattern(QStringLiteral("EEE, dd/MM/y")), "ddd, dd/MM/yyyy");
    EXPECT_EQ(DateTimeUtils::toQtPattern(QStringLiteral("HH:mm 'at' yy")), "HH:mm 'at' yy");
}

}  // namespace
}  // namespace pos

namespace pos {
namespace {

// A time a person reads is the shop's: 18:48 UTC on 30 December 2026 is 13:48 in Brooklyn and
// 01:48 on the 31st in Quận 1, whatever zone the terminal's clock is in, with the day first on a
// Vietnamese or Spanish screen and the month first on an English one.
TEST(ShownTime, TheShopsZoneInTheLanguagesOrder) {
    using test::ScopedLanguage;
    using test::ScopedLocalZone;
    using test::ScopedShop;
    const DateTime at = DateTime::utcOf(2026, 12, 30, 18, 48, 5);
    struct Case {
        const char* zone;  // the shop's
        const char* language;
        ShownParts parts;
        const char* shown;
    } cases[] = {
        {"America/New_York", "vi", ShownParts::dateTime, "13:48, 30/12/2026"},
        {"America/New_York", "en", ShownParts::dateTime, "12/30/2026, 13:48"},
        {"America/New_York", "es", ShownParts::dateTime, "30/12/2026, 13:48"},
        {"America/New_York", "en", ShownParts::date, "12/30/2026"},
        {"America/New_York", "vi", ShownParts::date, "30/12/2026"},
        {"America/New_York", "en", ShownParts::dateTimeSeconds, "12/30/2026, 13:48:05"},
        {"America/New_York", "vi", ShownParts::time, "13:48"},
        {"America/New_York", "en", ShownParts::timeSeconds, "13:48:05"},
        {"America/New_York", "en", ShownParts::shortDateTime, "12/30/26 13:48"},
        {"Asia/Ho_Chi_Minh", "vi", ShownParts::dateTime, "01:48, 31/12/2026"},
        {"Asia/Ho_Chi_Minh", "en", ShownParts::dateTime, "12/31/2026, 01:48"},
        {"Asia/Ho_Chi_Minh", "vi", ShownParts::shortDateTime, "01:48 31/12/26"},
        {"Asia/Ho_Chi_Minh", "vi", ShownParts::dateTimeSeconds, "01:48:05, 31/12/2026"},
    };
    for (const char* machine : {"UTC", "Europe/Berlin"}) {
        const ScopedLocalZone local(machine);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(machine) + " " + c.zone + " " + c.language);
            const ScopedShop shop(Currency::usd, QString::fromLatin1(c.zone));
            const ScopedLanguage language(QString::fromLatin1(c.language));
            EXPECT_EQ(DateTimeUtils::shownTime(at, c.parts), QString::fromLatin1(c.shown));
        }
    }
    // A pattern of the caller's is written in the shop's zone too.
    const ScopedLocalZone local("UTC");
    const ScopedShop shop(Currency::usd, QStringLiteral("America/New_York"));
    const ScopedLanguage language(QStringLiteral("en"));
    EXPECT_EQ(DateTimeUtils::shownTime(at, QStringLiteral("h:mm a")), "1:48 PM");
}

// A shop without a zone (or with one the database does not know) reads the terminal's clock.
TEST(ShownTime, AShopWithoutAZoneReadsTheTerminalsClock) {
    const test::ScopedLocalZone local("Asia/Ho_Chi_Minh");
    const test::ScopedLanguage language(QStringLiteral("vi"));
    const DateTime at = DateTime::utcOf(2026, 12, 30, 18, 48);
    for (const std::optional<QString>& zone : {std::optional<QString>(), std::optional<QString>(QStringLiteral("Mars/Olympus"))}) {
        const test::ScopedShop shop(Currency::vnd, zone);
        EXPECT_EQ(DateTimeUtils::shownTime(at), "01:48, 31/12/2026");
    }
}

// A calendar day (a list's or a filter's) keeps its date and follows the language's order.
TEST(ShownTime, ACalendarDayKeepsItsDate) {
    const QDate day(2026, 3, 5);
    const test::ScopedLocalZone local("UTC");
    const test::ScopedShop shop(Currency::usd, QStringLiteral("America/New_York"));
    for (const auto& [language, shown] : {std::pair{"vi", "05/03/2026"}, std::pair{"en", "03/05/2026"}, std::pair{"es", "05/03/2026"}}) {
        const test::ScopedLanguage l(QString::fromLatin1(language));
        EXPECT_EQ(DateTimeUtils::shownDay(day), QString::fromLatin1(shown)) << language;
    }
}

}  // namespace
}  // namespace pos
