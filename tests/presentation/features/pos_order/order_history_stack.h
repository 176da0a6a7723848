#pragma once
// The order history's holders as start-up composes them, over the demo back office: the order,
// payment, shift and sign-in repositories, the payment interactor, the user, the shop's settings,
// the notifications and, where a test prints, the printer holder over stations the test gives.
#include "common/queue/queue_manager.h"
#include "presentation/common/printer/printer_store.h"
#include "presentation/common/shared_state_test_support.h"
#include "presentation/support/demo_session.h"

#include <QString>
#include <memory>
#include <optional>

namespace pos {
class AuthRepositoryImpl;
class CorvaskApi;
class DiscountRepositoryImpl;
class NotificationCubit;
class OrderRepositoryImpl;
class PaymentRepositoryImpl;
class PosOrderInteractor;
class ShiftRepositoryImpl;
}  // namespace pos

namespace pos::test {

// What the history stack is made with.
struct OrderHistoryOptions {
    QString deviceId = QStringLiteral("dev-history");
    // The history's list comes from this interactor (the back office's when absent).
    std::shared_ptr<PosOrderInteractor> lister{};
    // The LAN deduct service the orders and settings reach.
    std::shared_ptr<CorvaskApi> lan{};
    // A printer holder over `store`, as printing tests need.
    bool printer = false;
};

struct OrderHistoryStack {
    using Options = OrderHistoryOptions;

    OrderHistoryStack() = default;
    explicit OrderHistoryStack(const QString& baseUrl, Options options = {}) { start(baseUrl, std::move(options)); }
    ~OrderHistoryStack() { stop(); }
    OrderHistoryStack(const OrderHistoryStack&) = delete;
    OrderHistoryStack& operator=(const OrderHistoryStack&) = delete;

    // Registers the holders and the history's routes; the orders made belong to the signed-in user.
    void start(const QString& baseUrl, Options options = {});
    // Closes what is open (dialogs, PIN checks, print jobs) and empties the registry; once only.
    void stop();

    // The manager of the Quận 1 shop, or whoever `phone` and `pin` name (the cashier is
    // 0900000002 with 5678), with the shop's settings loaded.
    bool signIn(const char* phone = "0900000001", const char* pin = "1234");
    // The stations are these printers, loaded into the printer holder.
    bool usePrinters(std::vector<POSPrinterDevice> printers);
    // The counter's receipt printer at the fake printer's address is the only station.
    bool useCounter(const FakeNetworkPrinter& printer) { return usePrinters({counterPrinterAt(printer)}); }

    TempDataManager data;
    std::shared_ptr<net::HttpClient> client;
    std::shared_ptr<OrderRepositoryImpl> orders;
    std::shared_ptr<PaymentRepositoryImpl> payments;
    std::shared_ptr<ShiftRepositoryImpl> shifts;
    std::shared_ptr<AuthRepositoryImpl> auth;
    std::shared_ptr<DiscountRepositoryImpl> discountRepo;
    std::shared_ptr<UserCubit> user;
    std::shared_ptr<SettingCubit> settings;
    std::shared_ptr<NotificationCubit> notifications;
    std::shared_ptr<test::PrinterStore> store = std::make_shared<test::PrinterStore>();
    QueueManager queue;
    std::shared_ptr<PrinterDeviceBloc> printer;

private:
    std::optional<OrderSessionScope> session_;
    bool started_ = false;
};

}  // namespace pos::test
