#pragma once
// The inventory section on screen against the demo inventory service on loopback, for the
// benchmarks that time its screens: the section opened as the application opens it (its registry
// made at the first opening, its shared lists loaded at every opening) in a window of the desktop
// size, a route taken to the first frame that shows what it should, with the longest gap of the
// UI thread meanwhile. Needs the built demo back office (for the manager's token) and Node with
// the demo inventory service's packages (scripts/setup.sh).
#include "data/remote/inventory/demo_inventory.h"
#include "presentation/features/inventory/shell/inventory_di.h"
#include "presentation/features/inventory/shell/inventory_navigator.h"
#include "presentation/features/inventory/shell/inventory_root_view_model.h"
#include "screen_bench.h"
#include "shell/routes/app_navigate.h"
#include "support/demo_backoffice.h"
#include "support/qml_plugins.h"
#include "support/screen_host.h"
#include "ui_heartbeat.h"

#include <cstdio>
#include <functional>
#include <string>
#include <utility>

namespace bench {

inline const QString kInventoryTenant = QStringLiteral("tenant-demo");

inline std::string numbered(const char* prefix, int i) {
    char text[64];
    std::snprintf(text, sizeof text, "%s%05d", prefix, i);
    return text;
}

// The application's page stack alone, as the section's pages are shown in it.
inline constexpr char kPageStack[] = R"(
import QtQuick
import Pos.App
Item { PageStack { anchors.fill: parent } }
)";

struct InventorySection : pos::test::ScreenHost {
    pos::test::DemoBackoffice backoffice;
    pos::test::DemoInventory service;
    QString token;
    std::string error;

    // Against the service's fixture of that name (its own fixture when none is named).
    explicit InventorySection(const QString& fixture = {}) : service(fixture) {
        using namespace pos::inventory;
        if (!backoffice.running() || !service.running()) {
            error = "the demo back office or inventory service did not start";
            return;
        }
        token = backoffice.token(QStringLiteral("user-manager"));
        InventoryDI::ClientOptions options;
        options.endpoint = [this] { return service.endpoint(); };
        options.readAccessToken = [this]() -> QCoro::Task<std::optional<QString>> { co_return std::as_const(token); };
        options.readTenantId = [] { return kInventoryTenant; };
        InventoryDI::instance().setClientOptions(std::move(options));
        openScreenHost(false);
        if (!ui->loadString(QString::fromLatin1(kPageStack), QSize(1280, 900)))
            error = "the page stack did not load: " + ui->errors().toStdString();
    }
    ~InventorySection() {
        closeScreenHost();
        pos::inventory::InventoryDI::instance().setClientOptions({});
    }
    InventorySection(const InventorySection&) = delete;
    InventorySection& operator=(const InventorySection&) = delete;

    pos::inventory::InventoryRootViewModel* rootModel() {
        QQuickItem* s = ui->find(QStringLiteral("inventoryRootScreen"));
        return s ? qvariant_cast<pos::inventory::InventoryRootViewModel*>(s->property("model")) : nullptr;
    }
    // The section opened afresh on its dashboard, its shared lists loaded.
    bool open() {
        root->navigator()->removeAllAndPush(QStringLiteral("/inventory"));
        if (!ui->waitFor([&] { return rootModel() && rootModel()->loaded(); }, 20000))
            return fail("the section did not open: " + ui->errors().toStdString());
        ui->waitFor([&] { return !ui->loading(); }, 20000);
        return ui->settle(10000) || fail("the section's dashboard did not come to rest");
    }
    bool settle() { return ui->settle(10000); }
    bool fail(std::string what) {
        if (error.empty()) error = std::move(what);
        return false;
    }

    // A list's first rows: a delegate of the visible list (not its header or footer) laid out
    // on screen.
    QQuickItem* list(const char* name) const { return ui->findVisible(QString::fromLatin1(name)); }
    static bool showsRows(QQuickItem* view) {
        if (!view || view->property("count").toInt() <= 0) return false;
        const auto* content = qvariant_cast<QQuickItem*>(view->property("contentItem"));
        if (!content) return false;
        const auto* header = qvariant_cast<QQuickItem*>(view->property("headerItem"));
        const auto* footer = qvariant_cast<QQuickItem*>(view->property("footerItem"));
        for (QQuickItem* child : content->childItems())
            if (child != header && child != footer && child->isVisible() && child->height() > 0 && child->width() > 0)
                return true;
        return false;
    }

    // Takes the route (above the section's pages with `push`, else in place of them) and times it
    // to the first frame for which `drawn` holds as the frame is synchronised: the milliseconds to
    // that frame on screen (negative when none came within the limit) and the longest UI-thread
    // gap meanwhile.
    std::pair<double, double> timeRoute(const QString& route, const std::function<bool()>& drawn,
                                        pos::RouteArguments args = {}, bool push = false) {
        FirstFrame frame(ui->window(), drawn);
        Heartbeat beat;
        beat.start();
        frame.start();
        auto* navigator = pos::inventory::InventoryNavigator::current();
        if (push)
            navigator->push(route, std::move(args));
        else
            navigator->pushAndRemoveAll(route, std::move(args));
        const bool done = ui->waitFor([&] { return frame.drawn(); }, 60000);
        const double stall = beat.stop();
        return {done ? frame.ms() : -1.0, stall};
    }
};

}  // namespace bench
