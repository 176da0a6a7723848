#pragma once
// The signed-in employee, the rights that decide what they may do, and the role that is only
// ever shown. Every decision rests on the rights list, read through UserExt.
#include "common/core/json.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {

enum class UserPermissionEnum {
    kiosk_create_order,
    kiosk_void_order,
    kiosk_cancel_order,
    kiosk_refund_order,
    kiosk_approval_reject_order,
    kiosk_kitchen,
    kiosk_adjust_tip,
    kiosk_discount,
    kiosk_manager,
    kiosk_hardware_setting,
    kiosk_change_time_service,
    pos_report_list,
    kiosk_by_pass_verify_pin,
    kiosk_close_batch,
    kiosk_recall_payment,
    kiosk_staff_bank,
    kiosk_edit_order_after_payment,
    kiosk_disable_account_switch_timeout,
    tax_list,
    paygate_list,
    inventory_list,
    unknown,
};
POS_ENUM_TABLE(UserPermissionEnum, kUserPermissionNames,
               {
                   {UserPermissionEnum::kiosk_create_order, "kiosk_create_order"},
                   {UserPermissionEnum::kiosk_void_order, "kiosk_void_order"},
                   {UserPermissionEnum::kiosk_cancel_order, "kiosk_cancel_order"},
                   {UserPermissionEnum::kiosk_refund_order, "kiosk_refund_order"},
                   {UserPermissionEnum::kiosk_approval_reject_order, "kiosk_approval_reject_order"},
                   {UserPermissionEnum::kiosk_kitchen, "kiosk_kitchen"},
                   {UserPermissionEnum::kiosk_adjust_tip, "kiosk_adjust_tip"},
                   {UserPermissionEnum::kiosk_discount, "kiosk_discount"},
                   {UserPermissionEnum::kiosk_manager, "kiosk_manager"},
                   {UserPermissionEnum::kiosk_hardware_setting, "kiosk_hardware_setting"},
                   {UserPermissionEnum::kiosk_change_time_service, "kiosk_change_time_service"},
                   {UserPermissionEnum::pos_report_list, "pos_report_list"},
                   {UserPermissionEnum::kiosk_by_pass_verify_pin, "kiosk_by_pass_verify_pin"},
                   {UserPermissionEnum::kiosk_close_batch, "kiosk_close_batch"},
                   {UserPermissionEnum::kiosk_recall_payment, "kiosk_recall_payment"},
                   {UserPermissionEnum::kiosk_staff_bank, "kiosk_staff_bank"},
                   {UserPermissionEnum::kiosk_edit_order_after_payment, "kiosk_edit_order_after_payment"},
                   {UserPermissionEnum::kiosk_disable_account_switch_timeout, "kiosk_disable_account_switch_timeout"},
                   {UserPermissionEnum::tax_list, "tax_list"},
                   {UserPermissionEnum::paygate_list, "paygate_list"},
                   {UserPermissionEnum::inventory_list, "inventory_list"},
                   {UserPermissionEnum::unknown, "unknown"},
               });
std::optional<UserPermissionEnum> userPermissionFromString(const QString& text);
QString toString(UserPermissionEnum value);

enum class UserRole { admin, manager, food_runner, host, kitchen, unknown };
POS_ENUM_TABLE(UserRole, kUserRoleNames,
               {
                   {UserRole::admin, "admin"},
                   {UserRole::manager, "manager"},
                   {UserRole::food_runner, "food_runner"},
                   {UserRole::host, "host"},
                   {UserRole::kitchen, "kitchen"},
                   {UserRole::unknown, "unknown"},
               });
std::optional<UserRole> userRoleFromString(const QString& text);
QString toString(UserRole value);

namespace UserRoleExt {
// The role's label in the current language ("Employee" for unknown).
QString toName(UserRole role);
}  // namespace UserRoleExt

struct UserInfo {
    std::optional<QString> id;
    std::optional<QString> firstname;
    std::optional<QString> lastname;
    std::optional<QString> phoneNumber;
    std::optional<QString> tenantId;
    std::optional<QString> shopId;
    std::vector<UserPermissionEnum> rights;  // unrecognised rights read as unknown
    UserRole role = UserRole::unknown;

    struct Patch {
        std::optional<std::optional<QString>> id{};
        std::optional<std::optional<QString>> firstname{};
        std::optional<std::optional<QString>> lastname{};
        std::optional<std::optional<QString>> phoneNumber{};
        std::optional<std::optional<QString>> tenantId{};
        std::optional<std::optional<QString>> shopId{};
        std::optional<std::vector<UserPermissionEnum>> rights{};
        std::optional<UserRole> role{};
    };
    UserInfo copyWith(const Patch& p) const;

    static UserInfo fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const UserInfo&) const = default;
};

// Rights getters. "Manager or R": the manager right implies R.
namespace UserExt {
QString name(const UserInfo& u);
bool has(const UserInfo& u, UserPermissionEnum right);
bool isKioskManager(const UserInfo& u);
bool canCreateOrder(const UserInfo& u);
bool canVoidOrder(const UserInfo& u);
bool canCancelOrder(const UserInfo& u);
bool canRefundOrder(const UserInfo& u);
bool canApprovalRejectOrder(const UserInfo& u);
bool canViewKitchen(const UserInfo& u);
bool canAdjustTip(const UserInfo& u);
bool canDiscount(const UserInfo& u);
bool canUseHardwareSetting(const UserInfo& u);
bool canEditBillableTime(const UserInfo& u);
bool canByPassPIN(const UserInfo& u);
bool canCloseBatch(const UserInfo& u);
bool canRecallPayment(const UserInfo& u);
bool canEditOrderAfterPayment(const UserInfo& u);
bool canViewReport(const UserInfo& u);
bool canEditCustomer(const UserInfo& u);
bool isStaffBank(const UserInfo& u);
bool canByPassAccountSwitchTimeout(const UserInfo& u);
bool canViewPaygate(const UserInfo& u);
bool canViewInventory(const UserInfo& u);
// A kitchen-only employee: exactly [kiosk_kitchen] or exactly {kiosk_kitchen, kiosk_hardware_setting}.
bool onlyViewKitchen(const UserInfo& u);
}  // namespace UserExt

// What the sign-in form remembers on this terminal (preference "userCache").
struct UserCache {
    static constexpr int kMaxPhoneNumbers = 5;

    std::optional<QString> brandCode;
    std::vector<QString> phoneNumbers;

    struct Patch {
        std::optional<std::optional<QString>> brandCode{};
        std::optional<std::vector<QString>> phoneNumbers{};
    };
    UserCache copyWith(const Patch& p) const;
    // The cache after a sign-in: this brand, this phone first, earlier ones after it without
    // repeats, at most kMaxPhoneNumbers.
    UserCache remember(const QString& brand, const QString& phone) const;

    static UserCache fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const UserCache&) const = default;
};

}  // namespace pos
