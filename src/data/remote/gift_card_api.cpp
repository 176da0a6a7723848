#include "data/remote/gift_card_api.h"

#include "data/remote/customer_api.h"
#include "data/remote/rest_call.h"

namespace pos {

using remote::rest;

QCoro::Task<BaseResponse<PaginationResponse<GiftCard>>> GiftCardApi::getGiftCards(qint64 size, qint64 index,
                                                                                  std::optional<QString> order,
                                                                                  std::optional<QString> filter) {
    return call<PaginationResponse<GiftCard>>(rest("GET", "/api/v1/kiosk/gift-card", pagedQuery(size, index, order, filter)),
                                              decode::page<GiftCard>());
}
QCoro::Task<BaseResponse<GiftCardCode>> GiftCardApi::getGiftCardCode(QString code) {
    return call<GiftCardCode>(rest("GET", "/api/v1/kiosk/gift-card/gift-card-code/" + net::pathSegment(code)),
                              decode::record<GiftCardCode>());
}

}  // namespace pos
