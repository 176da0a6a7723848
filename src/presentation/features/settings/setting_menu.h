#pragma once
// The menus of the settings screen and the rules that pick the page to open from the route's
// indexes. Pure functions, so the tablet and small-device layouts decide alike.
#include "data/models/order/payment_method.h"
#include "presentation/common/user/user_cubit.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace pos {

enum class SettingMenu { general = 0, hardware = 1 };
enum class GeneralMenu { language = 0, notificationVoice = 1, notificationSound = 2 };
enum class HardwareMenu { devices = 0, printers = 1, terminal_online = 2 };

namespace SettingMenuX {

// "general" / "hardware": the side-menu entry's id.
QString id(SettingMenu m);
// The entry's title in the current language.
QString getName(SettingMenu m);
// The side-menu icon asset.
QString icon(SettingMenu m);

// General first; Hardware only for users allowed to set up hardware.
std::vector<SettingMenu> offeredMenus(bool canUseHardware);

// The member with that index, none when absent or out of range.
std::optional<SettingMenu> settingMenuAt(std::optional<int> index);
std::optional<GeneralMenu> generalMenuAt(std::optional<int> index);
std::optional<HardwareMenu> hardwareMenuAt(std::optional<int> index);

// The "Connect and manage" entries: printers, then the payment terminal when one of the shop's
// payment methods works with an online terminal.
std::vector<HardwareMenu> getMenus(const std::vector<PaymentMethodModel>& methods);

// Hardware entry labels ("Device name", "Printers", "Payment terminal selection").
QString hardwareName(HardwareMenu m);
// The small-device page of a hardware entry ("/hardwareDeviceName" …).
QString hardwareRoute(HardwareMenu m);

// The signed-in user may set up hardware; nobody signed in may not.
bool canUseHardware(const UserState& state);

// The first page of the small-device settings navigator for the route's indexes.
QString mobileInitialRoute(std::optional<int> menuIndex, std::optional<int> subMenuIndex, bool canUseHardware);
// The pages the navigator starts with: the settings menu "/" under any other first page.
QStringList mobileInitialStack(std::optional<int> menuIndex, std::optional<int> subMenuIndex, bool canUseHardware);

// The side-menu entry to select at start; none when the index names no offered menu.
std::optional<SettingMenu> initialMenu(std::optional<int> menuIndex, bool canUseHardware);

// Languages a user may choose, in order (Spanish is not offered).
QStringList offeredLanguages();

}  // namespace SettingMenuX

}  // namespace pos
