// Whatever ends the demo back office is the last line of its log: a signal that stops it, a
// fatal one, an abort. Each case starts a back office of its own, has it answer a request, then
// ends it as that signal would.
#include "support/demo_backoffice.h"
#include "support/loopback_service.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <csignal>
#include <sys/types.h>

namespace pos {
namespace {

TEST(DemoBackofficeEnd, TheLogSaysWhatEndedIt) {
    struct Case {
        int signal;
        const char* lastLine;
    };
    const Case cases[] = {
        {SIGSEGV, "demo-backoffice: ended by the fatal signal SIGSEGV (segmentation fault)"},
        {SIGBUS, "demo-backoffice: ended by the fatal signal SIGBUS (bus error)"},
        {SIGABRT, "demo-backoffice: ended by the signal SIGABRT (aborted)"},
        {SIGTERM, "demo-backoffice: stopped by the signal SIGTERM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastLine);
        QProcess process;
        const quint16 port =
            test::startLoopbackService(process, test::DemoBackoffice::binaryPath(), {"--port", "0"}, "demo back office", 60000);
        ASSERT_NE(port, 0);
        EXPECT_EQ(test::callLoopback(port, "GET", QStringLiteral("/__control/requests")).first, 200);
        ASSERT_EQ(::kill(pid_t(process.processId()), c.signal), 0);
        ASSERT_TRUE(process.waitForFinished(20000));
        // The signal still ends it as the signal does: its parent sees a crash, not an exit.
        EXPECT_EQ(process.exitStatus(), QProcess::CrashExit);
        EXPECT_EQ(process.exitCode(), c.signal);
        const QStringList log = QString::fromUtf8(process.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_FALSE(log.isEmpty());
        EXPECT_EQ(log.last(), QString::fromLatin1(c.lastLine)) << log.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(log.filter(QStringLiteral("demo-backoffice: ")).size(), 1) << "the end is written once";
    }
}

// A bad argument ends it with its own message and the end after it.
TEST(DemoBackofficeEnd, ARefusedStartSaysSoAndHowItEnded) {
    QProcess process;
    process.start(test::DemoBackoffice::binaryPath(), {"--port", "70000"});
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 2);
    const QStringList log = QString::fromUtf8(process.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(log.size(), 2) << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(log[0], QStringLiteral("invalid --port"));
    EXPECT_EQ(log[1], QStringLiteral("demo-backoffice: exited"));
}

}  // namespace
}  // namespace pos
