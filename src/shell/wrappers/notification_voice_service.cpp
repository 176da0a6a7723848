#include "shell/wrappers/notification_voice_service.h"

#include "common/core/async.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "shell/wrappers/media/media_module_api.h"

#include <QMetaObject>

namespace pos {

namespace {
// What speaks when the engine is not there: no language, so nothing is ever queued; a text
// handed over anyway is finished at once so that a queue never waits on it.
class SilentSpeechEngine final : public QObject, public SpeechEngine {
public:
    void start(std::function<void(QStringList)> ready) override {
        if (ready) ready({});
    }
    void setLanguage(const QString&) override {}
    void speak(const QString&) override {
        QMetaObject::invokeMethod(
            this,
            [this]() {
                if (onComplete_) onComplete_();
            },
            Qt::QueuedConnection);
    }
    void setCompletionHandler(std::function<void()> handler) override { onComplete_ = std::move(handler); }

private:
    std::function<void()> onComplete_;
};
}  // namespace

std::unique_ptr<SpeechEngine> makeQtSpeechEngine(const QString& engineName) {
    const MediaModuleApi* media = mediaModule();
    if (SpeechEngine* engine = media ? media->makeSpeechEngine(engineName) : nullptr)
        return std::unique_ptr<SpeechEngine>(engine);
    logger(lcApp()).w(QStringLiteral("speech engine %1 is not available").arg(engineName));
    return std::make_unique<SilentSpeechEngine>();
}

NotificationVoiceServiceImpl::NotificationVoiceServiceImpl(std::function<QString()> savedLanguage, EngineMaker makeEngine)
    : savedLanguage_(std::move(savedLanguage)), makeEngine_(std::move(makeEngine)) {
    if (!makeEngine_) makeEngine_ = []() { return makeQtSpeechEngine(); };
}
NotificationVoiceServiceImpl::~NotificationVoiceServiceImpl() = default;

QCoro::Task<> NotificationVoiceServiceImpl::init() {
    if (engine_) co_return;
    try {
        engine_ = makeEngine_();
        language_ = savedLanguage_ ? savedLanguage_() : QString();
        engine_->setCompletionHandler([this]() { onSpeakComplete(); });
        // The engine is owned here and never calls back once gone.
        engine_->start([this](QStringList languages) { onEngineReady(std::move(languages)); });
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("NotificationVoiceService.init failed"), std::current_exception());
    }
    co_return;
}

void NotificationVoiceServiceImpl::onEngineReady(QStringList languages) {
    ready_ = true;
    languages_ = std::move(languages);
    applyLanguage();
    // What was given while the engine started is spoken now, or dropped when no voice speaks
    // the language.
    if (!supportedLocale_) queue_.clear();
    trySpeakNext();
}

QCoro::Task<> NotificationVoiceServiceImpl::setLanguage(QString languageCode) {
    language_ = languageCode;
    // Before the engine is ready the language is only kept: it is applied when the engine is.
    if (ready_) applyLanguage();
    co_return;
}

void NotificationVoiceServiceImpl::applyLanguage() {
    try {
        if (verifySupportedLocale()) engine_->setLanguage(language_);
    } catch (...) {
        supportedLocale_ = false;
        logger(lcApp()).e(QStringLiteral("NotificationVoiceService.setLanguage failed"), std::current_exception());
    }
}

bool NotificationVoiceServiceImpl::verifySupportedLocale() {
    supportedLocale_ = engine_ && ready_ && !language_.isEmpty() && languages_.contains(language_);
    // Silence rather than the text read by a voice of another language; said once per language
    // so that a shop working in it does not fill the log.
    if (!supportedLocale_ && engine_ && ready_ && !language_.isEmpty() && !reportedUnsupported_.contains(language_)) {
        reportedUnsupported_ << language_;
        logger(lcApp()).w(QStringLiteral("no speech voice speaks \"%1\": voice notices stay silent").arg(language_));
    }
    return supportedLocale_;
}

QCoro::Task<> NotificationVoiceServiceImpl::play(QString text) {
    try {
        addToQueue(text);
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("NotificationVoiceService.play failed"), std::current_exception());
    }
    co_return;
}

void NotificationVoiceServiceImpl::addToQueue(const QString& text) {
    // Until the engine has said what it speaks, a notice waits for it.
    if (ready_ && !supportedLocale_) return;
    queue_.append(text);
    trySpeakNext();
}

void NotificationVoiceServiceImpl::trySpeakNext() {
    if (!ready_ || !supportedLocale_ || speaking_ || queue_.isEmpty() || !engine_) return;
    speaking_ = true;
    engine_->speak(queue_.first());
}

void NotificationVoiceServiceImpl::onSpeakComplete() {
    if (!queue_.isEmpty()) queue_.removeFirst();
    speaking_ = false;
    trySpeakNext();
}

}  // namespace pos
