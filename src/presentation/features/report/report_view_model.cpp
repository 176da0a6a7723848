#include "presentation/features/report/report_view_model.h"

#include "app/routes/app_navigate.h"
#include "common/core/async.h"
#include "common/core/service_locator.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "data/repositories/auth_repository.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/widgets/web_view/webview_handler.h"

namespace pos {

namespace {
const S& s() { return S::isLoaded() ? S::current() : S::load(QStringLiteral("en_US")); }

template <class T>
std::shared_ptr<T> fromRegistry() {
    try {
        return getIt().isRegistered<T>() ? getIt().get<T>() : nullptr;
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("Report screen: a service could not be made"), std::current_exception());
    }
    return nullptr;
}
}  // namespace

ReportViewModel::ReportViewModel(QObject* parent)
    : ReportViewModel(fromRegistry<UserCubit>(), fromRegistry<AuthRepository>(), parent) {}

ReportViewModel::ReportViewModel(std::shared_ptr<UserCubit> user, std::shared_ptr<AuthRepository> auth, QObject* parent)
    : QObject(parent), user_(std::move(user)), auth_(std::move(auth)) {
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
    QPointer<ReportViewModel> self(this);
    if (!user_) co_return;
    const std::shared_ptr<UserCubit> user = user_;
    const QString url = co_await user->getReportUrl();
    if (!self || url.isEmpty()) co_return;  // closed meanwhile, or no report for this user
    std::optional<QString> token;
    if (auth_) {
        const std::shared_ptr<AuthRepository> auth = auth_;
        try {
            token = co_await auth->getAccessToken();
        } catch (...) {
            if (self) logger(lcUi()).e(QStringLiteral("Report screen: the access token could not be read"), std::current_exception());
        }
    }
    if (!self) co_return;
    token_ = token.value_or(QString());
    url_ = url;
    Q_EMIT changed();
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
