#pragma once
// The reading half of the record codec, generic over the reader backend. A backend value `In`
// offers:
//   bool isNull/isString/isBool/isNumber/isObject/isArray() const;
//   std::string_view string();  bool boolean();  double real();
//   codec::Whole whole();                       // an integer as it stands, or why not
//   QString text();                             // the string as QString (a backend may share)
//   void members(F f);                          // f(std::string_view key, In& value)
//   void elements(F f);                         // f(In& element)
//   void elements(C count, F f);                // count(n) first (the size, or a likely one), then f
//   json::Json raw();                           // the value as a JSON tree (rare fields)
//   template <class T> void nested(T& out);     // a nested record, already known to be an object
// Both the tree reader (json_reader.h) and the streaming reader (ondemand_reader.h) run this code,
// so they share every rule and every error.
#include "common/core/codec.h"
#include "common/core/date_time.h"
#include "common/core/date_time_utf8.h"
#include "common/core/heap_optional.h"
#include "common/core/lazy_list.h"

#include <QVarLengthArray>
#include <QtGlobal>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace pos::codec {

// An integer as the backend holds it: `value` when it is an integer that fits 64 bits,
// `tooBig` when it is an integer that does not, neither when it is a fraction.
struct Whole {
    std::optional<qint64> value;
    bool tooBig = false;
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsOptional<HeapOptional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T, qsizetype N>
struct IsVector<QVarLengthArray<T, N>> : std::true_type {};

template <class T>
struct IsLazyList : std::false_type {};
template <class T>
struct IsLazyList<LazyList<T>> : std::true_type {};

template <class T>
concept HasFields = requires {
    Fields<T>::list;
};

// What readValue reads as a nested record (its last branch).
template <class T>
concept IsNestedRecord =
    !std::is_same_v<T, QString> && !std::is_same_v<T, bool> && !std::is_arithmetic_v<T> && !std::is_same_v<T, DateTime> &&
    !std::is_same_v<T, json::Json> && !RecordEnum<T> && !IsVector<T>::value && !IsLazyList<T>::value;

template <class I, class In>
I readWhole(In& v, std::string_view key) {
    if (!v.isNumber()) wrongKind(key, "a number");
    constexpr auto lo = std::numeric_limits<I>::min();
    constexpr auto hi = std::numeric_limits<I>::max();
    const Whole w = v.whole();
    if (w.value) {
        if (*w.value < qint64(lo) || *w.value > qint64(hi)) wrongKind(key, "a whole number in range");
        return static_cast<I>(*w.value);
    }
    if (w.tooBig) wrongKind(key, "a whole number in range");
    const double d = v.real();
    if (!std::isfinite(d)) wrongKind(key, "a finite number");
    const double t = std::trunc(d);
    // lo is 0 or minus a power of two and hi + 1 a power of two: both exact as doubles.
    if (t < double(lo) || t >= std::ldexp(1.0, std::numeric_limits<I>::digits)) wrongKind(key, "a whole number in range");
    return static_cast<I>(t);
}

template <RecordEnum E, class In>
std::optional<E> readEnum(In& v, std::string_view key, unsigned flags) {
    if (!v.isString()) {
        if (flags & looseEnum) return std::nullopt;
        wrongKind(key, "text");
    }
    const std::string_view text = v.string();
    auto e = enumFromString(EnumInfo<E>::strings, text);
    if (!e && (flags & strictEnum)) unknownMember(key, text, supportedValues(EnumInfo<E>::strings));
    return e;
}

template <class T, class In>
void readRecord(In& v, T& out, std::string_view what);
template <class T, class In>
void readList(In& v, std::string_view key, unsigned flags, T& out);

// One present, non-null value of type T.
template <class T, class In>
T readValue(In& v, std::string_view key, unsigned flags) {
    if constexpr (std::is_same_v<T, QString>) {
        if (!v.isString()) wrongKind(key, "text");
        return v.text();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!v.isBool()) wrongKind(key, "a boolean");
        return v.boolean();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!v.isNumber()) wrongKind(key, "a number");
        return static_cast<T>(v.real());
    } else if constexpr (std::is_integral_v<T>) {
        return readWhole<T>(v, key);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        if (!v.isString()) wrongKind(key, "an ISO-8601 date-time");
        // Read from the bytes: a date-time is seldom shared, so it stays out of the shared texts.
        auto dt = parseDateTimeUtf8(v.string());
        if (!dt) badDateTime(key);
        return *dt;
    } else if constexpr (std::is_same_v<T, json::Json>) {
        return v.raw();
    } else if constexpr (RecordEnum<T>) {
        // Inside a list a member must be named.
        auto e = readEnum<T>(v, key, flags | strictEnum);
        return *e;
    } else if constexpr (IsVector<T>::value) {
        T out;
        readList(v, key, flags, out);
        return out;
    } else {
        if (!v.isObject()) wrongKind(key, "an object");
        T out{};
        v.nested(out);
        return out;
    }
}

