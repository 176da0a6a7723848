#pragma once
// A stand-in for the application handler with a chosen layout, for screen tests that load a
// screen on the desktop or the small-device canvas (given to the view as its `AppHandler`).
#include "shell/window/app_handler.h"

namespace pos::test {

class LayoutSwitch : public AppHandler {
public:
    explicit LayoutSwitch(bool small) : AppHandler(nullptr) { setSmallDevice(small); }
};

}  // namespace pos::test
