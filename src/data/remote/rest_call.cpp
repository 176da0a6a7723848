#include "data/remote/rest_call.h"

namespace pos::remote {

QCoro::Task<json::Json> RestApi::send(RestCall call) const {
    net::HttpRequest r;
    r.method = call.method;
    r.path = call.path;
    r.query = std::move(call.query);
    for (auto& [name, value] : call.headers)
        if (value) r.setHeader(name, *value);
    r.body = std::move(call.body);
    r.baseUrl = baseUrl_;
    co_return co_await client_->sendForObject(std::move(r));
}

}  // namespace pos::remote
