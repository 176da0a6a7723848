#include "presentation/features/shift/cash_out_flow_model.h"

#include "common/core/bound_task.h"
#include "presentation/widgets/verification/verification_center.h"

namespace pos {

void CashOutFlowModel::verifyThenPayOut() {
    if (checking_) return;
    checking_ = true;
    Q_EMIT changed();
    const auto answered = [this](bool passed) {
        checking_ = false;
        Q_EMIT changed();
        if (passed) Q_EMIT payOutAllowed();
    };
    startBound(this, VerificationCenter::instance().verifyPassword(), answered, QStringLiteral("CashOutFlowModel.verify"));
}

}  // namespace pos
