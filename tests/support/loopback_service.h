#pragma once
// What the tests' loopback services (the demo back office, the demo inventory service) share:
// starting one that prints "listening on <port>" as its first line, calling its routes, and
// reading the "data" of a control reply.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>

#include <utility>

namespace pos::test {

// Starts `program` and waits up to `waitMs` for its first line; the port it listens on, or 0
// (the failure reported as a fixture failure naming `what`). The service is killed when the
// thread that started it ends, so a test or benchmark that dies leaves none behind.
quint16 startLoopbackService(QProcess& process, const QString& program, const QStringList& args, const char* what, int waitMs);
// One request to http://127.0.0.1:<port><path>: the status and the body (status 0 when no reply
// came within `waitMs`; the request is then given up); with a bearer token, as a signed-in client
// sends it.
std::pair<int, QByteArray> callLoopback(quint16 port, const QByteArray& method, const QString& path, const QByteArray& body = {},
                                        const QString& bearer = {}, int waitMs = 10000);
// The "data" of a control reply; null (and a test failure) when the reply is not JSON.
nlohmann::json controlReplyData(const std::pair<int, QByteArray>& reply);

}  // namespace pos::test
