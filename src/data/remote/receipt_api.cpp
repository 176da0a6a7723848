#include "data/remote/receipt_api.h"

#include "data/remote/rest_call.h"

namespace pos {

using remote::rest;

namespace {
using Reply = BaseResponse<CustomerReceiptImageRes>;
template <class T>
std::optional<net::QueryValue> receiptQuery(const std::optional<T>& v) {
    if (!v) return std::nullopt;
    return net::QueryValue(*v);
}
net::QueryEntry typesEntry(ReceiptTypes types) { return {"types[]", net::QueryValue(std::move(types))}; }
net::QueryEntry text(const char* key, QString v) { return {key, net::QueryValue(std::move(v))}; }
}  // namespace

QCoro::Task<Reply> ReceiptApi::getCustomerReceipt(QString orderId, CustomerReceiptQuery x, ReceiptTypes types) {
    std::vector<net::QueryEntry> query = {
        {"employee", receiptQuery(x.employee)},
        {"device", receiptQuery(x.device)},
        {"orderTransactionId", receiptQuery(x.orderTransactionId)},
        {"showLogo", receiptQuery(x.showLogo)},
        {"displayType", receiptQuery(x.displayType)},
        {"email", receiptQuery(x.email)},
        typesEntry(std::move(types)),
        {"phoneNumber", receiptQuery(x.phoneNumber)},
    };
    return call<CustomerReceiptImageRes>(rest("GET", "/api/v2/receipts/customer/" + net::pathSegment(orderId), std::move(query)),
                                         decode::record<CustomerReceiptImageRes>());
}
QCoro::Task<Reply> ReceiptApi::getTransactionReceipt(QString id, ReceiptTypes types) {
    return call<CustomerReceiptImageRes>(
        rest("GET", "/api/v2/receipts/transaction/" + net::pathSegment(id), {typesEntry(std::move(types))}),
        decode::record<CustomerReceiptImageRes>());
}
QCoro::Task<Reply> ReceiptApi::getTransactionDeclineReceipt(QString id, ReceiptTypes types) {
    return call<CustomerReceiptImageRes>(
        rest("GET", "/api/v2/receipts/transaction/decline/" + net::pathSegment(id), {typesEntry(std::move(types))}),
        decode::record<CustomerReceiptImageRes>());
}
QCoro::Task<Reply> ReceiptApi::getShiftStaffBankReceipt(ReceiptTypes types, QString shiftId) {
    return call<CustomerReceiptImageRes>(
        rest("GET", "/api/v1/receipts/staff-bank", {typesEntry(std::move(types)), text("shiftId", shiftId)}),
        decode::record<CustomerReceiptImageRes>());
}
QCoro::Task<Reply> ReceiptApi::getShiftManagerWithdrawalReceipt(ReceiptTypes types) {
    return call<CustomerReceiptImageRes>(rest("GET", "/api/v2/receipts/shift-manager-withdraw", {typesEntry(std::move(types))}),
                                         decode::record<CustomerReceiptImageRes>());
}
QCoro::Task<Reply> ReceiptApi::getShiftIngredientReceipt(QString shiftId, ReceiptTypes types) {
    return call<CustomerReceiptImageRes>(
        rest("GET", "/api/v2/receipts/shift-ingredient", {text("shiftId", shiftId), typesEntry(std::move(types))}),
        decode::record<CustomerReceiptImageRes>());
}
QCoro::Task<Reply> ReceiptApi::getShiftProductReceipt(QString shiftId, ReceiptTypes types) {
    return call<CustomerReceiptImageRes>(
        rest("GET", "/api/v2/receipts/shift-product", {text("shiftId", shiftId), typesEntry(std::move(types))}),
        decode::record<CustomerReceiptImageRes>());
}
QCoro::Task<Reply> ReceiptApi::getShiftTotalReceipt(QString shiftId, ReceiptTypes types, bool isNewShift) {
    return call<CustomerReceiptImageRes>(
        rest("GET", "/api/v2/receipts/shift-total",
             {text("shiftId", shiftId), typesEntry(std::move(types)), {"isNewShift", net::QueryValue(isNewShift)}}),
        decode::record<CustomerReceiptImageRes>());
}

}  // namespace pos
