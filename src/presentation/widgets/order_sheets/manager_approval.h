#pragma once
// The approval step before a manual discount: the sale or line sheet opens at once for a user
// who may skip the PIN, else after a manager's PIN, with the id that this very check answered.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace pos {

class UserCubit;

// `then` receives the approving manager's id (none when the PIN was skipped); a cancelled or
// failed check runs nothing. Dropped when `context` is gone before the answer.
void withManagerApproval(QObject* context, const std::shared_ptr<UserCubit>& user,
                         std::function<void(std::optional<QString>)> then, const QString& where);

}  // namespace pos
