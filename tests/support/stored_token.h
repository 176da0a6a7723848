#pragma once
// The client's credentials as the terminal reads them: the access token a data manager keeps and
// its device id. Tests that sign in against the demo back office hand this to their client.
#include "common/network/interceptors.h"
#include "data/local/manager/data_manager.h"

namespace pos::test {

class StoredToken final : public net::RequestCredentials {
public:
    explicit StoredToken(DataManager* dm) : dm_(dm) {}
    QCoro::Task<std::optional<QString>> readAccessToken() override { co_return co_await dm_->readAccessToken(); }
    QString deviceId() override { return dm_->getDeviceInfo().uuid; }

private:
    DataManager* dm_;
};

}  // namespace pos::test
