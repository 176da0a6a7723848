#include "presentation/support/web_engine.h"

#include "presentation/widgets/web_view/portal_web_profile.h"

#include <unistd.h>
#include <QFile>
#include <QTemporaryDir>

namespace pos::test {

void prepareWebEngine() {
    static QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
    initWebEngine();
}

}  // namespace pos::test
