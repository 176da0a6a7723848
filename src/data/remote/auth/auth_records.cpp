#include "data/remote/auth/auth_records.h"

namespace pos {

json::OJson LoginRequest::toJson() const {
    json::OJson j = json::OJson::object();
    j["brandCode"] = json::str(brandCode);
    j["phoneNumber"] = json::str(phoneNumber);
    j["password"] = json::str(password);
    j["deviceUUID"] = json::str(deviceUUID);
    j["deviceName"] = json::str(deviceName);
    return j;
}

json::OJson SelectShopRequest::toJson() const {
    json::OJson j = json::OJson::object();
    j["brandCode"] = json::str(brandCode);
    j["phoneNumber"] = json::str(phoneNumber);
    j["password"] = json::str(password);
    j["shopId"] = json::str(shopId);
    return j;
}

json::OJson SwitchAccountRequest::toJson() const { return json::OJson{{"pin", pin.toStdString()}}; }
json::OJson VerifyPasswordRequest::toJson() const { return json::OJson{{"password", password.toStdString()}}; }

LoginRes LoginRes::fromJson(const json::Json& j) {
    json::requireObject(j, "LoginRes");
    LoginRes r;
    r.token = json::optString(j, "token");
    if (const json::Json* u = json::optObject(j, "user")) r.user = UserInfo::fromJson(*u);
    return r;
}

json::OJson LoginRes::toJson() const {
    json::OJson j = json::OJson::object();
    j["token"] = json::str(token);
    j["user"] = user ? user->toJson() : json::OJson(nullptr);
    return j;
}

VerifyManagerRes VerifyManagerRes::fromJson(const json::Json& j) {
    json::requireObject(j, "VerifyManagerRes");
    return {json::optString(j, "userId")};
}

json::OJson VerifyManagerRes::toJson() const { return json::OJson{{"userId", json::str(userId)}}; }

}  // namespace pos
