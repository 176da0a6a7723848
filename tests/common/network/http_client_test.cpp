// The HTTP client against the demo back office over real HTTP on loopback.
#include "common/core/codec/ondemand_reader.h"
#include "common/network/dio_client.h"
#include "common/network/network_error.h"
#include "common/network/session_hooks.h"
#include "fakes/log_capture.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <algorithm>
#include <chrono>
#include <thread>

using namespace pos;
using namespace pos::net;
using Json = nlohmann::json;

namespace {

class FakeCredentials final : public RequestCredentials {
public:
    std::optional<QString> token;
    QString device = QStringLiteral("dev-1");
    QCoro::Task<std::optional<QString>> readAccessToken() override {
        std::optional<QString> copy = token;
        co_return copy;
    }
    QString deviceId() override { return device; }
};

class CountingHooks final : public SessionHooks {
public:
    int signOuts = 0;
    int renewals = 0;
    void signOut() override { ++signOuts; }
    void renewShift() override { ++renewals; }
};

class HttpClientTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { demo = new test::DemoBackoffice(); }
    static void TearDownTestSuite() {
        delete demo;
        demo = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(demo->running());
        demo->reset();
        credentials = std::make_shared<FakeCredentials>();
        credentials->token = demo->token();
        hooks = std::make_shared<CountingHooks>();
        setSessionHooks(hooks);
        sessionGate().newSignOutEpoch();  // every case starts signed in
    }
    void TearDown() override { setSessionHooks(nullptr); }

    std::shared_ptr<HttpClient> client(bool handleUnauthorized = true, int receiveMs = 30000) {
        ClientSetup s;
        s.url = demo->baseUrl();
        s.handleUnauthorized = handleUnauthorized;
        s.credentials = credentials;
        s.receiveTimeout = std::chrono::milliseconds(receiveMs);
        return DioClient::make(s);
    }
    static HttpRequest get(const QString& path) {
        HttpRequest r;
        r.path = path;
        return r;
    }
    // Runs the request and answers the failure it raised (fails the test when none).
    static std::optional<HttpClientFailure> failureOf(HttpClient& c, HttpRequest r) {
        try {
            test::await(c.sendForObject(std::move(r)));
        } catch (const HttpClientFailure& f) {
            return f;
        }
        ADD_FAILURE() << "the request did not fail";
        return std::nullopt;
    }
    // The same request read as a bulk reply straight from its bytes (every value walked).
    static std::optional<HttpClientFailure> streamFailureOf(HttpClient& c, HttpRequest r) {
        codec::OnDemandDocument doc;
        std::function<bool(std::string_view)> read = [&doc](std::string_view bytes) {
            bool isObject = false;
            doc.read(bytes, [&](codec::OnDemandIn& root) {
                isObject = root.isObject();
                if (isObject)
                    root.members([](std::string_view, codec::OnDemandIn& v) { (void)v.raw(); });
                else
                    root.skip();
            });
            return isObject;
        };
        try {
            test::await(c.sendForStream(std::move(r), read));
        } catch (const HttpClientFailure& f) {
            return f;
        }
        ADD_FAILURE() << "the streamed request did not fail";
        return std::nullopt;
    }

    static inline test::DemoBackoffice* demo = nullptr;
    std::shared_ptr<FakeCredentials> credentials;
    std::shared_ptr<CountingHooks> hooks;
};

const char* kProducts = "/api/v1/kiosk/catalog/products";

TEST_F(HttpClientTest, SignsRequestsWithTokenAndDeviceId) {
    auto c = client();
    const Json body = test::await(c->sendForObject(get(QString::fromLatin1(kProducts))));
    EXPECT_TRUE(body.value("isSuccess", false));
    const Json last = demo->lastRequest();
    EXPECT_EQ(last["headers"].value("authorization", ""), "Bearer " + credentials->token->toStdString());
    EXPECT_EQ(last["headers"].value("device-id", "?"), "dev-1");
    EXPECT_EQ(last["headers"].value("accept", ""), "application/json");
}

