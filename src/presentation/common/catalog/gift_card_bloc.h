#pragma once
// The gift cards offered for sale: a paged, searchable, sortable list. A new holder per screen.
// Page loads are debounced 500 ms and restart.
#include "common/core/state_holder.h"
#include "data/models/catalog/sort.h"
#include "data/models/order/customer.h"
#include "presentation/common/catalog/list_page.h"

#include <QCoroTask>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pos {

class GiftCardRepository;

class GiftCardInteractor {
public:
    virtual ~GiftCardInteractor() = default;
    virtual QCoro::Task<BaseResponse<PaginationResponse<GiftCard>>> getGiftCards(QString filter, QString order, qint64 pageIndex,
                                                                                 qint64 pageSize) = 0;
};

class GiftCardInteractorImpl final : public GiftCardInteractor {
public:
    explicit GiftCardInteractorImpl(std::shared_ptr<GiftCardRepository> repository) : repository_(std::move(repository)) {}
    QCoro::Task<BaseResponse<PaginationResponse<GiftCard>>> getGiftCards(QString filter, QString order, qint64 pageIndex,
                                                                         qint64 pageSize) override;

private:
    std::shared_ptr<GiftCardRepository> repository_;
};

struct GiftCardState {
    std::vector<GiftCard> giftCards;  // in the order of the pages
    qint64 page = 0;
    qint64 pageSize = kListPageSize;
    ListStatus status = ListStatus::initial;
    bool hasReachMax = false;
    QString filter;
    Sort sort = Sort::asc;

    struct Patch {
        std::optional<QString> filter{};
        std::optional<std::vector<GiftCard>> giftCards{};
        std::optional<bool> hasReachMax{};
        std::optional<qint64> page{};
        std::optional<Sort> sort{};
        std::optional<ListStatus> status{};
    };
    GiftCardState copyWith(const Patch& p) const;
    bool operator==(const GiftCardState&) const = default;
};

struct GetGiftCardsEvent {
    std::optional<qint64> page{};  // the next page when absent
    std::optional<Sort> sort{};    // the state's when absent
    std::function<void(std::optional<QString> error)> callback{};
};
struct SetGiftCardFilterEvent {
    QString filter;
};

class GiftCardBloc : public Bloc<GiftCardState> {
public:
    explicit GiftCardBloc(std::shared_ptr<GiftCardInteractor> interactor,
                          std::chrono::milliseconds debounce = std::chrono::milliseconds(500));
    Sort currSort() const { return state().sort; }

private:
    QCoro::Task<> getGiftCards(GetGiftCardsEvent e, Emitter<GiftCardState> emit);
    std::shared_ptr<GiftCardInteractor> interactor_;
};

}  // namespace pos
