#include "data/models/catalog/product_utils.h"

#include "common/core/clock.h"
#include "common/core/shop_context.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "common/utils/date_time_utils.h"

#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

namespace pos::ProductUtils {

namespace {

constexpr qint64 kMicrosPerMinute = 60LL * 1000 * 1000;
constexpr qint64 kMsPerMinute = 60LL * 1000;

using DateOnlyCompare::withoutSecond;

// The shop's zone; absent when the shop has none. An unknown name throws so the caller logs it
// and answers its neutral result.
std::optional<QTimeZone> shopZone() {
    const auto name = shopContext().timeZone;
    if (!name || name->isEmpty()) return std::nullopt;
    QTimeZone zone(name->toUtf8());
    if (!zone.isValid()) throw std::runtime_error("unknown time zone '" + name->toStdString() + "'");
    return zone;
}

int weekdayNumber(const QDate& date) { return date.dayOfWeek() % 7; }  // Sunday 0 .. Saturday 6

const OpeningHour* hourForWeekday(std::span<const OpeningHour> hours, int weekday) {
    for (const auto& h : hours)
        if (h.type && (*h.type == weekday || *h.type == OpeningHour::kEveryDay)) return &h;
    return nullptr;
}

qint64 wholeMinutes(const QDateTime& from, const QDateTime& to) { return from.msecsTo(to) / kMsPerMinute; }

QDateTime atTimeOfDay(const QDate& date, int minuteOfDay, const QTimeZone& zone) {
    return QDateTime(date, QTime(minuteOfDay / 60, minuteOfDay % 60), zone);
}

}  // namespace

bool isScheduleInForce(const ProductSettingPrice& schedule, const DateTime& now) {
    if (schedule.startAt && withoutSecond(*schedule.startAt).isAfter(now)) return false;
    if (schedule.endAt && withoutSecond(*schedule.endAt).isBefore(now)) return false;
    return true;
}

ShopTime shopTimeAt(qint64 msSinceEpoch) {
    try {
        const auto zone = shopZone();
        if (!zone) return {};
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(msSinceEpoch, *zone);
        return {ShopTime::Zone::known, weekdayNumber(at.date()), at.time().hour() * 60 + at.time().minute()};
    } catch (const std::exception& e) {
        logger(lcData()).e(QStringLiteral("ProductUtils.getDynamicPrice failed"), e);
        return {ShopTime::Zone::unknown};
    }
}

DynamicPrice dynamicPriceAt(std::span<const OpeningHour> hours, const std::optional<QString>& sizeId, const ShopTime& at) {
    if (at.zone == ShopTime::Zone::unknown) return {};
    if (at.zone == ShopTime::Zone::none || hours.empty()) return {true, std::nullopt, std::nullopt};
    const OpeningHour* hour = hourForWeekday(hours, at.weekday);
    if (!hour || hour->timeRanges.empty()) return {};
    for (const auto& range : hour->timeRanges) {
        const auto from = range.fromHour.minuteOfDay();
        const auto to = range.toHour.minuteOfDay();
        if (!from || !to) continue;
        if (*from > at.minute || at.minute > *to) continue;
        DynamicPrice out{true, range.price, std::nullopt};
        if (sizeId && !range.sizePrices.empty()) {
            for (const auto& sp : range.sizePrices) {
                if (sp.sizeId == sizeId) {
                    out.sizePrice = sp.price;
                    break;
                }
            }
        }
        return out;
    }
    return {};
}

DynamicPrice getDynamicPrice(std::span<const OpeningHour> hours, const std::optional<QString>& sizeId) {
    return dynamicPriceAt(hours, sizeId, shopTimeAt(appClock().nowMs()));
}

std::pair<bool, std::optional<double>> getValidOpeningHour(std::span<const OpeningHour> hours) {
    const auto r = getDynamicPrice(hours);
    return {r.valid, r.price};
}

bool validateOpeningHour(std::span<const OpeningHour> hours) { return getDynamicPrice(hours).valid; }

bool validateDiscount(const std::optional<DiscountModel>& discount) { return !discount || validateDiscount(*discount); }

bool validateDiscount(const DiscountModel& discount) {
    if (discount.jsonOpeningHours.empty()) return true;
    return validateOpeningHour(discount.jsonOpeningHours);
}

std::optional<DiscountModel> getValidDiscount(const std::vector<DiscountModel>& discounts) {
    const DiscountModel* winner = validDiscountIn(discounts);
    if (!winner) return std::nullopt;
    return *winner;
}

const DiscountModel* discountInForce(const std::vector<DiscountModel>& discounts, const DiscountModel* discount) {
    if (!discounts.empty()) return validDiscountIn(discounts);
    if (discount && validateDiscount(*discount)) return discount;
    return nullptr;
}

const DiscountModel* validDiscountIn(const std::vector<DiscountModel>& discounts) {
    const DiscountModel* winner = nullptr;
    for (const auto& d : discounts) {
        if (!validateDiscount(d)) continue;
        if (!winner) {
            winner = &d;
            continue;
        }
        const int byPriority = comparePriority(d.priority, winner->priority);
        if (byPriority < 0) {
            winner = &d;
            continue;
        }
        if (byPriority > 0) continue;
        if (d.discountAction != winner->discountAction) {
            if (winner->discountAction == DiscountAction::fixed_price) continue;
            if (d.discountAction == DiscountAction::fixed_price) {
                winner = &d;
                continue;
            }
        }
        if (d.price < winner->price) winner = &d;
    }
    return winner;
}

double calBillablePrice(const std::optional<DateTime>& startTime, const std::optional<DateTime>& endTime,
                        std::span<const ProductSettingPrice> settingPrices, double hourlyBase) {
    const DateTime now = appClock().now().toUtc();
    const DateTime start = withoutSecond(startTime.value_or(now));
    const DateTime end = withoutSecond(endTime.value_or(now));
    return calculatePerDayPrice(start, end, settingPrices, hourlyBase);
}

double calculatePricePerMinutes(const DateTime& start, const DateTime& end, double hourlyPrice) {
    const qint64 minutes = (end.epochMicros() - start.epochMicros()) / kMicrosPerMinute;  // toward zero
    if (minutes < 0) return 0;
    return double(minutes) / 60.0 * hourlyPrice;
}

double calculatePerDayPrice(const DateTime& start, const DateTime& end, std::span<const ProductSettingPrice> settingPrices,
                            double hourlyBase) {
    if (!end.isAfter(start)) return 0;
    try {
        const auto zone = shopZone();
        if (!zone || settingPrices.empty()) return calculatePricePerMinutes(start, end, hourlyBase);

        // Schedules that cover the whole billed period, not only one of its days.
        std::vector<const ProductSettingPrice*> covering;
        for (const auto& sp : settingPrices) {
            if (sp.startAt && withoutSecond(*sp.startAt).isAfter(start)) continue;
            if (sp.endAt && withoutSecond(*sp.endAt).isBefore(end)) continue;
            covering.push_back(&sp);
        }

        const QDateTime s = QDateTime::fromMSecsSinceEpoch(start.msecsSinceEpoch(), *zone);
        const QDateTime e = QDateTime::fromMSecsSinceEpoch(end.msecsSinceEpoch(), *zone);
        const qint64 days = std::max<qint64>(0, s.date().daysTo(e.date()));
        double result = 0;
        // Days are walked by calendar date in the shop's zone, so a day of 23 or 25 hours is
        // still one day and its windows are the shop's wall-clock times.
        for (qint64 i = 0; i <= days; ++i) {
            const QDate date = s.date().addDays(i);
            const QDateTime begin = i == 0 ? s : QDateTime(date, QTime(0, 0), *zone);
            const QDateTime finish = i == days ? e : QDateTime(date.addDays(1), QTime(0, 0), *zone);
            qint64 remaining = std::llabs(wholeMinutes(begin, finish));
            const int weekday = weekdayNumber(date);
            for (const auto* sp : covering) {
                const OpeningHour* hour = hourForWeekday(sp->jsonOpeningHourPrices, weekday);
                if (!hour) continue;
                for (const auto& range : hour->timeRanges) {
                    const auto from = range.fromHour.minuteOfDay();
                    const auto to = range.toHour.minuteOfDay();
                    if (!from || !to || !range.price) continue;
                    const QDateTime rangeFrom = atTimeOfDay(date, *from, *zone);
                    const QDateTime rangeTo = atTimeOfDay(date, *to, *zone);
                    const QDateTime overlapBegin = std::max(begin, rangeFrom);
                    const QDateTime overlapEnd = std::min(finish, rangeTo);
                    const qint64 minutes = std::max<qint64>(0, wholeMinutes(overlapBegin, overlapEnd));
                    // Overlapping windows (or schedules) each charge the same minutes.
                    remaining -= minutes;
                    result += double(minutes) / 60.0 * *range.price;
                }
            }
            if (remaining >= 1) result += double(remaining) / 60.0 * hourlyBase;
        }
        return result;
    } catch (const std::exception& ex) {
        logger(lcData()).e(QStringLiteral("ProductUtils.calculatePerDayPrice failed"), ex);
        return calculatePricePerMinutes(start, end, hourlyBase);
    }
}

int comparePriority(const std::optional<qint64>& a, const std::optional<qint64>& b, Sort sort) {
    if (a == b) return 0;
    // Absent counts as infinitely large.
    int cmp;
    if (!a)
        cmp = 1;
    else if (!b)
        cmp = -1;
    else
        cmp = *a < *b ? -1 : 1;
    return sort == Sort::asc ? cmp : -cmp;
}

}  // namespace pos::ProductUtils
