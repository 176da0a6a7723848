#pragma once
// The display order of option and linked-product lists: by whole-number value when every name
// reads as a whole number ("10", " -2 ", "0x1F"), otherwise by name as text (character codes,
// a missing name as the empty text).
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace pos::name_order {

inline std::optional<qint64> wholeNumber(const std::optional<QString>& name) {
    if (!name) return std::nullopt;
    const QString t = name->trimmed();
    static const QRegularExpression dec(QStringLiteral(R"(^[+-]?\d+$)"));
    static const QRegularExpression hex(QStringLiteral(R"(^([+-]?)0[xX]([0-9a-fA-F]+)$)"));
    bool ok = false;
    if (dec.match(t).hasMatch()) {
        const qint64 v = t.toLongLong(&ok);
        if (ok) return v;
        return std::nullopt;
    }
    if (const auto m = hex.match(t); m.hasMatch()) {
        const qint64 v = m.captured(2).toLongLong(&ok, 16);
        if (!ok) return std::nullopt;
        return m.captured(1) == QLatin1String("-") ? -v : v;
    }
    return std::nullopt;
}

template <class T>
void sortByName(std::vector<T>& items) {
    if (items.size() < 2) return;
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
        std::stable_sort(numbers.begin(), numbers.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& n : numbers) order.push_back(n.second);
    } else {
        for (std::size_t i = 0; i < items.size(); ++i) order.push_back(i);
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return items[a].name.value_or(QString()).compare(items[b].name.value_or(QString()), Qt::CaseSensitive) < 0;
        });
    }
    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (auto i : order) sorted.push_back(std::move(items[i]));
    items = std::move(sorted);
}

}  // namespace pos::name_order