TEST_F(HttpClientTest, HeaderCasesWithoutTokenOrDevice) {
    struct Case {
        const char* name;
        std::optional<QString> token;
        QString device;
        bool backOfficeAuth;
        bool expectAuth;
    };
    const Case cases[] = {
        {"empty token still sent", QString(), QStringLiteral("dev-1"), true, true},
        {"no device info", QStringLiteral("t"), QString(), true, true},
        {"LAN request never carries the token", QStringLiteral("t"), QStringLiteral("dev-1"), false, false},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        credentials->token = tc.token;
        credentials->device = tc.device;
        auto c = client();
        HttpRequest r = get(QStringLiteral("/api/v1/kiosk/management/ip"));
        r.backOfficeAuth = tc.backOfficeAuth;
        try {
            test::await(c->sendForObject(r));
        } catch (const HttpClientFailure&) {
            // 401 without a valid token; the headers are what matters here
        }
        const Json h = demo->lastRequest()["headers"];
        EXPECT_EQ(h.contains("authorization"), tc.expectAuth);
        // (the server trims the value: an empty token arrives as "Bearer")
        if (tc.expectAuth) {
            EXPECT_EQ(QString::fromStdString(h["authorization"]).trimmed(), (QStringLiteral("Bearer ") + *tc.token).trimmed());
        }
        ASSERT_TRUE(h.contains("device-id"));
        EXPECT_EQ(h["device-id"], tc.device.toStdString());
    }
}

TEST_F(HttpClientTest, QueryDropsAbsentValuesAndRepeatsListKeys) {
    auto c = client();
    HttpRequest r = get(QStringLiteral("/api/v1/kiosk/catalog/products-by-ids"));
    r.query = {{QStringLiteral("shopId"), QueryValue(QStringLiteral("shop-hcm"))},
               {QStringLiteral("filter"), std::nullopt},
               {QStringLiteral("ids[]"), QueryValue(std::vector<QString>{QStringLiteral("p01"), QStringLiteral("p02")})},
               {QStringLiteral("note"), QueryValue(QStringLiteral("a&b=c d+"))}};
    const Json body = test::await(c->sendForObject(r));
    ASSERT_TRUE(body["data"].is_array());
    EXPECT_EQ(body["data"].size(), 2u);
    const std::string target = demo->lastRequest()["target"];
    EXPECT_EQ(target.find("filter"), std::string::npos);
    EXPECT_NE(target.find("ids%5B%5D=p01&ids%5B%5D=p02"), std::string::npos) << target;
    EXPECT_NE(target.find("note=a%26b%3Dc%20d%2B"), std::string::npos) << target;
}

TEST_F(HttpClientTest, PathIdWithSlashStaysOneSegment) {
    auto c = client();
    HttpRequest r = get(QStringLiteral("/api/v1/kiosk/order/print/") + pathSegment(QStringLiteral("a/b?c")));
    auto f = failureOf(*c, r);  // no such order: 404, but the path reached the server intact
    ASSERT_TRUE(f);
    const std::string target = demo->lastRequest()["target"];
    EXPECT_EQ(target, "/api/v1/kiosk/order/print/a%2Fb%3Fc");
}

TEST_F(HttpClientTest, BaseAddressResolution) {
    HttpRequest r = get(QStringLiteral("/api/x"));
    EXPECT_EQ(resolveUrl(QStringLiteral("http://h:1/"), r).toString(), QStringLiteral("http://h:1/api/x"));
    r.baseUrl = QStringLiteral("  ");
    EXPECT_EQ(resolveUrl(QStringLiteral("http://h:1"), r).toString(), QStringLiteral("http://h:1/api/x"));
    r.baseUrl = QStringLiteral("https://other:2/root/");
    EXPECT_EQ(resolveUrl(QStringLiteral("http://h:1"), r).toString(), QStringLiteral("https://other:2/root/api/x"));
    r.baseUrl = QStringLiteral("v2/");
    EXPECT_EQ(resolveUrl(QStringLiteral("http://h:1/base/"), r).toString(), QStringLiteral("http://h:1/base/v2/api/x"));
    r.path = QStringLiteral("http://10.0.0.5:8080/fninf");
    EXPECT_EQ(resolveUrl(QStringLiteral("http://h:1"), r).toString(), QStringLiteral("http://10.0.0.5:8080/fninf"));
}

