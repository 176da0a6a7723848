#include "presentation/features/settings/setting_pages_view_model.h"

#include "common/core/bound_task.h"

#include "common/core/async.h"
#include "common/core/gadget_rows.h"
#include "common/utils/image_utils.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/features/settings/setting_menu.h"
#include "presentation/features/settings/setting_rows.h"
#include "presentation/features/settings/setting_view_model.h"
#include "shell/services/shell_services.h"

namespace pos {

// ---- language ------------------------------------------------------------------------------------

LanguageSettingViewModel::LanguageSettingViewModel(QObject* parent) : QObject(parent) {
    messages::addLanguageListener(this, [this]() { Q_EMIT textsChanged(); });
}

LanguageSettingViewModel::LanguageSettingViewModel(std::shared_ptr<LanguageCubit> language, QObject* parent)
    : LanguageSettingViewModel(parent) {
    bind(std::move(language));
}

LanguageSettingViewModel::~LanguageSettingViewModel() { messages::removeLanguageListener(this); }

void LanguageSettingViewModel::setScreen(SettingViewModel* screen) {
    if (screen_ == screen) return;
    screen_ = screen;
    if (screen_) bind(screen_->languageHolder());
    Q_EMIT screenChanged();
}

void LanguageSettingViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT screenChanged();
}

void LanguageSettingViewModel::bind(std::shared_ptr<LanguageCubit> language) {
    language_ = std::move(language);
    sub_ = {};
    if (!language_) return;
    selected_ = language_->getCurrentLanguage();
    sub_ = language_->listen([this](const LanguageState&) { Q_EMIT choiceChanged(); });
    Q_EMIT choiceChanged();
}

QVariantList LanguageSettingViewModel::languages() const {
    QVariantList out;
    for (const QString& code : SettingMenuX::offeredLanguages())
        out.append(rowValue(SettingLanguage{code, Utils::languageName(code)}));
    return out;
}

bool LanguageSettingViewModel::showSave() const { return language_ && selected_ != language_->getCurrentLanguage(); }

void LanguageSettingViewModel::choose(const QString& code) {
    if (code == selected_) return;
    selected_ = code;
    Q_EMIT choiceChanged();
}

void LanguageSettingViewModel::save() {
    if (!language_ || language_->getCurrentLanguage() == selected_) return;
    spawn(language_->updateLanguage(selected_), QStringLiteral("change language"));
}

void LanguageSettingViewModel::saveAndClose() {
    if (!language_ || language_->getCurrentLanguage() == selected_) return;
    auto callback = boundCallback(this, [this](std::optional<QString> error) {
        if (!error) {
            Q_EMIT closeRequested();
            return;
        }
        if (auto* t = qobject_cast<ToastCenter*>(toasts_.data())) t->showError(S().networkFailed(), S().notification());
    });
    spawn(language_->updateLanguage(selected_, callback), QStringLiteral("change language"));
}

// ---- sound and voice ------------------------------------------------------------------------------

NotificationSettingViewModel::NotificationSettingViewModel(QObject* parent) : QObject(parent) {
    messages::addLanguageListener(this, [this]() { Q_EMIT textsChanged(); });
}

NotificationSettingViewModel::NotificationSettingViewModel(std::shared_ptr<NotificationSoundCubit> sound, Kind kind,
                                                           QObject* parent)
    : NotificationSettingViewModel(parent) {
    kind_ = kind;
    bind(std::move(sound));
}

NotificationSettingViewModel::~NotificationSettingViewModel() { messages::removeLanguageListener(this); }

void NotificationSettingViewModel::setScreen(SettingViewModel* screen) {
    if (screen_ == screen) return;
    screen_ = screen;
    if (screen_) bind(screen_->soundHolder());
    Q_EMIT screenChanged();
}

void NotificationSettingViewModel::setKind(const QString& kind) {
    const Kind next = kind == QLatin1String("voice") ? Kind::voice : Kind::sound;
    if (next == kind_) return;
    kind_ = next;
    if (sound_) choice_ = current();  // the local choice starts from the switch this page shows
    Q_EMIT screenChanged();
    Q_EMIT textsChanged();
    Q_EMIT choiceChanged();
}

void NotificationSettingViewModel::bind(std::shared_ptr<NotificationSoundCubit> sound) {
    sound_ = std::move(sound);
    sub_ = {};
    if (!sound_) return;
    choice_ = current();
    sub_ = sound_->listen([this](const NotificationSoundState&) { Q_EMIT choiceChanged(); });
    Q_EMIT choiceChanged();
}

bool NotificationSettingViewModel::current() const {
    if (!sound_) return kind_ == Kind::sound;
    return kind_ == Kind::voice ? sound_->state().enableVoice : sound_->state().enableSound;
}

bool NotificationSettingViewModel::showSave() const { return sound_ && choice_ != current(); }

bool NotificationSettingViewModel::supported() const {
    if (kind_ == Kind::sound) return true;
    return sound_ && sound_->isSupportedLocale();
}

QString NotificationSettingViewModel::title() const {
    return kind_ == Kind::voice ? S().notificationVoice() : S().notificationSound();
}

void NotificationSettingViewModel::choose(bool on) {
    if (on == choice_) return;
    choice_ = on;
    Q_EMIT choiceChanged();
}

void NotificationSettingViewModel::save() {
    if (!sound_ || !showSave()) return;
    if (kind_ == Kind::voice)
        sound_->updateVoice(choice_);
    else
        sound_->updateSound(choice_);
}

}  // namespace pos
