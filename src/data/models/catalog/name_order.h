#pragma once
// The display order of option and linked-product lists: by whole-number value when every name
// reads as a whole number ("10", " -2 ", "0x1F"), otherwise by name as text (character codes,
// a missing name as the empty text).
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <optional>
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
    if (items.empty()) return;
    std::vector<qint64> numbers;
    numbers.reserve(items.size());
    bool allNumbers = true;
    for (const auto& item : items) {
        const auto n = wholeNumber(item.name);
        if (!n) {
            allNumbers = false;
            break;
        }
        numbers.push_back(*n);
    }
    if (allNumbers) {
        std::stable_sort(items.begin(), items.end(),
                         [](const T& a, const T& b) { return *wholeNumber(a.name) < *wholeNumber(b.name); });
        return;
    }
    std::stable_sort(items.begin(), items.end(), [](const T& a, const T& b) {
        return a.name.value_or(QString()).compare(b.name.value_or(QString()), Qt::CaseSensitive) < 0;
    });
}

}  // namespace pos::name_order
