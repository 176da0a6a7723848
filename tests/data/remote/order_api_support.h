#pragma once
// What the order, payment, discount, receipt and customer interface tests share: a client
// signed in to the demo back office, the request log and scripted envelopes.
#include "common/network/http_client.h"
#include "common/network/network_error.h"
#include "run_task.h"
#include "support/demo_backoffice.h"

#include <gtest/gtest.h>
#include <QCoroTask>

namespace pos::test {

// The error code the state holders would read from a failure ("" when it is not one).
template <class T>
QString errorCodeOf(QCoro::Task<T>&& task) {
    try {
        run(std::move(task));
    } catch (const net::HttpClientFailure& f) {
        return NetworkError::fromFailure(f).error.value_or(QStringLiteral("error"));
    } catch (const std::exception& e) {
        return QStringLiteral("other: ") + QString::fromUtf8(e.what());
    }
    return {};
}

class TestBearer : public net::Interceptor {
public:
    explicit TestBearer(QString token) : token_(std::move(token)) {}
    QCoro::Task<> onRequest(net::HttpRequest& request, net::HttpClient&) override {
        if (request.backOfficeAuth) request.setHeader("Authorization", "Bearer " + token_.toUtf8());
        co_return;
    }

private:
    QString token_;
};

class DemoApiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(demo.running());
        demo.reset();
        client = signedInClient(std::chrono::milliseconds(5000), std::chrono::milliseconds(5000));
    }
    // A client of the demo back office signed in as the fixture's manager, with these limits.
    std::shared_ptr<net::HttpClient> signedInClient(std::chrono::milliseconds connect, std::chrono::milliseconds receive) {
        auto made = std::make_shared<net::HttpClient>(net::HttpClientOptions{demo.baseUrl(), connect, receive});
        made->addInterceptor(std::make_shared<TestBearer>(demo.token()));
        return made;
    }
    nlohmann::json last() { return demo.lastRequest(); }
    nlohmann::json lastBody() {
        const auto b = last().value("body", std::string());
        return b.empty() ? nlohmann::json() : nlohmann::json::parse(b);
    }
    // How many requests went to the path since the last reset.
    int count(const std::string& method, const std::string& path) {
        int n = 0;
        for (const auto& r : demo.requests())
            if (r.value("method", "") == method && r.value("path", "") == path) ++n;
        return n;
    }
    void envelopeOnce(const char* method, const char* path, nlohmann::json body) {
        demo.fault({{"method", method}, {"path", path}, {"status", 200}, {"body", std::move(body)}, {"times", 1}});
    }
    void faultOnce(const char* method, const char* path, nlohmann::json extra) {
        extra["method"] = method;
        extra["path"] = path;
        extra["times"] = 1;
        demo.fault(extra);
    }

    DemoBackoffice demo;
    std::shared_ptr<net::HttpClient> client;
};

}  // namespace pos::test
