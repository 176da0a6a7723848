#pragma once
// The terminal at its home screen, end to end, for the benchmarks that start it: the demo back
// office serves its fixtures with the products grown to `productCount` (copies of the fixture's
// own products under ids of their own), on the loopback port the terminal's addresses name. A
// cashier signs in once through the terminal's own sign-in code, into the terminal's data folder
// and a private GNOME keyring, and opens a shift; a terminal started afterwards goes past the
// splash to the home screen and loads the catalogue (its log then says kCatalogueHeld).
//
// The benchmark's target defines POS_TERMINAL_BINARY, POS_BACKOFFICE_BINARY and
// POS_BACKOFFICE_FIXTURES and includes the tests' folder.
#include "child_process.h"
#include "common/network/dio_client.h"
#include "common/network/interceptors.h"
#include "data/local/keyring_session.h"
#include "data/local/manager/app_preferences.h"
#include "data/local/manager/data_manager.h"
#include "data/local/prefs/preference_store.h"
#include "data/local/secure/credential_backend.h"
#include "data/local/secure/token_store.h"
#include "data/remote/auth_api.h"
#include "data/repositories/shift/shift_api.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/shift/shift_repository.h"
#include "presentation/common/user/user_cubit.h"
#include "support/async_test.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace bench::home {

using namespace pos;
using Json = nlohmann::json;

inline std::string terminalPath = POS_TERMINAL_BINARY;
inline const char* const kBackoffice = POS_BACKOFFICE_BINARY;
inline const char* const kFixtures = POS_BACKOFFICE_FIXTURES;
// The port of the terminal's compiled-in back-office address (cmake/PosBuildSettings.cmake).
inline const char* const kPort = POS_BUILD_BACKOFFICE_PORT;
inline const char* const kCatalogueHeld = "Catalogue: products held";

inline int productCount = 20000;
inline std::size_t catalogueJsonBytes = 0;  // the products' JSON as the back office serves them
inline std::string ownCatalogueReply;       // the catalogue reply with the fixture's own products only
inline std::size_t ownJsonBytes = 0;        // their JSON
inline bool withPhotos = false;
inline constexpr int kPhotoFiles = 64;
inline std::string signedInShop;  // the shop the cashier signed in at

struct Setting {
    QTemporaryDir home;
    QTemporaryDir data;
    std::unique_ptr<test::KeyringSession> keyring;
    std::unique_ptr<bench::Child> backoffice;
    std::string error;
};
inline Setting* setting = nullptr;

// Ids below a product that are made from its own id get the copy's suffix, so that no two
// copies share a product, size, option group or linked group.
inline void renameBelow(Json& node, const std::string& original, const std::string& suffix) {
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            const std::string& key = it.key();
            const bool idKey = key == "id" || (key.size() > 2 && key.compare(key.size() - 2, 2, "Id") == 0);
            if (idKey && it->is_string() && it->get_ref<const std::string&>().rfind(original, 0) == 0)
                *it = it->get<std::string>() + suffix;
            else
                renameBelow(*it, original, suffix);
        }
    } else if (node.is_array()) {
        for (auto& e : node) renameBelow(e, original, suffix);
    }
}

