#include "data/models/catalog/user_info.h"

#include "data/models/catalog/json_enum.h"
#include "generated/s.h"

#include <algorithm>

namespace pos {

std::optional<UserPermissionEnum> userPermissionFromString(const QString& text) {
    return enumFromString(kUserPermissionNames, text);
}
QString toString(UserPermissionEnum value) { return QString::fromLatin1(enumToString(kUserPermissionNames, value)); }
std::optional<UserRole> userRoleFromString(const QString& text) { return enumFromString(kUserRoleNames, text); }
QString toString(UserRole value) { return QString::fromLatin1(enumToString(kUserRoleNames, value)); }

namespace UserRoleExt {
QString toName(UserRole role) {
    const S& s = S::current();
    switch (role) {
    case UserRole::admin: return s.roleAdmin();
    case UserRole::manager: return s.roleManager();
    case UserRole::food_runner: return s.roleFoodRunner();
    case UserRole::host: return s.roleHost();
    case UserRole::kitchen: return s.roleKitchen();
    case UserRole::unknown: break;
    }
    return s.roleUnknown();
}
}  // namespace UserRoleExt

UserInfo UserInfo::copyWith(const Patch& p) const {
    UserInfo r = *this;
    if (p.id) r.id = *p.id;
    if (p.firstname) r.firstname = *p.firstname;
    if (p.lastname) r.lastname = *p.lastname;
    if (p.phoneNumber) r.phoneNumber = *p.phoneNumber;
    if (p.tenantId) r.tenantId = *p.tenantId;
    if (p.shopId) r.shopId = *p.shopId;
    if (p.rights) r.rights = *p.rights;
    if (p.role) r.role = *p.role;
    return r;
}

UserInfo UserInfo::fromJson(const json::Json& j) {
    json::requireObject(j, "UserInfo");
    UserInfo r;
    r.id = json::optString(j, "id");
    r.firstname = json::optString(j, "firstname");
    r.lastname = json::optString(j, "lastname");
    r.phoneNumber = json::optString(j, "phoneNumber");
    r.tenantId = json::optString(j, "tenantId");
    r.shopId = json::optString(j, "shopId");
    // A null element is a malformed list (it fails the read); an unknown right is kept as unknown.
    r.rights = json::list(j, "rights", [](const json::Json& e) {
        if (!e.is_string()) json::wrongKind("rights element", "text");
        return enumFromString(kUserPermissionNames, std::string_view(e.get_ref<const std::string&>()))
            .value_or(UserPermissionEnum::unknown);
    });
    r.role = json::enumOr(j, "role", kUserRoleNames, UserRole::unknown);
    return r;
}

json::OJson UserInfo::toJson() const {
    json::OJson o = json::OJson::object();
    o["id"] = json::str(id);
    o["firstname"] = json::str(firstname);
    o["lastname"] = json::str(lastname);
    o["phoneNumber"] = json::str(phoneNumber);
    o["tenantId"] = json::str(tenantId);
    o["shopId"] = json::str(shopId);
    o["rights"] = json::listOf(rights, [](UserPermissionEnum p) { return json::enumValue(kUserPermissionNames, p); });
    o["role"] = json::enumValue(kUserRoleNames, role);
    return o;
}

namespace UserExt {
namespace {
using P = UserPermissionEnum;
bool managerOr(const UserInfo& u, P right) { return isKioskManager(u) || has(u, right); }
}  // namespace

QString name(const UserInfo& u) { return u.firstname.value_or(QString()) + QLatin1Char(' ') + u.lastname.value_or(QString()); }
bool has(const UserInfo& u, UserPermissionEnum right) {
    return std::find(u.rights.begin(), u.rights.end(), right) != u.rights.end();
}
bool isKioskManager(const UserInfo& u) { return has(u, P::kiosk_manager); }
bool canCreateOrder(const UserInfo& u) { return managerOr(u, P::kiosk_create_order); }
bool canVoidOrder(const UserInfo& u) { return managerOr(u, P::kiosk_void_order); }
bool canCancelOrder(const UserInfo& u) { return managerOr(u, P::kiosk_cancel_order); }
bool canRefundOrder(const UserInfo& u) { return managerOr(u, P::kiosk_refund_order); }
bool canApprovalRejectOrder(const UserInfo& u) { return managerOr(u, P::kiosk_approval_reject_order); }
bool canViewKitchen(const UserInfo& u) { return managerOr(u, P::kiosk_kitchen); }
bool canAdjustTip(const UserInfo& u) { return managerOr(u, P::kiosk_adjust_tip); }
bool canDiscount(const UserInfo& u) { return managerOr(u, P::kiosk_discount); }
bool canUseHardwareSetting(const UserInfo& u) { return managerOr(u, P::kiosk_hardware_setting); }
bool canEditBillableTime(const UserInfo& u) { return managerOr(u, P::kiosk_change_time_service); }
bool canByPassPIN(const UserInfo& u) { return managerOr(u, P::kiosk_by_pass_verify_pin); }
bool canCloseBatch(const UserInfo& u) { return managerOr(u, P::kiosk_close_batch); }
bool canRecallPayment(const UserInfo& u) { return managerOr(u, P::kiosk_recall_payment); }
bool canEditOrderAfterPayment(const UserInfo& u) { return managerOr(u, P::kiosk_edit_order_after_payment); }
bool canViewReport(const UserInfo& u) { return managerOr(u, P::pos_report_list); }
bool canEditCustomer(const UserInfo& u) { return isKioskManager(u); }
bool isStaffBank(const UserInfo& u) { return has(u, P::kiosk_staff_bank); }
bool canByPassAccountSwitchTimeout(const UserInfo& u) { return has(u, P::kiosk_disable_account_switch_timeout); }
bool canViewPaygate(const UserInfo& u) { return has(u, P::paygate_list) || has(u, P::tax_list); }
bool canViewInventory(const UserInfo& u) { return has(u, P::inventory_list); }

bool onlyViewKitchen(const UserInfo& u) {
    const auto& l = u.rights;
    if (l.size() == 1) return l[0] == P::kiosk_kitchen;
    if (l.size() == 2) return has(u, P::kiosk_kitchen) && has(u, P::kiosk_hardware_setting);
    return false;
}
}  // namespace UserExt

UserCache UserCache::copyWith(const Patch& p) const {
    UserCache r = *this;
    if (p.brandCode) r.brandCode = *p.brandCode;
    if (p.phoneNumbers) r.phoneNumbers = *p.phoneNumbers;
    return r;
}

UserCache UserCache::remember(const QString& brand, const QString& phone) const {
    std::vector<QString> phones{phone};
    for (const auto& p : phoneNumbers) {
        if (phones.size() >= std::size_t(kMaxPhoneNumbers)) break;
        if (std::find(phones.begin(), phones.end(), p) == phones.end()) phones.push_back(p);
    }
    return copyWith({.brandCode = std::optional<QString>(brand), .phoneNumbers = phones});
}

UserCache UserCache::fromJson(const json::Json& j) {
    json::requireObject(j, "UserCache");
    UserCache r;
    r.brandCode = json::optString(j, "brandCode");
    r.phoneNumbers = json::list(j, "phoneNumbers", json::stringElement<json::Json>);
    return r;
}

json::OJson UserCache::toJson() const {
    json::OJson o = json::OJson::object();
    o["brandCode"] = json::str(brandCode);
    o["phoneNumbers"] = json::stringList(phoneNumbers);
    return o;
}

}  // namespace pos
