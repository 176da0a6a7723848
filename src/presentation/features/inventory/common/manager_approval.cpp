#include "presentation/features/inventory/common/manager_approval.h"

#include "common/core/service_locator.h"
#include "data/models/catalog/user_info.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/widgets/verification/verification_center.h"

namespace pos::inventory {

bool approvesWithoutPin() {
    const auto user = getIt().isRegistered<UserCubit>() ? getIt().get<UserCubit>() : nullptr;
    return user && user->state().user && UserExt::isKioskManager(*user->state().user);
}

QCoro::Task<bool> managerApproval() {
    if (approvesWithoutPin()) co_return true;
    const QString managerId = co_await VerificationCenter::instance().verifyManagerV2();
    co_return !managerId.isEmpty();
}

QCoro::Task<bool> confirmAndApprove(QString question, ConfirmDialogOptions options) {
    const bool yes = co_await DialogCenter::instance().confirmWith(std::move(question), std::move(options));
    if (!yes) co_return false;
    const bool approved = co_await managerApproval();
    co_return approved;
}

}  // namespace pos::inventory
