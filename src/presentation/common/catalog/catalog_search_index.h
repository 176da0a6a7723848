#pragma once
// The search keys of one catalogue, built once per catalogue: every product's name as a search
// key (blanks removed, lower case, no accents) and its SKU in lower case, each laid end to end in
// one text, so a keystroke scans two texts instead of cleaning every name again.
#include "data/models/catalog/shop_time.h"
#include "data/models/catalog/sort.h"

#include <QMultiHash>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace pos {

struct Product;

class CatalogSearchIndex {
public:
    explicit CatalogSearchIndex(const std::vector<Product>& products);

    // The head of byName(Sort::asc) of a catalogue known by its names alone (`names`, in list
    // order; absent: no name): its products read by `read` (positions of that order) a batch at
    // a time, in that order, until `offered` of those read are sellable at `at` or every one is
    // read; answered in list order. The sellable ones among them are the first of the whole
    // catalogue's sellable products by name, in the same order.
    using ProductReader = std::function<std::vector<Product>(const std::vector<std::uint32_t>& positions)>;
    static std::vector<Product> headByName(const std::vector<std::optional<QString>>& names, const ProductReader& read,
                                           std::size_t offered, const ProductUtils::ShopTime& at);

    // The search key of a typed text (the same cleaning as the names).
    static QString searchKey(const QString& text);

    // Whether product i matches `key` (a search key, not empty): its cleaned name contains the
    // key, or else its SKU (lower case, blanks and accents kept) does.
    std::vector<std::uint8_t> matches(const QString& key) const;

    // Product i's name in lower case (absent: empty), the order of the sorted list.
    const QString& sortName(std::size_t i) const { return sortNames_[i]; }
    std::size_t size() const { return sortNames_.size(); }
    // Every product, by lower-cased name ascending or descending; equal names keep list order.
    const std::vector<std::uint32_t>& byName(Sort sort) const { return sort == Sort::desc ? descending_ : ascending_; }

    // Where each product stands in byName(sort).
    std::uint32_t rank(Sort sort, std::uint32_t i) const { return sort == Sort::desc ? rankDesc_[i] : rankAsc_[i]; }
    // The products with this id, in list order.
    QList<std::uint32_t> withId(const QString& id) const { return byId_.values(id); }
    // Not hidden and not a topping (what does not change with the clock).
    bool offered(std::size_t i) const { return flags_[i] & kOffered; }
    bool hasSaleHours(std::size_t i) const { return flags_[i] & kHasHours; }

    // Whether product i is in its sale hours now. Sale hours are whole minutes, so the answer
    // is kept for the minute of the clock, and the shop's time is read once a minute, not once
    // per product: the first filter of a minute checks every product with hours, against the
    // hours read into minutes here when the index was made (its texts are not read again).
    bool inSaleTime(std::size_t i) const;
    // Offered and in its sale hours now (the home's test of a product it shows), or at `at`.
    bool sellableNow(std::size_t i) const { return offered(i) && (!hasSaleHours(i) || inSaleTime(i)); }
    bool sellableAt(std::size_t i, const ProductUtils::ShopTime& at) const {
        return offered(i) && (!hasSaleHours(i) || inSaleAt(i, at));
    }

private:
    struct Column {
        QString text;                          // the keys, each followed by the separator
        std::vector<qsizetype> starts;         // where key i begins
        std::vector<std::uint32_t> frequency;  // how often each UTF-16 unit occurs in the text
        void add(const QString& key);
        void count();
        qsizetype find(QStringView key, qsizetype from) const;
        void mark(const QString& key, std::vector<std::uint8_t>& hit) const;
    };
    Column names_;
    Column skus_;
    std::vector<QString> sortNames_;
    std::vector<std::uint32_t> ascending_;
    std::vector<std::uint32_t> descending_;
    std::vector<std::uint32_t> rankAsc_;
    std::vector<std::uint32_t> rankDesc_;
    // Read here once, so a keystroke walks a small array instead of the products themselves.
    static constexpr std::uint8_t kOffered = 1;
    static constexpr std::uint8_t kHasHours = 2;
    std::vector<std::uint8_t> flags_;
    QMultiHash<QString, std::uint32_t> byId_;
    // Each product's sale hours as minutes of the day: its weekdays in the products' order, from
    // hourStart_[i] to hourStart_[i + 1], each with its readable time ranges.
    struct SaleDay {
        qint64 type;  // the weekday, OpeningHour::kEveryDay, or -1 when absent
        std::uint32_t firstRange;
        std::uint32_t rangeCount;
    };
    struct SaleMinutes {
        std::int16_t from;
        std::int16_t to;  // inclusive
    };
    std::vector<std::uint32_t> hourStart_;
    std::vector<SaleDay> saleDays_;
    std::vector<SaleMinutes> saleRanges_;
    bool inSaleAt(std::size_t i, const ProductUtils::ShopTime& at) const;
    mutable std::vector<std::int8_t> inSale_;  // -1 not known yet this minute
    mutable qint64 inSaleMinute_ = -1;
    mutable ProductUtils::ShopTime inSaleAt_;  // the shop's time in that minute
};

}  // namespace pos
