#include "presentation/common/portal_address/portal_address_holder.h"

#include "common/core/bound_task.h"
#include "common/log/logger.h"
#include "data/repositories/auth_repository.h"
#include "presentation/common/user/user_cubit.h"

#include <QUrl>
#include <QUrlQuery>

namespace pos {

PortalAddressHolder::PortalAddressHolder(std::shared_ptr<UserCubit> user, std::shared_ptr<AuthRepository> auth,
                                         PortalAddressOptions options, QObject* parent)
    : QObject(parent), user_(std::move(user)), auth_(std::move(auth)), options_(std::move(options)) {}

PortalAddressHolder::~PortalAddressHolder() = default;

QCoro::Task<QString> PortalAddressHolder::portalPage(QString path, bool withLanguage) {
    QString address;
    try {
        if (!auth_) co_return QString();
        const QString brand = user_ ? user_->getUserCache().brandCode.value_or(QString()) : QString();
        QString base = options_.portalWebUrl ? options_.portalWebUrl() : QString();
        const int at = base.indexOf(QStringLiteral("{tenant}"));
        if (at >= 0) base.replace(at, 8, brand);
        const std::shared_ptr<AuthRepository> auth = auth_;
        const auto build = [this, &address, base, brand, path, withLanguage](std::optional<QString> token) {
            if (token.value_or(QString()).isEmpty() || brand.isEmpty()) return;
            QUrl url(base + path);
            if (withLanguage) {
                QUrlQuery query;
                query.addQueryItem(QStringLiteral("lang"), options_.languageCode ? options_.languageCode() : QString());
                url.setQuery(query);
            }
            address = url.toString();
        };
        QCoro::Task<std::optional<QString>> reading = auth->getAccessToken();
        QCoro::Task<bool> applying = bound(this, std::move(reading), build);
        co_await std::move(applying);
    } catch (...) {
        logger().e(QStringLiteral("Building the portal address failed"), std::current_exception());
        address.clear();
    }
    co_return address;
}

QCoro::Task<QString> PortalAddressHolder::getReportUrl() {
    if (!user_ || !user_->state().user || !UserExt::canViewReport(*user_->state().user)) co_return QString();
    co_return co_await portalPage(QStringLiteral("/pos/embed/reports/sales"), true);
}

QCoro::Task<QString> PortalAddressHolder::getOnboardPayoutUrl() {
    co_return co_await portalPage(QStringLiteral("/pos/employee/payouts"), false);
}

}  // namespace pos
