// The display order of option and linked-product lists.
#include "data/models/catalog/name_order.h"
#include "data/models/catalog/product_option.h"

#include <gtest/gtest.h>
#include <QStringList>

#include <algorithm>
#include <limits>

using namespace pos;

namespace {

constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

ProductOption option(const QString& id, std::optional<QString> name) {
    ProductOption o;
    o.id = id;
    o.name = std::move(name);
    return o;
}

QStringList ids(const std::vector<ProductOption>& list) {
    QStringList out;
    for (const auto& o : list) out << *o.id;
    return out;
}

// The rule written out plainly: by value when every name is a whole number, else by text; ties
// keep their order.
std::vector<ProductOption> reference(std::vector<ProductOption> list) {
    const bool numbers = std::all_of(list.begin(), list.end(), [](const auto& o) { return name_order::wholeNumber(o.name); });
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
        if (numbers) return *name_order::wholeNumber(a.name) < *name_order::wholeNumber(b.name);
        return a.name.value_or(QString()).compare(b.name.value_or(QString())) < 0;
    });
    return list;
}

}  // namespace

TEST(NameOrder, WholeNumbersAsTheyAreWritten) {
    struct Case {
        std::optional<QString> name;
        std::optional<qint64> value;
    };
    const Case cases[] = {
        {QStringLiteral("10"), 10},
        {QStringLiteral(" -2 "), -2},
        {QStringLiteral("+7"), 7},
        {QStringLiteral("007"), 7},
        {QStringLiteral("0x1F"), 31},
        {QStringLiteral("-0X10"), -16},
        {QStringLiteral("+0xff"), 255},
        {QString::fromUtf8("\xC2\xA0"
                           "12\xE3\x80\x80"),
         12},  // no-break and ideographic spaces around
        {QStringLiteral("\t5\n"), 5},
        {QStringLiteral("9223372036854775807"), kMax},
        {QStringLiteral("-9223372036854775808"), kMin},
        {QStringLiteral("0x7fffffffffffffff"), kMax},
        {QStringLiteral("9223372036854775808"), std::nullopt},
        {QStringLiteral("+9223372036854775808"), std::nullopt},
        {QStringLiteral("0x8000000000000000"), std::nullopt},
        {QStringLiteral("-0x8000000000000000"), std::nullopt},
        {QStringLiteral("0x"), std::nullopt},
        {QStringLiteral("00x1"), std::nullopt},
        {QStringLiteral("0x1G"), std::nullopt},
        {QStringLiteral(""), std::nullopt},
        {QStringLiteral("+"), std::nullopt},
        {QStringLiteral("+-5"), std::nullopt},
        {QStringLiteral("1.5"), std::nullopt},
        {QStringLiteral("1 2"), std::nullopt},
        {QString::fromUtf8("\xEF\xBC\x91\xEF\xBC\x92"), std::nullopt},  // full-width digits are not digits here
        {QString::fromUtf8("\xD9\xA3"), std::nullopt},                  // nor Arabic-Indic ones
        {std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(name_order::wholeNumber(c.name), c.value) << c.name.value_or("(absent)").toStdString();
}

// Short lists are sorted in place, long ones through keys: both give the plain rule's order.
TEST(NameOrder, ShortAndLongListsFollowTheSameRule) {
    const std::vector<std::vector<std::optional<QString>>> names = {
        {QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1")},
        {QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("0x2"), QStringLiteral(" 9 "), QStringLiteral("-1")},
        {QStringLiteral("b"), QStringLiteral("a"), std::nullopt, QStringLiteral("B"), QStringLiteral("a")},
        {QStringLiteral("2"), QStringLiteral("Extra"), QStringLiteral("1")},  // one name is not a number: by text
        {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("01"), QStringLiteral("+1")},
    };
    for (std::size_t n : {std::size_t(1), std::size_t(8)}) {  // 8 copies make lists longer than the short path takes
        for (const auto& base : names) {
            std::vector<ProductOption> list;
            for (std::size_t copy = 0; copy < n; ++copy)
                for (std::size_t i = 0; i < base.size(); ++i)
                    list.push_back(option(QStringLiteral("%1.%2").arg(copy).arg(i), base[i]));
            const auto expected = reference(list);
            name_order::sortByName(list);
            EXPECT_EQ(ids(list), ids(expected)) << "list of " << list.size();
        }
    }
}
