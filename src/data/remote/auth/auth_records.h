#pragma once
// Request and reply records of the sign-in interface.
#include "common/core/json.h"
#include "data/models/catalog/user_info.h"

#include <QString>
#include <optional>

namespace pos {

struct LoginRequest {
    QString brandCode;
    QString phoneNumber;
    QString password;
    QString deviceUUID;
    QString deviceName;
    json::OJson toJson() const;
};

struct SelectShopRequest {
    QString brandCode;
    QString phoneNumber;
    QString password;
    QString shopId;
    json::OJson toJson() const;
    bool operator==(const SelectShopRequest& o) const {
        return brandCode == o.brandCode && password == o.password && phoneNumber == o.phoneNumber && shopId == o.shopId;
    }
};

struct SwitchAccountRequest {
    QString pin;
    json::OJson toJson() const;
};

struct VerifyPasswordRequest {
    QString password;
    json::OJson toJson() const;
};

struct LoginRes {
    std::optional<QString> token;
    std::optional<UserInfo> user;
    static LoginRes fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const LoginRes&) const = default;
};

struct VerifyManagerRes {
    std::optional<QString> userId;
    static VerifyManagerRes fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const VerifyManagerRes&) const = default;
};

}  // namespace pos
