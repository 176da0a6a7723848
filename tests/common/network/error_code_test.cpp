#include "common/network/error_code.h"

#include "common/network/http_client.h"
#include "data/remote/reply_failure.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace pos {
namespace {

std::exception_ptr replyFailure(int status, std::optional<json::Json> body, QByteArray raw = {}) {
    net::HttpResponse response;
    response.statusCode = status;
    response.body = std::move(body);
    response.rawBody = raw.isEmpty() && response.body ? QByteArray::fromStdString(response.body->dump()) : raw;
    return std::make_exception_ptr(net::HttpClientFailure(net::FailureKind::badResponse, "failed", response));
}

std::exception_ptr caught(const std::function<void()>& raise) {
    try {
        raise();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

TEST(ErrorCode, EachFailureKindGivesItsCode) {
    struct Case {
        const char* name;
        std::exception_ptr failure;
        std::optional<QString> code;  // nothing: the failure carries no code, the fallback applies
    };
    const std::vector<Case> cases = {
        {"error body", replyFailure(400, json::Json{{"error", "user_not_found"}, {"message", "m"}}), "user_not_found"},
        {"error body of the wrong shape keeps its code", replyFailure(500, json::Json{{"error", "shop_closed"}, {"code", "x"}}),
         "shop_closed"},
        {"error body without a code", replyFailure(500, json::Json{{"message", "m"}}), "error"},
        {"body that is not JSON", replyFailure(502, std::nullopt, "<html>bad gateway</html>"), "error"},
        {"body that is not an object", replyFailure(500, json::Json::array({1, 2})), "error"},
        {"reply that cannot count as done", caught([] { remote::failWithCode("order_id_missing", "no id"); }),
         "order_id_missing"},
        {"no reply at all",
         std::make_exception_ptr(net::HttpClientFailure(net::FailureKind::connectionError, "refused")), std::nullopt},
        {"empty reply", replyFailure(500, std::nullopt), std::nullopt},
        {"anything else", std::make_exception_ptr(std::runtime_error("disk full")), std::nullopt},
        {"not a failure", nullptr, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(replyErrorCode(c.failure), c.code) << c.name;
        EXPECT_EQ(errorCodeOf(c.failure), c.code.value_or(QStringLiteral("error"))) << c.name;
        EXPECT_EQ(errorCodeOf(c.failure, QStringLiteral("offline")), c.code.value_or(QStringLiteral("offline"))) << c.name;
    }
}

}  // namespace
}  // namespace pos
