#include "presentation/widgets/order_sheets/manager_approval.h"

#include "common/core/bound_task.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/widgets/verification/verification_center.h"

namespace pos {

void withManagerApproval(QObject* context, const std::shared_ptr<UserCubit>& user,
                         std::function<void(std::optional<QString>)> then, const QString& where) {
    if (user && user->canByPassVerifyPIN()) {
        then(std::nullopt);
        return;
    }
    const auto approved = [then = std::move(then)](QString managerId) {
        if (!managerId.isEmpty()) then(managerId);
    };
    startBound(context, VerificationCenter::instance().verifyManager(), approved, where);
}

}  // namespace pos
