// The selling home at rest draws nothing: with a catalogue of many products (some with a picture
// of their own, some naming a local file that is not there, most with none) and loading ended, no
// animation runs and no frame is presented. Animation time is the test's own (an animation driver
// it steps by hand), and each step delivers the window's update request at once, so that every
// frame something asked for in that step is presented and counted, on both canvases.
#include "presentation/features/home/home_view_model.h"

#include "generated/s.h"
#include "home_test_stack.h"
#include "support/demo_backoffice.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"

#include <gtest/gtest.h>
#include <QAnimationDriver>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <atomic>
#include <functional>

using namespace pos;
using namespace pos::test;

namespace {

constexpr int kRestProducts = 2000;
constexpr int kRestPictureFiles = 8;

// Animation time that moves only when the test steps it.
class SteppedAnimationDriver final : public QAnimationDriver {
public:
    void step(qint64 ms) {
        elapsed_ += ms;
        advance();
    }
    qint64 elapsed() const override { return elapsed_; }

private:
    qint64 elapsed_ = 0;
};

// The demo's fixtures with the catalogue grown to `count` products: every third shows one of a
// few pictures in the folder, every seventh names a picture file that is not there, the others
// have none. Answers an error text, empty when written.
QString writeRestFixtures(const QString& dir, int count) {
    const QDir from(QStringLiteral(POS_SOURCE_DIR "/tools/demo-backoffice/fixtures"));
    for (const QString& name : from.entryList({QStringLiteral("*.json")}, QDir::Files))
        if (!QFile::copy(from.filePath(name), dir + QLatin1Char('/') + name)) return QStringLiteral("cannot copy ") + name;
    QFile in(from.filePath(QStringLiteral("catalog.json")));
    if (!in.open(QIODevice::ReadOnly)) return QStringLiteral("cannot read the fixture catalogue");
    nlohmann::json catalog = nlohmann::json::parse(in.readAll().toStdString(), nullptr, false);
    if (catalog.is_discarded() || !catalog["products"].is_array() || catalog["products"].empty())
        return QStringLiteral("the fixture catalogue has no products");
    std::vector<std::string> pictures;
    for (int i = 0; i < kRestPictureFiles; ++i) {
        QImage image(320, 240, QImage::Format_RGB32);
        image.fill(QColor::fromHsv((i * 45) % 360, 160, 220));
        const QString file = dir + QStringLiteral("/picture-%1.png").arg(i);
        if (!image.save(file)) return QStringLiteral("cannot write ") + file;
        pictures.push_back(QUrl::fromLocalFile(file).toString().toStdString());
    }
    const std::string missing = QUrl::fromLocalFile(dir + QStringLiteral("/not-there.png")).toString().toStdString();
    const nlohmann::json originals = catalog["products"];
    nlohmann::json products = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        nlohmann::json copy = originals[size_t(i) % originals.size()];
        if (i >= int(originals.size())) {
            copy["id"] = copy.value("id", std::string()) + "-" + std::to_string(i);
            copy["name"] = copy.value("name", std::string()) + " " + std::to_string(i);
        }
        if (i % 3 == 0)
            copy["photo"] = pictures[size_t(i / 3) % pictures.size()];
        else if (i % 7 == 0)
            copy["photo"] = missing;
        products.push_back(std::move(copy));
    }
    catalog["products"] = std::move(products);
    QFile out(dir + QStringLiteral("/catalog.json"));
    if (!out.open(QIODevice::WriteOnly) || out.write(QByteArray::fromStdString(catalog.dump())) < 0)
        return QStringLiteral("cannot write the catalogue");
    return {};
}

// The running animations under `o`, counted by the type of the item they move.
void countRunningAnimations(QObject* o, QSet<QObject*>& seen, QMap<QString, int>& found) {
    if (!o || seen.contains(o)) return;
    seen.insert(o);
    if (o->inherits("QQuickAbstractAnimation") && o->property("running").toBool())
        ++found[QString::fromLatin1(o->parent() ? o->parent()->metaObject()->className() : "?")];
    for (QObject* c : o->children()) countRunningAnimations(c, seen, found);
    if (auto* item = qobject_cast<QQuickItem*>(o))
        for (QQuickItem* c : item->childItems()) countRunningAnimations(c, seen, found);
}

std::string runningAnimationsText(const QMap<QString, int>& found) {
    QStringList parts;
    for (auto it = found.begin(); it != found.end(); ++it) parts << QStringLiteral("%1 x %2").arg(it.key()).arg(it.value());
    return parts.join(QStringLiteral(", ")).toStdString();
}

class HomeAtRest : public ::testing::TestWithParam<Canvas>, protected ScreenHost {
protected:
    void SetUp() override {
        ASSERT_TRUE(fixtures.isValid());
        const QString error = writeRestFixtures(fixtures.path(), kRestProducts);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        demo = std::make_unique<DemoBackoffice>(QString(), fixtures.path());
        ASSERT_TRUE(demo->running());
        S::load(QStringLiteral("en_US"));
        stack = std::make_unique<SellingStack>(demo->baseUrl());
        ASSERT_TRUE(stack->signIn());
    }
    void TearDown() override {
        closeScreenHost();
        stack.reset();
        demo.reset();
    }

    // Steps animation time by `steps` frames of 16 ms, delivering the window's update request
    // after each; answers the frames presented meanwhile.
    int framesOver(SteppedAnimationDriver& driver, int steps, const std::function<void()>& eachStep = {}) {
        std::atomic<int> frames = 0;
        auto counting = QObject::connect(
            ui->window(), &QQuickWindow::frameSwapped, ui->window(), [&frames] { ++frames; }, Qt::DirectConnection);
        for (int i = 0; i < steps; ++i) {
            if (eachStep) eachStep();
            driver.step(16);
            QCoreApplication::processEvents();
            QEvent request(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(ui->window(), &request);
        }
        QObject::disconnect(counting);
        return frames;
    }

    QTemporaryDir fixtures;
    std::unique_ptr<DemoBackoffice> demo;
    std::unique_ptr<SellingStack> stack;
};

TEST_P(HomeAtRest, NoAnimationRunsAndNoFrameIsPresented) {
    const Canvas& canvas = GetParam();
    openScreenHost(canvas.small);
    ASSERT_TRUE(ui->loadUrl(QStringLiteral("qrc:/qt/qml/Pos/Features/Home/HomeScreen.qml"), canvas.size))
        << ui->errors().toStdString();
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("productGrid") != nullptr; })) << ui->errors().toStdString();
    ASSERT_TRUE(ui->waitFor([&] { return !ui->loading(); }, 8000));
    // Pictures loaded, placeholders turned to their icons, fades ended.
    ASSERT_TRUE(settleAnimations(*ui, 8000));

    SteppedAnimationDriver driver;
    driver.install();
    // Ten seconds of animation time at rest.
    const int frames = framesOver(driver, 625);
    QSet<QObject*> seen;
    QMap<QString, int> running;
    countRunningAnimations(ui->window(), seen, running);
    countRunningAnimations(ui->window()->contentItem()->parentItem(), seen, running);
    EXPECT_EQ(frames, 0) << "running: " << runningAnimationsText(running);
    EXPECT_TRUE(running.isEmpty()) << "running: " << runningAnimationsText(running);
    // The count sees a frame that is asked for: one a step while something changes.
    EXPECT_EQ(framesOver(driver, 3, [this] { ui->window()->update(); }), 3);
    driver.uninstall();
}

INSTANTIATE_TEST_SUITE_P(Canvases, HomeAtRest, ::testing::ValuesIn(kCanvases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
