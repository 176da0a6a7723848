#include "presentation/features/pos_order/change_owner/change_owner_bloc.h"

#include "common/log/logger.h"
#include "data/repositories/order/order_action_request.h"
#include "presentation/features/pos_order/pos_order_error.h"
#include "presentation/features/pos_order/pos_order_interactor.h"

namespace pos {

ChangeOwnerState ChangeOwnerState::copyWith(ChangeOwnerStatus nextStatus, std::optional<std::optional<PosOrder>> nextOrder,
                                            std::optional<std::vector<ShiftEmployee>> nextEmployees) const {
    ChangeOwnerState s = *this;
    s.status = nextStatus;
    if (nextOrder) s.order = *nextOrder;
    if (nextEmployees) s.employees = std::move(*nextEmployees);
    return s;
}

ChangeOwnerBloc::ChangeOwnerBloc(std::shared_ptr<PosOrderInteractor> interactor)
    : Bloc(ChangeOwnerState{}, QStringLiteral("ChangeOwnerBloc")), interactor_(std::move(interactor)) {
    using P = EventPolicy;
    on<InitChangeOwnerEvent>([this](InitChangeOwnerEvent e, Emit emit) { return init(std::move(e), emit); }, P::concurrent());
    on<SubmitChangeOwnerEvent>([this](SubmitChangeOwnerEvent e, Emit emit) { return submit(std::move(e), emit); },
                               P::concurrent());
}

QCoro::Task<> ChangeOwnerBloc::init(InitChangeOwnerEvent e, Emit emit) {
    const std::optional<QString> owner = e.order.createdBy;
    emit(state().copyWith(ChangeOwnerStatus::loading, std::optional<PosOrder>(e.order)));
    try {
        const auto reply = co_await interactor_->getShiftEmployees();
        std::vector<ShiftEmployee> others;
        for (const ShiftEmployee& employee : reply.data.value_or(std::vector<ShiftEmployee>{}))
            if (employee.id != owner) others.push_back(employee);
        emit(state().copyWith(ChangeOwnerStatus::success, std::nullopt, std::move(others)));
    } catch (...) {
        const QString text = PosOrderFailure::text(std::current_exception());
        logger().e(QStringLiteral("Loading the employees on shift failed"), std::current_exception());
        if (text != QLatin1String("not_in_shift")) emit(state().copyWith(ChangeOwnerStatus::failure));
    }
}

QCoro::Task<> ChangeOwnerBloc::submit(SubmitChangeOwnerEvent e, Emit) {
    const auto answer = [&e](std::optional<QString> error) {
        if (e.callback) e.callback(std::move(error));
    };
    const std::optional<PosOrder> order = state().order;
    const QString orderId = order ? order->id.value_or(QString()) : QString();
    if (orderId.isEmpty()) co_return answer(QStringLiteral("order_not_found"));
    if (order->createdBy && e.employeeId == *order->createdBy) co_return answer(QStringLiteral("error"));
    TransferOrderRequest request;
    request.orderId = orderId;
    request.employeeId = e.employeeId;
    try {
        const auto reply = co_await interactor_->transferOrder(request);
        // Done only when the back end says so and its data is not a refusal: an order object (as
        // the back office answers) or true counts, a missing or false value does not.
        const bool done =
            reply.isSuccess && reply.data && !reply.data->is_null() && !(reply.data->is_boolean() && !reply.data->get<bool>());
        if (!done) co_return answer(QStringLiteral("error"));
        answer(std::nullopt);
    } catch (...) {
        logger().e(QStringLiteral("Transferring order %1 failed").arg(orderId), std::current_exception());
        answer(PosOrderFailure::text(std::current_exception()));
    }
}

}  // namespace pos
