#pragma once
// The bodies of the field engine (see graphql_record.h): reading, equality and hash of the
// inventory result records (their writer is the codec's, codec/json_reader.h), for the records'
// .cpp files and the input objects.
#include "common/core/codec.h"
#include "common/core/codec/json_reader.h"
#include "common/core/json_library.h"
#include "data/models/inventory/graphql_record.h"
#include "data/models/inventory/unknown_member.h"

#include <QHash>
#include <cstdint>
#include <functional>
#include <limits>

namespace pos::gql {

template <class V>
struct IsOptional : std::false_type {};
template <class V>
struct IsOptional<std::optional<V>> : std::true_type {};
template <class V>
struct IsList : std::false_type {};
template <class V>
struct IsList<std::vector<V>> : std::true_type {};

// The hash combination of every record of the family (boost's mix).
constexpr std::size_t combineHash(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}
// What a field without a value contributes.
inline constexpr std::size_t kNoValueHash = 0x5bd1e995U;

[[noreturn]] void readFailure(std::string_view path, const char* problem);
// Puts the enclosing key in front of the path of a nested failure.
[[noreturn]] void rethrowInside(std::string_view key, const json::ReadError& inner);

template <class V>
V readValue(const json::OJson& v, std::string_view key);

template <ResultRecord R>
R readRecord(const json::OJson& object);

// Each element of the list `v` at `key`, none of them null; a failure inside one names its place.
template <class F>
void eachElement(const json::OJson& v, std::string_view key, F&& f) {
    if (!v.is_array()) readFailure(key, "is not a list");
    std::size_t i = 0;
    for (const auto& e : v) {
        const auto place = [&] { return std::string(key) + "[" + std::to_string(i) + "]"; };
        if (e.is_null()) readFailure(place(), "is null");
        try {
            f(e);
        } catch (const json::ReadError& inner) {
            rethrowInside(place(), inner);
        }
        ++i;
    }
}

template <class V>
V readValue(const json::OJson& v, std::string_view key) {
    if constexpr (std::is_same_v<V, QString>) {
        if (!v.is_string()) readFailure(key, "is not text");
        const auto& s = v.get_ref<const std::string&>();
        return QString::fromUtf8(s.data(), qsizetype(s.size()));
    } else if constexpr (std::is_same_v<V, qint64>) {
        if (v.is_number_integer() && !v.is_number_unsigned()) return v.get<qint64>();
        if (v.is_number_unsigned() && v.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<qint64>::max()))
            return qint64(v.get<std::uint64_t>());
        readFailure(key, "is not an integer");
    } else if constexpr (std::is_same_v<V, double>) {
        if (!v.is_number()) readFailure(key, "is not a number");
        return v.get<double>();
    } else if constexpr (std::is_same_v<V, bool>) {
        if (!v.is_boolean()) readFailure(key, "is not a boolean");
        return v.get<bool>();
    } else if constexpr (std::is_same_v<V, DateTime>) {
        if (!v.is_string()) readFailure(key, "is not a date-time text");
        auto parsed = DateTime::parse(QString::fromStdString(v.get_ref<const std::string&>()));
        if (!parsed) readFailure(key, "is not an ISO-8601 date-time");
        return *parsed;
    } else if constexpr (std::is_same_v<V, json::OJson>) {
        if (!v.is_object()) readFailure(key, "is not a JSON object");
        return v;
    } else if constexpr (IsList<V>::value) {
        using E = typename V::value_type;
        V out;
        if (v.is_array()) out.reserve(v.size());
        eachElement(v, key, [&](const json::OJson& e) {
            if constexpr (ResultRecord<E>) {
                if (!e.is_object()) readFailure("element", "is not an object");
                out.push_back(readRecord<E>(e));
            } else {
                out.push_back(readValue<E>(e, "element"));
            }
        });
        return out;
    } else {
        static_assert(ResultRecord<V>, "not a value kind of the inventory records");
        if (!v.is_object()) readFailure(key, "is not an object");
        try {
            return readRecord<V>(v);
        } catch (const json::ReadError& inner) {
            rethrowInside(key, inner);
        }
    }
}

