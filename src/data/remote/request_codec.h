#pragma once
// Writing request records, which only go out: like the record toolkit's writer, but a nested
// record needs only its own writer (no reader).
#include "data/models/order/record_codec.h"

namespace pos::reqjson {

template <class T>
json::OJson writeValue(const T& v) {
    if constexpr (rec::IsOptional<T>::value) {
        return v ? writeValue(*v) : json::OJson(nullptr);
    } else if constexpr (rec::IsVector<T>::value && !std::is_same_v<T, QString>) {
        json::OJson arr = json::OJson::array();
        for (const auto& e : v) arr.push_back(writeValue(e));
        return arr;
    } else if constexpr (requires {
                             { v.toJson() } -> std::same_as<json::OJson>;
                         }) {
        return v.toJson();
    } else {
        return rec::writeValue(v);
    }
}

template <class T>
void writeField(json::OJson& out, const char* key, const T& value) {
    out[key] = writeValue(value);
}

}  // namespace pos::reqjson
