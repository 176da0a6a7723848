#pragma once
// The current shop's allowed-address list (IP white list) as the back office pushes it. One
// app-wide holder next to the user holder: a pushed change replaces the list and its on/off flag
// in the current shop's setting, stores the shop and hands it to the user holder, and then runs
// the check the caller gives (the root view's, which signs out a terminal outside the list).
#include "data/remote/mqtt_events.h"

#include <QCoroTask>
#include <QObject>
#include <functional>
#include <memory>

namespace pos {

class AuthRepository;
class UserCubit;

class AddressListHolder final : public QObject {
    Q_OBJECT
public:
    AddressListHolder(std::shared_ptr<UserCubit> user, std::shared_ptr<AuthRepository> auth, QObject* parent = nullptr);
    ~AddressListHolder() override;

    // Before any shop is chosen nothing changes and `then` does not run.
    QCoro::Task<> updateIPWhiteList(PublishIPWhiteListResult result, std::function<void()> then = {});
    // Reads the current shop's list from the back office (the signed-in profile) and applies it
    // as a pushed change; a pushed change may have been missed. Nothing changes, and `then` does
    // not run, when the profile cannot be read or names another shop. Never raises.
    QCoro::Task<> reloadIPWhiteList(std::function<void()> then = {});

private:
    std::shared_ptr<UserCubit> user_;
    std::shared_ptr<AuthRepository> auth_;
};

}  // namespace pos
