#pragma once
// Reading and writing enumeration fields of the catalogue records. Each field states what a
// text that names no member reads as: a default member, absence, or a failed read.
#include "common/core/json.h"

#include <optional>
#include <string>

namespace pos::json {

// The member named by the text under key; absent when missing, null or unmatched.
template <class E, std::size_t N, class J>
std::optional<E> optEnum(const J& obj, std::string_view key, const EnumEntry<E> (&table)[N]) {
    const J* v = find(obj, key);
    if (!v) return std::nullopt;
    if (!v->is_string()) wrongKind(key, "text");
    return enumFromString(table, std::string_view(v->template get_ref<const std::string&>()));
}

// The member named by the text under key, or fallback when missing, null or unmatched.
template <class E, std::size_t N, class J>
E enumOr(const J& obj, std::string_view key, const EnumEntry<E> (&table)[N], E fallback) {
    return optEnum(obj, key, table).value_or(fallback);
}

// Absent when missing or null; a text that names no member fails the read.
template <class E, std::size_t N, class J>
std::optional<E> strictEnum(const J& obj, std::string_view key, const EnumEntry<E> (&table)[N]) {
    const J* v = find(obj, key);
    if (!v) return std::nullopt;
    if (!v->is_string()) wrongKind(key, "text");
    const auto& text = v->template get_ref<const std::string&>();
    auto e = enumFromString(table, std::string_view(text));
    if (!e) throw ReadError("'" + std::string(key) + "' names no member: " + text);
    return e;
}

template <class E, std::size_t N>
OJson enumValue(const EnumEntry<E> (&table)[N], E value) {
    return OJson(std::string(enumToString(table, value)));
}

template <class E, std::size_t N>
OJson enumValue(const EnumEntry<E> (&table)[N], const std::optional<E>& value) {
    return value ? enumValue(table, *value) : OJson(nullptr);
}

// A nested record under key read by T::fromJson; absent when missing or null.
template <class T, class J>
std::optional<T> optRecord(const J& obj, std::string_view key) {
    const J* v = optObject(obj, key);
    if (!v) return std::nullopt;
    return T::fromJson(*v);
}

// A list of nested records: missing or null reads as empty; each element must be an object.
template <class T, class J>
std::vector<T> recordList(const J& obj, std::string_view key) {
    return list(obj, key, [&](const J& e) {
        if (!e.is_object()) wrongKind(key, "a list of objects");
        return T::fromJson(e);
    });
}

template <class T, class J>
std::optional<std::vector<T>> optRecordList(const J& obj, std::string_view key) {
    if (!find(obj, key)) return std::nullopt;
    return recordList<T>(obj, key);
}

template <class T>
OJson records(const std::vector<T>& items) {
    return listOf(items, [](const T& t) { return t.toJson(); });
}

template <class T>
OJson records(const std::optional<std::vector<T>>& items) {
    return items ? records(*items) : OJson(nullptr);
}

template <class T>
OJson record(const std::optional<T>& item) {
    return item ? item->toJson() : OJson(nullptr);
}

}  // namespace pos::json
