#pragma once
// The reply envelopes of the REST interface. The envelope never looks into its payload: the
// caller passes the decoder of "data" (or of each list element).
#include "common/core/json.h"

#include <optional>
#include <vector>

namespace pos {

template <class T>
struct BaseResponse {
    std::optional<T> data;
    std::optional<json::Json> errors;
    bool isSuccess = false;

    // decode: const json::Json& -> T, called only for a present, non-null "data".
    template <class F>
    static BaseResponse fromJson(const json::Json& j, F&& decode) {
        json::requireObject(j, "BaseResponse");
        BaseResponse r;
        if (const json::Json* d = json::find(j, "data")) r.data = decode(*d);
        r.errors = json::optValue(j, "errors");
        r.isSuccess = json::optBool(j, "isSuccess").value_or(false);
        return r;
    }
    bool operator==(const BaseResponse&) const = default;
};

template <class T>
struct BaseListResponse {
    std::optional<std::vector<T>> data;
    std::optional<json::Json> errors;
    bool isSuccess = false;

    // decodeElement: const json::Json& -> T for each element of a "data" list.
    template <class F>
    static BaseListResponse fromJson(const json::Json& j, F&& decodeElement) {
        json::requireObject(j, "BaseListResponse");
        BaseListResponse r;
        r.data = json::optList(j, "data", decodeElement);
        r.errors = json::optValue(j, "errors");
        r.isSuccess = json::optBool(j, "isSuccess").value_or(false);
        return r;
    }
    bool operator==(const BaseListResponse&) const = default;
};

template <class T>
struct PaginationResponse {
    std::optional<std::vector<T>> data;
    qint64 total = 0;
    std::optional<qint64> pageSize;
    std::optional<qint64> pageIndex;

    template <class F>
    static PaginationResponse fromJson(const json::Json& j, F&& decodeElement) {
        json::requireObject(j, "PaginationResponse");
        PaginationResponse r;
        r.data = json::optList(j, "data", decodeElement);
        r.total = json::optInt(j, "total").value_or(0);
        r.pageSize = json::optInt(j, "pageSize");
        r.pageIndex = json::optInt(j, "pageIndex");
        return r;
    }
    bool operator==(const PaginationResponse& o) const {
        return data == o.data && total == o.total && pageIndex == o.pageIndex && pageSize == o.pageSize;
    }
};

// Payload decoders of the interface operations.
namespace decode {

// A record: the value must be an object, read by X::fromJson.
template <class X>
auto record() {
    return [](const json::Json& v) -> X {
        if (!v.is_object()) json::wrongKind("data", "an object");
        return X::fromJson(v);
    };
}

inline auto boolean() {
    return [](const json::Json& v) -> bool {
        if (!v.is_boolean()) json::wrongKind("data", "a boolean");
        return v.get<bool>();
    };
}

inline auto text() {
    return [](const json::Json& v) -> QString {
        if (!v.is_string()) json::wrongKind("data", "text");
        return json::toQString(v.get_ref<const std::string&>());
    };
}

// A list of records inside BaseResponse: a value that is not a list reads as an empty list.
template <class X>
auto listOf() {
    return [](const json::Json& v) -> std::vector<X> {
        std::vector<X> out;
        if (!v.is_array()) return out;
        out.reserve(v.size());
        for (const auto& e : v) out.push_back(record<X>()(e));
        return out;
    };
}

// A page of records inside BaseResponse.
template <class X>
auto page() {
    return [](const json::Json& v) -> PaginationResponse<X> {
        if (!v.is_object()) json::wrongKind("data", "an object");
        return PaginationResponse<X>::fromJson(v, record<X>());
    };
}

}  // namespace decode

}  // namespace pos