template <ResultRecord R>
R readRecord(const json::OJson& object) {
    if (!object.is_object()) readFailure("record", "is not an object");
    R record{};
    std::apply(
        [&](const auto&... f) {
            (
                [&] {
                    using M = std::remove_cvref_t<decltype(record.*(f.member))>;
                    const auto it = object.find(f.key);
                    const json::OJson* v = (it == object.end() || it->is_null()) ? nullptr : &*it;
                    if constexpr (IsOptional<M>::value) {
                        if (v) record.*(f.member) = readValue<typename M::value_type>(*v, f.key);
                    } else {
                        if (!v) readFailure(f.key, "is missing or null");
                        record.*(f.member) = readValue<M>(*v, f.key);
                    }
                }(),
                ...);
        },
        codec::Fields<R>::list);
    return record;
}

template <class V>
bool equalValue(const V& a, const V& b) {
    if constexpr (IsOptional<V>::value) {
        return a.has_value() == b.has_value() && (!a || equalValue(*a, *b));
    } else if constexpr (IsList<V>::value) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!equalValue(a[i], b[i])) return false;
        return true;
    } else if constexpr (ResultRecord<V>) {
        if (&a == &b) return true;
        return std::apply([&](const auto&... f) { return (equalValue(a.*(f.member), b.*(f.member)) && ...); }, codec::Fields<V>::list);
    } else {
        // Texts, numbers (a not-a-number equals nothing), booleans, date-times (instant and UTC
        // flag), JSON objects.
        return a == b;
    }
}

template <class V>
std::size_t hashValue(const V& v) {
    if constexpr (std::is_same_v<V, QString>) {
        return std::size_t(qHash(v));
    } else if constexpr (std::is_same_v<V, DateTime>) {
        return combineHash(std::hash<qint64>{}(v.epochMicros()), v.isUtc() ? 1 : 0);
    } else if constexpr (std::is_same_v<V, json::OJson>) {
        return std::hash<json::OJson>{}(v);
    } else if constexpr (IsOptional<V>::value) {
        return v ? hashValue(*v) : kNoValueHash;
    } else if constexpr (IsList<V>::value) {
        std::size_t h = 0;
        for (const auto& e : v) h = combineHash(h, hashValue(e));
        return h;
    } else if constexpr (ResultRecord<V>) {
        std::size_t h = 0;
        std::apply([&](const auto&... f) { ((h = combineHash(h, hashValue(v.*(f.member)))), ...); }, codec::Fields<V>::list);
        return h;
    } else {
        return std::hash<V>{}(v);
    }
}

// ---- reading a result straight into a domain record ------------------------------------------
// A generated row reader walks a selected object's JSON once: every selected field is checked by
// the rule of its result record's member `MS` (present and not null unless optional, of its
// kind, as readRecord checks it) and stored in the domain record's member of the same name `MD`;
// a field the domain record does not hold is checked alone. A null optional field leaves the
// member as the record made it. Kinds the domain record holds otherwise: an integer into a real,
// a date-time as its ISO-8601 text (as the result record writes it), and a text into an
// enumeration, which must name one of its members (else the read fails, in the words of the
// domain record `D`: unknown_member.h).

template <class V>
struct Unwrapped {
    using type = V;
};
template <class V>
struct Unwrapped<std::optional<V>> {
    using type = V;
};

// The value at `key`; none when it is missing or null, which fails where `MS` is not optional.
template <class MS>
const json::OJson* selectedValue(const json::OJson& object, std::string_view key) {
    const auto it = object.find(key);
    if (it != object.end() && !it->is_null()) return &*it;
    if constexpr (!IsOptional<MS>::value) readFailure(key, "is missing or null");
    return nullptr;
}

