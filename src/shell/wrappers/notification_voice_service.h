#pragma once
// Spoken notices ("a new online order") read out by the speech engine, one at a time in the
// order given. Nothing is spoken while the engine cannot speak the current language; a notice
// given while the engine is still starting waits for it.
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace pos {

class NotificationVoiceService {
public:
    virtual ~NotificationVoiceService() = default;
    virtual QCoro::Task<> init() = 0;
    virtual QCoro::Task<> setLanguage(QString languageCode) = 0;
    virtual QCoro::Task<> play(QString text) = 0;
    virtual bool isSupportedLocale() const = 0;
};

// The speech engine as the voice service needs it (a seam so the queue can be tested without
// an audio device).
class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;
    // Starts the engine and calls `ready` once, on the caller's thread, with the language codes
    // ("en", "vi") it can speak. An engine that waits on another process to start does that
    // waiting off the caller's thread.
    virtual void start(std::function<void(QStringList languages)> ready) = 0;
    virtual void setLanguage(const QString& code) = 0;
    virtual void speak(const QString& text) = 0;
    // Called by the engine, on the UI thread, when a text is finished.
    virtual void setCompletionHandler(std::function<void()> handler) = 0;
};

// QtTextToSpeech on speech-dispatcher (with espeak-ng, which has voices for Vietnamese, Spanish
// and English), made by the media module on a thread of its own; an engine that speaks no
// language when it is not installed. The dispatcher is the user session's (started on demand),
// or the one at SPEECHD_ADDRESS.
std::unique_ptr<SpeechEngine> makeQtSpeechEngine(const QString& engineName = QStringLiteral("speechd"));

class NotificationVoiceServiceImpl final : public NotificationVoiceService {
public:
    using EngineMaker = std::function<std::unique_ptr<SpeechEngine>()>;
    // savedLanguage: the language the user chose, else the environment's default.
    NotificationVoiceServiceImpl(std::function<QString()> savedLanguage, EngineMaker makeEngine = {});
    ~NotificationVoiceServiceImpl() override;

    QCoro::Task<> init() override;
    QCoro::Task<> setLanguage(QString languageCode) override;
    QCoro::Task<> play(QString text) override;
    bool isSupportedLocale() const override { return supportedLocale_; }

    void addToQueue(const QString& text);

    const QString& language() const { return language_; }
    const QStringList& queue() const { return queue_; }
    bool isSpeaking() const { return speaking_; }
    // Whether the engine has started and said which languages it speaks.
    bool isReady() const { return ready_; }

private:
    void onEngineReady(QStringList languages);
    void applyLanguage();
    bool verifySupportedLocale();
    void trySpeakNext();
    void onSpeakComplete();

    std::function<QString()> savedLanguage_;
    EngineMaker makeEngine_;
    std::unique_ptr<SpeechEngine> engine_;
    bool ready_ = false;
    QStringList languages_;  // what the started engine speaks
    bool supportedLocale_ = false;
    QString language_;
    QStringList queue_;
    bool speaking_ = false;
    QStringList reportedUnsupported_;  // the languages already said to have no voice
};

// For builds that speak nothing: every call completes at once.
class NotificationVoiceServiceWinImpl final : public NotificationVoiceService {
public:
    QCoro::Task<> init() override { co_return; }
    QCoro::Task<> setLanguage(QString) override { co_return; }
    QCoro::Task<> play(QString) override { co_return; }
    bool isSupportedLocale() const override { return false; }
};

}  // namespace pos
