#pragma once
// What the payment screen asks of the printers: the customer receipt, the declined-card receipt,
// the QR code of a phone payment, the cash drawer and a receipt sent by e-mail or text message. Printing itself is built apart;
// until then the screen is given the hook that prints nothing and answers at once without an error, so every flow that waits for
// a print goes on as after a successful one.
#include "presentation/common/payment/payment_events.h"

#include <QString>
#include <functional>
#include <optional>

namespace pos {

struct CustomerReceiptPrint {
    QString orderId;
    std::optional<QString> transactionId;        // the order transaction of a reprint
    std::optional<QString> creditTransactionId;  // the card transaction (Finix)
    bool reprint = false;
    bool autoPrint = false;
    bool splitDone = false;  // the receipt of an order that split shares paid in full
    // The customer chooses the receipt next: only the payment's kitchen tickets and drawer now.
    bool receiptHeld = false;
};

class PaymentPrintHook {
public:
    virtual ~PaymentPrintHook() = default;
    // `connecting` runs when a printer is being connected; `done` runs once, with nothing or a
    // printer error code ("no_equipment_setting" when no printer takes customer receipts).
    virtual void printCustomerReceipt(const CustomerReceiptPrint& print, std::function<void()> connecting,
                                      PaymentCallback done) = 0;
    virtual void printDeclinedCard(const QString& creditTransactionId, PaymentCallback done) = 0;
    virtual void printQrCode(const std::optional<QString>& paymentLink, const std::optional<QString>& imageAddress,
                             PaymentCallback done) = 0;
    virtual void openDrawer() {}
    // Asks the back office to send the customer receipt ("email" or "sms"). Without a way to send
    // it the answer is an error: a receipt is never reported as sent when nobody sent it.
    virtual void sendCustomerReceipt(const QString& orderId, const QString& receiptType, const std::optional<QString>& email,
                                     const std::optional<QString>& phone, PaymentCallback done) {
        (void)orderId, (void)receiptType, (void)email, (void)phone;
        if (done) done(QStringLiteral("error"));
    }
};

// Prints nothing yet (see above).
class NoPaymentPrinting final : public PaymentPrintHook {
public:
    void printCustomerReceipt(const CustomerReceiptPrint&, std::function<void()>, PaymentCallback done) override {
        if (done) done(std::nullopt);
    }
    void printDeclinedCard(const QString&, PaymentCallback done) override {
        if (done) done(std::nullopt);
    }
    void printQrCode(const std::optional<QString>&, const std::optional<QString>&, PaymentCallback done) override {
        if (done) done(std::nullopt);
    }
};

}  // namespace pos
