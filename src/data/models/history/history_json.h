#pragma once
// JSON helpers shared by the history, printing and shift records: enumeration fields in their
// three reading modes and nested records and lists read by their own readers.
#include "common/core/json.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

namespace pos::hjson {

using json::Json;
using json::OJson;

// A number that reads as 0 when missing or null.
inline double amountOr0(const Json& j, std::string_view key) { return json::optDouble(j, key).value_or(0.0); }
inline qint64 intOr0(const Json& j, std::string_view key) { return json::optInt(j, key).value_or(0); }

template <class E, std::size_t N>
std::string supportedValues(const EnumEntry<E> (&table)[N]) {
    std::string out;
    for (const auto& e : table) {
        if (!out.empty()) out += ", ";
        out += e.text;
    }
    return out;
}

// Absent when missing, null or naming no member; a value that is not text fails the read.
template <class E, std::size_t N>
std::optional<E> lenientEnum(const Json& obj, std::string_view key, const EnumEntry<E> (&table)[N]) {
    const Json* v = json::find(obj, key);
    if (!v) return std::nullopt;
    if (!v->is_string()) json::wrongKind(key, "text");
    return enumFromString(table, std::string_view(v->get_ref<const std::string&>()));
}

// The element reader for a text that must name a member.
template <class E, std::size_t N>
E strictEnumText(const Json& v, std::string_view key, const EnumEntry<E> (&table)[N]) {
    if (!v.is_string()) json::wrongKind(key, "text");
    const auto& text = v.get_ref<const std::string&>();
    if (auto e = enumFromString(table, std::string_view(text))) return *e;
    throw json::ReadError("Invalid value '" + text + "' for '" + std::string(key) +
                          "'. Supported values: " + supportedValues(table));
}

// Absent when missing or null; text naming no member fails the read with the supported values.
template <class E, std::size_t N>
std::optional<E> strictEnum(const Json& obj, std::string_view key, const EnumEntry<E> (&table)[N]) {
    const Json* v = json::find(obj, key);
    if (!v) return std::nullopt;
    return strictEnumText(*v, key, table);
}

template <class E, std::size_t N>
OJson enumJson(const EnumEntry<E> (&table)[N], E value) {
    return OJson(std::string(enumToString(table, value)));
}
template <class E, std::size_t N>
OJson enumJson(const EnumEntry<E> (&table)[N], const std::optional<E>& value) {
    return value ? enumJson(table, *value) : OJson(nullptr);
}

template <class E, std::size_t N>
QString enumText(const EnumEntry<E> (&table)[N], E value) {
    const auto t = enumToString(table, value);
    return QString::fromUtf8(t.data(), qsizetype(t.size()));
}

// A nested record under key (absent when missing or null).
template <class T>
std::optional<T> optRecord(const Json& obj, std::string_view key) {
    const Json* v = json::optObject(obj, key);
    if (!v) return std::nullopt;
    return T::fromJson(*v);
}

// Element reader for lists of records: each element must be an object.
template <class T>
T recordElement(const Json& v) {
    if (!v.is_object()) json::wrongKind("list element", "an object");
    return T::fromJson(v);
}
template <class T>
std::vector<T> records(const Json& obj, std::string_view key) {
    return json::list(obj, key, [](const Json& e) { return recordElement<T>(e); });
}
template <class T>
std::optional<std::vector<T>> optRecords(const Json& obj, std::string_view key) {
    return json::optList(obj, key, [](const Json& e) { return recordElement<T>(e); });
}

template <class T>
OJson recordJson(const std::optional<T>& v) {
    return v ? OJson(v->toJson()) : OJson(nullptr);
}
template <class T>
OJson recordsJson(const std::vector<T>& v) {
    return json::listOf(v, [](const T& e) { return e.toJson(); });
}
template <class T>
OJson recordsJson(const std::optional<std::vector<T>>& v) {
    return v ? recordsJson(*v) : OJson(nullptr);
}

// Writes an amount as a floating-point JSON number (0.0, 250.0).
inline OJson amount(double v) { return OJson(v); }
inline OJson amount(const std::optional<double>& v) { return v ? OJson(*v) : OJson(nullptr); }

template <class T>
void patch(T& field, const std::optional<T>& given) {
    if (given) field = *given;
}
template <class T>
void patch(std::optional<T>& field, const std::optional<T>& given) {
    if (given) field = *given;
}

}  // namespace pos::hjson
