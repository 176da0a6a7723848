#pragma once
// The configuration switches the shell reads (kitchen display on/off, home layout version,
// resource address of the update feed), kept behind one small seam so the shell does not depend
// on how the configuration is loaded. Start-up installs the provider that reads the loaded
// configuration; until then the compiled defaults hold.
#include <QString>
#include <functional>

namespace pos {

struct ShellSwitches {
    std::function<bool()> kdsEnabled;
    std::function<QString()> homeVersion;
    std::function<QString()> resourceUrl;
};

// Missing functions fall back to the defaults (kitchen display off, home "1", the compiled
// resource address).
void setShellSwitches(ShellSwitches switches);
void resetShellSwitches();
bool shellKdsEnabled();
QString shellHomeVersion();
QString shellResourceUrl();

}  // namespace pos
