#pragma once
// Field-by-field JSON reading and writing for the order and payment records, on top of the
// record toolkit. A record's reader walks its keys in field order with `readField`, which picks
// the rule from the field's C++ type; its writer does the same with `writeField`:
//  - std::optional<T>: missing or null stays absent; written as null when absent;
//  - a plain field (bool, double, qint64, QString, std::vector …): missing or null keeps the
//    default the record gives it;
//  - enumerations: a text that names no member, or a value that is not text, reads as absent;
//  - nested records: any type with `static T fromJson(const json::Json&)` and `toJson()`.
#include "common/core/codec/json_reader.h"
#include "common/core/date_time.h"
#include "common/core/json.h"

#include <QString>
#include <concepts>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace pos {

namespace enum_detail {

template <RecordEnum E>
std::optional<E> fromString(const QString& text) {
    return enumFromString(EnumInfo<E>::strings, text);
}

template <RecordEnum E>
QString toString(E value) {
    const auto text = enumToString(EnumInfo<E>::strings, value);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

template <RecordEnum E>
QString memberName(E value) {
    if constexpr (requires { EnumInfo<E>::members; }) {
        const auto index = static_cast<std::size_t>(value);
        const auto& names = EnumInfo<E>::members;
        if (index < std::size(names)) return QString::fromUtf8(names[index].data(), qsizetype(names[index].size()));
        return {};
    } else {
        return toString(value);
    }
}

// "CartType.dineIn": the enumeration's name, a point and the member's name.
template <RecordEnum E>
QString name(E value) {
    const auto type = EnumInfo<E>::typeName;
    return QString::fromUtf8(type.data(), qsizetype(type.size())) + QLatin1Char('.') + memberName(value);
}

}  // namespace enum_detail

// Declares the three free functions every enumeration of these records offers.
#define POS_RECORD_ENUM_FUNCTIONS(E, prefix)                                                                     \
    inline std::optional<E> prefix##FromString(const QString& text) { return enum_detail::fromString<E>(text); } \
    inline QString toString(E value) { return enum_detail::toString(value); }                                    \
    inline QString enumName(E value) { return enum_detail::name(value); }

namespace rec {

template <class T>
concept JsonRecord = requires(const json::Json& j, const T& t) {
    { T::fromJson(j) } -> std::same_as<T>;
    { t.toJson() } -> std::same_as<json::OJson>;
};

using codec::IsOptional;
using codec::IsVector;

// Reads one present, non-null value of type T; `key` names it in errors.
template <class T>
T readValue(const json::Json& v, std::string_view key) {
    if constexpr (std::is_same_v<T, QString>) {
        if (!v.is_string()) json::wrongKind(key, "text");
        return json::toQString(v.get_ref<const std::string&>());
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean()) json::wrongKind(key, "a boolean");
        return v.get<bool>();
    } else if constexpr (std::is_same_v<T, double>) {
        if (!v.is_number()) json::wrongKind(key, "a number");
        return v.get<double>();
    } else if constexpr (std::is_integral_v<T>) {
        codec::JsonIn in(v);
        return codec::readWhole<T>(in, key);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        if (!v.is_string()) json::wrongKind(key, "an ISO-8601 date-time");
        auto dt = DateTime::parse(json::toQString(v.get_ref<const std::string&>()));
        if (!dt) throw json::ReadError("'" + std::string(key) + "' is not an ISO-8601 date-time");
        return *dt;
    } else if constexpr (std::is_same_v<T, json::Json>) {
        return v;
    } else if constexpr (IsVector<T>::value) {
        if (!v.is_array()) json::wrongKind(key, "a list");
        T out;
        out.reserve(v.size());
        for (const auto& e : v) {
            if (e.is_null()) json::wrongKind(key, "a list without nulls");
            out.push_back(readValue<typename T::value_type>(e, key));
        }
        return out;
    } else if constexpr (JsonRecord<T>) {
        if (!v.is_object()) json::wrongKind(key, "an object");
        return T::fromJson(v);
    } else {
        static_assert(sizeof(T) == 0, "no JSON rule for this field type");
    }
}

// Reads `key` of `obj` into `field`, following the rules at the top of this file.
template <class T>
void readField(const json::Json& obj, std::string_view key, T& field) {
    const json::Json* v = json::find(obj, key);
    if constexpr (IsOptional<T>::value) {
        using V = typename T::value_type;
        if constexpr (RecordEnum<V>) {
            field = (v && v->is_string()) ? enum_detail::fromString<V>(json::toQString(v->get_ref<const std::string&>()))
                                          : std::nullopt;
        } else {
            if (v)
                field = readValue<V>(*v, key);
            else
                field = std::nullopt;
        }
    } else {
        if (v) field = readValue<T>(*v, key);
    }
}

template <class T>
json::OJson writeValue(const T& value) {
    if constexpr (IsOptional<T>::value) {
        return value ? writeValue(*value) : json::OJson(nullptr);
    } else if constexpr (std::is_same_v<T, QString>) {
        return json::OJson(value.toStdString());
    } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T>) {
        return json::OJson(value);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return json::OJson(value.toIso().toStdString());
    } else if constexpr (std::is_same_v<T, json::Json>) {
        return json::toOrdered(value);
    } else if constexpr (RecordEnum<T>) {
        return json::OJson(enum_detail::toString(value).toStdString());
    } else if constexpr (IsVector<T>::value) {
        json::OJson arr = json::OJson::array();
        for (const auto& e : value) arr.push_back(writeValue(e));
        return arr;
    } else if constexpr (JsonRecord<T>) {
        return value.toJson();
    } else {
        static_assert(sizeof(T) == 0, "no JSON rule for this field type");
    }
}

template <class T>
void writeField(json::OJson& out, const char* key, const T& value) {
    out[key] = writeValue(value);
}

// Keeps `field` unless the patch gives a value.
template <class T>
void patch(T& field, const std::optional<T>& given) {
    if (given) field = *given;
}
template <class T>
void patch(std::optional<T>& field, const std::optional<T>& given) {
    if (given) field = *given;
}
template <class T>
void patch(HeapOptional<T>& field, const std::optional<T>& given) {
    if (given) field = *given;
}

}  // namespace rec
}  // namespace pos
