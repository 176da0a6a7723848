#include "presentation/common/catalog/catalog_search_index.h"

#include "common/core/clock.h"
#include "common/utils/phone_utils.h"
#include "data/models/catalog/product.h"
#include "data/models/catalog/product_utils.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace pos {

namespace {
// A non-character: no typed text carries it, so no match runs across two keys.
constexpr QChar kSeparator(0xFFFF);
}  // namespace

QString CatalogSearchIndex::searchKey(const QString& text) { return PhoneNumberStringExt::clean(text); }

void CatalogSearchIndex::Column::add(const QString& key) {
    starts.push_back(text.size());
    text.append(key);
    text.append(kSeparator);
}

void CatalogSearchIndex::Column::count() {
    frequency.assign(0x10000, 0);
    for (const QChar c : std::as_const(text)) ++frequency[c.unicode()];
}

// The next place at or after `from` where `key` starts. The key's rarest letter in this column
// is found with Qt's vectorised character search and only its places are compared, so a
// keystroke costs about one pass over the text whatever the key.
qsizetype CatalogSearchIndex::Column::find(QStringView key, qsizetype from) const {
    const QStringView all(text);
    qsizetype anchor = 0;
    for (qsizetype k = 1; k < key.size(); ++k)
        if (frequency[key[k].unicode()] < frequency[key[anchor].unicode()]) anchor = k;
    if (key.size() == 1) return all.indexOf(key.front(), from);
    const QChar letter = key[anchor];
    const qsizetype last = all.size() - key.size();
    while (from <= last) {
        const qsizetype found = all.indexOf(letter, from + anchor);
        if (found < 0) return -1;
        const qsizetype at = found - anchor;
        if (at > last) return -1;
        if (all.sliced(at, key.size()) == key) return at;
        from = at + 1;
    }
    return -1;
}

void CatalogSearchIndex::Column::mark(const QString& key, std::vector<std::uint8_t>& hit) const {
    const std::size_t n = starts.size();
    std::size_t i = 0;
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype at = find(key, from);
        if (at < 0) break;
        // Hits come in increasing order: walk on to the key that holds this one.
        while (i + 1 < n && starts[i + 1] <= at) ++i;
        hit[i] = 1;
        if (i + 1 >= n) break;
        from = starts[i + 1];  // one hit per key is enough
    }
}

CatalogSearchIndex::CatalogSearchIndex(const std::vector<Product>& products) {
    names_.starts.reserve(products.size());
    skus_.starts.reserve(products.size());
    sortNames_.reserve(products.size());
    flags_.reserve(products.size());
    hourStart_.reserve(products.size() + 1);
    for (std::uint32_t i = 0; i < products.size(); ++i) {
        const Product& p = products[i];
        std::uint8_t f = 0;
        if (p.visibility != ItemVisibilityEnum::hidden && !p.isTopping.value_or(false)) f |= kOffered;
        if (!p.openingHours.empty()) f |= kHasHours;
        hourStart_.push_back(std::uint32_t(saleDays_.size()));
        for (const OpeningHour& hour : p.openingHours) {
            const auto first = std::uint32_t(saleRanges_.size());
            for (const TimeRange& range : hour.timeRanges) {
                // A range whose times name no minute matches no time.
                const auto from = range.fromHour.minuteOfDay();
                const auto to = range.toHour.minuteOfDay();
                if (from && to) saleRanges_.push_back({std::int16_t(*from), std::int16_t(*to)});
            }
            saleDays_.push_back({hour.type.value_or(-1), first, std::uint32_t(saleRanges_.size()) - first});
        }
        flags_.push_back(f);
        byId_.insert(p.id.value_or(QString()), i);
        const QString name = p.name.value_or(QString());
        QString nameKey = searchKey(name);
        nameKey.remove(kSeparator);
        names_.add(nameKey);
        QString sku = p.skuCode.value_or(QString()).toLower();
        sku.remove(kSeparator);
        skus_.add(sku);
        sortNames_.push_back(name.toLower());
    }
    hourStart_.push_back(std::uint32_t(saleDays_.size()));
    names_.count();
    skus_.count();
    ascending_.resize(products.size());
    for (std::uint32_t i = 0; i < ascending_.size(); ++i) ascending_[i] = i;
    descending_ = ascending_;
    std::stable_sort(ascending_.begin(), ascending_.end(),
                     [this](std::uint32_t a, std::uint32_t b) { return sortNames_[a] < sortNames_[b]; });
    std::stable_sort(descending_.begin(), descending_.end(),
                     [this](std::uint32_t a, std::uint32_t b) { return sortNames_[b] < sortNames_[a]; });
    rankAsc_.resize(products.size());
    rankDesc_.resize(products.size());
    for (std::uint32_t k = 0; k < ascending_.size(); ++k) {
        rankAsc_[ascending_[k]] = k;
        rankDesc_[descending_[k]] = k;
    }
}