template <class Y, class D, class K>
Y heldAs(K&& value, std::string_view key) {
    using V = std::remove_cvref_t<K>;
    if constexpr (std::is_same_v<Y, V>) {
        return std::forward<K>(value);
    } else if constexpr (std::is_same_v<Y, double> && std::is_same_v<V, qint64>) {
        return double(value);
    } else if constexpr (std::is_same_v<Y, QString> && std::is_same_v<V, DateTime>) {
        return value.toIso();
    } else {
        static_assert(RecordEnum<Y> && std::is_same_v<V, QString>, "no way to hold this kind in the domain record");
        const std::string text = value.toStdString();
        const auto member = enumFromString(EnumInfo<Y>::strings, std::string_view(text));
        if (!member) {
            if constexpr (kUnkeyedUnknownMember<D>)
                unsupportedValue(text, codec::supportedValues(EnumInfo<Y>::strings));
            else
                codec::unknownMember(key, text, codec::supportedValues(EnumInfo<Y>::strings));
        }
        return *member;
    }
}

// A scalar, a JSON object, or a result record kept as it is, into a member of `D`.
template <class MS, class D = void, class MD>
void readSelected(const json::OJson& object, std::string_view key, MD& out) {
    const json::OJson* v = selectedValue<MS>(object, key);
    if (!v) return;
    auto value = readValue<typename Unwrapped<MS>::type>(*v, key);
    if constexpr (IsOptional<MD>::value)
        out = heldAs<typename MD::value_type, D>(std::move(value), key);
    else
        out = heldAs<MD, D>(std::move(value), key);
}

// A selected field the domain record does not hold.
template <class MS>
void checkSelected(const json::OJson& object, std::string_view key) {
    if (const json::OJson* v = selectedValue<MS>(object, key)) (void)readValue<typename Unwrapped<MS>::type>(*v, key);
}

// A nested selection (an object or a list of objects), each object read by `read(json, into)`.
template <class MS, class MD, class Read>
void readSelectedNested(const json::OJson& object, std::string_view key, MD& out, Read&& read) {
    const json::OJson* v = selectedValue<MS>(object, key);
    if (!v) return;
    auto& into = [&]() -> auto& {
        if constexpr (IsOptional<MD>::value)
            return out.emplace();
        else
            return out;
    }();
    if constexpr (IsList<typename Unwrapped<MS>::type>::value) {
        if (v->is_array()) into.reserve(v->size());
        eachElement(*v, key, [&](const json::OJson& e) {
            if (!e.is_object()) readFailure("element", "is not an object");
            read(e, into.emplace_back());
        });
    } else {
        if (!v->is_object()) readFailure(key, "is not an object");
        try {
            read(*v, into);
        } catch (const json::ReadError& inner) {
            rethrowInside(key, inner);
        }
    }
}

// One selected field of a row reader: `member(record)` names the domain record's member of the
// field's name (`[](auto& d) -> decltype((d.code)) { return d.code; }`); where `D` has none, the
// field is only checked.
template <class MS, class D, class Member>
void readField(const json::OJson& object, std::string_view key, D& record, Member member) {
    if constexpr (std::is_invocable_v<Member, D&>)
        readSelected<MS, D>(object, key, member(record));
    else
        checkSelected<MS>(object, key);
}

// The same for a nested selection, each object read by `read(json, into)`.
template <class MS, class D, class Member, class Read>
void readNestedField(const json::OJson& object, std::string_view key, D& record, Member member, Read&& read) {
    if constexpr (std::is_invocable_v<Member, D&>)
        readSelectedNested<MS>(object, key, member(record), std::forward<Read>(read));
    else
        checkSelected<MS>(object, key);
}

// A twin of a result record that holds domain records: read by its generated reader `read`.
template <class T>
T readTwin(const json::OJson& object, void (*read)(const json::OJson&, T&)) {
    if (!object.is_object()) readFailure("record", "is not an object");
    T r{};
    read(object, r);
    return r;
}

// ---- what every result record has by its field table ---------------------------------------

template <class R>
R Record<R>::fromJson(const json::OJson& object) {
    return readRecord<R>(object);
}
template <class R>
json::OJson Record<R>::toJson() const {
    return codec::writeRecord(static_cast<const R&>(*this));
}
template <class R>
std::size_t Record<R>::hash() const {
    return hashValue(static_cast<const R&>(*this));
}
template <class R>
bool Record<R>::equal(const R& a, const R& b) {
    return equalValue(a, b);
}

}  // namespace pos::gql
