#include "common/utils/network_utils.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"

#include <QUrl>
#include <exception>

namespace pos::NetworkUtils {

QCoro::Task<bool> isIPInWhiteList(std::vector<std::optional<QString>> allowed, PublicIpLookup lookup) {
    QString address;
    std::exception_ptr failure;
    try {
        if (!lookup) throw std::runtime_error("no public address look-up installed");
        address = co_await lookup();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        logger(lcApp()).e(QStringLiteral("Public address look-up failed"), failure);
        co_return false;
    }
    if (address.isEmpty()) {
        logger(lcApp()).e(QStringLiteral("Public address look-up gave no address"));
        co_return false;
    }
    for (const auto& entry : allowed) {
        if (entry && *entry == address) co_return true;
    }
    co_return false;
}

QString pathSegment(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

}  // namespace pos::NetworkUtils
