#include "presentation/widgets/dialogs/dialog_center.h"

#include "common/core/bound_task.h"
#include "common/log/log_categories.h"
#include "shell/wrappers/app_update_service.h"

#include "common/log/logger.h"
#include "generated/s.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <algorithm>

namespace pos {

namespace {
const S& texts() { return S::isLoaded() ? S::current() : S::load(QStringLiteral("en_US")); }

void runAction(const std::function<void()>& action, const QString& kind) {
    if (!action) return;
    try {
        action();
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("The %1 dialog's action failed").arg(kind), std::current_exception());
    }
}
}  // namespace

QString DialogEntry::kind() const {
    switch (kind_) {
    case Kind::confirm: return QStringLiteral("confirm");
    case Kind::response: return QStringLiteral("response");
    case Kind::update: return QStringLiteral("update");
    }
    return {};
}

QString DialogEntry::title() const {
    switch (kind_) {
    case Kind::confirm: return title_ ? *title_ : texts().notification();
    case Kind::response: return {};
    case Kind::update: return texts().appUpdateTitle();
    }
    return {};
}

QString DialogEntry::message() const { return kind_ == Kind::update ? texts().appUpdateDescription() : message_; }

QString DialogEntry::confirmText() const {
    if (confirmText_) return *confirmText_;
    return kind_ == Kind::update ? texts().update() : texts().confirm();
}

QString DialogEntry::backText() const { return backText_.value_or(texts().back()); }

void DialogEntry::confirm() {
    if (closed_) return;
    switch (kind_) {
    case Kind::confirm:
        if (overrideConfirm_) {
            runAction(action_, kind());
            return;
        }
        finish(true);
        runAction(action_, kind());
        return;
    case Kind::response:
        finish(true);
        runAction(action_, kind());
        return;
    case Kind::update: {
        // An address that cannot be opened leaves the notice as it is.
        const bool handed = openUpdateAddress(address_, opener_);
        logger(lcUi()).i(handed ? QStringLiteral("Update address handed to the platform")
                                : QStringLiteral("Update address not opened"));
        return;
    }
    }
}

void DialogEntry::back() {
    if (kind_ != Kind::confirm) return;
    finish(false);
}

void DialogEntry::finish(bool confirmed) {
    if (closed_) return;
    closed_ = true;
    Q_EMIT closedChanged();
    if (onClose_) onClose_(this, confirmed);
}

DialogCenter::DialogCenter(QObject* parent) : QObject(parent) {}

DialogCenter::~DialogCenter() {
    for (auto& w : waiting_) w.second.complete(false);
}

DialogCenter& DialogCenter::instance() {
    static DialogCenter* center = new DialogCenter(QCoreApplication::instance());
    return *center;
}

DialogCenter* DialogCenter::create(QQmlEngine*, QJSEngine*) {
    DialogCenter* center = &instance();
    QJSEngine::setObjectOwnership(center, QJSEngine::CppOwnership);
    return center;
}

namespace {
qsizetype openDialogCount(QQmlListProperty<DialogEntry>* list) {
    const auto* center = static_cast<const DialogCenter*>(list->object);
    return std::count_if(center->dialogs().begin(), center->dialogs().end(), [](const auto& d) { return !d.isNull(); });
}

DialogEntry* openDialogAt(QQmlListProperty<DialogEntry>* list, qsizetype index) {
    const auto* center = static_cast<const DialogCenter*>(list->object);
    for (const auto& d : center->dialogs())
        if (d && index-- == 0) return d.data();
    return nullptr;
}
}  // namespace

QQmlListProperty<DialogEntry> DialogCenter::dialogList() {
    return QQmlListProperty<DialogEntry>(this, nullptr, &openDialogCount, &openDialogAt);
}

DialogEntry* DialogCenter::top() const {
    for (auto it = dialogs_.rbegin(); it != dialogs_.rend(); ++it)
        if (*it && !(*it)->isClosed()) return it->data();
    return nullptr;
}

DialogEntry* DialogCenter::add(DialogEntry::Kind kind) {
    auto* entry = new DialogEntry(nextId_++, kind, this);
    entry->onClose_ = boundCallback(this, [this](DialogEntry* e, bool confirmed) { onClosed(e, confirmed); });
    dialogs_.emplace_back(entry);
    return entry;
}

void DialogCenter::onClosed(DialogEntry* entry, bool confirmed) {
    std::erase_if(dialogs_, [entry](const QPointer<DialogEntry>& d) { return !d || d == entry; });
    entry->deleteLater();
    Q_EMIT dialogsChanged();
    for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
        if (it->first != entry->dialogId()) continue;
        DialogOutcome<bool> outcome = it->second;
        waiting_.erase(it);
        outcome.complete(confirmed);
        return;
    }
}

QCoro::Task<> DialogCenter::handleConfirmDialog(QString message, std::function<void()> onConfirm, ConfirmDialogOptions options) {
    DialogEntry* entry = add(DialogEntry::Kind::confirm);
    entry->message_ = std::move(message);
    entry->title_ = std::move(options.title);
    entry->confirmText_ = std::move(options.confirmText);
    entry->backText_ = std::move(options.backText);
    entry->overrideConfirm_ = options.isOverrideConfirm;
    entry->action_ = std::move(onConfirm);
    DialogOutcome<bool> outcome;
    waiting_.emplace_back(entry->dialogId(), outcome);
    auto waiter = outcome.wait();
    Q_EMIT dialogsChanged();
    co_await waiter;
}

QCoro::Task<bool> DialogCenter::confirm(QString message, std::optional<QString> title) {
    ConfirmDialogOptions options;
    options.title = std::move(title);
    QCoro::Task<bool> asking = confirmWith(std::move(message), std::move(options));
    const bool confirmed = co_await std::move(asking);
    co_return confirmed;
}

QCoro::Task<bool> DialogCenter::confirmWith(QString message, ConfirmDialogOptions options) {
    DialogEntry* entry = add(DialogEntry::Kind::confirm);
    entry->message_ = std::move(message);
    entry->title_ = std::move(options.title);
    entry->confirmText_ = std::move(options.confirmText);
    entry->backText_ = std::move(options.backText);
    DialogOutcome<bool> outcome;
    waiting_.emplace_back(entry->dialogId(), outcome);
    auto waiter = outcome.wait();
    Q_EMIT dialogsChanged();
    const bool confirmed = co_await waiter;
    co_return confirmed;
}

QCoro::Task<> DialogCenter::showConfirmResponseDialog(std::function<void()> onConfirm, QString message) {
    DialogEntry* entry = add(DialogEntry::Kind::response);
    entry->message_ = std::move(message);
    entry->action_ = std::move(onConfirm);
    DialogOutcome<bool> outcome;
    waiting_.emplace_back(entry->dialogId(), outcome);
    auto waiter = outcome.wait();
    Q_EMIT dialogsChanged();
    co_await waiter;
}

DialogEntry* DialogCenter::showAppUpdateDialog(QString downloadAddress) {
    // One notice is enough, whichever check asked first.
    for (const auto& d : dialogs_)
        if (d && d->dialogKind() == DialogEntry::Kind::update) return d.data();
    DialogEntry* entry = add(DialogEntry::Kind::update);
    entry->address_ = std::move(downloadAddress);
    entry->opener_ = opener_;
    Q_EMIT dialogsChanged();
    return entry;
}

void DialogCenter::closeTop() {
    if (DialogEntry* t = top()) t->finish(false);
}

void DialogCenter::dismissAll() {
    const auto open = dialogs_;
    for (const auto& d : open)
        if (d) d->finish(false);
}

}  // namespace pos
