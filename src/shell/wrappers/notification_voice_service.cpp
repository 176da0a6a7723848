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
    QStringList supportedLanguages() const override { return {}; }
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
    try {
        engine_ = makeEngine_();
        const QString saved = savedLanguage_ ? savedLanguage_() : QString();
        spawn(setLanguage(saved), QStringLiteral("NotificationVoiceService.setLanguage"));
        engine_->setCompletionHandler([this]() { onSpeakComplete(); });
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("NotificationVoiceService.init failed"), std::current_exception());
    }
    co_return;
}

QCoro::Task<> NotificationVoiceServiceImpl::setLanguage(QString languageCode) {
    language_ = languageCode;
    try {
        // The check is named and awaited on its own line: GCC 12 never frees this frame when
        // the await sits in the if condition.
        auto check = verifySupportedLocales();
        const bool supported = co_await std::move(check);
        if (supported) engine_->setLanguage(languageCode);
    } catch (...) {
        supportedLocale_ = false;
        logger(lcApp()).e(QStringLiteral("NotificationVoiceService.setLanguage failed"), std::current_exception());
    }
}

QCoro::Task<bool> NotificationVoiceServiceImpl::verifySupportedLocales() {
    supportedLocale_ = engine_ && !language_.isEmpty() && engine_->supportedLanguages().contains(language_);
    // Silence rather than the text read by a voice of another language; said once per language
    // so that a shop working in it does not fill the log.
    if (!supportedLocale_ && engine_ && !language_.isEmpty() && !reportedUnsupported_.contains(language_)) {
        reportedUnsupported_ << language_;
        logger(lcApp()).w(QStringLiteral("no speech voice speaks \"%1\": voice notices stay silent").arg(language_));
    }
    co_return std::as_const(supportedLocale_);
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
    if (!supportedLocale_) return;
    queue_.append(text);
    trySpeakNext();
}

void NotificationVoiceServiceImpl::trySpeakNext() {
    if (speaking_ || queue_.isEmpty() || !engine_) return;
    speaking_ = true;
    engine_->speak(queue_.first());
}

void NotificationVoiceServiceImpl::onSpeakComplete() {
    if (!queue_.isEmpty()) queue_.removeFirst();
    speaking_ = false;
    trySpeakNext();
}

}  // namespace pos
