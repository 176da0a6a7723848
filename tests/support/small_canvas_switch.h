#pragma once
// Sets the debug-build switch of the small-device canvas for one test and takes it away again.
#include "shell/window/app_handler.h"

#include <QtGlobal>

namespace pos::test {

struct SmallCanvasSwitch {
    explicit SmallCanvasSwitch(const char* value) { qputenv(AppHandler::kSmallCanvasVariable, value); }
    ~SmallCanvasSwitch() { qunsetenv(AppHandler::kSmallCanvasVariable); }
    SmallCanvasSwitch(const SmallCanvasSwitch&) = delete;
    SmallCanvasSwitch& operator=(const SmallCanvasSwitch&) = delete;
};

}  // namespace pos::test
