// Opening and leaving the stock report's choice field (ReportChoiceField, the ingredient picker of
// the stock report) as the screen does, with every ingredient of the shop as an entry, in a Qt
// Quick window under the caller's platform (offscreen unless a display is set):
//
//   BM_ChoiceField_Open/N      the field made and put on the screen and given its N entries (as
//                              the screen's list arrives), to the next frame drawn: what the
//                              stock report's opening waits for
//   BM_ChoiceField_Leave/N     the field destroyed, to the next frame drawn: the leaving
//   BM_ChoiceField_ListOpen/N  a tap on the field to the frame with its list drawn, and the list
//                              closed again
//
// N is 20 (the reference, a small shop's list, in the same run) and 5,000 (a large shop's). The
// figures end with the ratios 5,000 / 20.
//
//   BM_FormerChoiceField_Open/N and _Leave/N  the field as it was before, a menu with one item per
//                              entry made with the field (once each: at 5,000 it takes seconds)
#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

Q_IMPORT_QML_PLUGIN(Pos_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Pos_WidgetsPlugin)

namespace {

constexpr char kField[] = POS_SOURCE_DIR "/src/presentation/features/inventory/common/ReportChoiceField.qml";

std::map<std::string, std::vector<double>>& samples() {
    static std::map<std::string, std::vector<double>> s;
    return s;
}

// The field before: the same face, its entries in a menu of one item each.
constexpr char kFormerField[] = R"(
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
Rectangle {
    id: field
    property string icon
    property var entries: []
    property int current: 0
    signal picked(int index)
    height: 44
    Text { x: 10; text: field.entries.length > field.current ? field.entries[field.current] : "" }
    TapHandler { onTapped: menu.open() }
    Menu {
        id: menu
        objectName: field.objectName + "Menu"
        y: field.height
        width: field.width
        Repeater {
            model: field.entries
            MenuItem {
                id: entry
                required property var modelData
                required property int index
                objectName: field.objectName + "_" + entry.index
                text: entry.modelData
                onTriggered: field.picked(entry.index)
            }
        }
    }
}
)";

struct Stage {
    QQuickWindow window;
    QQmlEngine engine;
    std::unique_ptr<QQmlComponent> component;
    std::unique_ptr<QQmlComponent> former;
    Stage() {
        window.resize(1280, 900);
        window.show();
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        component = std::make_unique<QQmlComponent>(&engine, QUrl::fromLocalFile(QString::fromLatin1(kField)));
        if (component->isError()) std::fprintf(stderr, "%s\n", qPrintable(component->errorString()));
        former = std::make_unique<QQmlComponent>(&engine);
        former->setData(QByteArray(kFormerField), QUrl(QStringLiteral("file:///former/ReportChoiceField.qml")));
        if (former->isError()) std::fprintf(stderr, "%s\n", qPrintable(former->errorString()));
    }
    // Asks for a frame and waits until it is drawn.
    void nextFrame() {
        bool drawn = false;
        const auto done = QObject::connect(&window, &QQuickWindow::frameSwapped, [&drawn] { drawn = true; });
        window.requestUpdate();
        QElapsedTimer limit;
        limit.start();
        while (!drawn && limit.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        QObject::disconnect(done);
    }
};

Stage& stage() {
    static Stage* made = new Stage;
    return *made;
}

QStringList entries(int n) {
    QStringList out;
    out.reserve(n + 1);
    out << QStringLiteral("All ingredients");
    for (int i = 1; i <= n; ++i) out << QStringLiteral("Ingredient %1 – kg").arg(i, 5, 10, QLatin1Char('0'));
    return out;
}

QQuickItem* makeField(Stage& s, const QStringList& list, bool formerField = false) {
    QQmlComponent* component = formerField ? s.former.get() : s.component.get();
    QObject* made = component->beginCreate(s.engine.rootContext());
    auto* item = qobject_cast<QQuickItem*>(made);
    if (!item) return nullptr;
    item->setProperty("objectName", QStringLiteral("stockIngredient"));
    item->setProperty("icon", QStringLiteral("inventory_2"));
    item->setWidth(300);
    item->setParentItem(s.window.contentItem());
    component->completeCreate();
    // The list comes after the field is made, as the screen's reply does.
    item->setProperty("entries", list);
    return item;
}

void record(benchmark::State& state, const char* what, double ms) {
    state.SetIterationTime(ms / 1e3);
    samples()[std::string(what) + "/" + std::to_string(state.range(0))].push_back(ms);
}

double sinceMs(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

void openField(benchmark::State& state, const char* what, bool formerField) {
    Stage& s = stage();
    const QStringList list = entries(int(state.range(0)));
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        QQuickItem* field = makeField(s, list, formerField);
        if (!field) {
            state.SkipWithError("the field could not be made");
            break;
        }
        s.nextFrame();
        record(state, what, sinceMs(t));
        delete field;
        s.nextFrame();
    }
}

void leaveField(benchmark::State& state, const char* what, bool formerField) {
    Stage& s = stage();
    const QStringList list = entries(int(state.range(0)));
    for (auto _ : state) {
        QQuickItem* field = makeField(s, list, formerField);
        if (!field) {
            state.SkipWithError("the field could not be made");
            break;
        }
        s.nextFrame();
        QElapsedTimer t;
        t.start();
        delete field;
        s.nextFrame();
        record(state, what, sinceMs(t));
    }
}

void BM_ChoiceField_Open(benchmark::State& state) { openField(state, "open", false); }
void BM_ChoiceField_Leave(benchmark::State& state) { leaveField(state, "leave", false); }
void BM_FormerChoiceField_Open(benchmark::State& state) { openField(state, "former open", true); }
void BM_FormerChoiceField_Leave(benchmark::State& state) { leaveField(state, "former leave", true); }

void BM_ChoiceField_ListOpen(benchmark::State& state) {
    Stage& s = stage();
    QQuickItem* field = makeField(s, entries(int(state.range(0))));
    if (!field) {
        state.SkipWithError("the field could not be made");
        return;
    }
    s.nextFrame();
    QObject* menu = field->findChild<QObject*>(QStringLiteral("stockIngredientMenu"));
    if (!menu) {
        state.SkipWithError("the field has no list");
        delete field;
        return;
    }
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        QMetaObject::invokeMethod(menu, "open");
        s.nextFrame();
        record(state, "list", sinceMs(t));
        QMetaObject::invokeMethod(menu, "close");
        s.nextFrame();
    }
    delete field;
    s.nextFrame();
}

BENCHMARK(BM_ChoiceField_Open)->Arg(20)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_ChoiceField_Leave)->Arg(20)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_ChoiceField_ListOpen)->Arg(20)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_FormerChoiceField_Open)->Arg(20)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FormerChoiceField_Leave)->Arg(20)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const char* what : {"open", "leave", "list", "former open", "former leave"}) {
        const double small = median(samples()[std::string(what) + "/20"]);
        const double large = median(samples()[std::string(what) + "/5000"]);
        if (small > 0) std::printf("%s: 20 entries %.1f ms, 5,000 entries %.1f ms (ratio %.2f)\n", what, small, large, large / small);
    }
    return 0;
}
