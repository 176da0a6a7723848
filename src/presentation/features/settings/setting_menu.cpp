#include "presentation/features/settings/setting_menu.h"

#include "common/utils/image_utils.h"
#include "generated/s.h"

namespace pos::SettingMenuX {

QString id(SettingMenu m) { return m == SettingMenu::hardware ? QStringLiteral("hardware") : QStringLiteral("general"); }

QString getName(SettingMenu m) { return m == SettingMenu::hardware ? S().hardware() : S().general(); }

QString icon(SettingMenu m) {
    // Names of the icon font's glyphs (MaterialIcon).
    return m == SettingMenu::hardware ? QStringLiteral("developer_board") : QStringLiteral("settings");
}

std::vector<SettingMenu> offeredMenus(bool canUseHardware) {
    std::vector<SettingMenu> out{SettingMenu::general};
    if (canUseHardware) out.push_back(SettingMenu::hardware);
    return out;
}

std::optional<SettingMenu> settingMenuAt(std::optional<int> index) {
    if (!index || *index < 0 || *index > 1) return std::nullopt;
    return static_cast<SettingMenu>(*index);
}

std::optional<GeneralMenu> generalMenuAt(std::optional<int> index) {
    if (!index || *index < 0 || *index > 2) return std::nullopt;
    return static_cast<GeneralMenu>(*index);
}

std::optional<HardwareMenu> hardwareMenuAt(std::optional<int> index) {
    if (!index || *index < 0 || *index > 2) return std::nullopt;
    return static_cast<HardwareMenu>(*index);
}

std::vector<HardwareMenu> getMenus(const std::vector<PaymentMethodModel>& methods) {
    std::vector<HardwareMenu> out{HardwareMenu::printers};
    for (const auto& m : methods)
        if (PaymentMethodSettingEx::terminalType(m) == PaymentTerminalType::online) {
            out.push_back(HardwareMenu::terminal_online);
            break;
        }
    return out;
}

QString hardwareName(HardwareMenu m) {
    switch (m) {
    case HardwareMenu::devices: return S().deviceName();
    case HardwareMenu::printers: return S().printers();
    case HardwareMenu::terminal_online: return S().paymentTerminalSelection();
    }
    return {};
}

QString hardwareRoute(HardwareMenu m) {
    switch (m) {
    case HardwareMenu::devices: return QStringLiteral("/hardwareDeviceName");
    case HardwareMenu::printers: return QStringLiteral("/hardwarePrinterSetting");
    case HardwareMenu::terminal_online: return QStringLiteral("/hardwareTerminalOnlineSetting");
    }
    return {};
}

bool canUseHardware(const UserState& state) { return state.user && UserExt::canUseHardwareSetting(*state.user); }

QString mobileInitialRoute(std::optional<int> menuIndex, std::optional<int> subMenuIndex, bool canHardware) {
    if (!menuIndex) return QStringLiteral("/");
    if (*menuIndex == 0) {
        if (!subMenuIndex) return QStringLiteral("/generalSetting");
        switch (*subMenuIndex) {
        case 0: return QStringLiteral("/generalLanguageSetting");
        case 1: return QStringLiteral("/generalNotificationVoiceSetting");
        case 2: return QStringLiteral("/generalSoundSetting");
        default: return QStringLiteral("/");
        }
    }
    if (*menuIndex == 1) {
        if (!canHardware) return QStringLiteral("/");
        if (const auto h = hardwareMenuAt(subMenuIndex)) return hardwareRoute(*h);
        return QStringLiteral("/hardwareSetting");
    }
    return QStringLiteral("/");
}

QStringList mobileInitialStack(std::optional<int> menuIndex, std::optional<int> subMenuIndex, bool canHardware) {
    const QString first = mobileInitialRoute(menuIndex, subMenuIndex, canHardware);
    if (first == QLatin1String("/")) return {first};
    return {QStringLiteral("/"), first};
}

std::optional<SettingMenu> initialMenu(std::optional<int> menuIndex, bool canHardware) {
    const auto m = settingMenuAt(menuIndex);
    if (!m) return std::nullopt;
    for (SettingMenu offered : offeredMenus(canHardware))
        if (offered == *m) return m;
    return std::nullopt;
}

QStringList offeredLanguages() {
    QStringList out;
    for (const QString& code : {QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("vi")})
        if (code != QLatin1String("es")) out << code;
    return out;
}

}  // namespace pos::SettingMenuX
