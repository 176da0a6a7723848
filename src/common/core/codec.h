#pragma once
// The record codec: one field list per record drives its JSON reading and writing.
//
// A record's .cpp (or its private `<record>_fields.h`) specialises `codec::Fields<T>` with a
// tuple of `codec::field(&T::member, "key", flags)`; `codec/json_reader.h` turns that list into
// `fromJson`/`toJson`, and the streaming reader (`codec/ondemand_reader.h`) walks the same list
// straight from the bytes. The rules are the same for both readers:
//  - a missing key and a JSON null read alike: an optional stays absent, a plain field keeps the
//    default the record gives it;
//  - a value of the wrong JSON kind fails the whole read (json::ReadError);
//  - whole-number fields take any number and drop the fraction toward zero; a number that does
//    not fit the field (1e300, a 20-digit integer) fails the read;
//  - date-times are ISO-8601 text; any other text fails the read;
//  - a missing list reads as empty (absent when the field is an optional list); a null inside a
//    list fails the read;
//  - enumerations travel as fixed texts (`EnumInfo<E>`); by default a text that names no member
//    reads as absent (or keeps the default), `strictEnum` makes it a read error that lists the
//    supported values, `looseEnum` also lets a value that is not text read as absent;
//  - unknown keys are ignored.
// Writing gives every key of the field list in its order, absent values as null, date-times as
// ISO-8601 text with milliseconds, enumerations as their texts.
//
// This header is light on purpose (no JSON library): record headers may include it.
#include "common/core/json_fwd.h"

#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace pos {

// ---- Enumeration tables -----------------------------------------------------------------------
// Each enumeration declares one table, by specialising EnumInfo<E> with
//   static constexpr std::string_view typeName = "CartType";
//   static constexpr EnumEntry<E> strings[] = {{E::dineIn, "dine_in"}, …};
// and, where its members' own names differ from the texts, `members` (in declared order), used
// by the "CartType.dineIn" text form.
template <class E>
struct EnumEntry {
    E value;
    std::string_view text;
};

template <class E>
struct EnumInfo;

template <class E>
concept RecordEnum = std::is_enum_v<E> && requires {
    EnumInfo<E>::strings;
    EnumInfo<E>::typeName;
};

// The one way to declare a table:
//   POS_ENUM_TABLE(ProductType, kProductTypeNames, {{ProductType::product, "product"}, …})
// specialises EnumInfo and names the table for code that passes it around. (An enumeration that
// also needs `members` writes its EnumInfo out.) Use at namespace pos.
#define POS_ENUM_TABLE(E, tableName, ...)                      \
    template <>                                                \
    struct EnumInfo<E> {                                       \
        static constexpr std::string_view typeName = #E;       \
        static constexpr EnumEntry<E> strings[] = __VA_ARGS__; \
    };                                                         \
    inline constexpr const auto& tableName = EnumInfo<E>::strings

template <class E, std::size_t N>
constexpr std::optional<E> enumFromString(const EnumEntry<E> (&table)[N], std::string_view text) {
    for (const auto& e : table)
        if (e.text == text) return e.value;
    return std::nullopt;
}

template <class E, std::size_t N>
std::optional<E> enumFromString(const EnumEntry<E> (&table)[N], const QString& text) {
    const std::string s = text.toStdString();
    return enumFromString(table, std::string_view(s));
}

template <class E, std::size_t N>
constexpr std::string_view enumToString(const EnumEntry<E> (&table)[N], E value) {
    for (const auto& e : table)
        if (e.value == value) return e.text;
    return {};
}

namespace codec {

// "a, b, c": the texts of a table, for the error of a strict enumeration.
template <class E, std::size_t N>
std::string supportedValues(const EnumEntry<E> (&table)[N]) {
    std::string out;
    for (const auto& e : table) {
        if (!out.empty()) out += ", ";
        out += e.text;
    }
    return out;
}

// ---- Field lists ------------------------------------------------------------------------------

enum Flags : unsigned {
    none = 0,
    readOnly = 1u << 0,    // read, never written
    writeOnly = 1u << 1,   // written, never read
    strictEnum = 1u << 2,  // a text naming no member fails the read
    looseEnum = 1u << 3,   // a value that is not text reads as absent as well
    ownText = 1u << 4,     // a text of its record's own (a product's name): the streaming reader
                           // makes it on its own rather than looking it up among the shared texts
};

template <class T, class M, class Rule = void>
struct Field {
    using Record = T;
    using Member = M;
    using CustomRule = Rule;
    M T::*member;
    std::string_view key;
    unsigned flags = none;
    constexpr bool reads() const { return !(flags & writeOnly); }
    constexpr bool writes() const { return !(flags & readOnly); }
};

template <class T, class M>
constexpr Field<T, M> field(M T::*member, std::string_view key, unsigned flags = none) {
    return {member, key, flags};
}

// A field with its own rule: `Rule::read(In& value, std::string_view key, M& field)` (the value
// may be null) and `Rule::write(const M&) -> json::OJson`, for the odd field a plain rule does
// not cover. Both readers call the same Rule::read.
template <class Rule, class T, class M>
constexpr Field<T, M, Rule> custom(M T::*member, std::string_view key, unsigned flags = none) {
    return {member, key, flags};
}

// Specialised per record, next to the record's code:
//   template <> struct codec::Fields<Product> {
//       static constexpr auto list = std::tuple{codec::field(&Product::id, "id"), …};
//       static constexpr std::string_view name = "Product";
//       static void finish(Product&);  // optional: what the read derives after the fields
//   };
template <class T>
struct Fields;

// Thrown as json::ReadError with the key and what it must be.
[[noreturn]] void wrongKind(std::string_view key, const char* expected);
[[noreturn]] void unknownMember(std::string_view key, std::string_view text, const std::string& supported);
[[noreturn]] void badDateTime(std::string_view key);

}  // namespace codec
}  // namespace pos
