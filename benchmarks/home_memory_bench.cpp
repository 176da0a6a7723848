// Resident memory of the terminal at the home screen with a large catalogue, end to end: the demo
// back office serves its fixtures with the products grown to 20,000 (copies of the fixture's own
// products under ids of their own), on the loopback port the terminal's addresses name. A cashier
// signs in once through the terminal's own sign-in code, into the terminal's data folder and a
// private GNOME keyring, and opens a shift; then each repetition starts the terminal afresh, which
// goes past the splash to the home screen and loads the catalogue. Once the catalogue is held and
// the process has settled, VmRSS is read (and what of it is anonymous memory, and whether the web
// engine is mapped). The first start reads the catalogue from the back office only; later ones
// find the stored copy too, as a cashier's machine does. The reference in the same run is a bare
// Qt Quick window under the same platform; the figures end with the terminal's own share against
// the catalogue's JSON bytes.
//
// The platform is the caller's: offscreen unless a display is set (run it under xvfb-run for X11).
//   home_memory_bench [--products=N] [--terminal=PATH] [benchmark flags]
// --terminal runs another build of the terminal (or a wrapper that starts it, e.g. under a heap
// profiler) against the same back office and sign-in; six repetitions unless a flag says otherwise.
// --photos gives every product and category a picture, as a shop with photographed products has:
// 64 different camera-sized pictures (1600 x 1200) in the fixture folder, named by file address
// and taken in turn, so that each tile on screen shows a picture of its own.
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
#include "data/remote/shift_api.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/shift_repository.h"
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
#include <sys/time.h>
#include <sys/stat.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

