#pragma once
// The record toolkit: strict readers and ordered writers on nlohmann/json.
//
// Reading rules shared by every record:
//  - a missing key and a JSON null read alike (std::nullopt, or the default the record states);
//  - a value of the wrong JSON kind fails the whole read (ReadError);
//  - whole-number fields take any number and drop the fraction toward zero; a number that does
//    not fit (1e300, a 20-digit integer) fails the read;
//  - date-times are ISO-8601 text; any other text fails the read;
//  - a missing list reads as empty.
// Writing: records build an ordered_json with every key in field order, absent values as null,
// date-times as ISO-8601 text with milliseconds.
#include "common/core/codec.h"
#include "common/core/date_time.h"
#include "common/core/json_fwd.h"

#include <QString>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>
#include "common/core/json_library.h"

namespace pos::json {

// Parses text into a JSON value; malformed text throws ReadError.
Json parse(std::string_view text);
Json parse(const QByteArray& text);
inline Json parse(const char* text) { return parse(std::string_view(text)); }
OJson parseOrdered(std::string_view text);

inline QString toQString(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
inline std::string toStd(const QString& s) { return s.toStdString(); }

// Generic JSON type for readers: works on Json and OJson alike.
template <class J>
const J* find(const J& obj, std::string_view key) {
    if (!obj.is_object()) throw ReadError("expected a JSON object");
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return nullptr;
    return &*it;
}

[[noreturn]] void wrongKind(std::string_view key, const char* expected);

// A whole number that fits 64 bits; a fraction drops toward zero.
template <class J>
qint64 wholeNumber(const J& v, std::string_view key) {
    if (v.is_number_unsigned()) {
        const auto u = v.template get<std::uint64_t>();
        if (u > std::uint64_t(std::numeric_limits<qint64>::max())) wrongKind(key, "a whole number in range");
        return qint64(u);
    }
    if (v.is_number_integer()) return v.template get<qint64>();
    if (v.is_number_float()) {
        const double d = v.template get<double>();
        if (!std::isfinite(d)) wrongKind(key, "a finite number");
        const double t = std::trunc(d);
        if (t < -0x1p63 || t >= 0x1p63) wrongKind(key, "a whole number in range");
        return static_cast<qint64>(t);
    }
    wrongKind(key, "a number");
}

template <class J>
void requireObject(const J& value, std::string_view what = "record") {
    if (!value.is_object()) wrongKind(what, "an object");
}

template <class J>
std::optional<QString> optString(const J& obj, std::string_view key) {
    const J* v = find(obj, key);
    if (!v) return std::nullopt;
    if (!v->is_string()) wrongKind(key, "text");
    return toQString(v->template get_ref<const std::string&>());
}

template <class J>
std::optional<qint64> optInt(const J& obj, std::string_view key) {
    const J* v = find(obj, key);
    if (!v) return std::nullopt;
    return wholeNumber(*v, key);
}

template <class J>
std::optional<double> optDouble(const J& obj, std::string_view key) {
    const J* v = find(obj, key);
    if (!v) return std::nullopt;
    if (!v->is_number()) wrongKind(key, "a number");
    return v->template get<double>();
}

template <class J>
std::optional<bool> optBool(const J& obj, std::string_view key) {
    const J* v = find(obj, key);
    if (!v) return std::nullopt;
    if (!v->is_boolean()) wrongKind(key, "a boolean");
    return v->template get<bool>();
}

template <class J>
std::optional<DateTime> optDateTime(const J& obj, std::string_view key) {
    const auto text = optString(obj, key);
    if (!text) return std::nullopt;
    auto dt = DateTime::parse(*text);
    // Appended, not "'" + std::string(key): GCC 12 at -O3 reports a false -Wrestrict overlap there.
    if (!dt) throw ReadError(std::string("'").append(key).append("' is not an ISO-8601 date-time"));
    return dt;
}

// The nested object under key, or nullptr when missing/null; another kind throws.
template <class J>
const J* optObject(const J& obj, std::string_view key) {
    const J* v = find(obj, key);
    if (v && !v->is_object()) wrongKind(key, "an object");
    return v;
}

// Any JSON value under key (absent when missing or null).
template <class J>
std::optional<J> optValue(const J& obj, std::string_view key) {
    const J* v = find(obj, key);
    if (!v) return std::nullopt;
    return *v;
}

// A list under key: missing/null gives an empty list; another kind throws; each element is
// read by readElement(const J&).
template <class J, class F>
auto list(const J& obj, std::string_view key, F&& readElement) {
    using T = std::decay_t<decltype(readElement(std::declval<const J&>()))>;
    std::vector<T> out;
    const J* v = find(obj, key);
    if (!v) return out;
    if (!v->is_array()) wrongKind(key, "a list");
    out.reserve(v->size());
    for (const auto& e : *v) out.push_back(readElement(e));
    return out;
}

// A list that stays absent when the key is missing or null.
template <class J, class F>
auto optList(const J& obj, std::string_view key, F&& readElement)
    -> std::optional<std::vector<std::decay_t<decltype(readElement(std::declval<const J&>()))>>> {
    if (!find(obj, key)) return std::nullopt;
    return list(obj, key, std::forward<F>(readElement));
}

// Element readers for lists of plain values.
template <class J>
QString stringElement(const J& v) {
    if (!v.is_string()) wrongKind("list element", "text");
    return toQString(v.template get_ref<const std::string&>());
}
template <class J>
qint64 intElement(const J& v) {
    return wholeNumber(v, "list element");
}
template <class J>
double doubleElement(const J& v) {
    if (!v.is_number()) wrongKind("list element", "a number");
    return v.template get<double>();
}

// Writers: absent values become null.
inline OJson str(const std::optional<QString>& v) { return v ? OJson(v->toStdString()) : OJson(nullptr); }
inline OJson str(const QString& v) { return OJson(v.toStdString()); }
inline OJson dateTime(const std::optional<DateTime>& v) { return v ? OJson(v->toIso().toStdString()) : OJson(nullptr); }
template <class T>
OJson opt(const std::optional<T>& v) {
    return v ? OJson(*v) : OJson(nullptr);
}
template <class T, class F>
OJson listOf(const std::vector<T>& items, F&& write) {
    OJson arr = OJson::array();
    for (const auto& item : items) arr.push_back(write(item));
    return arr;
}
template <class T, class F>
OJson optListOf(const std::optional<std::vector<T>>& items, F&& write) {
    return items ? listOf(*items, std::forward<F>(write)) : OJson(nullptr);
}
inline OJson stringList(const std::vector<QString>& items) {
    return listOf(items, [](const QString& s) { return OJson(s.toStdString()); });
}

// Converting between the two JSON flavours (reading takes either; writing keeps order).
inline Json toUnordered(const OJson& j) { return Json::parse(j.dump()); }
inline OJson toOrdered(const Json& j) { return OJson::parse(j.dump()); }

// Compact text of a written record.
inline QByteArray dump(const OJson& j) { return QByteArray::fromStdString(j.dump()); }

}  // namespace pos::json
