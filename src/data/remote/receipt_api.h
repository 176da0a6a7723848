#pragma once
// Receipts rendered by the back office (customer, card transaction, declined transaction and
// the shift reports), one operation per kind; "types[]" names the paper widths wanted.
#include "common/network/base_response.h"
#include "common/network/http_client.h"
#include "data/remote/rest_envelope.h"
#include "data/models/history/printing/print_payloads.h"

#include <QCoroTask>
#include <memory>

namespace pos {

using ReceiptTypes = std::vector<QString>;  // "size58", "size80"

// The optional query of a customer receipt (printing it, or delivering it by e-mail or SMS).
struct CustomerReceiptQuery {
    std::optional<QString> employee;
    std::optional<QString> device;
    std::optional<QString> orderTransactionId;
    std::optional<bool> showLogo;
    std::optional<QString> displayType;  // "email" or "sms"
    std::optional<QString> email;
    std::optional<QString> phoneNumber;
};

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
protected:
    template <class T, class F>
    QCoro::Task<BaseResponse<T>> call(remote::RestCall c, F decode) const {
        return fetch<BaseResponse<T>>(std::move(c), remote::envelope<T>(decode));
    }
};


}  // namespace pos