namespace {

using namespace pos;
using Json = nlohmann::json;

std::string terminalPath = POS_TERMINAL_BINARY;
const char* const kBare = POS_BARE_WINDOW_BINARY;
const char* const kBackoffice = POS_BACKOFFICE_BINARY;
const char* const kFixtures = POS_BACKOFFICE_FIXTURES;
// The port of the terminal's compiled-in back-office address (cmake/PosBuildSettings.cmake).
const char* const kPort = "18080";
const char* const kCatalogueHeld = "Catalogue: products held";

int productCount = 20000;
std::size_t catalogueJsonBytes = 0;  // the products' JSON as the back office serves them
std::string ownCatalogueReply;       // the catalogue reply with the fixture's own products only
std::size_t ownJsonBytes = 0;        // their JSON
bool withPhotos = false;
constexpr int kPhotoFiles = 64;

struct Setting {
    QTemporaryDir home;
    QTemporaryDir data;
    std::unique_ptr<test::KeyringSession> keyring;
    std::unique_ptr<bench::Child> backoffice;
    std::string error;
};
Setting* setting = nullptr;

// Ids below a product that are made from its own id get the copy's suffix, so that no two
// copies share a product, size, option group or linked group.
void renameBelow(Json& node, const std::string& original, const std::string& suffix) {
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

std::string readText(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool writeText(const QString& path, const std::string& text) {
    std::ofstream out(path.toStdString(), std::ios::binary);
    out << text;
    return bool(out);
}

// Picture i of the fixture folder: a camera-sized photo-like image (a gradient of its own
// colour under a few shapes), saved as JPEG as uploaded pictures are. Answers its file address,
// or empty when it cannot be written.
QString writePhoto(const QString& dir, int i) {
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
std::string writeFixtures(const QString& dir, int count) {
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
std::string signIn(const QString& dataDir) {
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
    if (!test::await(user.checkInNewShift(std::nullopt, 10000.0))) return "the shift did not open";
    return {};
}

// A socket connected to the loopback port, or -1.
int connectLoopback(int port) {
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
bool accepting(int port) {
    const int fd = connectLoopback(port);
    if (fd < 0) return false;
    close(fd);
    return true;
}

// A control call to the demo back office (blocking, plain HTTP on the loopback port): whether it
// answered 200.
bool control(const char* method, const char* path, const std::string& body) {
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

std::string prepare() {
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

struct Sample {
    double residentMb = 0;
    double anonymousMb = 0;
    bool webEngine = false;
};
std::vector<Sample> samples;
std::vector<double> bareSamples;

double rollup(pid_t pid, const char* field) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0) return std::strtod(line.c_str() + std::strlen(field), nullptr) / 1024.0;
    return 0;
}

// Starts the terminal afresh for each repetition and samples it at home, once the catalogue is
// held and the screen has settled.
void sampleAtHome(benchmark::State& state, std::vector<Sample>& into) {
    for (auto _ : state) {
        bench::Child terminal(terminalPath.c_str());
        if (!terminal.started() || !terminal.waitFor(kCatalogueHeld, std::chrono::seconds(180))) {
            state.SkipWithError(("the catalogue never reached the home screen:\n" + terminal.output()).c_str());
            break;
        }
        // The screen draws the products and the deferred services start: a few quiet seconds.
        terminal.drainFor(std::chrono::seconds(5));
        Sample sample;
        sample.residentMb = double(bench::residentKb(terminal.pid())) / 1024.0;
        sample.anonymousMb = rollup(terminal.pid(), "Anonymous:");
        sample.webEngine = bench::maps(terminal.pid(), "libQt6WebEngineCore");
        into.push_back(sample);
        state.SetIterationTime(1);
        state.counters["resident_MB"] = sample.residentMb;
        state.counters["anonymous_MB"] = sample.anonymousMb;
        state.counters["web_engine_mapped"] = sample.webEngine ? 1 : 0;
    }
}

bool ready(benchmark::State& state) {
    if (!setting) {
        if (std::string e = prepare(); !e.empty()) setting->error = e;
    }
    if (!setting->error.empty()) {
        state.SkipWithError(setting->error.c_str());
        return false;
    }
    return true;
}

void BM_ResidentAtHome(benchmark::State& state) {
    if (ready(state)) sampleAtHome(state, samples);
}
BENCHMARK(BM_ResidentAtHome)->UseManualTime()->Iterations(1);

// The second reference: the same terminal, signed in the same way, at home with the fixture's own
// few products (the back office answers the catalogue with them; the stored copy of the large one
// is removed first). What the large catalogue adds to it is the catalogue's own share.
std::vector<Sample> ownSamples;
void BM_ResidentAtHomeOwnCatalogue(benchmark::State& state) {
    if (!ready(state)) return;
    const nlohmann::json fault{{"path", "/api/v1/kiosk/catalog/products"}, {"rawBody", ownCatalogueReply}};
    if (!control("POST", "/__control/fault", fault.dump())) {
        state.SkipWithError("the demo back office did not take the catalogue to answer");
        return;
    }
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    for (const QString& file : QDir(dataDir).entryList({QStringLiteral("pos.product.*")}, QDir::Files))
        QFile::remove(dataDir + QLatin1Char('/') + file);
    sampleAtHome(state, ownSamples);
    control("DELETE", "/__control/fault", "{}");
}
BENCHMARK(BM_ResidentAtHomeOwnCatalogue)->UseManualTime()->Iterations(1);

// The reference: a bare Qt Quick window started the same way (same environment and platform),
// sampled after the same settle once its first frame is on screen.
void BM_ResidentBareWindow(benchmark::State& state) {
    for (auto _ : state) {
        bench::Child bare(kBare);
        if (!bare.started() || !bare.waitFor("Start: first frame", std::chrono::seconds(60))) {
            state.SkipWithError(("the bare window never drew:\n" + bare.output()).c_str());
            break;
        }
        bare.drainFor(std::chrono::seconds(5));
        const double resident = double(bench::residentKb(bare.pid())) / 1024.0;
        bareSamples.push_back(resident);
        state.SetIterationTime(1);
        state.counters["resident_MB"] = resident;
    }
}
BENCHMARK(BM_ResidentBareWindow)->UseManualTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    static char repetitions[] = "--benchmark_repetitions=6";
    std::vector<char*> args{argv[0], repetitions};  // later flags of the caller win
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--products=", 11) == 0)
            productCount = std::max(1, std::atoi(argv[i] + 11));
        else if (std::strncmp(argv[i], "--terminal=", 11) == 0)
            terminalPath = argv[i] + 11;
        else if (std::strcmp(argv[i], "--photos") == 0)
            withPhotos = true;
        else
            args.push_back(argv[i]);
    }
    int count = int(args.size());
    args.push_back(nullptr);
    QCoreApplication app(count, args.data());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (samples.size() >= 2) {
        std::vector<double> warm, anonymous;
        for (size_t i = 1; i < samples.size(); ++i) {
            warm.push_back(samples[i].residentMb);
            anonymous.push_back(samples[i].anonymousMb);
        }
        const char* platform = std::getenv("QT_QPA_PLATFORM");
        std::printf(
            "\nresident at home, %d products%s (%s): first start %.1f MB, later starts median %.1f MB "
            "(anonymous %.1f MB); web engine mapped: %s; goal under 150 MB: %s\n",
            productCount, withPhotos ? " with pictures" : "", platform ? platform : "default", samples.front().residentMb,
            bench::median(warm), bench::median(anonymous), samples.back().webEngine ? "yes" : "no",
            bench::median(warm) < 150 ? "ok" : "ABOVE GOAL");
        if (!bareSamples.empty()) {
            const double bare = bench::median(bareSamples);
            const double json = double(catalogueJsonBytes) / (1024.0 * 1024.0);
            const double limit = bare + 1.5 * json;
            std::printf("bare window median %.1f MB, catalogue JSON %.1f MB; the terminal's own %.1f MB (%.2f x the JSON); "
                        "goal at most bare + 1.5 x JSON = %.1f MB: %s\n",
                        bare, json, bench::median(warm) - bare, (bench::median(warm) - bare) / json, limit,
                        bench::median(warm) <= limit ? "ok" : "ABOVE GOAL");
        }
        if (ownSamples.size() >= 2) {
            std::vector<double> ownWarm;
            for (size_t i = 1; i < ownSamples.size(); ++i) ownWarm.push_back(ownSamples[i].residentMb);
            const double base = bench::median(ownWarm);
            const double share = bench::median(warm) - base;
            const double json = double(catalogueJsonBytes - std::min(ownJsonBytes, catalogueJsonBytes)) / (1024.0 * 1024.0);
            std::printf("the terminal with the fixture's own products at home: median %.1f MB; what the %d products add: "
                        "%.1f MB (%.2f x their JSON); goal for the catalogue's share at most 1.5 x its JSON = %.1f MB: %s\n",
                        base, productCount, share, share / json, 1.5 * json, share <= 1.5 * json ? "ok" : "ABOVE GOAL");
        }
    }
    delete setting;
    return 0;
}
