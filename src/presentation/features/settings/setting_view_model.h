#pragma once
// The settings screen's logic ("/setting"): which menus the user is offered, which menu and
// sub-page open from the route's indexes, the small-device navigator's first pages, and the
// language the texts follow. The sub-pages' own view models take their holders from here, so
// the whole screen works on one notification-sound holder.
//
// Holders come from the registry (UserCubit, LanguageCubit, NotificationSoundCubit) or from the
// constructor (tests).
#include "common/core/state_holder.h"
#include "presentation/common/language/language_cubit.h"
#include "presentation/common/notification_sound/notification_sound_cubit.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/features/settings/setting_menu.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <memory>

namespace pos {

class SettingViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The route's indexes (null when absent): menu (0 General, 1 Hardware) and page inside it.
    Q_PROPERTY(QVariant firstIndex READ firstIndex WRITE setFirstIndex NOTIFY argsChanged FINAL)
    Q_PROPERTY(QVariant secondIndex READ secondIndex WRITE setSecondIndex NOTIFY argsChanged FINAL)
    Q_PROPERTY(bool canUseHardware READ canUseHardware NOTIFY userChanged FINAL)
    // Side-menu entries {id, title, icon} for the tablet controller.
    Q_PROPERTY(QVariantList menuEntries READ menuEntries NOTIFY textsChanged FINAL)
    // Small-device settings menu rows {route, title, icon}.
    Q_PROPERTY(QVariantList mobileMenuRows READ mobileMenuRows NOTIFY textsChanged FINAL)
    // General page: selected sub-page (GeneralMenu index), -1 for none.
    Q_PROPERTY(int generalSubPage READ generalSubPage NOTIFY selectionChanged FINAL)
    // Hardware page: selected entry (HardwareMenu index), -1 for none.
    Q_PROPERTY(int hardwareSubPage READ hardwareSubPage NOTIFY selectionChanged FINAL)
    // Hardware entries of the "Connect and manage" section {index, title, route}.
    Q_PROPERTY(QVariantList hardwareEntries READ hardwareEntries NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString deviceNameTitle READ deviceNameTitle NOTIFY textsChanged FINAL)
    Q_PROPERTY(QStringList mobileInitialStack READ mobileInitialStack NOTIFY argsChanged FINAL)
    // The current language's name (General page, Language row).
    Q_PROPERTY(QString languageName READ languageName NOTIFY textsChanged FINAL)
    // Changes on every language change (after the texts), so the tablet body is made anew.
    Q_PROPERTY(QString bodyKey READ bodyKey NOTIFY bodyKeyChanged FINAL)
public:
    explicit SettingViewModel(QObject* parent = nullptr);
    SettingViewModel(std::shared_ptr<UserCubit> user, std::shared_ptr<LanguageCubit> language,
                     std::shared_ptr<NotificationSoundCubit> sound, QObject* parent = nullptr);
    ~SettingViewModel() override;

    QVariant firstIndex() const { return toVariant(menuIndex_); }
    void setFirstIndex(const QVariant& v);
    QVariant secondIndex() const { return toVariant(subMenuIndex_); }
    void setSecondIndex(const QVariant& v);
    std::optional<int> menuIndex() const { return menuIndex_; }
    std::optional<int> subMenuIndex() const { return subMenuIndex_; }

    bool canUseHardware() const;
    QVariantList menuEntries() const;
    QVariantList mobileMenuRows() const;
    int generalSubPage() const { return generalSubPage_; }
    int hardwareSubPage() const { return hardwareSubPage_; }
    QVariantList hardwareEntries() const;
    QString deviceNameTitle() const;
    QStringList mobileInitialStack() const;
    QString languageName() const;
    QString bodyKey() const;

    // Fills a fresh side-menu controller (a TabletMenuController) and selects the route's menu.
    Q_INVOKABLE void setUpMenu(QObject* controller) const;
    // The page position of the selected side-menu entry (0 when none is known).
    Q_INVOKABLE int pagePosition(const QString& selectedId) const;
    Q_INVOKABLE void selectGeneral(int index);
    Q_INVOKABLE void selectHardware(int index);
    // The title of a hardware entry's page.
    Q_INVOKABLE QString hardwareTitle(int index) const;
    // The small-device navigator's pages of the settings menu ("/", "/generalSetting" …): whether
    // a page name is one, and its title (empty for any other name).
    Q_INVOKABLE bool isMobileMenuPage(const QString& page) const;
    Q_INVOKABLE QString mobilePageTitle(const QString& page) const;
    // A page under General ("/generalLanguageSetting" …), which closes with a mark.
    Q_INVOKABLE bool isGeneralSubPage(const QString& page) const {
        return page.startsWith(QLatin1String("/general")) && page != QLatin1String("/generalSetting");
    }
    // Leaves the whole settings route.
    Q_INVOKABLE void close();

    std::shared_ptr<LanguageCubit> languageHolder() const { return language_; }
    std::shared_ptr<NotificationSoundCubit> soundHolder() const { return sound_; }

    // Loads the message catalogue for a language code unless it is loaded already; answers
    // whether it loaded.
    static bool applyLanguage(const QString& code);

Q_SIGNALS:
    void argsChanged();
    void userChanged();
    void textsChanged();
    void selectionChanged();
    void bodyKeyChanged();

private:
    static QVariant toVariant(const std::optional<int>& v) { return v ? QVariant(*v) : QVariant(); }
    static std::optional<int> fromVariant(const QVariant& v);
    void resetSelection();
    void onLanguage(const LanguageState& s);

    std::shared_ptr<UserCubit> user_;
    std::shared_ptr<LanguageCubit> language_;
    std::shared_ptr<NotificationSoundCubit> sound_;
    Subscription userSub_, languageSub_;
    std::optional<int> menuIndex_, subMenuIndex_;
    int generalSubPage_ = -1;
    int hardwareSubPage_ = -1;
    QString bodyKey_;
};

}  // namespace pos
