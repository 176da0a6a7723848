#include "support/loopback_service.h"
#include "support/fixture_failure.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QUrl>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

#include <csignal>
#include <sys/prctl.h>

namespace pos::test {

quint16 startLoopbackService(QProcess& process, const QString& program, const QStringList& args, const char* what, int waitMs) {
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process.start(program, args);
    if (!process.waitForStarted(10000)) {
        POS_FIXTURE_FAILURE() << what << " did not start: " << program.toStdString();
        return 0;
    }
    QElapsedTimer t;
    t.start();
    QByteArray out;
    while (t.elapsed() < waitMs && !out.contains('\n')) {
        if (!process.waitForReadyRead(200) && process.state() != QProcess::Running) break;
        out += process.readAllStandardOutput();
    }
    const QByteArray line = out.left(out.indexOf('\n')).trimmed();
    if (!line.startsWith("listening on ")) {
        POS_FIXTURE_FAILURE() << what << " did not report its port: " << out.toStdString()
                              << process.readAllStandardError().toStdString();
        return 0;
    }
    return quint16(line.mid(13).toUInt());
}

std::pair<int, QByteArray> callLoopback(quint16 port, const QByteArray& method, const QString& path, const QByteArray& body,
                                        const QString& bearer, int waitMs) {
    QNetworkAccessManager nam;
    QNetworkRequest req(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port) + path));
    if (!bearer.isEmpty()) req.setRawHeader("Authorization", "Bearer " + bearer.toUtf8());
    if (!body.isEmpty()) req.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply* reply = nam.sendCustomRequest(req, method, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
    loop.exec();
    if (!reply->isFinished()) reply->abort();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray data = reply->readAll();
    reply->deleteLater();
    return {status, data};
}

nlohmann::json controlReplyData(const std::pair<int, QByteArray>& reply) {
    const auto j = nlohmann::json::parse(reply.second.toStdString(), nullptr, false);
    if (!j.is_object()) {
        ADD_FAILURE() << "control reply is not JSON: " << reply.second.toStdString();
        return nullptr;
    }
    return j.value("data", nlohmann::json());
}

}  // namespace pos::test
