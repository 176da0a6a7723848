#pragma once
// The shop's discounts offered for choice, and the manual discount the cashier created for a
// sale, held per cart. A manual discount lives on the back end as its own rule: it is deleted
// there when its sale is cleared, unless an order placed or saved carries it.
#include "common/core/latest_only.h"
#include "common/core/state_holder.h"
#include "common/network/base_response.h"
#include "data/models/order/discount.h"
#include "data/remote/discount/discount_request.h"

#include <QCoroTask>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace pos {

class DiscountRepository;

class DiscountInteractor {
public:
    virtual ~DiscountInteractor() = default;
    virtual QCoro::Task<BaseResponse<std::vector<Discount>>> getDiscounts(QString shopId, std::optional<QString> filter) = 0;
    virtual QCoro::Task<BaseResponse<Discount>> createDiscount(CreateDiscountRequest request) = 0;
    virtual QCoro::Task<BaseResponse<bool>> deleteDiscount(QString id) = 0;
};

class DiscountInteractorImpl final : public DiscountInteractor {
public:
    explicit DiscountInteractorImpl(std::shared_ptr<DiscountRepository> repository) : repository_(std::move(repository)) {}
    QCoro::Task<BaseResponse<std::vector<Discount>>> getDiscounts(QString shopId, std::optional<QString> filter) override;
    QCoro::Task<BaseResponse<Discount>> createDiscount(CreateDiscountRequest request) override;
    QCoro::Task<BaseResponse<bool>> deleteDiscount(QString id) override;

private:
    std::shared_ptr<DiscountRepository> repository_;
};

enum class DiscountStatus { initial, loading, success, failure };

struct HeldManualDiscount {
    Discount discount;
    // Carried by an order that was placed or saved: the back end needs the rule, so it is only
    // forgotten here, never deleted.
    bool attached = false;
    bool operator==(const HeldManualDiscount&) const = default;
};

struct DiscountState {
    std::vector<Discount> discounts;
    DiscountStatus status = DiscountStatus::initial;
    std::map<QString, HeldManualDiscount> manualDiscounts;  // by cart id

    struct Patch {
        std::optional<std::vector<Discount>> discounts{};
        std::optional<DiscountStatus> status{};
        std::optional<std::map<QString, HeldManualDiscount>> manualDiscounts{};
    };
    DiscountState copyWith(const Patch& p) const;
    bool operator==(const DiscountState&) const = default;
};

struct GetDiscountEvent {
    QString shopId;
    std::optional<QString> filter{};
};
struct CreateDiscountEvent {
    CreateDiscountRequest request;
    QString cartId;
    std::function<void(std::optional<QString>)> callback{};
};
// The sale of the cart was cleared or reset.
struct DeleteDiscountEvent {
    QString cartId;
};
struct ResetDiscountEvent {
    QString cartId;
};
// An order loaded for editing carries this manual discount.
struct UpdateManualDiscountEvent {
    QString cartId;
    Discount discount;
};
// The cart's order was placed with these discount ids.
struct ManualDiscountPlacedEvent {
    QString cartId;
    std::vector<QString> discountIds;
};

class DiscountBloc : public Bloc<DiscountState> {
    Q_OBJECT
public:
    explicit DiscountBloc(std::shared_ptr<DiscountInteractor> interactor);
    std::optional<Discount> manualDiscount(const QString& cartId) const;

private:
    QCoro::Task<> onGet(GetDiscountEvent e, Emitter<DiscountState> emit);
    QCoro::Task<> onCreate(CreateDiscountEvent e, Emitter<DiscountState> emit);
    QCoro::Task<> onDelete(DeleteDiscountEvent e, Emitter<DiscountState> emit);
    // Deletes a held discount on the back end unless an order carries it; waits and logs.
    QCoro::Task<> deleteOnBackEnd(HeldManualDiscount held);

    std::shared_ptr<DiscountInteractor> interactor_;
    LatestOnly loadSeq_;
};

}  // namespace pos
