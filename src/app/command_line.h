#pragma once
// What the terminal answers on its command line before it starts anything: --help and
// --version print their text and end the process, with no window and no display needed. Every
// other argument is left to Qt (-platform, -style …) and the terminal starts as usual.
#include <QString>
#include <QStringList>
#include <optional>

namespace pos {

struct CommandLineAnswer {
    int exitCode = 0;
    QString text;  // for standard output
    bool operator==(const CommandLineAnswer&) const = default;
};

// `arguments` without the program name.
std::optional<CommandLineAnswer> answerCommandLine(const QStringList& arguments);

// Qt's virtual keyboard is GPL-3 and must never load into the terminal: an input method setting
// (QT_IM_MODULE) that names it is dropped before the application object exists. Answers whether
// it was there.
bool keepVirtualKeyboardOut();

}  // namespace pos