std::vector<Product> CatalogSearchIndex::headByName(const std::vector<std::optional<QString>>& names, const ProductReader& read,
                                                    std::size_t offered, const ProductUtils::ShopTime& at) {
    const std::size_t n = names.size();
    // The sort names and order of the index: lower-cased names, equal ones in list order.
    std::vector<QString> sortNames(n);
    for (std::size_t i = 0; i < n; ++i)
        if (names[i]) sortNames[i] = names[i]->toLower();
    const auto before = [&sortNames](std::uint32_t a, std::uint32_t b) {
        const int c = sortNames[a].compare(sortNames[b]);
        return c < 0 || (c == 0 && a < b);
    };
    std::vector<std::uint32_t> order(n);
    std::iota(order.begin(), order.end(), std::uint32_t(0));
    std::vector<std::pair<std::uint32_t, Product>> head;
    std::size_t sellable = 0;
    std::size_t taken = 0;
    // A batch a half more than asked, doubled while too few of them sell.
    std::size_t step = std::max<std::size_t>(offered + offered / 2, 16);
    while (taken < n && sellable < offered) {
        const std::size_t end = std::min(n, taken + step);
        const auto from = order.begin() + std::ptrdiff_t(taken);
        std::partial_sort(from, order.begin() + std::ptrdiff_t(end), order.end(), before);
        const std::vector<std::uint32_t> batch(from, order.begin() + std::ptrdiff_t(end));
        std::vector<Product> products = read(batch);
        if (products.size() != batch.size()) throw std::runtime_error("the catalogue's reader answered another count");
        const CatalogSearchIndex index(products);
        for (std::size_t i = 0; i < products.size(); ++i) {
            if (index.sellableAt(i, at)) ++sellable;
            head.emplace_back(batch[i], std::move(products[i]));
        }
        taken = end;
        step *= 2;
    }
    std::sort(head.begin(), head.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Product> out;
    out.reserve(head.size());
    for (auto& [position, product] : head) out.push_back(std::move(product));
    return out;
}

// As ProductUtils::dynamicPriceAt finds a window: the first weekday entry for the day (or for
// every day), then the first of its readable ranges that holds the minute.
bool CatalogSearchIndex::inSaleAt(std::size_t i, const ProductUtils::ShopTime& at) const {
    using Zone = ProductUtils::ShopTime::Zone;
    if (at.zone == Zone::unknown) return false;
    const std::uint32_t begin = hourStart_[i], end = hourStart_[i + 1];
    if (at.zone == Zone::none || begin == end) return true;
    for (std::uint32_t h = begin; h < end; ++h) {
        const SaleDay& day = saleDays_[h];
        if (day.type != at.weekday && day.type != OpeningHour::kEveryDay) continue;
        for (std::uint32_t r = day.firstRange; r < day.firstRange + day.rangeCount; ++r)
            if (saleRanges_[r].from <= at.minute && at.minute <= saleRanges_[r].to) return true;
        return false;
    }
    return false;
}

bool CatalogSearchIndex::inSaleTime(std::size_t i) const {
    const qint64 nowMs = appClock().nowMs();
    const qint64 minute = nowMs / 60000;
    if (minute != inSaleMinute_ || inSale_.size() != size()) {
        inSale_.assign(size(), -1);
        inSaleMinute_ = minute;
        inSaleAt_ = ProductUtils::shopTimeAt(nowMs);
    }
    if (inSale_[i] < 0) inSale_[i] = inSaleAt(i, inSaleAt_) ? 1 : 0;
    return inSale_[i] == 1;
}

std::vector<std::uint8_t> CatalogSearchIndex::matches(const QString& key) const {
    std::vector<std::uint8_t> hit(sortNames_.size(), 0);
    if (key.isEmpty() || key.contains(kSeparator)) return hit;
    names_.mark(key, hit);
    skus_.mark(key, hit);
    return hit;
}

}  // namespace pos
