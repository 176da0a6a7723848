#pragma once
// The whole terminal in a benchmark's process (its start-up, registry, box store and root view, as
// the whole-app tests start it) against the demo back office and a broker, walked through its
// window as a cashier does: signed in once (shop, phone, PIN, "Enter"), its shift opened, and left
// at the sign-in screen after a "Lunch break" sign-out (the shift stays open). And the time from a
// tap to the frame on screen that first shows an item; and the main of such a benchmark. The
// benchmarks that use it add the tests' fixtures to their sources (benchmarks/CMakeLists.txt).
#include "data/models/catalog/product.h"
#include "large_catalogue.h"
#include "screen_bench.h"
#include "support/demo_terminal.h"
#include "ui_core/widgets/tap_throttle.h"

#include <QKeyEvent>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct WalkedTerminal {
    pos::test::DemoTerminal app;
    pos::test::QuickFixture& ui = app.ui;
    pos::test::DemoBackoffice* demo = nullptr;
    std::map<int, std::vector<pos::Product>> catalogues;
    std::string error;

    QString route() const { return app.route(); }
    bool at(const QString& name, int timeoutMs = 20000) {
        return ui.waitFor([&] { return route() == name; }, timeoutMs);
    }
    // The item once it shows and can be tapped (not disabled, not loading, no overlay over it).
    QQuickItem* ready(const QString& name, int timeoutMs = 20000) {
        QQuickItem* found = nullptr;
        ui.waitFor(
            [&] {
                found = ui.findVisible(name);
                return found && found->isEnabled() && !found->property("disabled").toBool() &&
                       !found->property("loading").toBool() && !ui.loading();
            },
            timeoutMs);
        return found;
    }
    // A tap at the item's place as soon as it can be tapped.
    bool tapNow(const QString& name) {
        QQuickItem* item = ready(name);
        if (!item) return fail("nothing to tap named " + name.toStdString() + " on " + route().toStdString());
        pos::TapThrottle::resetForTests();  // a person's taps are further apart than the throttle
        ui.clickAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
        return true;
    }
    // The same once the page has come to rest, as a person taps.
    bool tap(const QString& name) {
        if (!ready(name)) return fail("nothing to tap named " + name.toStdString() + " on " + route().toStdString());
        ui.settle();
        return tapNow(name);
    }
    bool typeInto(const QString& field, const QString& text) {
        if (!tap(field)) return false;
        QQuickItem* item = ui.findVisible(field);
        for (int i = item ? int(item->property("text").toString().size()) : 0; i > 0; --i) {
            QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
            QCoreApplication::sendEvent(ui.window(), &back);
        }
        ui.type(text);
        return true;
    }
    bool fail(std::string what) {
        if (error.empty()) error = std::move(what);
        return false;
    }

    // Everything up to the sign-in's last tap: the form filled and sent, the shop row shown.
    bool signInUpToTheShop() {
        if (!at(QStringLiteral("/onboarding"))) return fail("no sign-in screen: on " + route().toStdString());
        return typeInto(QStringLiteral("brandField"), QStringLiteral("demo")) &&
               typeInto(QStringLiteral("phoneField"), QStringLiteral("0900000002")) &&
               typeInto(QStringLiteral("pinField"), QStringLiteral("5678")) && tap(QStringLiteral("enterButton")) &&
               ready(QStringLiteral("shopRow_0")) != nullptr && ui.settle();
    }
    bool signOutForLunch() {
        if (!tap(QStringLiteral("drawerButton")) || !tap(QStringLiteral("drawerLogout")) ||
            !tap(QStringLiteral("logoutLunchBreak")))
            return false;
        return at(QStringLiteral("/onboarding")) || fail("the sign-out did not reach the sign-in screen");
    }

    // Starts everything, opens the shift that every run then carries on with and signs out for
    // lunch; `credentialService` keeps the benchmark's keyring entries apart.
    bool start(const QString& credentialService) {
        if (const QString e = app.startServices(); !e.isEmpty()) return fail(e.toStdString());
        demo = app.demo.get();
        if (const QString e = app.startTerminal(credentialService); !e.isEmpty()) return fail(e.toStdString());
        if (!signInUpToTheShop() || !tap(QStringLiteral("shopRow_0"))) return false;
        if (!at(QStringLiteral("/startShift"))) return fail("no shift screen after the sign-in");
        ui.waitFor([&] { return ui.findVisible("amountField") || ui.findVisible("shiftCard"); }, 20000);
        if (ui.findVisible(QStringLiteral("shiftCard")) && !tap(QStringLiteral("startNewShiftButton"))) return false;
        if (!tap(QStringLiteral("amountField"))) return false;
        ui.type(QStringLiteral("50000"));
        if (!tap(QStringLiteral("confirmButton")) || !at(QStringLiteral("/home"))) return fail("the shift did not open");
        return signOutForLunch();
    }

    const std::vector<pos::Product>& catalogue(int count) {
        auto found = catalogues.find(count);
        if (found == catalogues.end()) {
            std::vector<pos::Product> products = catalogueProducts(count);
            // On sale the whole day in the shop's zone, so that the tiles show whatever hour the
            // benchmark runs at (the sale hours are still checked for every tile).
            for (pos::Product& p : products)
                for (pos::OpeningHour& hours : p.openingHours)
                    for (pos::TimeRange& range : hours.timeRanges) {
                        range.fromHour = QStringLiteral("00:00");
                        range.toHour = QStringLiteral("23:59");
                    }
            found = catalogues.emplace(count, std::move(products)).first;
        }
        return found->second;
    }
};

// Whether a visible item of that name (with a size) is drawn below `item`, a name ending in '*'
// being any name it begins: looked for where the items are drawn from, a hidden branch skipped
// whole.
inline bool showsItem(QQuickItem* item, const QString& name) {
    if (!item->isVisible() || item->opacity() <= 0) return false;
    const bool named = name.endsWith(QLatin1Char('*')) ? item->objectName().startsWith(QStringView(name).chopped(1))
                                                       : item->objectName() == name;
    if (named) return item->width() > 0 && item->height() > 0;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(), [&](QQuickItem* child) { return showsItem(child, name); });
}

// The first frame on screen that draws a visible item of that name, from start().
class FrameWatch : public FirstFrame {
public:
    FrameWatch(QQuickWindow* window, const QString& name)
        : FirstFrame(window, [window, name] { return showsItem(window->contentItem(), name); }) {}
    double elapsedMs() const { return sinceStartMs(); }
    // Waits for that frame; false when it does not come in time.
    bool waitDrawn(pos::test::QuickFixture& ui, int timeoutMs = 60000) {
        return ui.waitFor([&] { return drawn(); }, timeoutMs);
    }
    double drawnSeconds() const { return ms() / 1e3; }
};

// The main of a benchmark that walks the terminal, in English; `done` runs after the runs, while
// the application still stands (it ends the terminal and prints the summary).
inline int runWalkedBenchmarks(int argc, char** argv, const std::function<void()>& done) {
    return runScreenBenchmarks(argc, argv, "en", {}, done);
}

}  // namespace bench