TEST_F(HttpClientTest, StatusClassification) {
    struct Case {
        int status;
        bool success;
    };
    const Case cases[] = {{200, true}, {299, true}, {300, false}, {404, false}, {500, false}, {503, false}};
    auto c = client();
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.status);
        demo->clearFaults();
        demo->fault({{"path", "/api/v1/kiosk/management/ip"}, {"status", tc.status}});
        HttpRequest r = get(QStringLiteral("/api/v1/kiosk/management/ip"));
        if (tc.success) {
            EXPECT_NO_THROW(test::await(c->sendForObject(r)));
            continue;
        }
        auto f = failureOf(*c, r);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->kind(), FailureKind::badResponse);
        EXPECT_EQ(f->statusCode(), tc.status);
        ASSERT_TRUE(f->response()->body);  // the body of a bad response is kept for the caller
    }
}

TEST_F(HttpClientTest, ErrorBodyReadsAsNetworkError) {
    auto c = client();
    auto f = failureOf(*c, get(QStringLiteral("/api/v1/kiosk/catalog/product?id=none")));
    ASSERT_TRUE(f);
    const NetworkError e = NetworkError::fromFailure(*f);
    EXPECT_EQ(e.code, 404);
    EXPECT_EQ(e.error, QStringLiteral("product_not_found"));
}

TEST_F(HttpClientTest, UnauthorizedSignsOutOnceAndOnlyOnMainClient) {
    credentials->token = QStringLiteral("expired");
    auto main = client(true);
    auto crm = client(false);
    // Three requests in flight at once all fail with 401: one sign-out.
    std::vector<QCoro::Task<Json>> inFlight;
    for (int i = 0; i < 3; ++i) inFlight.push_back(main->sendForObject(get(QString::fromLatin1(kProducts))));
    int failures = 0;
    for (auto& t : inFlight) {
        try {
            test::await(std::move(t));
        } catch (const HttpClientFailure& f) {
            failures += f.statusCode() == 401;
        }
    }
    EXPECT_EQ(failures, 3);  // the failure still reaches every caller
    ASSERT_TRUE(test::waitUntil([&] { return hooks->signOuts > 0; }));
    test::spin(50);
    EXPECT_EQ(hooks->signOuts, 1);

    // What is sent while signing out (or still on its way) signs nobody out again: the session
    // has ended. The customer-relations client never signs out.
    failureOf(*main, get(QString::fromLatin1(kProducts)));
    auto f = failureOf(*crm, get(QString::fromLatin1(kProducts)));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->statusCode(), 401);
    test::spin(50);
    EXPECT_EQ(hooks->signOuts, 1);
    // A later session signs out again.
    sessionGate().newSignOutEpoch();
    failureOf(*main, get(QString::fromLatin1(kProducts)));
    ASSERT_TRUE(test::waitUntil([&] { return hooks->signOuts == 2; }));
    EXPECT_EQ(hooks->renewals, 0);
}

