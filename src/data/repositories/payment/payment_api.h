#pragma once
// The back office's payment endpoints: pay an order (in full, by gift cards, one share of a
// split), cancel a card payment under way, sign a card transaction, ask for its authorisation,
// list the shop's card terminals and close a card batch.
#include "common/network/base_response.h"
#include "common/network/http_client.h"
#include "data/models/order/order_transaction.h"
#include "data/models/order/payment_method.h"
#include "data/repositories/order/place_order_request.h"
#include "data/repositories/payment/payment_request.h"
#include "data/remote/rest_call.h"

#include <QCoroTask>
#include <memory>

namespace pos {

class PaymentApi : public remote::RestApi {
public:
    using RestApi::RestApi;
    virtual QCoro::Task<BaseResponse<PlaceOrderRes>> paymentOrder(json::OJson body);
    virtual QCoro::Task<BaseResponse<PlaceOrderRes>> paymentGiftCard(json::OJson body);
    virtual QCoro::Task<BaseResponse<SplitPaymentRes>> splitPayment(json::OJson body);
    virtual QCoro::Task<BaseResponse<bool>> cancelPayment(json::OJson body);
    virtual QCoro::Task<BaseResponse<bool>> signTransaction(QString transactionId, json::OJson body);
    virtual QCoro::Task<BaseResponse<OrderTransaction>> checkFinixAuthorization(QString transactionId);
    virtual QCoro::Task<BaseResponse<std::vector<PaymentTerminalDevice>>> paymentTerminals();
    virtual QCoro::Task<BaseResponse<bool>> batchClose(json::OJson body);
};

}  // namespace pos
