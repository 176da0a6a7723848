// --help and --version: answered before anything starts, also with no display at all.
#include "app/command_line.h"
#include "shell/env/env.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <QProcessEnvironment>

namespace pos {
namespace {

TEST(CommandLine, HelpAndVersionAnswerAndOtherArgumentsStartTheTerminal) {
    const QString version = QStringLiteral("pos-terminal %1 (%2 edition)\n").arg(versionName(), Env::projectName());
    struct Case {
        QStringList arguments;
        std::optional<QString> startsWith;  // none: the terminal starts
    };
    const std::vector<Case> cases{{{"--version"}, version},
                                  {{"-v"}, version},
                                  {{"--help"}, QStringLiteral("Usage: pos-terminal [options]\n")},
                                  {{"-platform", "offscreen", "-h"}, QStringLiteral("Usage: pos-terminal")},
                                  {{}, std::nullopt},
                                  {{"-platform", "offscreen"}, std::nullopt},
                                  {{"--helpful"}, std::nullopt}};
    for (const Case& c : cases) {
        const auto answer = answerCommandLine(c.arguments);
        ASSERT_EQ(answer.has_value(), c.startsWith.has_value()) << c.arguments.join(' ').toStdString();
        if (!answer) continue;
        EXPECT_EQ(answer->exitCode, 0);
        EXPECT_TRUE(answer->text.startsWith(*c.startsWith)) << answer->text.toStdString();
    }
    EXPECT_TRUE(answerCommandLine({"--help"})->text.contains(QStringLiteral("-v, --version")));
}

TEST(CommandLine, TheVirtualKeyboardIsNeverAskedFor) {
    const std::vector<std::pair<const char*, bool>> cases{
        {"qtvirtualkeyboard", true}, {"QtVirtualKeyboard", true}, {"ibus", false}};
    for (const auto& [module, dropped] : cases) {
        qputenv("QT_IM_MODULE", module);
        EXPECT_EQ(keepVirtualKeyboardOut(), dropped) << module;
        EXPECT_EQ(qEnvironmentVariableIsSet("QT_IM_MODULE"), !dropped) << module;
    }
    qunsetenv("QT_IM_MODULE");
    EXPECT_FALSE(keepVirtualKeyboardOut());
}

TEST(CommandLine, TheTerminalAnswersWithoutADisplay) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    for (const char* option : {"--version", "--help"}) {
        QProcess terminal;
        terminal.setProcessEnvironment(env);
        terminal.start(QStringLiteral(POS_BINARY_DIR "/src/app/pos-terminal"), {QString::fromLatin1(option)});
        ASSERT_TRUE(terminal.waitForFinished(20000)) << option;
        EXPECT_EQ(terminal.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(terminal.exitCode(), 0) << option;
        const QString out = QString::fromLocal8Bit(terminal.readAllStandardOutput());
        EXPECT_EQ(out, answerCommandLine({QString::fromLatin1(option)})->text) << option;
    }
}

}  // namespace
}  // namespace pos
