#include "common/network/error_code.h"

#include "common/core/json.h"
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
        {"no reply at all", std::make_exception_ptr(net::HttpClientFailure(net::FailureKind::connectionError, "refused")),
         std::nullopt},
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

std::exception_ptr kindFailure(net::FailureKind kind, std::optional<net::HttpResponse> response = std::nullopt) {
    return std::make_exception_ptr(net::HttpClientFailure(kind, "failed", std::move(response)));
}

std::exception_ptr invalidBody(std::optional<json::Json> body, QByteArray raw = {}) {
    net::HttpResponse response;
    response.statusCode = 200;
    response.body = std::move(body);
    response.rawBody = raw;
    return kindFailure(net::FailureKind::invalidBody, response);
}

// What a call that moves money or places an order counts as maybe done.
TEST(ErrorCode, TheOutcomeOfAMoneyCallIsUnknownOnceTheRequestMayHaveArrived) {
    using K = net::FailureKind;
    struct Case {
        const char* name;
        std::exception_ptr failure;
        bool unknown;
    };
    const std::vector<Case> cases = {
        {"dropped connection", kindFailure(K::connectionError), true},
        {"refused connection", caught([] { throw net::HttpClientFailure(K::connectionError, "refused").neverSent(); }), false},
        {"time-out", kindFailure(K::receiveTimeout), true},
        {"connect time-out", kindFailure(K::connectionTimeout), true},
        {"no status", kindFailure(K::unknown), true},
        {"500", replyFailure(500, json::Json{{"error", "internal_error"}}), true},
        {"502 page", replyFailure(502, std::nullopt, "<html>bad gateway</html>"), true},
        {"504 empty", replyFailure(504, std::nullopt), true},
        {"400 refusal", replyFailure(400, json::Json{{"error", "amount_has_changed"}}), false},
        {"404", replyFailure(404, json::Json{{"error", "order_not_found"}}), false},
        {"200 not JSON", invalidBody(std::nullopt, "{\"data\": [<html>"), true},
        {"200 empty", invalidBody(std::nullopt), true},
        {"200 list", invalidBody(json::Json::array()), true},
        {"envelope of the wrong kind", caught([] { json::wrongKind("isSuccess", "a boolean"); }), true},
        {"refused by its own reader with a code", caught([] { remote::failWithCode("error", "not placed"); }), false},
        {"cancelled", kindFailure(K::cancelled), false},
        {"bad certificate", kindFailure(K::badCertificate), false},
        {"anything else", std::make_exception_ptr(std::runtime_error("disk full")), false},
        {"not a failure", nullptr, false},
    };
    for (const auto& c : cases) EXPECT_EQ(sentOutcomeUnknown(c.failure), c.unknown) << c.name;
}

}  // namespace
}  // namespace pos
