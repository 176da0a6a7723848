#pragma once
// The small centred dialogs that features open with one call, without a page: the yes-or-back
// confirmation before an action, the success notice with one button, and the forced-update
// notice. The dialog overlay of the root window (DialogOverlay.qml) shows what the center holds;
// callers await the close.
//
//   co_await DialogCenter::instance().handleConfirmDialog(S::current().deleteOrderConfirm(),
//                                                         [this] { spawn(deleteOrder()); });
//   if (co_await DialogCenter::instance().confirm(message)) { ... }
//
// None of them closes on a tap beside it. QML: the singleton `Dialogs` (module Pos.App) with
// `dialogs` (the open DialogEntry objects, oldest first).
#include "presentation/widgets/verification/dialog_outcome.h"

#include <QtQml/qqmllist.h>
#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QQmlEngine;
class QJSEngine;

namespace pos {

class DialogEntry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A dialog comes from the dialog center")
    Q_PROPERTY(int dialogId READ dialogId CONSTANT FINAL)
    Q_PROPERTY(QString kind READ kind CONSTANT FINAL)  // "confirm", "response" or "update"
    Q_PROPERTY(QString title READ title NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString message READ message NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString confirmText READ confirmText NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString backText READ backText NOTIFY textsChanged FINAL)
    Q_PROPERTY(bool closed READ isClosed NOTIFY closedChanged FINAL)
public:
    enum class Kind { confirm, response, update };

    int dialogId() const { return id_; }
    Kind dialogKind() const { return kind_; }
    QString kind() const;
    QString title() const;
    QString message() const;
    QString confirmText() const;
    QString backText() const;
    bool isClosed() const { return closed_; }
    bool overridesConfirm() const { return overrideConfirm_; }

    // Confirm / Update. The confirmation closes first and then runs its action (unless it
    // overrides confirm: then it only runs the action); the notice closes and runs its action;
    // the update notice asks to open its address and stays.
    Q_INVOKABLE void confirm();
    // Back on the confirmation: closes without running the action.
    Q_INVOKABLE void back();
    // Closes from code (the action of a confirmation that overrides confirm).
    Q_INVOKABLE void close() { finish(false); }

Q_SIGNALS:
    void closedChanged();
    void textsChanged();

private:
    friend class DialogCenter;
    DialogEntry(int id, Kind kind, QObject* parent) : QObject(parent), id_(id), kind_(kind) {}
    void finish(bool confirmed);

    int id_;
    Kind kind_;
    std::optional<QString> title_;
    std::optional<QString> confirmText_;
    std::optional<QString> backText_;
    QString message_;
    QString address_;
    bool overrideConfirm_ = false;
    std::function<void()> action_;
    std::function<bool(const QString&)> opener_;
    std::function<void(DialogEntry*, bool)> onClose_;
    bool closed_ = false;
};

struct ConfirmDialogOptions {
    bool isOverrideConfirm = false;
    std::optional<QString> title;  // default: "Notification"
    // The two buttons, where a question names its own answers (default: "Confirm" and "Back").
    std::optional<QString> confirmText;
    std::optional<QString> backText;
};

class DialogCenter : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Dialogs)
    QML_SINGLETON
    Q_PROPERTY(QQmlListProperty<pos::DialogEntry> dialogs READ dialogList NOTIFY dialogsChanged FINAL)
public:
    // Not default-constructible on purpose: QML must take the one instance through create().
    explicit DialogCenter(QObject* parent);
    ~DialogCenter() override;

    static DialogCenter& instance();
    static DialogCenter* create(QQmlEngine*, QJSEngine*);

    // Completes when the dialog closes (by Back, by Confirm, or by the action's own close).
    QCoro::Task<> handleConfirmDialog(QString message, std::function<void()> onConfirm, ConfirmDialogOptions options = {});
    // The same question as an answer: true after Confirm, false after Back.
    QCoro::Task<bool> confirm(QString message, std::optional<QString> title = std::nullopt);
    // The same, with the question's own title and button texts.
    QCoro::Task<bool> confirmWith(QString message, ConfirmDialogOptions options);
    // Completes when the notice closes (after its action ran).
    QCoro::Task<> showConfirmResponseDialog(std::function<void()> onConfirm, QString message);
    // Nothing closes it: the application cannot be used until it is replaced. Only an https
    // address is ever handed to the platform.
    DialogEntry* showAppUpdateDialog(QString downloadAddress);

    // How an update address is opened (default: the platform's handler, https only).
    void setUpdateOpener(std::function<bool(const QString&)> opener) { opener_ = std::move(opener); }

    const std::vector<QPointer<DialogEntry>>& dialogs() const { return dialogs_; }
    QQmlListProperty<DialogEntry> dialogList();
    DialogEntry* top() const;
    // Closes the topmost dialog without running its action (for an overriding action).
    void closeTop();
    // Closes every dialog (tests, sign-out); the update notice included.
    void dismissAll();

Q_SIGNALS:
    void dialogsChanged();

private:
    DialogEntry* add(DialogEntry::Kind kind);
    void onClosed(DialogEntry* entry, bool confirmed);

    std::vector<QPointer<DialogEntry>> dialogs_;
    std::vector<std::pair<int, DialogOutcome<bool>>> waiting_;
    std::function<bool(const QString&)> opener_;
    int nextId_ = 1;
};

}  // namespace pos
