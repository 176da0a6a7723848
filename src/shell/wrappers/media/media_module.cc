// The media module: the only code that links Qt Multimedia and Qt TextToSpeech. The terminal
// loads it when the notification sound and voice start (see media_module_api.h). It logs
// nothing itself (the terminal's logger lives in the terminal): failures are thrown or
// returned, and the terminal reports them.
#include "shell/wrappers/media/media_module_api.h"
#include "shell/wrappers/notification_voice_service.h"

#include <QAudioOutput>
#include <QCoroFuture>
#include <QDeadlineTimer>
#include <QFuture>
#include <QLocale>
#include <QMediaPlayer>
#include <QPromise>
#include <QThread>
#include <QTextToSpeech>
#include <QTimer>
#include <QVoice>
#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace {

using namespace pos;

// A thread of its own for a media object that waits on another process when it is made or asked
// (the sound server, the speech dispatcher): `Worker` is made here and moved to the thread, and
// told what to do by queued calls. At the end the worker's stop() runs on the thread and ends
// it; a thread still held by the other process is left to the end of the process rather than
// waited for.
template <class Worker>
class WorkerThread {
public:
    template <class... Args>
    explicit WorkerThread(const QString& name, Args&&... args) : worker_(new Worker(std::forward<Args>(args)...)) {
        thread_ = new QThread;
        thread_->setObjectName(name);
        worker_->moveToThread(thread_);
        thread_->start();
    }
    ~WorkerThread() {
        post([](Worker& w) { w.stop(); });
        if (!thread_->wait(QDeadlineTimer(kStopWaitMs))) return;
        delete worker_;
        delete thread_;
    }
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Runs `call` with the worker on its thread.
    template <class Call>
    void post(Call call) {
        Worker* worker = worker_;
        QMetaObject::invokeMethod(
            worker, [worker, call = std::move(call)]() mutable { call(*worker); }, Qt::QueuedConnection);
    }

private:
    static constexpr int kStopWaitMs = 2000;
    Worker* worker_;
    QThread* thread_ = nullptr;
};

// The notification sound on a thread of its own: the audio output connects to the sound server
// when it is made, which takes a good part of a second where none answers.
class QtSoundPlayer final : public SoundPlayer {
public:
    QtSoundPlayer() : shared_(std::make_shared<Shared>()), thread_(QStringLiteral("sound"), shared_) {}

    QCoro::Task<> load(QUrl source, int timeoutMs) override {
        auto done = std::make_shared<QPromise<QString>>();
        QFuture<QString> answer = done->future();
        done->start();
        thread_.post([source, timeoutMs, done](Player& p) { p.load(source, timeoutMs, done); });
        const QString failure = co_await answer;
        if (!failure.isEmpty()) throw std::runtime_error(failure.toStdString());
    }

    bool hasSource() const override {
        const std::lock_guard<std::mutex> turn(shared_->mutex);
        return shared_->hasSource;
    }

    void play() override {
        thread_.post([](Player& p) { p.play(); });
        // The player's last error, as it was when this was asked.
        const std::lock_guard<std::mutex> turn(shared_->mutex);
        if (!shared_->error.isEmpty()) throw std::runtime_error(shared_->error.toStdString());
    }

private:
    // What the thread tells the caller's side.
    struct Shared {
        std::mutex mutex;
        bool hasSource = false;
        QString error;
    };

