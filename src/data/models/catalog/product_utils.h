#pragma once
// Prices that depend on the clock: which window of a weekly schedule is in force now and what
// it costs, whether a product or discount is on sale now, which discount wins, what a line
// billed by the minute costs, and how display priorities compare. Schedule times are read in
// the shop's time zone (the shop context); "now" is the application clock. Nothing here
// throws: a failure is logged and answered with a neutral result.
#include "common/core/date_time.h"
#include "data/models/catalog/discount_model.h"
#include "data/models/catalog/opening_hour.h"
#include "data/models/catalog/product_setting_price.h"
#include "data/models/catalog/shop_time.h"
#include "data/models/catalog/sort.h"

#include <QString>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace pos {

// The answer of a schedule look-up: whether the item is in its hours now, the matched
// window's price and, when a size was asked for, that size's price in the window.
struct DynamicPrice {
    bool valid = false;
    std::optional<double> price;
    std::optional<double> sizePrice;
    bool operator==(const DynamicPrice&) const = default;
};

namespace ProductUtils {

// The shop's time at `msSinceEpoch` (an unknown zone is logged here).
ShopTime shopTimeAt(qint64 msSinceEpoch);
// getDynamicPrice at `at` instead of now.
DynamicPrice dynamicPriceAt(std::span<const OpeningHour> hours, const std::optional<QString>& sizeId, const ShopTime& at);

DynamicPrice getDynamicPrice(std::span<const OpeningHour> hours, const std::optional<QString>& sizeId = std::nullopt);
// (valid, window price) of getDynamicPrice without a size.
std::pair<bool, std::optional<double>> getValidOpeningHour(std::span<const OpeningHour> hours);
bool validateOpeningHour(std::span<const OpeningHour> hours);

bool validateDiscount(const std::optional<DiscountModel>& discount);
bool validateDiscount(const DiscountModel& discount);
// The discount in force that wins: lowest priority (absent last), then fixed_price over any
// other action, then the strictly lower price; on a full tie the earlier one stays.
std::optional<DiscountModel> getValidDiscount(const std::vector<DiscountModel>& discounts);
// The same winner where it lies in the list, without a copy (null when none is in force).
const DiscountModel* validDiscountIn(const std::vector<DiscountModel>& discounts);
// The discounts a sheet names, read as pricing reads them: a non-empty `discounts` list hides
// `discount` entirely; the one in force, where it lies (null when none is).
const DiscountModel* discountInForce(const std::vector<DiscountModel>& discounts, const DiscountModel* discount);

// Price in cents (not rounded) of a line billed by time from start to end (now for an absent
// one), both cut to the whole minute. Minutes inside a priced window of a schedule that covers
// the whole period are charged at the window's hourly price, the rest at hourlyBase.
double calBillablePrice(const std::optional<DateTime>& startTime, const std::optional<DateTime>& endTime,
                        std::span<const ProductSettingPrice> settingPrices, double hourlyBase);
double calculatePerDayPrice(const DateTime& start, const DateTime& end, std::span<const ProductSettingPrice> settingPrices,
                            double hourlyBase);
double calculatePricePerMinutes(const DateTime& start, const DateTime& end, double hourlyPrice);

// Negative, zero or positive; an absent priority counts as infinitely large.
int comparePriority(const std::optional<qint64>& a, const std::optional<qint64>& b, Sort sort = Sort::asc);

// A schedule is in force at `now` when its start (cut to the minute) is not after now and its
// end (cut the same way) is not before now; absent ends are open.
bool isScheduleInForce(const ProductSettingPrice& schedule, const DateTime& now);

}  // namespace ProductUtils
}  // namespace pos
