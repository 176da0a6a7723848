#pragma once
// The display order of option and linked-product lists: by whole-number value when every name
// reads as a whole number ("10", " -2 ", "0x1F"), otherwise by name as text (character codes,
// a missing name as the empty text).
#include <QString>
#include <QStringView>
#include <algorithm>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace pos::name_order {

namespace detail {

// The magnitude of ASCII digits in `base` (10 or 16), or absent when a character is not such a
// digit, there is none, or it exceeds the largest qint64.
inline std::optional<qint64> magnitude(QStringView digits, int base) {
    if (digits.isEmpty()) return std::nullopt;
    quint64 v = 0;
    constexpr quint64 kMax = quint64(std::numeric_limits<qint64>::max());
    for (const QChar ch : digits) {
        const char16_t c = ch.unicode();
        int d = -1;
        if (c >= u'0' && c <= u'9')
            d = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            d = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            d = c - u'A' + 10;
        if (d < 0) return std::nullopt;
        if (v > (kMax - quint64(d)) / quint64(base)) return std::nullopt;
        v = v * quint64(base) + quint64(d);
    }
    return qint64(v);
}

}  // namespace detail

// A name as a whole number: optional sign, then decimal digits or "0x" and hex digits, spaces
// around it ignored; absent when it is anything else or does not fit a qint64.
inline std::optional<qint64> wholeNumber(const std::optional<QString>& name) {
    if (!name) return std::nullopt;
    QStringView t = QStringView(*name).trimmed();
    bool negative = false;
    if (!t.isEmpty() && (t.front() == u'+' || t.front() == u'-')) {
        negative = t.front() == u'-';
        t = t.mid(1);
    }
    if (t.size() > 2 && t[0] == u'0' && (t[1] == u'x' || t[1] == u'X')) {
        const auto v = detail::magnitude(t.mid(2), 16);
        if (!v) return std::nullopt;
        return negative ? -*v : *v;
    }
    // Decimal: "-9223372036854775808" is the one value whose magnitude does not fit.
    if (negative && t == u"9223372036854775808") return std::numeric_limits<qint64>::min();
    const auto v = detail::magnitude(t, 10);
    if (!v) return std::nullopt;
    return negative ? -*v : *v;
}

namespace detail {

inline const QString& nameOf(const std::optional<QString>& name) {
    static const QString empty;
    return name ? *name : empty;
}

// A stable insertion sort that moves the items themselves: for the short lists of a product
// (a handful of options or linked products) it allocates nothing.
template <class T, class Less>
void insertionSort(std::vector<T>& items, Less less) {
    for (std::size_t i = 1; i < items.size(); ++i) {
        if (!less(items[i], items[i - 1])) continue;
        T moving = std::move(items[i]);
        std::size_t j = i;
        do {
            items[j] = std::move(items[j - 1]);
            --j;
        } while (j > 0 && less(moving, items[j - 1]));
        items[j] = std::move(moving);
    }
}

constexpr std::size_t kShortList = 24;

}  // namespace detail

template <class T>
void sortByName(std::vector<T>& items) {
    if (items.size() < 2) return;
    if (items.size() <= detail::kShortList) {
        // Each name is read once; the keys travel with their items.
        qint64 keys[detail::kShortList];
        bool allNumbers = true;
        for (std::size_t i = 0; i < items.size() && allNumbers; ++i) {
            const auto n = wholeNumber(items[i].name);
            if (n)
                keys[i] = *n;
            else
                allNumbers = false;
        }
        if (allNumbers) {
            for (std::size_t i = 1; i < items.size(); ++i) {
                if (keys[i] >= keys[i - 1]) continue;
                const qint64 key = keys[i];
                T moving = std::move(items[i]);
                std::size_t j = i;
                do {
                    items[j] = std::move(items[j - 1]);
                    keys[j] = keys[j - 1];
                    --j;
                } while (j > 0 && key < keys[j - 1]);
                items[j] = std::move(moving);
                keys[j] = key;
            }
        } else {
            detail::insertionSort(items, [](const T& a, const T& b) {
                return detail::nameOf(a.name).compare(detail::nameOf(b.name), Qt::CaseSensitive) < 0;
            });
        }
        return;
    }
    // Each name is read once; the comparisons work on the keys.
    std::vector<std::pair<qint64, std::size_t>> numbers;
    numbers.reserve(items.size());
    bool allNumbers = true;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto n = wholeNumber(items[i].name);
        if (!n) {
            allNumbers = false;
            break;
        }
        numbers.emplace_back(*n, i);
    }
    std::vector<std::size_t> order;
    order.reserve(items.size());
    if (allNumbers) {
        std::stable_sort(numbers.begin(), numbers.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& n : numbers) order.push_back(n.second);
    } else {
        for (std::size_t i = 0; i < items.size(); ++i) order.push_back(i);
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return detail::nameOf(items[a].name).compare(detail::nameOf(items[b].name), Qt::CaseSensitive) < 0;
        });
    }
    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (auto i : order) sorted.push_back(std::move(items[i]));
    items = std::move(sorted);
}

}  // namespace pos::name_order