// A present, non-null list read into `out` (empty before), where it lies: a list that keeps its
// first elements inline would otherwise be moved element by element into its field.
template <class T, class In>
void readList(In& v, std::string_view key, unsigned flags, T& out) {
    if (!v.isArray()) wrongKind(key, "a list");
    using E = typename T::value_type;
    v.elements([&](std::size_t n) { out.reserve(n); },
               [&](In& e) {
                   if (e.isNull()) wrongKind(key, "a list without nulls");
                   if constexpr (IsNestedRecord<E>) {
                       // Read in place: a record is large, a move and a destroyed husk per element
                       // showed in catalogue reads.
                       if (!e.isObject()) wrongKind(key, "an object");
                       e.nested(out.emplace_back());
                   } else {
                       out.push_back(readValue<E>(e, key, flags));
                   }
               });
    // A list the reader could not count first grew as it was read; it is kept for as long
    // as its record, so it gives back the room it grew into.
    if (out.capacity() > out.size()) out.shrink_to_fit();
}

// A list a record holds as read until it is looked at: the tree reader builds it at once (its
// tree is gone after the read); the streaming reader has its own overload that checks the text
// by the same rules and keeps it.
template <class E, class In>
void readLazy(In& v, std::string_view key, unsigned flags, LazyList<E>& field) {
    field = readValue<std::vector<E>>(v, key, flags);
}

// Reads a present value (possibly null) into a field.
template <class M, class In>
void readInto(In& v, std::string_view key, unsigned flags, M& field) {
    if constexpr (IsLazyList<M>::value) {
        if (v.isNull()) return;  // a missing list reads as empty
        readLazy(v, key, flags, field);
    } else if constexpr (IsOptional<M>::value) {
        using V = typename M::value_type;
        if (v.isNull()) {
            field = std::nullopt;
        } else if constexpr (RecordEnum<V>) {
            field = readEnum<V>(v, key, flags);
        } else {
            field = readValue<V>(v, key, flags);
        }
    } else {
        if (v.isNull()) return;  // keeps the record's default
        if constexpr (RecordEnum<M>) {
            if (auto e = readEnum<M>(v, key, flags)) field = *e;
        } else if constexpr (IsVector<M>::value) {
            field.clear();
            readList(v, key, flags, field);
        } else {
            field = readValue<M>(v, key, flags);
        }
    }
}

template <class F, class In, class M>
void readFieldValue(const F& f, In& value, M& member) {
    if constexpr (std::is_void_v<typename F::CustomRule>)
        readInto(value, f.key, f.flags, member);
    else
        F::CustomRule::read(value, f.key, member);
}

template <class T>
constexpr std::string_view recordName() {
    if constexpr (requires { Fields<T>::name; })
        return Fields<T>::name;
    else
        return "record";
}

// Reads an object into `out` by its field list; `what` names the value in errors.
template <class T, class In>
void readRecord(In& v, T& out, std::string_view what) {
    if (!v.isObject()) wrongKind(what, "an object");
    v.members([&](std::string_view key, In& value) {
        std::apply(
            [&](const auto&... f) {
                (void)((f.reads() && f.key == key ? (readFieldValue(f, value, out.*(f.member)), true) : false) || ...);
            },
            Fields<T>::list);
    });
    if constexpr (requires(T & t) { Fields<T>::finish(t); }) Fields<T>::finish(out);
}

}  // namespace pos::codec
