#pragma once
// The addresses of the tenant portal's pages the terminal embeds (sales report, employee
// payouts). One app-wide holder next to the user holder, whose signed-in user decides who may
// see the report. The addresses carry no token: the page gets it as a header.
//
// API for the screens (report screen, settings):
//   getReportUrl()          the report page, or empty text without the right, brand code or token
//   getOnboardPayoutUrl()   the payouts page, or empty text without brand code or token
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace pos {

class AuthRepository;
class UserCubit;

struct PortalAddressOptions {
    // The tenant portal address with "{tenant}" (the deployment's portalWebUrl).
    std::function<QString()> portalWebUrl;
    // The stored language code (the report page's "lang").
    std::function<QString()> languageCode;
};

class PortalAddressHolder final : public QObject {
    Q_OBJECT
public:
    PortalAddressHolder(std::shared_ptr<UserCubit> user, std::shared_ptr<AuthRepository> auth, PortalAddressOptions options = {},
                        QObject* parent = nullptr);
    ~PortalAddressHolder() override;

    QCoro::Task<QString> getReportUrl();
    QCoro::Task<QString> getOnboardPayoutUrl();

private:
    // Empty text on any failure (logged).
    QCoro::Task<QString> portalPage(QString path, bool withLanguage);

    std::shared_ptr<UserCubit> user_;
    std::shared_ptr<AuthRepository> auth_;
    PortalAddressOptions options_;
};

}  // namespace pos
