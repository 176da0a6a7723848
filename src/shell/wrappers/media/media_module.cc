// The media module: the only code that links Qt Multimedia and Qt TextToSpeech. The terminal
// loads it when the notification sound and voice start (see media_module_api.h). It logs
// nothing itself (the terminal's logger lives in the terminal): failures are thrown or
// returned, and the terminal reports them.
#include "shell/wrappers/media/media_module_api.h"
#include "shell/wrappers/notification_voice_service.h"

#include <QAudioOutput>
#include <QCoroSignal>
#include <QDeadlineTimer>
#include <QLocale>
#include <QMediaPlayer>
#include <QThread>
#include <QTextToSpeech>
#include <QVoice>
#include <algorithm>
#include <mutex>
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

// QtTextToSpeech on one engine (speech-dispatcher with espeak-ng on this platform), on a thread
// of its own: the dispatcher's back end starts the dispatcher and waits for its answers when the
// engine is made and when its voices are listed, which takes seconds. The engine is made, asked
// and spoken to on that thread by queued calls; what it answers comes back to the thread that
// made this object the same way.
class QtSpeechEngine final : public QObject, public SpeechEngine {
public:
    explicit QtSpeechEngine(const QString& engineName) : engineName_(engineName), link_(std::make_shared<Link>()) {
        link_->front = this;
        thread_ = new QThread;
        thread_->setObjectName(QStringLiteral("speech"));
        speaker_ = new Speaker(link_);
        speaker_->moveToThread(thread_);
        thread_->start();
    }

    ~QtSpeechEngine() override {
        {
            const std::lock_guard<std::mutex> turn(link_->mutex);
            link_->front = nullptr;
        }
        Speaker* speaker = speaker_;
        QMetaObject::invokeMethod(speaker, [speaker]() { speaker->stop(); }, Qt::QueuedConnection);
        // A dispatcher that never answers keeps its thread: it is left to the end of the process
        // rather than waited for.
        if (!thread_->wait(QDeadlineTimer(kStopWaitMs))) return;
        delete speaker_;
        delete thread_;
    }

    void start(std::function<void(QStringList)> ready) override {
        Speaker* speaker = speaker_;
        const QString name = engineName_;
        QMetaObject::invokeMethod(
            speaker,
            [speaker, name, ready = std::move(ready)]() mutable {
                const QStringList languages = speaker->make(name);
                speaker->toFront([ready = std::move(ready), languages](QtSpeechEngine&) {
                    if (ready) ready(languages);
                });
            },
            Qt::QueuedConnection);
    }

    void setLanguage(const QString& code) override {
        Speaker* speaker = speaker_;
        QMetaObject::invokeMethod(speaker, [speaker, code]() { speaker->setLanguage(code); }, Qt::QueuedConnection);
    }

    void speak(const QString& text) override {
        Speaker* speaker = speaker_;
        QMetaObject::invokeMethod(speaker, [speaker, text]() { speaker->speak(text); }, Qt::QueuedConnection);
    }

    void setCompletionHandler(std::function<void()> handler) override { onComplete_ = std::move(handler); }

private:
    static constexpr int kStopWaitMs = 2000;

    // The way back to the front object while it lives; the speech thread may outlive it.
    struct Link {
        std::mutex mutex;
        QtSpeechEngine* front = nullptr;
    };

    // Lives on the speech thread, with the engine.
    class Speaker final : public QObject {
    public:
        explicit Speaker(std::shared_ptr<Link> link) : link_(std::move(link)) {}

        // Makes the engine; the languages it speaks.
        QStringList make(const QString& engineName) {
            tts_ = new QTextToSpeech(engineName, this);
            QObject::connect(tts_, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State s) {
                if (s == QTextToSpeech::Speaking) {
                    speaking_ = true;
                } else if (speaking_ && (s == QTextToSpeech::Ready || s == QTextToSpeech::Error)) {
                    speaking_ = false;
                    finished();
                }
            });
            QStringList codes;
            for (const QLocale& l : tts_->availableLocales()) {
                const QString code = QLocale::languageToCode(l.language());
                if (!codes.contains(code)) codes << code;
            }
            return codes;
        }

        // The language's own voice: the engine keeps its voice when the locale changes unless
        // that voice does not speak the new language, so the choice is made here.
        void setLanguage(const QString& code) {
            if (!tts_) return;
            const QLocale wanted(code);
            tts_->setLocale(wanted);
            if (tts_->voice().locale().language() == wanted.language()) return;
            const QList<QVoice> voices = tts_->availableVoices();
            const auto own = std::find_if(voices.begin(), voices.end(),
                                          [&](const QVoice& v) { return v.locale().language() == wanted.language(); });
            if (own != voices.end()) tts_->setVoice(*own);
        }

        void speak(const QString& text) {
            if (!tts_) {
                finished();
                return;
            }
            tts_->say(text);
            // An engine that fails at once reports no state change; finish the text so the queue moves.
            if (tts_->state() == QTextToSpeech::Error) finished();
        }

        void stop() {
            delete tts_;
            tts_ = nullptr;
            thread()->quit();
        }

        // Runs `call` on the front object's thread, if the front object is still there then.
        template <typename Call>
        void toFront(Call call) {
            const std::lock_guard<std::mutex> turn(link_->mutex);
            QtSpeechEngine* front = link_->front;
            if (!front) return;
            QMetaObject::invokeMethod(
                front, [front, call = std::move(call)]() mutable { call(*front); }, Qt::QueuedConnection);
        }

    private:
        void finished() {
            toFront([](QtSpeechEngine& front) {
                if (front.onComplete_) front.onComplete_();
            });
        }

        std::shared_ptr<Link> link_;
        QTextToSpeech* tts_ = nullptr;
        bool speaking_ = false;
    };

    QString engineName_;
    std::shared_ptr<Link> link_;
    QThread* thread_ = nullptr;
    Speaker* speaker_ = nullptr;
    std::function<void()> onComplete_;
};

SoundPlayer* makeSoundPlayer() { return new QtSoundPlayer(); }

SpeechEngine* makeSpeechEngine(const QString& engineName) {
    if (!QTextToSpeech::availableEngines().contains(engineName)) return nullptr;
    return new QtSpeechEngine(engineName);
}

const MediaModuleApi api{kMediaModuleApiVersion, &makeSoundPlayer, &makeSpeechEngine};

}  // namespace

extern "C" Q_DECL_EXPORT const pos::MediaModuleApi* pos_media_module_api() { return &api; }
