#pragma once
// A loopback stand-in between the terminal's inventory client and the demo inventory service:
// every request goes on to the service unchanged, and the next answers to one operation can be
// spoiled on the way back after the service did the work (dropped, cut, a 5xx, unreadable, of the
// wrong kind, errors beside the data, or never answered so that the client's time limit ends
// it), or answered in its place without reaching the service. The table `stockMoveFaults` names
// the faults a mutation that moves stock meets.
#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QString>
#include <QTcpServer>
#include <vector>

class QTcpSocket;

namespace pos::test {

class GraphQLFaultProxy {
public:
    // `upstream`: the service's endpoint (http://127.0.0.1:P/graphql).
    explicit GraphQLFaultProxy(QString upstream);
    ~GraphQLFaultProxy();
    GraphQLFaultProxy(const GraphQLFaultProxy&) = delete;
    GraphQLFaultProxy& operator=(const GraphQLFaultProxy&) = delete;

    QString endpoint() const;  // http://127.0.0.1:<own port>/graphql

    // The next answer to `operationName` is spoiled by `fault`:
    //   {"kind": "drop" | "cut" | "status" | "raw" | "hold" | "errorsBeside", "status", "body"}
    //   "drop" closes the connection, "cut" sends half the body, "status" answers that status with
    //   "body" (text), "raw" answers 200 with "body" (text), "hold" never answers, "errorsBeside"
    //   adds an error beside the service's data; with "before": true the request never reaches
    //   the service; "skip": N lets the next N requests of the operation pass first.
    void spoilNext(const QString& operationName, nlohmann::json fault);
    // How many requests of `operationName` reached the proxy.
    int received(const QString& operationName) const;
    // No fault waiting and nothing received, as after the service's reset.
    void clear();

private:
    struct Spoil {
        QString operationName;
        nlohmann::json fault;
    };
    void serve(QTcpSocket* socket, QByteArray request);
    void answer(QTcpSocket* socket, const nlohmann::json& fault, int status, QByteArray body);

    QString upstream_;
    QTcpServer server_;
    QNetworkAccessManager network_;
    std::vector<Spoil> spoils_;
    std::vector<QString> received_;
};

// One fault of a stock-moving mutation; `done`: the service did the work before it hit.
struct StockMoveFault {
    const char* name;
    nlohmann::json fault;
    bool done;
};
std::vector<StockMoveFault> stockMoveFaults();

}  // namespace pos::test
