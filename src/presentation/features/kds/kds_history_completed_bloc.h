#pragma once
// The kitchen's completed orders: loading them, clearing the whole history and recalling chosen
// quantities of one order back to the display. A new holder for every opening of the display.
// The three run as they arrive, side by side; each callback is called once, with nothing on
// success or the error text ("error" when the back end did not answer true).
#include "common/core/state_holder.h"
#include "data/remote/kds/kds_order.h"
#include "presentation/features/kds/kds_order_events.h"

#include <memory>
#include <vector>

namespace pos {

class KdsRepository;

enum class KdsHistoryCompletedStatus { initial, loading, success, failure };

struct KdsHistoryCompletedState {
    std::vector<KdsOrder> orders;
    KdsHistoryCompletedStatus status = KdsHistoryCompletedStatus::initial;
    // The status always; the orders only when given.
    KdsHistoryCompletedState copyWith(KdsHistoryCompletedStatus s, std::optional<std::vector<KdsOrder>> o = std::nullopt) const {
        return {o ? std::move(*o) : orders, s};
    }
    bool operator==(const KdsHistoryCompletedState&) const = default;
};

struct KdsHistoryCompletedGetOrders {};
struct KdsHistoryCompletedClearOrders {
    KdsActionCallback callback;
};
struct KdsHistoryCompletedRecallOrder {
    KdsRecallOrderRequest request;
    KdsActionCallback callback;
};

class KdsHistoryCompletedBloc final : public Bloc<KdsHistoryCompletedState> {
public:
    explicit KdsHistoryCompletedBloc(std::shared_ptr<KdsRepository> repository);

private:
    using Emit = Emitter<KdsHistoryCompletedState>;
    QCoro::Task<> onGetOrders(Emit emit);
    QCoro::Task<> onClear(KdsHistoryCompletedClearOrders e, Emit emit);
    QCoro::Task<> onRecall(KdsHistoryCompletedRecallOrder e);

    std::shared_ptr<KdsRepository> repository_;
};

}  // namespace pos
