#include "shell/routes/shell_switches.h"

#include "shell/env/env_values.h"

namespace pos {

namespace {
ShellSwitches& current() {
    static ShellSwitches s;
    return s;
}
}  // namespace

void setShellSwitches(ShellSwitches switches) { current() = std::move(switches); }
void resetShellSwitches() { current() = ShellSwitches{}; }

bool shellKdsEnabled() { return current().kdsEnabled ? current().kdsEnabled() : false; }
QString shellHomeVersion() { return current().homeVersion ? current().homeVersion() : QStringLiteral("1"); }
QString shellResourceUrl() { return current().resourceUrl ? current().resourceUrl() : QStringLiteral(POS_ENV_RESOURCE_URL); }

}  // namespace pos
