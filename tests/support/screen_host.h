#pragma once
// The shell's QML objects (theme, texts, toasts, dialogs) and an offscreen window for one screen at
// a time, on the desktop or the small-device canvas: what every screen test builds before it
// loads its page.
#include "presentation/app/app_root.h"
#include "support/layout_switch.h"
#include "support/quick_fixture.h"

#include <memory>

namespace pos::test {

class ScreenHost {
protected:
    // A new window with the chosen layout; the one before is closed first.
    void openScreenHost(bool small) {
        closeScreenHost();
        layout = std::make_unique<LayoutSwitch>(small);
        AppRootOptions o;
        o.prepareWindow = false;
        root = std::make_unique<AppRoot>(o);
        ui = std::make_unique<QuickFixture>();
        root->installInto(ui->engine().rootContext());
        ui->setContextObject("AppHandler", layout.get());
    }
    // The window goes before the shell objects its bindings read.
    void closeScreenHost() {
        ui.reset();
        root.reset();
        layout.reset();
    }

    std::unique_ptr<LayoutSwitch> layout;
    std::unique_ptr<AppRoot> root;
    std::unique_ptr<QuickFixture> ui;
};

}  // namespace pos::test
