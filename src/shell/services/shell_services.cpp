#include "shell/services/shell_services.h"

#include "shell/services/qml_instance.h"
#include "common/core/gadget_rows.h"

#include <QCoreApplication>

#include "generated/message_runtime.h"
#include "generated/s.h"

#include <QTimer>
#include <algorithm>

namespace pos {

int ToastCenter::add(const QString& kind, const QString& message, const QString& title, QString actionText,
                     std::function<void()> action) {
    const int id = next_++;
    const int showMs = action ? kActionShowMs : kShowMs;
    items_.push_back(Item{id, kind, title, message, std::move(actionText), std::move(action)});
    while (static_cast<int>(items_.size()) > kMaxToasts) items_.erase(items_.begin());  // oldest goes
    QTimer::singleShot(showMs + kSlideMs, this, [this, id]() { dismiss(id); });
    Q_EMIT toastsChanged();
    return id;
}

int ToastCenter::showError(const QString& message, const QString& title) { return add(QStringLiteral("error"), message, title); }
int ToastCenter::showSuccess(const QString& message, const QString& title) {
    return add(QStringLiteral("success"), message, title);
}
int ToastCenter::showInfo(const QString& message, const QString& title) { return add(QStringLiteral("info"), message, title); }

int ToastCenter::showErrorWithAction(const QString& message, const QString& actionText, std::function<void()> action) {
    return add(QStringLiteral("error"), message, {}, actionText, std::move(action));
}

void ToastCenter::runAction(int id) {
    auto it = std::find_if(items_.begin(), items_.end(), [id](const Item& i) { return i.id == id; });
    if (it == items_.end() || !it->action) return;
    // Taken out first: the action may show new toasts, and a second tap must not run it again.
    std::function<void()> action = std::move(it->action);
    dismiss(id);
    action();
}

void ToastCenter::dismiss(int id) {
    const auto before = items_.size();
    std::erase_if(items_, [id](const Item& i) { return i.id == id; });
    if (items_.size() != before) Q_EMIT toastsChanged();
}

QVariantList ToastCenter::toasts() const {
    QVariantList list;
    for (const auto& i : items_)
        list << rowValue(ToastRow{i.id, i.kind, i.title, i.message, i.actionText});
    return list;
}

void ConnectionBanner::onConnectivity(bool online) {
    if (online == lastOnline_) return;
    lastOnline_ = online;
    offline_ = !online;
    if (offline_) ++shown_;
    Q_EMIT offlineChanged();
}

ToastCenter* ToastCenter::create(QQmlEngine* engine, QJSEngine*) {
    static ToastCenter* fallback = new ToastCenter(QCoreApplication::instance());
    return qml::singleton<ToastCenter>(engine, "Toasts", fallback);
}

ConnectionBanner* ConnectionBanner::create(QQmlEngine* engine, QJSEngine*) {
    static ConnectionBanner* fallback = new ConnectionBanner(QCoreApplication::instance());
    return qml::singleton<ConnectionBanner>(engine, "ConnectionBanner", fallback);
}

ShellTexts* ShellTexts::create(QQmlEngine* engine, QJSEngine*) {
    static ShellTexts* fallback = new ShellTexts(QCoreApplication::instance());
    return qml::singleton<ShellTexts>(engine, "ShellTexts", fallback);
}

namespace {
const S& texts() { return S::isLoaded() ? S::current() : S::load(QStringLiteral("en_US")); }
}  // namespace

ShellTexts::ShellTexts(QObject* parent) : QObject(parent) {
    messages::addLanguageListener(this, [this] { Q_EMIT languageChanged(); });
}
ShellTexts::~ShellTexts() { messages::removeLanguageListener(this); }

QString ShellTexts::noInternet() { return texts().noInternet(); }
QString ShellTexts::pageNotFound() { return texts().pageNotFound(); }
QString ShellTexts::appUpdateTitle() { return texts().appUpdateTitle(); }
QString ShellTexts::appUpdateDescription() { return texts().appUpdateDescription(); }
QString ShellTexts::update() { return texts().update(); }
QString ShellTexts::notification() { return texts().notification(); }
QString ShellTexts::networkNotInWhitelist() { return texts().networkNotInWhitelist(); }

}  // namespace pos
