// The media module: the only code that links Qt Multimedia and Qt TextToSpeech. The terminal
// loads it when the notification sound and voice start (see media_module_api.h). It logs
// nothing itself (the terminal's logger lives in the terminal): failures are thrown or
// returned, and the terminal reports them.
#include "shell/wrappers/media/media_module_api.h"
#include "shell/wrappers/notification_voice_service.h"

#include <QAudioOutput>
#include <QCoroSignal>
#include <QLocale>
#include <QMediaPlayer>
#include <QTextToSpeech>
#include <QVoice>
#include <algorithm>
#include <stdexcept>

namespace {

using namespace pos;

class QtSoundPlayer final : public SoundPlayer {
public:
    QtSoundPlayer() { player_.setAudioOutput(&output_); }

    QCoro::Task<> load(QUrl source, int timeoutMs) override {
        player_.setSource(source);
        // Loaded ahead of the first request so that the first sound is not late.
        if (player_.mediaStatus() == QMediaPlayer::LoadingMedia)
            co_await qCoro(&player_, &QMediaPlayer::mediaStatusChanged, std::chrono::milliseconds(timeoutMs));
        if (player_.mediaStatus() == QMediaPlayer::InvalidMedia)
            throw std::runtime_error("cannot load the notification sound: " + player_.errorString().toStdString());
    }

    bool hasSource() const override { return !player_.source().isEmpty() && player_.mediaStatus() != QMediaPlayer::InvalidMedia; }

    void play() override {
        if (player_.playbackState() == QMediaPlayer::PlayingState) player_.pause();
        player_.setPosition(0);
        player_.play();
        if (player_.error() != QMediaPlayer::NoError) throw std::runtime_error(player_.errorString().toStdString());
    }

private:
    // The output outlives the player that plays into it.
    QAudioOutput output_;
    QMediaPlayer player_;
};

// QtTextToSpeech on one engine (speech-dispatcher with espeak-ng on this platform).
class QtSpeechEngine final : public QObject, public SpeechEngine {
public:
    explicit QtSpeechEngine(const QString& engineName) : tts_(engineName) {
        QObject::connect(&tts_, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State s) {
            if (s == QTextToSpeech::Speaking) {
                speaking_ = true;
            } else if (speaking_ && (s == QTextToSpeech::Ready || s == QTextToSpeech::Error)) {
                speaking_ = false;
                if (onComplete_) onComplete_();
            }
        });
    }

    QStringList supportedLanguages() const override {
        QStringList codes;
        for (const QLocale& l : tts_.availableLocales()) {
            const QString code = QLocale::languageToCode(l.language());
            if (!codes.contains(code)) codes << code;
        }
        return codes;
    }
    // The language's own voice: the engine keeps its voice when the locale changes unless
    // that voice does not speak the new language, so the choice is made here.
    void setLanguage(const QString& code) override {
        const QLocale wanted(code);
        tts_.setLocale(wanted);
        if (tts_.voice().locale().language() == wanted.language()) return;
        const QList<QVoice> voices = tts_.availableVoices();
        const auto own = std::find_if(voices.begin(), voices.end(),
                                      [&](const QVoice& v) { return v.locale().language() == wanted.language(); });
        if (own != voices.end()) tts_.setVoice(*own);
    }
    void speak(const QString& text) override {
        tts_.say(text);
        // An engine that fails at once reports no state change; finish the text so the queue moves.
        if (tts_.state() == QTextToSpeech::Error && onComplete_)
            QMetaObject::invokeMethod(
                this,
                [this]() {
                    if (onComplete_) onComplete_();
                },
                Qt::QueuedConnection);
    }
    void setCompletionHandler(std::function<void()> handler) override { onComplete_ = std::move(handler); }

private:
    QTextToSpeech tts_;
    std::function<void()> onComplete_;
    bool speaking_ = false;
};

SoundPlayer* makeSoundPlayer() { return new QtSoundPlayer(); }

SpeechEngine* makeSpeechEngine(const QString& engineName) {
    if (!QTextToSpeech::availableEngines().contains(engineName)) return nullptr;
    return new QtSpeechEngine(engineName);
}

const MediaModuleApi api{kMediaModuleApiVersion, &makeSoundPlayer, &makeSpeechEngine};

}  // namespace

extern "C" Q_DECL_EXPORT const pos::MediaModuleApi* pos_media_module_api() { return &api; }
