#include "shell/wrappers/notification_voice_service.h"

#include "common/core/async.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"

#include <QLocale>
#include <QTextToSpeech>

namespace pos {

QtSpeechEngine::QtSpeechEngine(const QString& engineName) {
    if (QTextToSpeech::availableEngines().contains(engineName)) tts_ = std::make_unique<QTextToSpeech>(engineName);
    else logger(lcApp()).w(QStringLiteral("speech engine %1 is not available").arg(engineName));
    if (tts_) {
        QObject::connect(tts_.get(), &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State s) {
            if (s == QTextToSpeech::Speaking) {
                speaking_ = true;
            } else if (speaking_ && (s == QTextToSpeech::Ready || s == QTextToSpeech::Error)) {
                speaking_ = false;
                if (onComplete_) onComplete_();
            }
        });
    }
}
QtSpeechEngine::~QtSpeechEngine() = default;

QStringList QtSpeechEngine::supportedLanguages() const {
    QStringList codes;
    if (!tts_) return codes;
    for (const QLocale& l : tts_->availableLocales()) {
        const QString code = QLocale::languageToCode(l.language());
        if (!codes.contains(code)) codes << code;
    }
    return codes;
}

void QtSpeechEngine::setLanguage(const QString& code) {
    if (tts_) tts_->setLocale(QLocale(code));
}

void QtSpeechEngine::speak(const QString& text) {
    if (!tts_) {
        if (onComplete_) QMetaObject::invokeMethod(this, [this]() { if (onComplete_) onComplete_(); }, Qt::QueuedConnection);
        return;
    }
    tts_->say(text);
    // An engine that fails at once reports no state change; finish the text so the queue moves.
    if (tts_->state() == QTextToSpeech::Error && onComplete_)
        QMetaObject::invokeMethod(this, [this]() { if (onComplete_) onComplete_(); }, Qt::QueuedConnection);
}

void QtSpeechEngine::setCompletionHandler(std::function<void()> handler) { onComplete_ = std::move(handler); }

NotificationVoiceServiceImpl::NotificationVoiceServiceImpl(std::function<QString()> savedLanguage, EngineMaker makeEngine)
    : savedLanguage_(std::move(savedLanguage)), makeEngine_(std::move(makeEngine)) {
    if (!makeEngine_) makeEngine_ = []() { return std::make_unique<QtSpeechEngine>(); };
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
