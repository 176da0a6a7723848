// The features' print hooks, served by the printer holder: the payment screen's receipts,
// declined-card bills and payment QR codes, and the order history's card slips.
#include "app/di/print_hooks.h"

#include "common/core/service_locator.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/features/payment/payment_print_hook.h"
#include "presentation/features/pos_order/detail/order_history_printer.h"

namespace pos {

namespace {

std::shared_ptr<PrinterDeviceBloc> printers() {
    return getIt().isRegistered<PrinterDeviceBloc>() ? getIt().get<PrinterDeviceBloc>() : nullptr;
}

class HolderPaymentPrinting final : public PaymentPrintHook {
public:
    void printCustomerReceipt(const CustomerReceiptPrint& print, std::function<void()> connecting,
                              PaymentCallback done) override {
        auto holder = printers();
        if (!holder) {
            if (done) done(std::nullopt);
            return;
        }
        StartPrintCustomerReceiptEvent e;
        e.orderId = print.orderId;
        e.transactionId = print.transactionId;
        e.creditTransactionId = print.creditTransactionId;
        e.reprint = print.reprint;
        e.autoPrint = print.autoPrint;
        e.withoutReceipt = print.receiptHeld;
        e.actionType = print.splitDone ? PrintActionTypeEnum::split_payment
                                       : (print.reprint ? PrintActionTypeEnum::other : PrintActionTypeEnum::pay);
        e.connecting = std::move(connecting);
        e.callback = std::move(done);
        holder->add(std::move(e));
    }
    void printDeclinedCard(const QString& creditTransactionId, PaymentCallback done) override {
        if (auto holder = printers())
            holder->add(StartPrintCreditBillDeclineEvent{creditTransactionId, std::move(done)});
        else if (done)
            done(std::nullopt);
    }
    void printQrCode(const std::optional<QString>& paymentLink, const std::optional<QString>& imageAddress,
                     PaymentCallback done) override {
        if (auto holder = printers())
            holder->add(StartPrintQRCodePaymentEvent{paymentLink, imageAddress, std::move(done)});
        else if (done)
            done(std::nullopt);
    }
    void openDrawer() override {
        if (auto holder = printers()) holder->add(StartOpenDrawerEvent{});
    }
    void sendCustomerReceipt(const QString& orderId, const QString& receiptType, const std::optional<QString>& email,
                             const std::optional<QString>& phone, PaymentCallback done) override {
        auto holder = printers();
        if (!holder) return PaymentPrintHook::sendCustomerReceipt(orderId, receiptType, email, phone, std::move(done));
        holder->add(SendPrintCustomerTypeEvent{orderId, receiptType, email, phone, std::move(done)});
    }
};

class HolderOrderHistoryPrinting final : public OrderHistoryPrinter {
public:
    void printTransactionList(const std::vector<QString>& transactionIds) override {
        if (auto holder = printers()) holder->add(StartPrintListTransactionEvent{transactionIds});
    }
};

}  // namespace

void registerPrintHooks() {
    ServiceLocator& l = getIt();
    if (!l.isRegistered<PaymentPrintHook>())
        l.registerLazySingleton<PaymentPrintHook>([] { return std::make_shared<HolderPaymentPrinting>(); });
    if (!l.isRegistered<OrderHistoryPrinter>())
        l.registerLazySingleton<OrderHistoryPrinter>([] { return std::make_shared<HolderOrderHistoryPrinting>(); });
}

}  // namespace pos
