#include "data/remote/receipt_api.h"
#include "data/repositories/receipt_repository.h"
#include "order_api_support.h"
#include "support/printer_transcript.h"

#include <gtest/gtest.h>

namespace pos {
namespace {

using test::run;

POSPrinterDevice printer(DevicePaperSize size) {
    POSPrinterDevice p;
    p.paperSize = size;
    return p;
}

TEST(ReceiptTypes, OnePerWidthInFirstSeenOrder) {
    using V = std::vector<POSPrinterDevice>;
    EXPECT_EQ(ReceiptImageUtils::getReceiptPrinterTypesInPrinters(
                  V{printer(DevicePaperSize::mm80), printer(DevicePaperSize::mm80), printer(DevicePaperSize::mm58)}),
              (ReceiptTypes{"size80", "size58"}));
    EXPECT_EQ(ReceiptImageUtils::getReceiptPrinterTypesInPrinters(V{printer(DevicePaperSize::mm76)}), ReceiptTypes{"size80"});
    EXPECT_TRUE(ReceiptImageUtils::getReceiptPrinterTypesInPrinters({}).empty());
}

class ReceiptApiTest : public test::DemoApiTest {
protected:
    void SetUp() override {
        test::DemoApiTest::SetUp();
        api = std::make_shared<ReceiptApi>(client);
    }
    std::shared_ptr<ReceiptApi> api;
};

TEST_F(ReceiptApiTest, QueriesAndBytes) {
    bool newShift = false;
    ReceiptRepositoryImpl repo(
        api, [] { return std::vector<POSPrinterDevice>{printer(DevicePaperSize::mm58)}; }, [&] { return newShift; });
    EXPECT_EQ(test::errorCodeOf(repo.getCustomerReceipt("ord-missing", {})), "order_not_found");

    const auto total = run(repo.getShiftTotalReceipt("sh-1"));
    EXPECT_EQ(last()["target"], "/api/v2/receipts/shift-total?shiftId=sh-1&types%5B%5D=size58&isNewShift=false");
    const QByteArray bytes = [&] {
        QByteArray b;
        for (qint64 v : total.data->size58) b.append(char(v));
        return b;
    }();
    // ESC/POS for the printer: the picture of the document, with no reference line after it.
    EXPECT_TRUE(bytes.startsWith("\x1b@")) << "starts from the printer's initial state";
    EXPECT_GT(test::decodeEscpos(bytes).rasterStrips, 0);
    EXPECT_FALSE(bytes.contains("SHIFT-TOTAL"));
    EXPECT_TRUE(total.data->size80.empty());
    newShift = true;
    run(repo.getShiftStaffBankReceipt("sh-1"));
    EXPECT_EQ(last()["target"], "/api/v1/receipts/staff-bank?types%5B%5D=size58&shiftId=sh-1");
    run(repo.getShiftTotalReceipt("sh-1"));
    EXPECT_NE(last()["target"].get<std::string>().find("isNewShift=true"), std::string::npos);
    run(repo.getTransactionDeclineReceipt("txn-1"));
    EXPECT_EQ(last()["path"], "/api/v2/receipts/transaction/decline/txn-1");
}

TEST_F(ReceiptApiTest, PrintersThatCannotBeReadStillGetTheReceipt) {
    ReceiptRepositoryImpl repo(api, []() -> std::vector<POSPrinterDevice> { throw std::runtime_error("box closed"); });
    run(repo.getTransactionReceipt("txn-9"));
    EXPECT_EQ(last()["target"], "/api/v2/receipts/transaction/txn-9") << "no types, no failure";
    run(repo.getShiftTotalReceipt("sh-2"));
    EXPECT_EQ(last()["target"], "/api/v2/receipts/shift-total?shiftId=sh-2&isNewShift=false") << "no shift switch reads false";
}

TEST_F(ReceiptApiTest, CustomerReceiptPrintedOrDelivered) {
    auto orders = [&] {
        net::HttpRequest r;
        r.method = "POST";
        r.path = "/api/v1/kiosk/orders/place-order";
        r.body = json::parse(R"({"orderItems":[{"productId":"p01","productName":"A","qty":1,"price":1200}]})");
        return run(client->sendForObject(r))["data"]["orderId"].get<std::string>();
    };
    const QString id = QString::fromStdString(orders());
    ReceiptRepositoryImpl repo(api, [] { return std::vector<POSPrinterDevice>{printer(DevicePaperSize::mm80)}; });
    run(repo.getCustomerReceipt(id, {.employee = "An", .device = "Printer", .showLogo = false}));
    EXPECT_EQ(last()["target"],
              "/api/v2/receipts/customer/" + id.toStdString() + "?employee=An&device=Printer&showLogo=false&types%5B%5D=size80");
    run(repo.getCustomerReceipt(
        id, {.employee = "An", .device = "Printer", .showLogo = true, .displayType = "sms", .phoneNumber = "0901234567"}));
    EXPECT_EQ(last()["target"],
              "/api/v2/receipts/customer/" + id.toStdString() +
                  "?employee=An&device=Printer&showLogo=true&displayType=sms&types%5B%5D=size80&phoneNumber=0901234567");
}

}  // namespace
}  // namespace pos
