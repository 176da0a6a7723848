#pragma once
// The repository of payments, and which card terminal this device uses (kept in the
// preferences). A payment is sent once: after a time-out or a dropped connection it is not
// repeated here, since the back end may already have taken it.
#include "data/local/manager/data_manager.h"
#include "data/repositories/payment/payment_api.h"

namespace pos {

class PaymentRepository {
public:
    virtual ~PaymentRepository() = default;
    virtual QCoro::Task<BaseResponse<PlaceOrderRes>> paymentOrder(PaymentRequest request) = 0;
    virtual QCoro::Task<BaseResponse<PlaceOrderRes>> paymentGiftCard(PaymentRequest request) = 0;
    virtual QCoro::Task<BaseResponse<SplitPaymentRes>> splitPayment(SplitPaymentRequest request) = 0;
    virtual QCoro::Task<BaseResponse<bool>> cancelPayment(CancelPaymentRequest request) = 0;
    virtual QCoro::Task<BaseResponse<bool>> signTransaction(QString transactionId, SignTransactionRequest request) = 0;
    virtual QCoro::Task<BaseResponse<OrderTransaction>> checkFinixAuthorization(QString transactionId) = 0;
    virtual QCoro::Task<BaseResponse<std::vector<PaymentTerminalDevice>>> paymentTerminals() = 0;
    virtual QCoro::Task<BaseResponse<bool>> batchClose(BatchCloseRequest request) = 0;
    virtual std::optional<QString> getSelectedPaymentTerminal() = 0;
    virtual void savePaymentTerminalDevice(const QString& serialNumber) = 0;
    virtual void removePaymentTerminalDevice() = 0;
};

class PaymentRepositoryImpl final : public PaymentRepository {
public:
    PaymentRepositoryImpl(std::shared_ptr<PaymentApi> api, std::shared_ptr<DataManager> dataManager)
        : api_(std::move(api)), dataManager_(std::move(dataManager)) {}
    QCoro::Task<BaseResponse<PlaceOrderRes>> paymentOrder(PaymentRequest r) override { return api_->paymentOrder(body(r)); }
    QCoro::Task<BaseResponse<PlaceOrderRes>> paymentGiftCard(PaymentRequest r) override { return api_->paymentGiftCard(body(r)); }
    QCoro::Task<BaseResponse<SplitPaymentRes>> splitPayment(SplitPaymentRequest r) override {
        return api_->splitPayment(body(r));
    }
    QCoro::Task<BaseResponse<bool>> cancelPayment(CancelPaymentRequest r) override { return api_->cancelPayment(body(r)); }
    QCoro::Task<BaseResponse<bool>> signTransaction(QString id, SignTransactionRequest r) override {
        return api_->signTransaction(std::move(id), body(r));
    }
    QCoro::Task<BaseResponse<OrderTransaction>> checkFinixAuthorization(QString id) override {
        return api_->checkFinixAuthorization(std::move(id));
    }
    QCoro::Task<BaseResponse<std::vector<PaymentTerminalDevice>>> paymentTerminals() override { return api_->paymentTerminals(); }
    QCoro::Task<BaseResponse<bool>> batchClose(BatchCloseRequest r) override { return api_->batchClose(body(r)); }
    std::optional<QString> getSelectedPaymentTerminal() override { return dataManager_->getTerminal(); }
    void savePaymentTerminalDevice(const QString& s) override { dataManager_->saveTerminal(s); }
    void removePaymentTerminalDevice() override { dataManager_->removeTerminal(); }

private:
    template <class R>
    static json::OJson body(const R& r) {
        return r.toJson();
    }
    std::shared_ptr<PaymentApi> api_;
    std::shared_ptr<DataManager> dataManager_;
};

}  // namespace pos
