#include "presentation/features/payment/gift_card/gift_card_search_view_model.h"

#include "presentation/common/catalog/gift_card_bloc.h"
#include "presentation/common/catalog/search_debounce.h"

namespace pos {

GiftCardSearchViewModel::GiftCardSearchViewModel(std::shared_ptr<GiftCardBloc> giftCards, QObject* parent)
    : QObject(parent), giftCards_(std::move(giftCards)) {
    debounce_ = new SearchDebounce(
        [this](const QString& text) {
            if (giftCards_) giftCards_->add(SetGiftCardFilterEvent{text});
        },
        this);
}

GiftCardSearchViewModel::~GiftCardSearchViewModel() = default;

void GiftCardSearchViewModel::typed(const QString& text) { debounce_->typed(text); }

}  // namespace pos
