#pragma once
// A reply that arrived but cannot count as done (placed without an order id, a priced item
// without a price) raised as the same failure as an error body with the code given, so that
// the state holders' one error handling turns it into that code and its message.
#include "common/network/http_client.h"

namespace pos::remote {

[[noreturn]] inline void failWithCode(const QString& code, const QString& message, const QString& path = {}) {
    net::HttpResponse response;
    response.statusCode = 200;
    json::Json body = {{"error", code.toStdString()}, {"message", message.toStdString()}};
    if (!path.isEmpty()) body["path"] = path.toStdString();
    response.body = body;
    response.rawBody = QByteArray::fromStdString(body.dump());
    throw net::HttpClientFailure(net::FailureKind::invalidBody, message, std::move(response));
}

}  // namespace pos::remote
