#include "fakes/fake_network_printer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <set>
#include <stdexcept>

namespace pos::test {

namespace {
// One time line for every printer, so connections of two printers can be compared.
qint64 now() {
    static QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return clock.elapsed();
}

int& nextHost() {
    // Each process starts at its own place, so test processes running side by side rarely
    // meet on an address (and move on when they do).
    static int host = 2 + int(QCoreApplication::applicationPid() % 200);
    return host;
}

// Whether this process may use the loopback host: each host is claimed through a lock file
// shared by every test process, and the claim is kept until the process ends. A printer that
// refuses or stops answering lets go of its listener, and a client of this process may still
// call a printer it has dropped: another process's printer on the same address would take
// those connections (and the first process would miss them).
bool claimHost(int host) {
    static std::set<int> claimed;
    if (claimed.count(host)) return true;
    const QString dir = QDir::tempPath() + QStringLiteral("/pos-fake-printers");
    QDir().mkpath(dir);
    const QByteArray path = QFile::encodeName(dir + QStringLiteral("/127.0.0.%1.lock").arg(host));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    claimed.insert(host);  // the descriptor stays open: the system lets go of it with the process
    return true;
}
}  // namespace

FakeNetworkPrinter::FakeNetworkPrinter(QObject* parent) : QObject(parent) {
    for (int tries = 0; tries < 250 && !server_; ++tries) {
        const int host = nextHost();
        nextHost() = host >= 250 ? 2 : host + 1;
        if (!claimHost(host)) continue;
        auto server = std::make_unique<QTcpServer>();
        const QHostAddress candidate(QStringLiteral("127.0.0.%1").arg(host));
        if (server->listen(candidate, quint16(port_))) {
            address_ = candidate;
            server_ = std::move(server);
        }
    }
    if (!server_) throw std::runtime_error("no free loopback address for a fake printer");
    QObject::connect(server_.get(), &QTcpServer::newConnection, this, [this] {
        // Closes that have arrived count before a new connection: the system delivered them
        // first, even when the event loop reports the new connection first.
        for (QTcpSocket* open : findChildren<QTcpSocket*>(QString(), Qt::FindDirectChildrenOnly))
            if (open->state() == QAbstractSocket::ConnectedState && open->readBufferSize() == 0) open->waitForReadyRead(0);
        while (QTcpSocket* socket = server_->nextPendingConnection()) {
            socket->setParent(this);
            connections_.push_back(Connection{.openedMs = now()});
            take(socket, int(connections_.size()) - 1);
        }
    });
}

FakeNetworkPrinter::~FakeNetworkPrinter() {
    filler_.reset();
    if (silentSocket_ >= 0) ::close(silentSocket_);
    if (reservedSocket_ >= 0) ::close(reservedSocket_);
}

void FakeNetworkPrinter::unanswered() {
    server_->close();
    if (reservedSocket_ >= 0) {
        ::close(reservedSocket_);
        reservedSocket_ = -1;
    }
    if (silentSocket_ >= 0) return;
    // A listener with no room in its queue: once one connection waits there, the system drops
    // every further attempt without an answer.
    silentSocket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    ::setsockopt(silentSocket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(quint16(port_));
    a.sin_addr.s_addr = htonl(address_.toIPv4Address());
    if (::bind(silentSocket_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(silentSocket_, 0) != 0)
        throw std::runtime_error("the fake printer cannot go silent");
    filler_ = std::make_unique<QTcpSocket>();
    filler_->connectToHost(address_, quint16(port_));
    if (!filler_->waitForConnected(2000)) throw std::runtime_error("the fake printer's queue could not be filled");
}

void FakeNetworkPrinter::listen() {
    if (reservedSocket_ >= 0) {
        ::close(reservedSocket_);
        reservedSocket_ = -1;
    }
    if (silentSocket_ >= 0) {
        filler_.reset();
        ::close(silentSocket_);
        silentSocket_ = -1;
    }
    if (server_->isListening()) return;
    if (!server_->listen(address_, quint16(port_))) throw std::runtime_error("the fake printer cannot listen again");
}

void FakeNetworkPrinter::record() {
    mode_ = Mode::record;
    listen();
}

void FakeNetworkPrinter::refuse() {
    server_->close();
    // The address stays this printer's: bound without listening, it answers every attempt with
    // a refusal, and no fake printer of another test process can take it meanwhile.
    // Without address reuse: with it, another process could listen on the address beside it.
    reservedSocket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(quint16(port_));
    a.sin_addr.s_addr = htonl(address_.toIPv4Address());
    if (::bind(reservedSocket_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        // Old connections of the address still wait out their close: share it after all.
        const int on = 1;
        ::setsockopt(reservedSocket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (::bind(reservedSocket_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
            throw std::runtime_error("the fake printer lost its address");
    }
}

void FakeNetworkPrinter::dropAfter(qint64 bytes) {
    listen();
    mode_ = Mode::dropAfter;
    dropAfter_ = bytes;
}

void FakeNetworkPrinter::stall() {
    listen();
    mode_ = Mode::stall;
}

void FakeNetworkPrinter::delayReads(int ms) {
    listen();
    mode_ = Mode::delay;
    delayMs_ = ms;
}

void FakeNetworkPrinter::take(QTcpSocket* socket, int index) {
    QObject::connect(socket, &QTcpSocket::disconnected, this, [this, socket, index] {
        read(socket, index);
        if (connections_[size_t(index)].closedMs < 0) connections_[size_t(index)].closedMs = now();
        socket->deleteLater();
    });
    if (mode_ == Mode::stall || mode_ == Mode::delay) {
        // Qt stops taking bytes from the system once this much is buffered.
        socket->setReadBufferSize(1);
    }
    if (mode_ == Mode::stall) return;
    QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket, index] { read(socket, index); });
    if (mode_ == Mode::delay) {
        QTimer::singleShot(delayMs_, socket, [this, socket, index] {
            socket->setReadBufferSize(0);
            read(socket, index);
        });
    }
}

void FakeNetworkPrinter::read(QTcpSocket* socket, int index) {
    Connection& c = connections_[size_t(index)];
    if (c.droppedByPrinter) return;
    const QByteArray data = socket->readAll();
    if (mode_ == Mode::dropAfter && c.bytes.size() + data.size() >= dropAfter_) {
        c.bytes.append(data.left(dropAfter_ - c.bytes.size()));
        c.droppedByPrinter = true;
        c.closedMs = now();
        socket->abort();
        return;
    }
    c.bytes.append(data);
}

int FakeNetworkPrinter::closedConnections() const {
    return int(std::count_if(connections_.begin(), connections_.end(), [](const auto& c) { return c.closedMs >= 0; }));
}

QByteArray FakeNetworkPrinter::allBytes() const {
    QByteArray all;
    for (const auto& c : connections_) all.append(c.bytes);
    return all;
}

bool FakeNetworkPrinter::waitForClosed(int count, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    while (closedConnections() < count) {
        if (t.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

bool FakeNetworkPrinter::connectionsOverlapped() const {
    for (size_t i = 0; i < connections_.size(); ++i)
        for (size_t j = i + 1; j < connections_.size(); ++j) {
            const auto& a = connections_[i];
            const auto& b = connections_[j];
            const qint64 aEnd = a.closedMs < 0 ? now() : a.closedMs;
            const qint64 bEnd = b.closedMs < 0 ? now() : b.closedMs;
            if (a.openedMs < bEnd && b.openedMs < aEnd) return true;
        }
    return false;
}

qint64 FakeNetworkPrinter::elapsedMs() { return now(); }

}  // namespace pos::test
