#pragma once
// The sub-pages of the General settings: the language choice and the sound / voice switches.
// Each keeps the user's choice locally and commits it with "Save change", which is offered only
// while the choice differs from the holder's value. The holders come from the screen's
// SettingViewModel (property `screen`) or from the constructor (tests).
#include "common/core/state_holder.h"
#include "presentation/common/language/language_cubit.h"
#include "presentation/common/notification_sound/notification_sound_cubit.h"
#include "presentation/features/settings/setting_view_model.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <memory>

namespace pos {

class LanguageSettingViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(pos::SettingViewModel* screen READ screen WRITE setScreen NOTIFY screenChanged FINAL)
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY screenChanged FINAL)
    // Offered languages {code, name}.
    Q_PROPERTY(QVariantList languages READ languages NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString selectedLanguage READ selectedLanguage NOTIFY choiceChanged FINAL)
    Q_PROPERTY(bool showSave READ showSave NOTIFY choiceChanged FINAL)
public:
    explicit LanguageSettingViewModel(QObject* parent = nullptr);
    LanguageSettingViewModel(std::shared_ptr<LanguageCubit> language, QObject* parent = nullptr);
    ~LanguageSettingViewModel() override;

    SettingViewModel* screen() const { return screen_; }
    void setScreen(SettingViewModel* screen);
    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);

    QVariantList languages() const;
    QString selectedLanguage() const { return selected_; }
    bool showSave() const;

    Q_INVOKABLE void choose(const QString& code);
    // Tablet: switches the language; the settings body is then made anew.
    Q_INVOKABLE void save();
    // Small device: switches the language, then asks to close the page; a failure stays and
    // shows an error toast.
    Q_INVOKABLE void saveAndClose();

Q_SIGNALS:
    void screenChanged();
    void textsChanged();
    void choiceChanged();
    void closeRequested();

private:
    void bind(std::shared_ptr<LanguageCubit> language);

    QPointer<SettingViewModel> screen_;
    QPointer<QObject> toasts_;
    std::shared_ptr<LanguageCubit> language_;
    Subscription sub_;
    QString selected_;
};

class NotificationSettingViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(pos::SettingViewModel* screen READ screen WRITE setScreen NOTIFY screenChanged FINAL)
    // "sound" or "voice".
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY screenChanged FINAL)
    Q_PROPERTY(bool choice READ choice NOTIFY choiceChanged FINAL)
    Q_PROPERTY(bool showSave READ showSave NOTIFY choiceChanged FINAL)
    // Voice: the device can speak the current language (sound: always).
    Q_PROPERTY(bool supported READ supported NOTIFY choiceChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY textsChanged FINAL)
public:
    enum class Kind { sound, voice };

    explicit NotificationSettingViewModel(QObject* parent = nullptr);
    NotificationSettingViewModel(std::shared_ptr<NotificationSoundCubit> sound, Kind kind, QObject* parent = nullptr);
    ~NotificationSettingViewModel() override;

    SettingViewModel* screen() const { return screen_; }
    void setScreen(SettingViewModel* screen);
    QString kind() const { return kind_ == Kind::voice ? QStringLiteral("voice") : QStringLiteral("sound"); }
    void setKind(const QString& kind);

    bool choice() const { return choice_; }
    bool showSave() const;
    bool supported() const;
    QString title() const;

    Q_INVOKABLE void choose(bool on);
    // Stores the choice through the holder (which then matches it, so the button goes away).
    Q_INVOKABLE void save();

Q_SIGNALS:
    void screenChanged();
    void textsChanged();
    void choiceChanged();

private:
    void bind(std::shared_ptr<NotificationSoundCubit> sound);
    bool current() const;

    QPointer<SettingViewModel> screen_;
    std::shared_ptr<NotificationSoundCubit> sound_;
    Subscription sub_;
    Kind kind_ = Kind::sound;
    bool choice_ = true;
};

}  // namespace pos
