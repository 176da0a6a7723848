#pragma once
// The shop's gift cards: the paged list and one code with its balance.
#include "common/network/base_response.h"
#include "common/network/http_client.h"
#include "data/models/order/customer.h"
#include "data/remote/rest_call.h"

#include <QCoroTask>
#include <memory>

namespace pos {

class GiftCardApi : public remote::RestApi {
public:
    using RestApi::RestApi;
    virtual QCoro::Task<BaseResponse<PaginationResponse<GiftCard>>> getGiftCards(qint64 pageSize, qint64 pageIndex,
                                                                                 std::optional<QString> order,
                                                                                 std::optional<QString> filter);
    virtual QCoro::Task<BaseResponse<GiftCardCode>> getGiftCardCode(QString code);
};

}  // namespace pos
