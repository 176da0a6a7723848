#pragma once
// The events of the batch-close sheet's holder.
#include <QString>

namespace pos {

struct GetCloseBatchDataEvent {};
struct UpdateTipDistributeEvent {};
struct EquallySplitTipEvent {};
struct UpdateEmployeeTipEvent {
    QString id;      // the employee's id
    double tip = 0;  // cents
};

}  // namespace pos
