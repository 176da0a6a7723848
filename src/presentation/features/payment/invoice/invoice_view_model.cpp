#include "presentation/features/payment/invoice/invoice_view_model.h"

#include "common/core/bound_task.h"
#include "common/log/logger.h"
#include "data/local/manager/data_manager.h"
#include "presentation/widgets/web_view/webview_handler.h"
#include "shell/config/config.h"
#include "shell/routes/app_navigate.h"
#include "shell/services/registry_lookup.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

namespace pos {

namespace {

QCoro::Task<std::optional<QString>> readStoredToken(std::shared_ptr<DataManager> data) {
    if (!data) co_return std::nullopt;
    try {
        co_return co_await data->readAccessToken();
    } catch (...) {
        logger().e(QStringLiteral("Invoice screen: the access token could not be read"), std::current_exception());
        co_return std::nullopt;
    }
}

// The page keeps the token where the portal's own sign-in keeps it. The token goes in as a JSON
// string, so nothing in it can end the script's literal.
QString signInScript(const QString& token) {
    const QByteArray quoted = QJsonDocument(QJsonArray{token}).toJson(QJsonDocument::Compact);
    const QString literal = QString::fromUtf8(quoted.mid(1, quoted.size() - 2));
    return QStringLiteral("window.localStorage.setItem('accessToken', %1);").arg(literal);
}

// The segments of an address's path as a browser resolves them: escapes decoded, a backslash
// taken as a separator, empty and "." segments dropped, ".." taking back the one before.
// A path that climbs above its root has no segments at all (std::nullopt).
std::optional<QStringList> resolvedSegments(const QUrl& url) {
    QString path = url.path(QUrl::FullyDecoded);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QStringList out;
    for (const QString& segment : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (segment == QLatin1String(".")) continue;
        if (segment == QLatin1String("..")) {
            if (out.isEmpty()) return std::nullopt;
            out.removeLast();
            continue;
        }
        out << segment;
    }
    return out;
}

}  // namespace

InvoiceViewModel::InvoiceViewModel(QObject* parent)
    : InvoiceViewModel(
          Config::env().invoiceUrl, [data = fromRegistry<DataManager>("Invoice screen")] { return readStoredToken(data); },
          parent) {}

InvoiceViewModel::InvoiceViewModel(QString invoiceUrl, TokenReader readToken, QObject* parent)
    : QObject(parent), invoiceUrl_(std::move(invoiceUrl)), readToken_(std::move(readToken)) {}

InvoiceViewModel::~InvoiceViewModel() {
    if (handler_) handler_->dispose();
}

// The title is the same fixed text in every language.
QString InvoiceViewModel::title() const { return QStringLiteral("Hóa đơn"); }

bool InvoiceViewModel::mayReceiveToken(const QUrl& invoice, const QUrl& page) {
    if (!invoice.isValid() || !page.isValid() || !page.userInfo().isEmpty()) return false;
    if (page.scheme().compare(invoice.scheme(), Qt::CaseInsensitive) != 0) return false;
    if (page.host().compare(invoice.host(), Qt::CaseInsensitive) != 0) return false;
    if (page.port(-1) != invoice.port(-1)) return false;
    // The page's path lies under the invoice path segment by segment ("/invoicesX" and
    // "/invoices/../login" are elsewhere).
    const std::optional<QStringList> base = resolvedSegments(invoice);
    const std::optional<QStringList> path = resolvedSegments(page);
    if (!base || !path || path->size() < base->size()) return false;
    for (qsizetype i = 0; i < base->size(); ++i)
        if (path->at(i) != base->at(i)) return false;
    return true;
}

void InvoiceViewModel::start() {
    if (started_ || !readToken_) return;
    started_ = true;
    // Without a stored token (signed out) the page is never opened.
    startBound(
        this, readToken_(),
        [this](std::optional<QString> token) {
            if (!token) return;
            token_ = std::move(token);
            Q_EMIT changed();
        },
        QStringLiteral("invoice token"));
}

void InvoiceViewModel::onCreateHandler(QObject* handler) {
    handler_ = qobject_cast<WebviewHandler*>(handler);
    if (handler_) connect(handler_, &WebviewHandler::pageFinished, this, &InvoiceViewModel::onPageFinished);
}

void InvoiceViewModel::onPageFinished(const QString& address) {
    if (!token_ || token_->isEmpty() || !handler_) return;
    if (!mayReceiveToken(QUrl(invoiceUrl_), QUrl(address))) return;
    handler_->runJavaScript(signInScript(*token_));
    // The first signed-in load is shown again so the portal reads the token; later loads only
    // sign in again.
    if (secondLoad_) return;
    secondLoad_ = true;
    handler_->loadUrl(invoiceUrl_);
}

void InvoiceViewModel::reload() {
    if (handler_) handler_->reload();
}

void InvoiceViewModel::back() {
    if (Navigator::root()) AppNavigate::pop();
}

}  // namespace pos
