// A body read once after a pause: a server closes the keep-alive connections it finds idle, and a
// request written onto one it has just closed is lost. The clients' one-shot bodies (a sale, a
// stock move) are never written twice, so after a pause they go out on a connection of their
// own. The server here stands for one whose idle time-out has passed: it answers the first
// request of each connection and drops a connection's second request unanswered.
#include "common/network/http_client.h"
#include "data/remote/inventory/inventory_graphql_client.h"
#include "fakes/fake_clock.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <map>
#include <memory>

using namespace pos;

namespace {

class ExpiringKeepAliveServer {
public:
    ExpiringKeepAliveServer() {
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                ++connections_;
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { take(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        listening_ = server_.listen(QHostAddress::LocalHost, 0);
    }
    bool listening() const { return listening_; }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
    int connections() const { return connections_; }
    // Every request body that reached the server, answered or not.
    const QList<QByteArray>& bodies() const { return bodies_; }

private:
    void take(QTcpSocket* socket) {
        QByteArray& pending = pending_[socket];
        pending += socket->readAll();
        for (;;) {
            const qsizetype headEnd = pending.indexOf("\r\n\r\n");
            if (headEnd < 0) return;
            const QByteArray head = pending.left(headEnd).toLower();
            qsizetype length = 0;
            if (const qsizetype at = head.indexOf("content-length:"); at >= 0) {
                const qsizetype lineEnd = head.indexOf("\r\n", at);  // -1 on the head's last line
                length = head.mid(at + 15, lineEnd < 0 ? -1 : lineEnd - at - 15).trimmed().toLongLong();
            }
            if (pending.size() < headEnd + 4 + length) return;
            bodies_ << pending.mid(headEnd + 4, length);
            pending.remove(0, headEnd + 4 + length);
            if (++answered_[socket] > 1) {
                // Found idle too long before this request came: closed without an answer.
                pending_.erase(socket);
                answered_.erase(socket);
                socket->abort();
                return;
            }
            const QByteArray reply = R"({"data":{"ok":true},"success":true})";
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: keep-alive\r\nContent-Length: " +
                          QByteArray::number(reply.size()) + "\r\n\r\n" + reply);
        }
    }

    QTcpServer server_;
    bool listening_ = false;
    int connections_ = 0;
    QList<QByteArray> bodies_;
    std::map<QTcpSocket*, QByteArray> pending_;
    std::map<QTcpSocket*, int> answered_;
};

class IdleConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.listening());
        setClock(clock);
    }
    void TearDown() override { resetClock(); }

    std::shared_ptr<test::FakeClock> clock = std::make_shared<test::FakeClock>();
    ExpiringKeepAliveServer server;
};

// Sends a POST with a body through the back office's client; true when it was answered.
bool posted(net::HttpClient& client, int n) {
    net::HttpRequest r;
    r.method = QStringLiteral("POST");
    r.path = QStringLiteral("/api/v1/orders");
    r.body = json::OJson{{"order", n}};
    r.backOfficeAuth = false;
    try {
        test::await(client.sendForObject(std::move(r)));
        return true;
    } catch (const net::HttpClientFailure&) {
        return false;
    }
}

TEST_F(IdleConnectionTest, AfterAPauseTheBackOfficeClientSendsABodyOnANewConnection) {
    net::HttpClient client(net::HttpClientOptions{.baseUrl = server.url()});
    ASSERT_TRUE(posted(client, 1));
    clock->advanceMs(net::IdleConnections::kPauseMs);
    EXPECT_TRUE(posted(client, 2)) << "the pause left the body on a connection the server had closed";
    EXPECT_EQ(server.connections(), 2);
    EXPECT_EQ(server.bodies().size(), 2) << "each body was written once";
}

TEST_F(IdleConnectionTest, WithoutAPauseTheConnectionIsKeptAndALostBodyIsNotWrittenAgain) {
    net::HttpClient client(net::HttpClientOptions{.baseUrl = server.url()});
    ASSERT_TRUE(posted(client, 1));
    clock->advanceMs(net::IdleConnections::kPauseMs - 1);
    // The kept connection is used; this server drops it, and the body is lost with it.
    EXPECT_FALSE(posted(client, 2));
    EXPECT_EQ(server.connections(), 1);
    ASSERT_EQ(server.bodies().size(), 2);
    EXPECT_EQ(server.bodies().count(server.bodies().last()), 1) << "the lost body was not written a second time";
}

TEST_F(IdleConnectionTest, AfterAPauseTheInventoryClientSendsAMutationOnANewConnection) {
    inventory::InventoryClientOptions o;
    o.endpoint = server.url() + QStringLiteral("/graphql");
    o.readAccessToken = []() -> QCoro::Task<std::optional<QString>> { co_return QStringLiteral("token"); };
    o.readTenantId = [] { return QStringLiteral("tenant-demo"); };
    o.requestLog = [](const QString&) {};
    auto client = std::make_shared<inventory::InventoryGraphQLClient>(std::move(o));
    const gql::Document document{.type = gql::OperationType::mutation, .operationName = QStringLiteral("Ok"),
                                 .text = QStringLiteral("mutation Ok { ok }")};
    const auto answered = [&] {
        gql::Request request;
        request.document = &document;
        const gql::Response response = test::await(client->execute(std::move(request)));
        return !response.failure.has_value();
    };
    ASSERT_TRUE(answered());
    clock->advanceMs(net::IdleConnections::kPauseMs);
    EXPECT_TRUE(answered());
    EXPECT_EQ(server.connections(), 2);
    EXPECT_EQ(server.bodies().size(), 2);
}

}  // namespace
