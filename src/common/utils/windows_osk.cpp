#include "common/utils/windows_osk.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace pos::WindowsOSK {

bool close() {
#ifdef Q_OS_WIN
    try {
        HWND window = FindWindowW(L"IPTip_Main_Window", nullptr);
        if (window == nullptr) return false;
        const LRESULT answer = SendMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        logger(lcApp()).d(QStringLiteral("Touch keyboard close answered %1").arg(qint64(answer)));
        return true;
    } catch (const std::exception& error) {
        logger(lcApp()).e(QStringLiteral("Closing the touch keyboard failed"), error);
        return false;
    }
#else
    return false;
#endif
}

}  // namespace pos::WindowsOSK
