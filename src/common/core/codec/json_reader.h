#pragma once
// The tree backend of the record codec (nlohmann/json) and the writer. Included by record .cpp
// files only: `POS_JSON_RECORD(T)` defines T::fromJson and T::toJson from Fields<T>.
#include "common/core/codec/read.h"

#include "common/core/json_library.h"

namespace pos::codec {

class JsonIn {
public:
    explicit JsonIn(const json::Json& v) : v_(v) {}

    bool isNull() const { return v_.is_null(); }
    bool isString() const { return v_.is_string(); }
    bool isBool() const { return v_.is_boolean(); }
    bool isNumber() const { return v_.is_number(); }
    bool isObject() const { return v_.is_object(); }
    bool isArray() const { return v_.is_array(); }

    std::string_view string() const { return v_.get_ref<const std::string&>(); }
    QString text() const {
        const auto& s = v_.get_ref<const std::string&>();
        return QString::fromUtf8(s.data(), qsizetype(s.size()));
    }
    bool boolean() const { return v_.get<bool>(); }
    double real() const { return v_.get<double>(); }
    Whole whole() const {
        if (v_.is_number_unsigned()) {
            const auto u = v_.get<std::uint64_t>();
            if (u > std::uint64_t(std::numeric_limits<qint64>::max())) return {std::nullopt, true};
            return {qint64(u), false};
        }
        if (v_.is_number_integer()) return {v_.get<qint64>(), false};
        return {};
    }
    json::Json raw() const { return v_; }

    template <class F>
    void members(F&& f) const {
        for (auto it = v_.begin(); it != v_.end(); ++it) {
            JsonIn value(*it);
            f(std::string_view(it.key()), value);
        }
    }
    template <class F>
    void elements(F&& f) const {
        for (const auto& e : v_) {
            JsonIn in(e);
            f(in);
        }
    }
    template <class C, class F>
    void elements(C&& count, F&& f) const {
        count(v_.size());
        elements(std::forward<F>(f));
    }
    template <class T>
    void nested(T& out) const {
        // Through the nested record's own reader, which lives in its own .cpp.
        out = T::fromJson(v_);
    }

private:
    const json::Json& v_;
};

// ---- Writing ----------------------------------------------------------------------------------

template <class T>
json::OJson writeValue(const T& value) {
    using json::OJson;
    if constexpr (IsOptional<T>::value) {
        return value ? writeValue(*value) : OJson(nullptr);
    } else if constexpr (std::is_same_v<T, QString>) {
        return OJson(value.toStdString());
    } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T>) {
        return OJson(value);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return OJson(value.toIso().toStdString());
    } else if constexpr (std::is_same_v<T, json::Json>) {
        return OJson::parse(value.dump());
    } else if constexpr (std::is_same_v<T, json::OJson>) {
        return value;
    } else if constexpr (RecordEnum<T>) {
        return OJson(std::string(enumToString(EnumInfo<T>::strings, value)));
    } else if constexpr (IsLazyList<T>::value) {
        return writeValue(*value.view());
    } else if constexpr (IsVector<T>::value) {
        OJson arr = OJson::array();
        for (const auto& e : value) arr.push_back(writeValue(e));
        return arr;
    } else {
        return value.toJson();
    }
}

template <class F, class M>
json::OJson writeFieldValue(const F&, const M& member) {
    if constexpr (std::is_void_v<typename F::CustomRule>)
        return writeValue(member);
    else
        return F::CustomRule::write(member);
}

// A record by its field list, every written key in field order.
template <class T>
json::OJson writeRecord(const T& value) {
    json::OJson o = json::OJson::object();
    std::apply(
        [&](const auto&... f) {
            ((f.writes() ? (void)(o[std::string(f.key)] = writeFieldValue(f, value.*(f.member))) : void()), ...);
        },
        Fields<T>::list);
    return o;
}

template <class T>
T fromJson(const json::Json& j) {
    T out{};
    JsonIn in(j);
    readRecord(in, out, recordName<T>());
    return out;
}

}  // namespace pos::codec

// Defines T::fromJson and T::toJson of a record from its field list.
#define POS_JSON_RECORD(T)                                                             \
    T T::fromJson(const ::pos::json::Json& j) { return ::pos::codec::fromJson<T>(j); } \
    ::pos::json::OJson T::toJson() const { return ::pos::codec::writeRecord(*this); }
