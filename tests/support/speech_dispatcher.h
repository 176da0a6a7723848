#pragma once
// A speech-dispatcher of the test's own: espeak-ng voices, audio into libao's null driver (the
// dispatcher hangs when it has no audio output), on a unix socket in a private folder. While it
// runs, SPEECHD_ADDRESS points the process's speech engines at it.
#include <QByteArray>
#include <QProcess>
#include <QTemporaryDir>

namespace pos::test {

class SpeechDispatcher {
public:
    SpeechDispatcher();
    ~SpeechDispatcher();
    SpeechDispatcher(const SpeechDispatcher&) = delete;
    SpeechDispatcher& operator=(const SpeechDispatcher&) = delete;

    // Started and listening (waited for at most `timeoutMs`).
    bool start(int timeoutMs = 15000);
    QString log() const;

private:
    QTemporaryDir dir_;
    QProcess process_;
    QByteArray previousAddress_;
    bool hadAddress_ = false;
};

// Where the test main points speech engines unless a test starts a dispatcher: a socket that
// does not exist, so that no test ever starts the user session's dispatcher (it would wait for an
// audio device that is not there).
void pointSpeechAtNoDispatcher();

}  // namespace pos::test