// A request of a session without a sign-in is never sent: the back office is not asked without
// a token. The session is signed out once; while no session exists nothing signs out.
TEST_F(HttpClientTest, NoTokenSendsNothingAndSignsOutOnce) {
    credentials->token.reset();
    auto main = client(true);
    const int before = int(demo->requests().size());
    for (int i = 0; i < 3; ++i) {
        auto f = failureOf(*main, get(QString::fromLatin1(kProducts)));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->kind(), FailureKind::cancelled);
    }
    EXPECT_EQ(int(demo->requests().size()), before);
    ASSERT_TRUE(test::waitUntil([&] { return hooks->signOuts == 1; }));
    test::spin(50);
    EXPECT_EQ(hooks->signOuts, 1);
    sessionGate().newSignOutEpoch();  // signed in again, with a token this time
    credentials->token = demo->token();
    EXPECT_NO_THROW(test::await(main->sendForObject(get(QString::fromLatin1(kProducts)))));
    EXPECT_EQ(int(demo->requests().size()), before + 1);
}

TEST_F(HttpClientTest, NotInShiftRenewsOnceOnEitherClient) {
    demo->fault({{"path", "/api/v1/kiosk/management/ip"}, {"status", 400}, {"body", {{"code", 400}, {"error", "not_in_shift"}}}});
    auto main = client(true);
    std::vector<QCoro::Task<Json>> inFlight;
    for (int i = 0; i < 3; ++i) inFlight.push_back(main->sendForObject(get(QStringLiteral("/api/v1/kiosk/management/ip"))));
    for (auto& t : inFlight) EXPECT_THROW(test::await(std::move(t)), HttpClientFailure);
    ASSERT_TRUE(test::waitUntil([&] { return hooks->renewals > 0; }));
    test::spin(50);
    EXPECT_EQ(hooks->renewals, 1);

    auto crm = client(false);
    failureOf(*crm, get(QStringLiteral("/api/v1/kiosk/management/ip")));
    ASSERT_TRUE(test::waitUntil([&] { return hooks->renewals == 2; }));
    EXPECT_EQ(hooks->signOuts, 0);
}

TEST_F(HttpClientTest, OtherBadRequestsOnlyLog) {
    struct Case {
        const char* name;
        Json fault;
    };
    const Case cases[] = {
        {"other code", {{"status", 400}, {"body", {{"error", "invalid_amount"}}}}},
        {"no body", {{"status", 400}, {"body", ""}}},
        {"list body", {{"status", 400}, {"body", Json::array({1, 2})}}},
    };
    auto c = client();
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        demo->clearFaults();
        Json f = tc.fault;
        f["path"] = "/api/v1/kiosk/management/ip";
        demo->fault(f);
        test::LogCapture log;
        auto failure = failureOf(*c, get(QStringLiteral("/api/v1/kiosk/management/ip")));
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->statusCode(), 400);
        EXPECT_EQ(log.count(LogLevel::Error), 1);
    }
    test::spin(50);
    EXPECT_EQ(hooks->renewals, 0);
    EXPECT_EQ(hooks->signOuts, 0);
}

TEST_F(HttpClientTest, StalledReplyIsReceiveTimeout) {
    demo->fault({{"path", "/api/v1/kiosk/management/ip"}, {"delayMs", 1500}});
    auto c = client(true, 300);
    auto f = failureOf(*c, get(QStringLiteral("/api/v1/kiosk/management/ip")));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->kind(), FailureKind::receiveTimeout);
    EXPECT_FALSE(f->response());
}

TEST_F(HttpClientTest, RefusedConnectionIsConnectionError) {
    ClientSetup s;
    s.url = QStringLiteral("http://127.0.0.1:1");
    s.credentials = credentials;
    auto c = DioClient::make(s);
    auto f = failureOf(*c, get(QStringLiteral("/x")));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->kind(), FailureKind::connectionError);
    EXPECT_FALSE(f->response());
    EXPECT_FALSE(f->mayHaveArrived()) << "nothing left the terminal";
}

