#pragma once
// Handing an open order to another employee on shift: loads the employees on shift (the order's
// owner left out) and sends the transfer. The transfer's outcome goes to the event's callback;
// the state holds only the order and the employee list.
#include "common/core/state_holder.h"
#include "data/repositories/order/pos_order.h"
#include "data/repositories/shift/shift.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pos {

class PosOrderInteractor;

enum class ChangeOwnerStatus { initial, loading, success, failure };

struct ChangeOwnerState {
    ChangeOwnerStatus status = ChangeOwnerStatus::initial;
    std::optional<PosOrder> order;
    std::vector<ShiftEmployee> employees;

    ChangeOwnerState copyWith(ChangeOwnerStatus nextStatus, std::optional<std::optional<PosOrder>> nextOrder = std::nullopt,
                              std::optional<std::vector<ShiftEmployee>> nextEmployees = std::nullopt) const;
    bool operator==(const ChangeOwnerState&) const = default;
};

struct InitChangeOwnerEvent {
    PosOrder order;
};
struct SubmitChangeOwnerEvent {
    QString employeeId;
    // Nothing on success; else the error code ("order_not_found", "error", the back end's code).
    std::function<void(std::optional<QString> error)> callback;
};

class ChangeOwnerBloc : public Bloc<ChangeOwnerState> {
public:
    explicit ChangeOwnerBloc(std::shared_ptr<PosOrderInteractor> interactor);

private:
    using Emit = Emitter<ChangeOwnerState>;
    QCoro::Task<> init(InitChangeOwnerEvent e, Emit emit);
    QCoro::Task<> submit(SubmitChangeOwnerEvent e, Emit emit);

    std::shared_ptr<PosOrderInteractor> interactor_;
};

}  // namespace pos
