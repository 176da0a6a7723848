#pragma once
// The repository of receipts: every request asks for the paper widths the saved printers need,
// read again for each receipt. A failure while reading the printers never stops the receipt:
// it goes out without widths.
#include "data/models/history/printing/printer_device.h"
#include "data/remote/receipt_api.h"

#include <functional>

namespace pos {

// The saved printers and the feature switch of the new shift report, read at each call.
using SavedPrintersReader = std::function<std::vector<POSPrinterDevice>()>;
using NewShiftSwitch = std::function<bool()>;

namespace ReceiptImageUtils {
// One entry per width the printers need, first-seen order: 58 mm paper "size58", else "size80".
ReceiptTypes getReceiptPrinterTypesInPrinters(const std::vector<POSPrinterDevice>& printers);
}  // namespace ReceiptImageUtils

class ReceiptRepository {
public:
    virtual ~ReceiptRepository() = default;
    virtual QCoro::Task<BaseResponse<CustomerReceiptImageRes>> getCustomerReceipt(QString orderId,
                                                                                  CustomerReceiptQuery query) = 0;
    virtual QCoro::Task<BaseResponse<CustomerReceiptImageRes>> getTransactionReceipt(QString transactionId) = 0;
    virtual QCoro::Task<BaseResponse<CustomerReceiptImageRes>> getTransactionDeclineReceipt(QString transactionId) = 0;
    virtual QCoro::Task<BaseResponse<CustomerReceiptImageRes>> getShiftStaffBankReceipt(QString shiftId) = 0;
    virtual QCoro::Task<BaseResponse<CustomerReceiptImageRes>> getShiftManagerWithdrawalReceipt() = 0;
    virtual QCoro::Task<BaseResponse<CustomerReceiptImageRes>> getShiftIngredientReceipt(QString shiftId) = 0;
    virtual QCoro::Task<BaseResponse<CustomerReceiptImageRes>> getShiftProductReceipt(QString shiftId) = 0;
    virtual QCoro::Task<BaseResponse<CustomerReceiptImageRes>> getShiftTotalReceipt(QString shiftId) = 0;
    virtual ReceiptTypes getReceiptPrinterTypesInPrinters() = 0;
};

class ReceiptRepositoryImpl final : public ReceiptRepository {
public:
    ReceiptRepositoryImpl(std::shared_ptr<ReceiptApi> api, SavedPrintersReader printers, NewShiftSwitch newShift = {})
        : api_(std::move(api)), printers_(std::move(printers)), newShift_(std::move(newShift)) {}
    QCoro::Task<BaseResponse<CustomerReceiptImageRes>> getCustomerReceipt(QString orderId, CustomerReceiptQuery query) override {
        return api_->getCustomerReceipt(std::move(orderId), std::move(query), getReceiptPrinterTypesInPrinters());
    }
    QCoro::Task<BaseResponse<CustomerReceiptImageRes>> getTransactionReceipt(QString id) override {
        return api_->getTransactionReceipt(std::move(id), getReceiptPrinterTypesInPrinters());
    }
    QCoro::Task<BaseResponse<CustomerReceiptImageRes>> getTransactionDeclineReceipt(QString id) override {
        return api_->getTransactionDeclineReceipt(std::move(id), getReceiptPrinterTypesInPrinters());
    }
    QCoro::Task<BaseResponse<CustomerReceiptImageRes>> getShiftStaffBankReceipt(QString shiftId) override {
        return api_->getShiftStaffBankReceipt(getReceiptPrinterTypesInPrinters(), std::move(shiftId));
    }
    QCoro::Task<BaseResponse<CustomerReceiptImageRes>> getShiftManagerWithdrawalReceipt() override {
        return api_->getShiftManagerWithdrawalReceipt(getReceiptPrinterTypesInPrinters());
    }
    QCoro::Task<BaseResponse<CustomerReceiptImageRes>> getShiftIngredientReceipt(QString shiftId) override {
        return api_->getShiftIngredientReceipt(std::move(shiftId), getReceiptPrinterTypesInPrinters());
    }
    QCoro::Task<BaseResponse<CustomerReceiptImageRes>> getShiftProductReceipt(QString shiftId) override {
        return api_->getShiftProductReceipt(std::move(shiftId), getReceiptPrinterTypesInPrinters());
    }
    QCoro::Task<BaseResponse<CustomerReceiptImageRes>> getShiftTotalReceipt(QString shiftId) override {
        return api_->getShiftTotalReceipt(std::move(shiftId), getReceiptPrinterTypesInPrinters(), newShift_ && newShift_());
    }
    ReceiptTypes getReceiptPrinterTypesInPrinters() override;

private:
    std::shared_ptr<ReceiptApi> api_;
    SavedPrintersReader printers_;
    NewShiftSwitch newShift_;
};

}  // namespace pos
