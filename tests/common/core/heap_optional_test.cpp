// The heap-held optional: it behaves as std::optional does (copies that never share, the same
// comparisons), and the record codec reads and writes it exactly as the std::optional it stands for.
#include "common/core/heap_optional.h"
#include "common/core/codec/json_reader.h"
#include "common/core/codec/ondemand_reader.h"
#include "common/core/json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pos {
namespace {

struct Part {
    std::optional<QString> name;
    qint64 n = 0;
    std::vector<qint64> numbers;
    bool operator==(const Part&) const = default;
    static Part fromJson(const json::Json& j);
    json::OJson toJson() const;
};

// The same record twice: its large member held inline, and on the heap.
struct InlineHolder {
    std::optional<QString> id;
    std::optional<Part> part;
    std::optional<std::vector<Part>> parts;
    double price = 0;
};
struct HeapHolder {
    std::optional<QString> id;
    HeapOptional<Part> part;
    HeapOptional<std::vector<Part>> parts;
    double price = 0;
};

}  // namespace

template <>
struct codec::Fields<Part> {
    static constexpr std::string_view name = "Part";
    static constexpr auto list =
        std::tuple{codec::field(&Part::name, "name"), codec::field(&Part::n, "n"), codec::field(&Part::numbers, "numbers")};
};
template <>
struct codec::Fields<InlineHolder> {
    static constexpr std::string_view name = "Holder";
    static constexpr auto list = std::tuple{field(&InlineHolder::id, "id"), field(&InlineHolder::part, "part"),
                                            field(&InlineHolder::parts, "parts"), field(&InlineHolder::price, "price")};
};
template <>
struct codec::Fields<HeapHolder> {
    static constexpr std::string_view name = "Holder";
    static constexpr auto list = std::tuple{field(&HeapHolder::id, "id"), field(&HeapHolder::part, "part"),
                                            field(&HeapHolder::parts, "parts"), field(&HeapHolder::price, "price")};
};