TEST_F(HttpClientTest, DamagedRepliesFailClearly) {
    struct Case {
        const char* name;
        Json fault;
        FailureKind kind;
    };
    const Case cases[] = {
        {"malformed body", {{"malformed", true}}, FailureKind::invalidBody},
        {"truncated body", {{"truncated", true}}, FailureKind::connectionError},
        {"dropped connection", {{"drop", true}}, FailureKind::connectionError},
        {"body not an object", {{"body", Json::array()}}, FailureKind::invalidBody},
        {"empty body", {{"body", ""}}, FailureKind::invalidBody},
    };
    auto c = client();
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        demo->clearFaults();
        Json f = tc.fault;
        f["path"] = kProducts;
        demo->fault(f);
        auto failure = failureOf(*c, get(QString::fromLatin1(kProducts)));
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->kind(), tc.kind) << failure->what();
        // A bulk reply read from its bytes fails the same way, with the same words.
        auto streamed = streamFailureOf(*c, get(QString::fromLatin1(kProducts)));
        ASSERT_TRUE(streamed);
        EXPECT_EQ(streamed->kind(), tc.kind) << streamed->what();
        EXPECT_EQ(streamed->message().toStdString(), failure->message().toStdString());
    }
}

// A reply nesting 100,000 levels deep (an envelope whose "errors" nest, a bare list) is refused
// as a body that is not JSON, read whole or streamed, and nothing reads or copies it.
TEST_F(HttpClientTest, RepliesNestedTooDeepAreMalformed) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    struct Case {
        const char* name;
        std::string body;
        int status;
        FailureKind kind;
    };
    const Case cases[] = {
        {"bare list", deep, 200, FailureKind::invalidBody},
        {"deep errors of an envelope", R"({"isSuccess": false, "data": null, "errors": )" + deep + "}", 200,
         FailureKind::invalidBody},
        {"deep errors of a refusal", R"({"error": "bad", "errors": )" + deep + "}", 400, FailureKind::badResponse},
    };
    auto c = client();
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        demo->clearFaults();
        demo->fault({{"path", kProducts}, {"status", tc.status}, {"rawBody", tc.body}});
        auto failure = failureOf(*c, get(QString::fromLatin1(kProducts)));
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->kind(), tc.kind) << failure->what();
        ASSERT_TRUE(failure->response());
        EXPECT_FALSE(failure->response()->body) << "never decoded";
        EXPECT_EQ(NetworkError::fromFailure(*failure).error, std::nullopt);
        if (tc.status == 200) {
            auto streamed = streamFailureOf(*c, get(QString::fromLatin1(kProducts)));
            ASSERT_TRUE(streamed);
            EXPECT_EQ(streamed->kind(), FailureKind::invalidBody);
        }
    }
    // Nesting within the limit still reads.
    const std::string fine = R"({"data": )" + std::string(200, '[') + std::string(200, ']') + "}";
    demo->clearFaults();
    demo->fault({{"path", kProducts}, {"status", 200}, {"rawBody", fine}});
    const Json body = test::await(c->sendForObject(get(QString::fromLatin1(kProducts))));
    EXPECT_TRUE(body["data"].is_array());
}

// A streamed reply reaches its reader whole, followed by zeroed padding, small or large (a large
// one on a worker), and reads where it lies.
TEST_F(HttpClientTest, StreamedReplyIsHandedWithPaddingAfterIt) {
    auto c = client();
    // The largest is taken over several turns of the event loop.
    for (int items : {1, 20000, 400000}) {
        SCOPED_TRACE(items);
        std::string body = R"({"data":[)";
        for (int i = 0; i < items; ++i) body += (i ? R"(,{"id":"item-)" : R"({"id":"item-)") + std::to_string(i) + R"("})";
        body += "]}";
        ASSERT_EQ(body.size() >= HttpClient::kStreamOffThreadBytes, items > 1);
        demo->clearFaults();
        demo->fault({{"path", kProducts}, {"status", 200}, {"rawBody", body}});
        std::string handed;
        bool padded = false;
        std::size_t read = 0;
        std::function<bool(std::string_view)> reader = [&](std::string_view bytes) {
            handed = std::string(bytes);
            const char* end = bytes.data() + bytes.size();
            padded = std::all_of(end, end + HttpClient::kStreamPadding, [](char b) { return b == 0; });
            codec::OnDemandDocument doc;
            doc.read(bytes, HttpClient::kStreamPadding, [&](codec::OnDemandIn& root) {
                root.members([&](std::string_view, codec::OnDemandIn& v) {
                    v.elements([&](codec::OnDemandIn& e) {
                        e.skip();
                        ++read;
                    });
                });
            });
            return true;
        };
        test::await(c->sendForStream(get(QString::fromLatin1(kProducts)), reader));
        EXPECT_EQ(handed, body);
        EXPECT_TRUE(padded);
        EXPECT_EQ(read, std::size_t(items));
    }
}

