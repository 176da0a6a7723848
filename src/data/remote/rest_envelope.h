#pragma once
// Short forms for the interface classes on RestApi: one request and its reply read as the
// envelope of the payload decoder given.
#include "data/remote/rest_call.h"

namespace pos::remote {

inline RestCall rest(QString method, QString path, std::vector<net::QueryEntry> query = {},
                     std::optional<json::Json> body = std::nullopt) {
    RestCall c;
    c.method = std::move(method);
    c.path = std::move(path);
    c.query = std::move(query);
    c.body = std::move(body);
    return c;
}

template <class T, class F>
auto envelope(F decode) {
    return [decode](const json::Json& j) { return BaseResponse<T>::fromJson(j, decode); };
}

}  // namespace pos::remote
