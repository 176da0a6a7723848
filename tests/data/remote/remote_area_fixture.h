#pragma once
// A shared HTTP client signed in to the demo back office, with helpers to script one answer and
// read back what was sent (kitchen, table, shift and serving interface tests).
#include "common/network/http_client.h"
#include "run_task.h"
#include "support/demo_backoffice.h"

#include <gtest/gtest.h>
#include <QCoroTask>
#include <optional>

namespace pos::test {

class BearerToken : public net::Interceptor {
public:
    explicit BearerToken(QString token) : token_(std::move(token)) {}
    QCoro::Task<> onRequest(net::HttpRequest& request, net::HttpClient&) override {
        request.setHeader("Authorization", "Bearer " + token_.toUtf8());
        co_return;
    }

private:
    QString token_;
};

class RemoteAreaTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(demo.running());
        client = std::make_shared<net::HttpClient>(net::HttpClientOptions{demo.baseUrl()});
        client->addInterceptor(std::make_shared<BearerToken>(demo.token()));
        demo.reset();
    }
    // The next request to path answers 200 with this envelope.
    void answer(const char* path, nlohmann::json envelope) {
        demo.fault({{"path", path}, {"status", 200}, {"body", std::move(envelope)}, {"times", 1}});
    }
    static nlohmann::json ok(nlohmann::json data) {
        return {{"data", std::move(data)}, {"errors", nullptr}, {"isSuccess", true}};
    }
    nlohmann::json last() { return demo.lastRequest(); }
    nlohmann::json lastBody() {
        const auto b = last().value("body", std::string());
        return b.empty() ? nlohmann::json() : nlohmann::json::parse(b);
    }

    DemoBackoffice demo;
    std::shared_ptr<net::HttpClient> client;
};

}  // namespace pos::test
