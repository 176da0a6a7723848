#include "presentation/features/report/report_view_model.h"

#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "common/core/service_locator.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "data/repositories/auth_repository.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/common/portal_address/portal_address_holder.h"
#include "presentation/widgets/web_view/webview_handler.h"
#include "shell/routes/app_navigate.h"
#include "shell/services/registry_lookup.h"

namespace pos {

namespace {
const S& s() { return S::isLoaded() ? S::current() : S::load(QStringLiteral("en_US")); }

struct ReportAddress {
    QString url;
    QString token;
};

// The page address and the token it is shown with; empty without a report for this user.
QCoro::Task<ReportAddress> readReportAddress(std::shared_ptr<PortalAddressHolder> portal, std::shared_ptr<AuthRepository> auth) {
    ReportAddress address;
    address.url = co_await portal->getReportUrl();
    if (address.url.isEmpty() || !auth) co_return address;
    try {
        address.token = (co_await auth->getAccessToken()).value_or(QString());
    } catch (...) {
        logger().e(QStringLiteral("Report screen: the access token could not be read"), std::current_exception());
    }
    co_return address;
}
}  // namespace

ReportViewModel::ReportViewModel(QObject* parent)
    : ReportViewModel(fromRegistry<PortalAddressHolder>("Report screen"), fromRegistry<AuthRepository>("Report screen"), parent) {
}

ReportViewModel::ReportViewModel(std::shared_ptr<PortalAddressHolder> portal, std::shared_ptr<AuthRepository> auth,
                                 QObject* parent)
    : QObject(parent), portal_(std::move(portal)), auth_(std::move(auth)) {
    messages::addLanguageListener(this, [this]() { Q_EMIT textsChanged(); });
}

ReportViewModel::~ReportViewModel() {
    messages::removeLanguageListener(this);
    if (handler_) handler_->dispose();
}

QVariantMap ReportViewModel::headers() const {
    if (url_.isEmpty() || token_.isEmpty()) return {};
    return {{QStringLiteral("Authorization"), QStringLiteral("Bearer ") + token_}};
}

QString ReportViewModel::title() const { return s().report(); }

void ReportViewModel::start() {
    if (started_) return;
    started_ = true;
    spawn(loadAddress(), QStringLiteral("ReportViewModel.loadAddress"));
}

QCoro::Task<> ReportViewModel::loadAddress() {
    if (!portal_) co_return;
    QCoro::Task<ReportAddress> reading = readReportAddress(portal_, auth_);
    const auto show = [this](ReportAddress address) {
        if (address.url.isEmpty()) return;  // no report for this user
        token_ = address.token;
        url_ = address.url;
        Q_EMIT changed();
    };
    // A screen closed meanwhile drops the answer.
    QCoro::Task<bool> applying = bound(this, std::move(reading), show);
    co_await std::move(applying);
}

void ReportViewModel::onCreateHandler(QObject* handler) {
    handler_ = qobject_cast<WebviewHandler*>(handler);
    Q_EMIT handlerChanged();
}

void ReportViewModel::reload() {
    if (handler_) handler_->reload();
}

void ReportViewModel::back() {
    if (Navigator::root()) AppNavigate::pop();
}

}  // namespace pos
