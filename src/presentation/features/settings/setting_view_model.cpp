#include "presentation/features/settings/setting_view_model.h"

#include "presentation/common/setting/setting_cubit.h"

#include "common/core/gadget_rows.h"
#include "common/core/service_locator.h"
#include "common/utils/image_utils.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/features/settings/setting_rows.h"
#include "shell/routes/app_navigate.h"
#include "shell/services/registry_lookup.h"
#include "ui_core/widgets/tablet_menu_controller.h"

#include <QPointer>
#include <QTimer>

namespace pos {

namespace {
// Keyed by the "General" text in the language in force, so a language change makes a new body.
QString currentBodyKey() { return QStringLiteral("setting_") + S().general() + QLatin1Char('_') + S::localeName(); }

}  // namespace

SettingViewModel::SettingViewModel(QObject* parent)
    : SettingViewModel(fromRegistry<UserCubit>("Settings"), fromRegistry<LanguageCubit>("Settings"),
                       fromRegistry<NotificationSoundCubit>("Settings"), parent) {}

SettingViewModel::SettingViewModel(std::shared_ptr<UserCubit> user, std::shared_ptr<LanguageCubit> language,
                                   std::shared_ptr<NotificationSoundCubit> sound, QObject* parent)
    : QObject(parent), user_(std::move(user)), language_(std::move(language)), sound_(std::move(sound)) {
    bodyKey_ = currentBodyKey();
    if (user_)
        userSub_ = user_->listen([this](const UserState&) {
            Q_EMIT userChanged();
            Q_EMIT textsChanged();
        });
    if (language_) languageSub_ = language_->listen([this](const LanguageState& s) { onLanguage(s); });
    messages::addLanguageListener(this, [this]() {
        Q_EMIT textsChanged();
        // The tablet body is made anew, and its selection starts again from the route's
        // indexes. Later, so that the button that changed the language is not destroyed while
        // its own tap is being handled.
        // The timer's context drops the call once the view model is gone.
        QTimer::singleShot(0, this, [this]() {
            const QString key = currentBodyKey();
            if (key == bodyKey_) return;
            bodyKey_ = key;
            resetSelection();
            Q_EMIT bodyKeyChanged();
        });
    });
}

SettingViewModel::~SettingViewModel() { messages::removeLanguageListener(this); }

std::optional<int> SettingViewModel::fromVariant(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return std::nullopt;
    bool ok = false;
    const int i = v.toInt(&ok);
    return ok ? std::optional<int>(i) : std::nullopt;
}

void SettingViewModel::setFirstIndex(const QVariant& v) {
    const auto next = fromVariant(v);
    if (next == menuIndex_) return;
    menuIndex_ = next;
    Q_EMIT argsChanged();
}

void SettingViewModel::setSecondIndex(const QVariant& v) {
    const auto next = fromVariant(v);
    if (next == subMenuIndex_) return;
    subMenuIndex_ = next;
    resetSelection();
    Q_EMIT argsChanged();
}

void SettingViewModel::resetSelection() {
    const auto g = SettingMenuX::generalMenuAt(subMenuIndex_);
    const auto h = SettingMenuX::hardwareMenuAt(subMenuIndex_);
    generalSubPage_ = g ? static_cast<int>(*g) : -1;
    hardwareSubPage_ = h ? static_cast<int>(*h) : -1;
    Q_EMIT selectionChanged();
}

bool SettingViewModel::canUseHardware() const { return user_ && SettingMenuX::canUseHardware(user_->state()); }

QVariantList SettingViewModel::menuEntries() const {
    QVariantList out;
    for (SettingMenu m : SettingMenuX::offeredMenus(canUseHardware()))
        out.append(rowValue(SettingMenuEntry{SettingMenuX::id(m), {}, SettingMenuX::getName(m), SettingMenuX::icon(m)}));
    return out;
}

QVariantList SettingViewModel::mobileMenuRows() const {
    QVariantList out;
    for (SettingMenu m : SettingMenuX::offeredMenus(canUseHardware()))
        out.append(rowValue(SettingMenuEntry{
            {}, m == SettingMenu::hardware ? QStringLiteral("/hardwareSetting") : QStringLiteral("/generalSetting"),
            SettingMenuX::getName(m), SettingMenuX::icon(m)}));
    return out;
}

QVariantList SettingViewModel::hardwareEntries() const {
    QVariantList out;
    std::vector<PaymentMethodModel> methods;
    if (const auto settings = fromRegistry<SettingCubit>("Setting"))
        if (settings->state().paymentSetting) methods = settings->state().paymentSetting->methods;
    for (HardwareMenu m : SettingMenuX::getMenus(methods))
        out.append(rowValue(SettingHardwareEntry{static_cast<int>(m), SettingMenuX::hardwareName(m), SettingMenuX::hardwareRoute(m)}));
    return out;
}

QString SettingViewModel::deviceNameTitle() const { return SettingMenuX::hardwareName(HardwareMenu::devices); }

QStringList SettingViewModel::mobileInitialStack() const {
    return SettingMenuX::mobileInitialStack(menuIndex_, subMenuIndex_, canUseHardware());
}

QString SettingViewModel::languageName() const {
    return language_ ? Utils::languageName(language_->state().selectedLanguage) : QString();
}

QString SettingViewModel::bodyKey() const { return bodyKey_; }

void SettingViewModel::setUpMenu(QObject* controller) const {
    auto* c = qobject_cast<TabletMenuController*>(controller);
    if (!c) return;
    c->addAll(menuEntries());
    if (const auto m = SettingMenuX::initialMenu(menuIndex_, canUseHardware())) c->updateMenuSelected(SettingMenuX::id(*m));
}

int SettingViewModel::pagePosition(const QString& selectedId) const {
    const QVariantList entries = menuEntries();
    for (int i = 0; i < entries.size(); ++i)
        if (entries.at(i).toMap().value(QStringLiteral("id")).toString() == selectedId) return i;
    return 0;
}

void SettingViewModel::selectGeneral(int index) {
    const auto g = SettingMenuX::generalMenuAt(index);
    const int next = g ? static_cast<int>(*g) : -1;
    if (next == generalSubPage_) return;
    generalSubPage_ = next;
    Q_EMIT selectionChanged();
}

void SettingViewModel::selectHardware(int index) {
    const auto h = SettingMenuX::hardwareMenuAt(index);
    const int next = h ? static_cast<int>(*h) : -1;
    if (next == hardwareSubPage_) return;
    hardwareSubPage_ = next;
    Q_EMIT selectionChanged();
}

QString SettingViewModel::hardwareTitle(int index) const {
    const auto h = SettingMenuX::hardwareMenuAt(index);
    return h ? SettingMenuX::hardwareName(*h) : QString();
}

bool SettingViewModel::isMobileMenuPage(const QString& page) const {
    static const QStringList pages{QStringLiteral("/"),
                                   QStringLiteral("/generalSetting"),
                                   QStringLiteral("/hardwareSetting"),
                                   QStringLiteral("/generalLanguageSetting"),
                                   QStringLiteral("/generalNotificationVoiceSetting"),
                                   QStringLiteral("/generalSoundSetting"),
                                   QStringLiteral("/hardwareDeviceName"),
                                   QStringLiteral("/hardwarePrinterSetting"),
                                   QStringLiteral("/hardwareTerminalOnlineSetting")};
    return pages.contains(page);
}

QString SettingViewModel::mobilePageTitle(const QString& page) const {
    const S s = S::current();
    if (page == QLatin1String("/")) return s.setting();
    if (page == QLatin1String("/generalSetting")) return s.general();
    if (page == QLatin1String("/hardwareSetting")) return s.hardware();
    if (page == QLatin1String("/generalLanguageSetting")) return s.language();
    if (page == QLatin1String("/generalNotificationVoiceSetting")) return s.notificationVoice();
    if (page == QLatin1String("/generalSoundSetting")) return s.notificationSound();
    if (page == QLatin1String("/hardwareDeviceName")) return SettingMenuX::hardwareName(HardwareMenu::devices);
    if (page == QLatin1String("/hardwarePrinterSetting")) return SettingMenuX::hardwareName(HardwareMenu::printers);
    if (page == QLatin1String("/hardwareTerminalOnlineSetting")) return SettingMenuX::hardwareName(HardwareMenu::terminal_online);
    return {};
}

void SettingViewModel::close() {
    if (Navigator::root()) AppNavigate::pop();
}

bool SettingViewModel::applyLanguage(const QString& code) {
    if (code.isEmpty()) return false;
    if (S::isLoaded() && messages::languagePart(S::localeName()) == messages::languagePart(code)) return false;
    S::load(code);
    return true;
}

void SettingViewModel::onLanguage(const LanguageState& s) {
    // Every text follows the holder's language at once (an error state carries the start-up
    // language, which is then shown again).
    if (s.kind != LanguageKind::loading) applyLanguage(s.selectedLanguage);
    Q_EMIT textsChanged();
}

}  // namespace pos
