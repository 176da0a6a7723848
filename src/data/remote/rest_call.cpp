#include "data/remote/rest_call.h"

namespace pos::remote {

namespace {
net::HttpRequest toRequest(RestCall call, const std::optional<QString>& baseUrl) {
    net::HttpRequest r;
    r.method = call.method;
    r.path = call.path;
    r.query = std::move(call.query);
    for (auto& [name, value] : call.headers)
        if (value) r.setHeader(name, *value);
    r.body = std::move(call.body);
    r.baseUrl = baseUrl;
    r.backOfficeAuth = !call.signIn;
    return r;
}
}  // namespace

QCoro::Task<json::Json> RestApi::send(RestCall call) const {
    co_return co_await client_->sendForObject(toRequest(std::move(call), baseUrl_));
}

QCoro::Task<> RestApi::sendStreamed(RestCall call, std::function<bool(std::string_view)> read) const {
    co_await client_->sendForStream(toRequest(std::move(call), baseUrl_), std::move(read));
}

}  // namespace pos::remote