inline std::string readText(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline bool writeText(const QString& path, const std::string& text) {
    std::ofstream out(path.toStdString(), std::ios::binary);
    out << text;
    return bool(out);
}

// Picture i of the fixture folder: a camera-sized photo-like image (a gradient of its own
// colour under a few shapes), saved as JPEG as uploaded pictures are. Answers its file address,
// or empty when it cannot be written.
inline QString writePhoto(const QString& dir, int i) {
    QImage image(1600, 1200, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, image.width(), image.height());
    gradient.setColorAt(0, QColor::fromHsv((i * 37) % 360, 180, 230));
    gradient.setColorAt(1, QColor::fromHsv((i * 37 + 120) % 360, 200, 90));
    painter.fillRect(image.rect(), gradient);
    painter.setBrush(QColor::fromHsv((i * 53) % 360, 120, 250));
    for (int k = 0; k < 6; ++k) painter.drawEllipse(QPoint(200 + 230 * k, 300 + 120 * (k % 3)), 140 + 10 * k, 110);
    painter.end();
    const QString file = dir + QStringLiteral("/photo-%1.jpg").arg(i);
    if (!image.save(file, "JPG", 85)) return {};
    return QUrl::fromLocalFile(file).toString();
}

// The fixture folder with the catalogue's products grown to `count`.
inline std::string writeFixtures(const QString& dir, int count) {
    const QDir from(QString::fromUtf8(kFixtures));
    for (const QString& name : from.entryList({QStringLiteral("*.json")}, QDir::Files))
        if (!QFile::copy(from.filePath(name), dir + QLatin1Char('/') + name)) return "cannot copy " + name.toStdString();
    Json catalog = Json::parse(readText(from.filePath(QStringLiteral("catalog.json"))), nullptr, false);
    if (catalog.is_discarded() || !catalog["products"].is_array() || catalog["products"].empty())
        return "the fixture catalogue has no products";
    const Json originals = catalog["products"];
    ownJsonBytes = originals.dump().size();
    ownCatalogueReply = Json{{"data", originals}, {"errors", nullptr}, {"isSuccess", true}}.dump();
    Json products = Json::array();
    for (int i = 0; i < count; ++i) {
        const Json& original = originals[size_t(i) % originals.size()];
        Json copy = original;
        if (i >= int(originals.size())) {
            const std::string suffix = "-" + std::to_string(i);
            renameBelow(copy, original.value("id", std::string()), suffix);
            copy["name"] = original.value("name", std::string()) + " " + std::to_string(i);
        }
        products.push_back(std::move(copy));
    }
    if (withPhotos) {
        std::vector<std::string> photos;
        for (int i = 0; i < kPhotoFiles; ++i) {
            const QString url = writePhoto(dir, i);
            if (url.isEmpty()) return "cannot write picture " + std::to_string(i);
            photos.push_back(url.toStdString());
        }
        for (size_t i = 0; i < products.size(); ++i) products[i]["photo"] = photos[i % photos.size()];
        size_t next = 0;
        for (auto& category : catalog["categories"]) category["imageUrl"] = photos[next++ % photos.size()];
    }
    catalogueJsonBytes = products.dump().size();
    catalog["products"] = std::move(products);
    if (!writeText(dir + QStringLiteral("/catalog.json"), catalog.dump())) return "cannot write the catalogue";
    return {};
}

// The token the data manager keeps, as the terminal's own client sends it.
class StoredCredentials final : public net::RequestCredentials {
public:
    explicit StoredCredentials(DataManager* dm) : dm_(dm) {}
    QCoro::Task<std::optional<QString>> readAccessToken() override { co_return co_await dm_->readAccessToken(); }
    QString deviceId() override { return dm_->getDeviceInfo().uuid; }

private:
    DataManager* dm_;
};

// Signs the cashier in at the first shop and opens a shift, with the terminal's own data folder,
// preference store and credential service (src/app/di/injection.cpp), so that its next start
// goes to the home screen.
inline std::string signIn(const QString& dataDir) {
    std::shared_ptr<PreferenceStore> prefs(safeSharedPreferences(dataDir));
    auto tokens =
        std::make_shared<WebLocalImpl>(std::make_shared<KeychainCredentialBackend>(QStringLiteral("pos-terminal")), prefs.get());
    auto dm = std::make_shared<DataManagerImpl>(std::make_unique<AppPreferencesImpl>(prefs), tokens, dataDir);
    test::await(dm->init());
    if (dm->getDeviceInfo().uuid.isEmpty()) dm->saveDeviceInfo({QStringLiteral("Counter 1"), QStringLiteral("dev-memory")});
    net::ClientSetup s;
    s.url = QStringLiteral("http://127.0.0.1:") + QLatin1String(kPort);
    s.handleUnauthorized = false;
    s.credentials = std::make_shared<StoredCredentials>(dm.get());
    auto client = net::DioClient::make(s);
    UserCubit user(std::make_shared<AuthRepositoryImpl>(std::make_shared<AuthApi>(client), dm),
                   std::make_shared<ShiftRepositoryImpl>(std::make_shared<ShiftApiImpl>(client)));
    std::optional<QString> error = QStringLiteral("not called");
    test::await(user.login(QStringLiteral("demo"), QStringLiteral("0900000002"), QStringLiteral("5678"),
                           [&](std::optional<QString> e) { error = e; }));
    if (error) return "sign-in failed: " + error->toStdString();
    if (user.state().shops.empty()) return "the cashier has no shop";
    test::await(user.selectShop(user.state().shops.front()));
    if (!user.state().currentShop) return "the shop could not be chosen";
    signedInShop = user.state().currentShop->shopId.value_or(QString()).toStdString();
    if (!test::await(user.checkInNewShift(std::nullopt, 10000.0))) return "the shift did not open";
    return {};
}

// A socket connected to the loopback port, or -1.
inline int connectLoopback(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Whether something accepts connections on the loopback port.
inline bool accepting(int port) {
    const int fd = connectLoopback(port);
    if (fd < 0) return false;
    close(fd);
    return true;
}

// A control call to the demo back office (blocking, plain HTTP on the loopback port): whether it
// answered 200.
inline bool control(const char* method, const char* path, const std::string& body) {
    const int fd = connectLoopback(std::atoi(kPort));
    if (fd < 0) return false;
    const std::string request = std::string(method) + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                                "Content-Type: application/json\r\nConnection: close\r\nContent-Length: " +
                                std::to_string(body.size()) + "\r\n\r\n" + body;
    for (std::size_t sent = 0; sent < request.size();) {
        const ssize_t n = send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            close(fd);
            return false;
        }
        sent += std::size_t(n);
    }
    // The status line is all that is wanted; the connection may stay open after the reply.
    timeval wait{10, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    std::string answer;
    char buffer[4096];
    for (ssize_t n; answer.find("\r\n") == std::string::npos && (n = recv(fd, buffer, sizeof buffer, 0)) > 0;)
        answer.append(buffer, std::size_t(n));
    close(fd);
    return answer.rfind("HTTP/1.1 200", 0) == 0;
}

inline std::string prepare() {
    setting = new Setting;
    Setting& s = *setting;
    if (!s.home.isValid() || !s.data.isValid()) return "no temporary folder";
    const QString home = s.home.path();
    QDir().mkpath(home + QStringLiteral("/runtime"));
    chmod((home + QStringLiteral("/runtime")).toLocal8Bit().constData(), 0700);
    // The same private home for this process and the terminal: the data folder found by both.
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/share")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home + QStringLiteral("/cache")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (home + QStringLiteral("/runtime")).toLocal8Bit());
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (geteuid() == 0) setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox", 0);

    s.keyring = std::make_unique<test::KeyringSession>();
    if (const QString e = s.keyring->start(); !e.isEmpty()) return "keyring: " + e.toStdString();
    if (std::string e = writeFixtures(s.data.path(), productCount); !e.empty()) return e;
    if (accepting(std::atoi(kPort))) return std::string("the port ") + kPort + " is in use (another demo back office?)";
    s.backoffice = std::make_unique<bench::Child>(
        kBackoffice, std::vector<std::string>{"--port", kPort, "--data", s.data.path().toStdString()});
    bool listening = false;
    for (int i = 0; i < 300 && !listening; ++i) {
        listening = accepting(std::atoi(kPort));
        if (!listening) s.backoffice->drainFor(std::chrono::milliseconds(100));
    }
    if (!listening) return "the demo back office does not listen on " + std::string(kPort) + ":\n" + s.backoffice->output();
    QCoreApplication::setOrganizationName(QStringLiteral("PosTerminal"));
    QCoreApplication::setApplicationName(QStringLiteral("pos-terminal"));
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dataDir);
    return signIn(dataDir);
}

// Runs the benchmarks with the flags left in argv (the application object made over them);
// false when a flag is not the benchmark library's.
inline bool runBenchmarks(int& count, char** argv) {
    benchmark::Initialize(&count, argv);
    if (benchmark::ReportUnrecognizedArguments(count, argv)) return false;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return true;
}

// Prepares the setting once; false (the benchmark skipped with the reason) when it cannot be.
inline bool ready(benchmark::State& state) {
    if (!setting) {
        if (std::string e = prepare(); !e.empty()) setting->error = e;
    }
    if (!setting->error.empty()) {
        state.SkipWithError(setting->error.c_str());
        return false;
    }
    return true;
}

}  // namespace bench::home
