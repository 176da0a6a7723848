#include "presentation/features/settings/payout/payout_view_model.h"

#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "common/core/gadget_rows.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "data/repositories/app_repository.h"
#include "data/repositories/auth_repository.h"
#include "generated/s.h"
#include "presentation/common/portal_address/portal_address_holder.h"
#include "presentation/features/settings/setting_rows.h"
#include "presentation/widgets/web_view/webview_handler.h"
#include "shell/routes/app_navigate.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"

#include <QUrl>
#include <QUrlQuery>

namespace pos {

PayoutCubit::PayoutCubit(std::shared_ptr<AppRepository> app)
    : Cubit<PayoutState>(PayoutState{}, QStringLiteral("PayoutCubit")), app_(std::move(app)) {}

QCoro::Task<> PayoutCubit::getPayout() {
    PayoutState loading = state();
    loading.status = PayoutStatus::loading;
    emitState(loading);
    auto app = app_;
    PayoutState next = state();
    next.status = PayoutStatus::failure;
    try {
        if (app) {
            const BaseResponse<UserPayout> reply = co_await app->getUserPayouts();
            if (reply.data) {
                next.status = PayoutStatus::success;
                next.payout = reply.data;
            }
        }
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("The payout account could not be loaded"), std::current_exception());
    }
    // A failed reload keeps the account already known.
    emitState(next);
}

namespace PayoutRules {

bool isOnboardingSuccess(const QString& navigated, const QString& portalAddress) {
    const QUrl url(navigated);
    const QUrl portal(portalAddress);
    if (!url.isValid() || !portal.isValid() || portal.host().isEmpty()) return false;
    if (url.scheme().compare(portal.scheme(), Qt::CaseInsensitive) != 0) return false;
    if (url.host().compare(portal.host(), Qt::CaseInsensitive) != 0 || url.port() != portal.port()) return false;
    if (url.path() != portal.path()) return false;
    return QUrlQuery(url).queryItemValue(QStringLiteral("status"), QUrl::FullyDecoded) == QLatin1String("success");
}

}  // namespace PayoutRules

namespace {
struct FormAddress {
    QString url;
    QString token;
};
QCoro::Task<FormAddress> readFormAddress(std::shared_ptr<PortalAddressHolder> portal, std::shared_ptr<AuthRepository> auth) {
    FormAddress a;
    if (!portal) co_return a;
    a.url = co_await portal->getOnboardPayoutUrl();
    if (a.url.isEmpty() || !auth) co_return a;
    try {
        a.token = (co_await auth->getAccessToken()).value_or(QString());
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("Payout: the access token could not be read"), std::current_exception());
    }
    co_return a;
}
}  // namespace

PayoutViewModel::PayoutViewModel(QObject* parent)
    : PayoutViewModel(fromRegistry<AppRepository>("Payout"), fromRegistry<PortalAddressHolder>("Payout"),
                      fromRegistry<AuthRepository>("Payout"), parent) {}

PayoutViewModel::PayoutViewModel(std::shared_ptr<AppRepository> app, std::shared_ptr<PortalAddressHolder> portal,
                                 std::shared_ptr<AuthRepository> auth, QObject* parent)
    : QObject(parent), cubit_(std::make_shared<PayoutCubit>(std::move(app))), portal_(std::move(portal)), auth_(std::move(auth)) {
    sub_ = cubit_->listen([this](const PayoutState&) { Q_EMIT changed(); });
}

PayoutViewModel::~PayoutViewModel() {
    sub_ = {};
    if (handler_) handler_->dispose();
    cubit_->close();
}

void PayoutViewModel::setToasts(QObject* t) {
    toasts_ = t;
    Q_EMIT changed();
}

QString PayoutViewModel::status() const {
    switch (cubit_->state().status) {
    case PayoutStatus::initial: return QStringLiteral("initial");
    case PayoutStatus::loading: return QStringLiteral("loading");
    case PayoutStatus::success: return QStringLiteral("success");
    case PayoutStatus::failure: break;
    }
    return QStringLiteral("failure");
}

QVariantList PayoutViewModel::cards() const {
    QVariantList out;
    const auto& payout = cubit_->state().payout;
    if (!payout) return out;
    const S s = S::current();
    const auto row = [](const QString& label, const std::optional<QString>& value) {
        return rowValue(SettingPayoutLine{label, value.value_or(QString())});
    };
    for (const PaymentInstrument& i : payout->paymentInstruments) {
        QVariantList rows{row(s.merchantId(), payout->merchantId), row(s.name(), i.name), row(s.verified(), payout->status)};
        if (PaymentInstrumentExt::isCard(i)) {
            rows.append(row(s.lastFour(), i.lastFour));
        } else {
            rows.append(row(s.bankCode(), i.bankCode));
            rows.append(row(s.account(), i.maskedAccountNumber));
        }
        rows.append(row(s.status(), s.instrumentStatus(i.enabled)));
        out.append(rowValue(SettingPayoutCard{rows}));
    }
    return out;
}

QVariantMap PayoutViewModel::headers() const {
    if (formUrl_.isEmpty() || token_.isEmpty()) return {};
    return {{QStringLiteral("Authorization"), QStringLiteral("Bearer ") + token_}};
}

void PayoutViewModel::start() { spawn(cubit_->getPayout(), QStringLiteral("Payout.load")); }

void PayoutViewModel::startForm() {
    const auto show = [this](FormAddress a) {
        formUrl_ = a.url;
        token_ = a.token;
        Q_EMIT formChanged();
    };
    startBound(this, readFormAddress(portal_, auth_), show, QStringLiteral("Payout.form"));
}

void PayoutViewModel::onCreateHandler(QObject* handler) {
    handler_ = qobject_cast<WebviewHandler*>(handler);
    if (!handler_) return;
    connect(handler_, &WebviewHandler::urlChanged, this, [this](const QString& address) { onNavigated(address); });
}

void PayoutViewModel::onNavigated(const QString& address) {
    if (!PayoutRules::isOnboardingSuccess(address, formUrl_)) return;
    if (auto* t = qobject_cast<ToastCenter*>(toasts_.data()))
        t->showSuccess(S::current().createPayoutSuccessfully(), S::current().notification());
    start();
}

void PayoutViewModel::back() {
    if (Navigator::root()) AppNavigate::pop();
}

}  // namespace pos