namespace {
POS_JSON_RECORD(Part)

Part part(const char* name, qint64 n) { return Part{.name = QString::fromUtf8(name), .n = n, .numbers = {n, n + 1}}; }

TEST(HeapOptional, CopiesNeverShareTheirValue) {
    HeapOptional<Part> a = part("a", 1);
    HeapOptional<Part> b = a;
    b->n = 2;
    b->numbers.push_back(9);
    EXPECT_EQ(a->n, 1);
    EXPECT_EQ(a->numbers, (std::vector<qint64>{1, 2}));
    EXPECT_NE(&*a, &*b);

    // Assigning over a present value copies too.
    HeapOptional<Part> c = part("c", 3);
    c = a;
    c->name = QStringLiteral("changed");
    EXPECT_EQ(a->name, QStringLiteral("a"));
    EXPECT_EQ(c->n, 1);

    // An absent one copies as absent and makes the target absent.
    const HeapOptional<Part> none;
    c = none;
    EXPECT_FALSE(c.has_value());
    HeapOptional<Part> d(none);
    EXPECT_FALSE(d);

    // A move hands the value over.
    const Part* held = &*a;
    HeapOptional<Part> e = std::move(a);
    EXPECT_EQ(&*e, held);
    EXPECT_EQ(e->n, 1);
    e = e;  // NOLINT: assigning to itself keeps the value
    EXPECT_EQ(e->n, 1);
}

TEST(HeapOptional, AnswersAsStdOptional) {
    HeapOptional<Part> h;
    EXPECT_FALSE(h.has_value());
    EXPECT_THROW((void)h.value(), std::bad_optional_access);
    EXPECT_EQ(h.value_or(part("fallback", 7)).n, 7);
    EXPECT_EQ(std::optional<Part>(h), std::nullopt);

    h = part("x", 4);
    EXPECT_TRUE(h);
    EXPECT_EQ(h.value().n, 4);
    EXPECT_EQ(h.value_or(part("fallback", 7)).n, 4);
    EXPECT_EQ(std::optional<Part>(h), part("x", 4));

    h = std::optional<Part>(part("y", 5));
    EXPECT_EQ(h->n, 5);
    h = std::optional<Part>();
    EXPECT_FALSE(h);
    h.emplace(part("z", 6));
    EXPECT_EQ(h->n, 6);
    h = std::nullopt;
    EXPECT_FALSE(h);
    h = part("w", 8);
    h.reset();
    EXPECT_FALSE(h);
    h = part("v", 9);
    h = {};
    EXPECT_FALSE(h);

    // Taken as a std::optional (what a function of std::optional<T> receives).
    const auto take = [](const std::optional<Part>& o) { return o ? o->n : -1; };
    EXPECT_EQ(take(HeapOptional<Part>(part("t", 3))), 3);
    EXPECT_EQ(take(HeapOptional<Part>()), -1);
}

TEST(HeapOptional, ComparesAsStdOptional) {
    const std::vector<std::optional<Part>> values = {std::nullopt, part("a", 1), part("a", 2), part("b", 1)};
    for (std::size_t i = 0; i < values.size(); ++i) {
        for (std::size_t j = 0; j < values.size(); ++j) {
            const bool expected = values[i] == values[j];
            const HeapOptional<Part> a = values[i];
            const HeapOptional<Part> b = values[j];
            SCOPED_TRACE(testing::Message() << i << " against " << j);
            EXPECT_EQ(a == b, expected);
            EXPECT_EQ(a != b, !expected);
            EXPECT_EQ(a == values[j], expected);
            EXPECT_EQ(values[j] == a, expected);
            if (values[j]) {
                EXPECT_EQ(a == *values[j], expected);
                EXPECT_EQ(*values[j] == a, expected);
            }
        }
        EXPECT_EQ(HeapOptional<Part>(values[i]) == std::nullopt, !values[i]);
        EXPECT_EQ(std::nullopt != HeapOptional<Part>(values[i]), values[i].has_value());
    }
}

// Every case read by both readers into both holders: the same values, the same errors, and the
// same JSON written back.
TEST(HeapOptional, ReadsAndWritesAsTheStdOptionalItReplaces) {
    const std::vector<const char*> texts = {
        R"({})",
        R"({"id":"h","part":null,"parts":null})",
        R"({"part":{"name":"a","n":2.9,"numbers":[1,2]},"price":3})",
        R"({"part":{},"parts":[]})",
        R"({"parts":[{"name":"x"},{"n":-4,"numbers":[]}],"unknown":{"part":1}})",
        R"({"part":3})",
        R"({"part":{"n":"two"}})",
        R"({"parts":[null]})",
        R"({"parts":{}})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const auto read = [&](auto holder, bool streamed) -> std::pair<decltype(holder), std::string> {
            using H = decltype(holder);
            try {
                if (streamed) return {codec::readOnDemand<H>(text), {}};
                return {codec::fromJson<H>(json::parse(std::string_view(text))), {}};
            } catch (const json::ReadError& e) {
                return {H{}, e.what()};
            }
        };
        for (const bool streamed : {false, true}) {
            const auto [inlineRead, inlineError] = read(InlineHolder{}, streamed);
            const auto [heapRead, heapError] = read(HeapHolder{}, streamed);
            EXPECT_EQ(heapError, inlineError);
            EXPECT_EQ(heapRead.id, inlineRead.id);
            EXPECT_EQ(heapRead.part, inlineRead.part);
            EXPECT_EQ(heapRead.parts, inlineRead.parts);
            EXPECT_EQ(heapRead.price, inlineRead.price);
            EXPECT_EQ(codec::writeRecord(heapRead).dump(), codec::writeRecord(inlineRead).dump());
        }
    }
    // One that fails and one that reads, so that the table checks both.
    EXPECT_THROW(codec::readOnDemand<HeapHolder>(R"({"part":3})"), json::ReadError);
    EXPECT_EQ(codec::readOnDemand<HeapHolder>(R"({"part":{"n":2.9}})").part->n, 2);
}

}  // namespace
}  // namespace pos
