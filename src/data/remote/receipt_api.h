#pragma once
// Receipts rendered by the back office (customer, card transaction, declined transaction and
// the shift reports), one operation per kind; "types[]" names the paper widths wanted.
#include "common/network/base_response.h"
#include "common/network/http_client.h"
#include "data/models/history/printing/print_payloads.h"
#include "data/remote/receipt/receipt_query.h"
#include "data/remote/rest_call.h"

#include <QCoroTask>
#include <memory>

namespace pos {

class ReceiptApi : public remote::RestApi {
public:
    using RestApi::RestApi;
    virtual QCoro::Task<BaseResponse<CustomerReceiptImageRes>> getCustomerReceipt(QString orderId, CustomerReceiptQuery query,
                                                                                  ReceiptTypes types);
    virtual QCoro::Task<BaseResponse<CustomerReceiptImageRes>> getTransactionReceipt(QString transactionId, ReceiptTypes types);
    virtual QCoro::Task<BaseResponse<CustomerReceiptImageRes>> getTransactionDeclineReceipt(QString transactionId,
                                                                                            ReceiptTypes types);
    virtual QCoro::Task<BaseResponse<CustomerReceiptImageRes>> getShiftStaffBankReceipt(ReceiptTypes types, QString shiftId);
    virtual QCoro::Task<BaseResponse<CustomerReceiptImageRes>> getShiftManagerWithdrawalReceipt(ReceiptTypes types);
    virtual QCoro::Task<BaseResponse<CustomerReceiptImageRes>> getShiftIngredientReceipt(QString shiftId, ReceiptTypes types);
    virtual QCoro::Task<BaseResponse<CustomerReceiptImageRes>> getShiftProductReceipt(QString shiftId, ReceiptTypes types);
    virtual QCoro::Task<BaseResponse<CustomerReceiptImageRes>> getShiftTotalReceipt(QString shiftId, ReceiptTypes types,
                                                                                    bool isNewShift);
};

}  // namespace pos
