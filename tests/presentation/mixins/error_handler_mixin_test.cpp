#include "presentation/mixins/error_handler_mixin.h"
#include "presentation/mixins/loading_overlay.h"

#include "common/network/http_client.h"
#include "fakes/log_capture.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace pos;
using net::FailureKind;
using net::HttpClientFailure;
using net::HttpResponse;

namespace {

std::exception_ptr replyWith(int status, const char* body) {
    HttpResponse r;
    r.statusCode = status;
    r.rawBody = body;
    try {
        r.body = json::parse(body);
    } catch (...) {}
    return std::make_exception_ptr(HttpClientFailure(FailureKind::badResponse, "Bad response", r));
}

struct Calls {
    std::vector<QString> seen;
    ErrorHandling handling(bool withParser = false) {
        ErrorHandling h;
        h.callback = [this](const QString& t) { seen.push_back("callback:" + t); };
        h.additionalCallback = [this] { seen.push_back("additional"); };
        h.additionalCallbackWithoutDio = [this] { seen.push_back("withoutDio"); };
        if (withParser)
            h.errorParser = [this](const std::optional<json::Json>& response, const QString& code) {
                seen.push_back("parser:" + code + ":" + (response ? QString::fromStdString(response->dump()) : "-"));
            };
        return h;
    }
};

}  // namespace

TEST(ErrorHandlerMixin, ErrorBodiesGiveTheirCode) {
    const struct {
        const char* body;
        QString code;
    } cases[] = {
        {R"({"error": "order_not_found"})", "order_not_found"},
        {R"({})", "error"},
        {R"({"message": "Something"})", "error"},
    };
    for (const auto& c : cases) {
        test::LogCapture log;
        Calls calls;
        ErrorHandlerMixin().handleError(replyWith(400, c.body), calls.handling());
        EXPECT_EQ(calls.seen, (std::vector<QString>{"callback:" + c.code, "additional"})) << c.body;
        EXPECT_EQ(log.count(LogLevel::Error), 1);
    }
}

TEST(ErrorHandlerMixin, NotInShiftIsSilent) {
    test::LogCapture log;
    Calls calls;
    ErrorHandlerMixin().handleError(replyWith(400, R"({"error": "not_in_shift"})"), calls.handling());
    EXPECT_TRUE(calls.seen.empty());
    EXPECT_EQ(log.count(LogLevel::Error), 0);
}

TEST(ErrorHandlerMixin, UnusableBodiesAndTimeOutsGiveTheFailureText) {
    Calls calls;
    ErrorHandlerMixin().handleError(replyWith(500, R"([1, 2])"), calls.handling());
    ErrorHandlerMixin().handleError(replyWith(500, R"({"code": "x"})"), calls.handling());
    ErrorHandlerMixin().handleError(std::make_exception_ptr(HttpClientFailure(FailureKind::receiveTimeout, "Receive timeout")),
                                    calls.handling());
    ASSERT_EQ(calls.seen.size(), 6u);
    for (int i = 0; i < 6; i += 2) {
        EXPECT_FALSE(calls.seen[i].startsWith("callback:error")) << calls.seen[i];
        EXPECT_TRUE(calls.seen[i].startsWith("callback:")) << calls.seen[i];
        EXPECT_EQ(calls.seen[i + 1], "additional");
    }
}

TEST(ErrorHandlerMixin, OtherFailuresCallWithoutDioFirst) {
    Calls calls;
    ErrorHandlerMixin().handleError(std::make_exception_ptr(std::runtime_error("disk full")), calls.handling());
    EXPECT_EQ(calls.seen, (std::vector<QString>{"withoutDio", "callback:disk full", "additional"}));
}

TEST(ErrorHandlerMixin, ParserReplacesTheCallbackForBodiesOnly) {
    Calls calls;
    ErrorHandlerMixin().handleError(replyWith(400, R"({"error": "voucher_used", "response": {"left": 2}})"),
                                    calls.handling(true));
    ErrorHandlerMixin().handleError(
        std::make_exception_ptr(HttpClientFailure(FailureKind::connectionTimeout, "Connection timeout")), calls.handling(true));
    ASSERT_EQ(calls.seen.size(), 4u);
    EXPECT_EQ(calls.seen[0], R"(parser:voucher_used:{"left":2})");
    EXPECT_TRUE(calls.seen[2].startsWith("callback:"));
}

TEST(LoadingOverlay, ShowTwiceIsOneOverlayAndAGoneScreenDoesNothing) {
    struct Screen : BaseStatefulWidget {
        bool shown = true;
        bool mounted() const override { return shown; }
    } screen;
    int changes = 0;
    QObject::connect(&LoadingOverlay::instance(), &LoadingOverlay::visibleChanged, [&] { ++changes; });
    screen.showLoading();
    screen.showLoading();
    EXPECT_TRUE(screen.loaderVisible());
    EXPECT_EQ(changes, 1);
    screen.shown = false;
    screen.hideLoading();
    EXPECT_TRUE(screen.loaderVisible());
    screen.shown = true;
    screen.hideLoading();
    EXPECT_FALSE(screen.loaderVisible());
}
