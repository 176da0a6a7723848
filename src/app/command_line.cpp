#include "app/command_line.h"

#include "shell/env/env.h"

#include <QByteArray>

namespace pos {

std::optional<CommandLineAnswer> answerCommandLine(const QStringList& arguments) {
    for (const QString& a : arguments) {
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            return CommandLineAnswer{
                0, QStringLiteral("Usage: pos-terminal [options]\n"
                                  "The point-of-sale terminal: sales, orders, tables, kitchen display and printing.\n"
                                  "\n"
                                  "Options:\n"
                                  "  -h, --help     Shows this help and exits.\n"
                                  "  -v, --version  Shows the version and the edition, and exits.\n"
                                  "\n"
                                  "Qt's own options (-platform, -style, -qmljsdebugger …) are taken as Qt takes them.\n")};
        }
        // The version with its build number and the edition: what names the installed package.
        if (a == QLatin1String("--version") || a == QLatin1String("-v"))
            return CommandLineAnswer{0, QStringLiteral("pos-terminal %1 (%2 edition)\n").arg(versionName(), Env::projectName())};
    }
    return std::nullopt;
}

bool keepVirtualKeyboardOut() {
    if (!qgetenv("QT_IM_MODULE").toLower().contains("virtualkeyboard")) return false;
    qunsetenv("QT_IM_MODULE");
    return true;
}

}  // namespace pos