// A large reply that came in whole while the UI thread was busy is read out over several turns
// of the event loop, a few megabytes a turn, and still reaches its reader whole and in order.
TEST_F(HttpClientTest, LargeReplyTakenWhileBusyArrivesWhole) {
    auto c = client();
    std::string body = R"({"data":[)";
    for (int i = 0; i < 600000; ++i) body += (i ? R"(,{"id":"item-)" : R"({"id":"item-)") + std::to_string(i) + R"("})";
    body += "]}";
    ASSERT_GT(body.size(), std::size_t(8) << 20);
    demo->clearFaults();
    demo->fault({{"path", kProducts}, {"status", 200}, {"rawBody", body}});
    // The UI thread is held on the first turns while the network stack takes in the reply.
    for (int i = 1; i <= 3; ++i)
        QTimer::singleShot(i * 10, [] { std::this_thread::sleep_for(std::chrono::milliseconds(150)); });
    std::string handed;
    std::function<bool(std::string_view)> reader = [&](std::string_view bytes) {
        handed = std::string(bytes);
        return true;
    };
    test::await(c->sendForStream(get(QString::fromLatin1(kProducts)), reader));
    EXPECT_EQ(handed.size(), body.size());
    EXPECT_TRUE(handed == body);
}

TEST_F(HttpClientTest, LogNamesPathStatusAndCodeButNoSecrets) {
    const QString token = *credentials->token;
    demo->fault({{"path", "/api/v1/kiosk/customers"}, {"status", 500}, {"body", {{"error", "server_down"}}}});
    auto c = client();
    HttpRequest r = get(QStringLiteral("/api/v1/kiosk/customers"));
    r.method = QStringLiteral("POST");
    r.query = {{QStringLiteral("email"), QueryValue(QStringLiteral("lan@example.com"))},
               {QStringLiteral("phone"), QueryValue(QStringLiteral("0900000001"))}};
    r.body = Json{{"password", "1234"}, {"pin", "5678"}};
    test::LogCapture log;
    failureOf(*c, r);
    const QString all = log.all();
    EXPECT_TRUE(all.contains(QStringLiteral("POST /api/v1/kiosk/customers"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("500")));
    EXPECT_TRUE(all.contains(QStringLiteral("server_down")));
    for (const QString& secret : {token, QStringLiteral("lan@example.com"), QStringLiteral("0900000001"), QStringLiteral("1234"),
                                  QStringLiteral("5678"), QStringLiteral("Bearer")})
        EXPECT_FALSE(all.contains(secret)) << secret.toStdString();
}

TEST_F(HttpClientTest, PutWithoutBodySendsNoContentType) {
    auto c = client();
    HttpRequest r = get(QStringLiteral("/api/v1/kiosk/anything"));
    r.method = QStringLiteral("PUT");
    failureOf(*c, r);
    const Json last = demo->lastRequest();
    EXPECT_EQ(last["method"], "PUT");
    EXPECT_FALSE(last["headers"].contains("content-type"));

    HttpRequest withBody = r;
    const Json original = {{"a", 1}};
    withBody.body = original;
    failureOf(*c, withBody);
    EXPECT_EQ(demo->lastRequest()["headers"].value("content-type", ""), "application/json");
    EXPECT_EQ(demo->lastRequest()["body"], original.dump());
}

}  // namespace
