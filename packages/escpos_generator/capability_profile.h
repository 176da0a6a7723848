#pragma once
// What a printer model is known to support. Only the default profile's code pages are read,
// and no command uses them; the generator holds the profile for the connection's length.
#include <QByteArray>
#include <QString>
#include <vector>

namespace pos::escpos {

struct CodePage {
    int id = 0;
    QString name;
    bool operator==(const CodePage&) const = default;
};

struct CapabilityProfile {
    QString name;
    std::vector<CodePage> codePages;

    // The default profile of the built-in capability table.
    static CapabilityProfile load();
    // The "default" entry under "profiles" of a capability table in JSON; throws
    // std::runtime_error when the text does not parse or has no default profile.
    static CapabilityProfile fromJson(const QByteArray& json);
    bool operator==(const CapabilityProfile&) const = default;
};

}  // namespace pos::escpos