    // Lives on the sound thread, with the output and the player it makes there.
    class Player final : public QObject {
    public:
        explicit Player(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

        void load(const QUrl& source, int timeoutMs, const std::shared_ptr<QPromise<QString>>& done) {
            finishLoad();  // a load still waiting ends with what it has
            make();
            player_->setSource(source);
            finishLoad_ = [this, done]() {
                const bool invalid = player_->mediaStatus() == QMediaPlayer::InvalidMedia;
                {
                    const std::lock_guard<std::mutex> turn(shared_->mutex);
                    shared_->hasSource = !player_->source().isEmpty() && !invalid;
                }
                done->addResult(invalid ? QStringLiteral("cannot load the notification sound: ") + player_->errorString()
                                        : QString());
                done->finish();
            };
            // Loaded ahead of the first request so that the first sound is not late.
            if (player_->mediaStatus() != QMediaPlayer::LoadingMedia) {
                finishLoad();
                return;
            }
            auto* limit = new QTimer(this);
            limit->setSingleShot(true);
            const auto once = [this, limit]() {
                if (player_) QObject::disconnect(player_.get(), &QMediaPlayer::mediaStatusChanged, this, nullptr);
                limit->stop();
                limit->deleteLater();
                finishLoad();
            };
            QObject::connect(player_.get(), &QMediaPlayer::mediaStatusChanged, this, once);
            QObject::connect(limit, &QTimer::timeout, this, once);
            limit->start(timeoutMs);
        }

        void play() {
            if (!player_) return;
            if (player_->playbackState() == QMediaPlayer::PlayingState) player_->pause();
            player_->setPosition(0);
            player_->play();
            note();
        }

        void stop() {
            finishLoad();
            // The pipeline goes down while the player is whole: Qt's GStreamer player destroyed
            // with its source still set is called back by its decoder's pad removal when it is
            // half destroyed already (a crash when the terminal closes soon after its start).
            if (player_) {
                player_->stop();
                player_->setSource(QUrl());
            }
            player_.reset();
            output_.reset();
            thread()->quit();
        }

    private:
        void finishLoad() {
            if (std::function<void()> finish = std::exchange(finishLoad_, {})) finish();
        }
        void make() {
            if (player_) return;
            output_ = std::make_unique<QAudioOutput>();
            player_ = std::make_unique<QMediaPlayer>();
            player_->setAudioOutput(output_.get());
            QObject::connect(player_.get(), &QMediaPlayer::errorOccurred, this, [this]() { note(); });
        }
        void note() {
            const QString error = player_->error() == QMediaPlayer::NoError ? QString() : player_->errorString();
            const std::lock_guard<std::mutex> turn(shared_->mutex);
            shared_->error = error;
        }

        std::shared_ptr<Shared> shared_;
        // The output outlives the player that plays into it.
        std::unique_ptr<QAudioOutput> output_;
        std::unique_ptr<QMediaPlayer> player_;
        std::function<void()> finishLoad_;
    };

    std::shared_ptr<Shared> shared_;
    WorkerThread<Player> thread_;
};

// QtTextToSpeech on one engine (speech-dispatcher with espeak-ng on this platform), on a thread
// of its own: the dispatcher's back end starts the dispatcher and waits for its answers when the
// engine is made and when its voices are listed, which takes seconds. The engine is made, asked
// and spoken to on that thread by queued calls; what it answers comes back to the thread that
// made this object the same way.
class QtSpeechEngine final : public QObject, public SpeechEngine {
public:
    explicit QtSpeechEngine(const QString& engineName)
        : engineName_(engineName), link_(makeLink(this)), thread_(QStringLiteral("speech"), link_) {}

    ~QtSpeechEngine() override {
        const std::lock_guard<std::mutex> turn(link_->mutex);
        link_->front = nullptr;
    }

    void start(std::function<void(QStringList)> ready) override {
        thread_.post([name = engineName_, ready = std::move(ready)](Speaker& speaker) mutable {
            const QStringList languages = speaker.make(name);
            speaker.toFront([ready = std::move(ready), languages](QtSpeechEngine&) {
                if (ready) ready(languages);
            });
        });
    }

    void setLanguage(const QString& code) override {
        thread_.post([code](Speaker& speaker) { speaker.setLanguage(code); });
    }

    void speak(const QString& text) override {
        thread_.post([text](Speaker& speaker) { speaker.speak(text); });
    }

    void setCompletionHandler(std::function<void()> handler) override { onComplete_ = std::move(handler); }

private:
    // The way back to the front object while it lives; the speech thread may outlive it.
    struct Link {
        std::mutex mutex;
        QtSpeechEngine* front = nullptr;
    };
    static std::shared_ptr<Link> makeLink(QtSpeechEngine* front) {
        auto link = std::make_shared<Link>();
        link->front = front;
        return link;
    }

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
    std::function<void()> onComplete_;
    // Last: the thread ends before the rest goes.
    WorkerThread<Speaker> thread_;
};

SoundPlayer* makeSoundPlayer() { return new QtSoundPlayer(); }

SpeechEngine* makeSpeechEngine(const QString& engineName) {
    if (!QTextToSpeech::availableEngines().contains(engineName)) return nullptr;
    return new QtSpeechEngine(engineName);
}

const MediaModuleApi api{kMediaModuleApiVersion, &makeSoundPlayer, &makeSpeechEngine};

}  // namespace

extern "C" Q_DECL_EXPORT const pos::MediaModuleApi* pos_media_module_api() { return &api; }
