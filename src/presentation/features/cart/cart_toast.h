#pragma once
// The toasts of the cart screens, titled "Notification", on the toast center QML hands in.
#include "generated/s.h"
#include "shell/services/shell_services.h"

#include <QObject>

namespace pos::cart_toast {

inline void error(QObject* toasts, const QString& message) {
    if (auto* t = qobject_cast<ToastCenter*>(toasts)) t->showError(message, S::current().notification());
}
inline void success(QObject* toasts, const QString& message) {
    if (auto* t = qobject_cast<ToastCenter*>(toasts)) t->showSuccess(message, S::current().notification());
}

}  // namespace pos::cart_toast
