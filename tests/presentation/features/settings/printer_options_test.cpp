// The options editor of one bill type: it edits a working copy that reaches the printer being
// edited only through its Complete, counts copies per bill type, and refuses an empty choice of
// categories or products.
#include "presentation/features/settings/hardware/printer_station_view_model.h"

#include "../../common/shared_state_test_support.h"
#include "common/queue/queue_manager.h"
#include "generated/s.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "shell/services/shell_services.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

class PrinterOptionsEditor : public ::testing::Test {
protected:
    void SetUp() override {
        S::load(QStringLiteral("en_US"));
        vm.setToasts(&toasts);
    }
    void TearDown() override { queue.disposeAll(); }
    QString lastToast() const {
        return toasts.toasts().isEmpty() ? QString() : toasts.toasts().last().toMap().value("message").toString();
    }
    static constexpr int kKitchen = int(BillType::food_service_counter_receipt);

    TempDataManager data;
    QueueManager queue;
    std::shared_ptr<PrinterDeviceBloc> printers = std::make_shared<PrinterDeviceBloc>(data.dm, nullptr, nullptr, queue);
    PrinterStationViewModel vm{printers, nullptr};
    ToastCenter toasts{nullptr};
};

TEST_F(PrinterOptionsEditor, CopiesPerBillTypeAndNothingReachesThePrinterBeforeComplete) {
    vm.beginOptions(kKitchen);
    EXPECT_FALSE(vm.options().value("on").toBool());
    vm.setOption(QStringLiteral("on"), true);
    vm.setOption(QStringLiteral("showPrice"), true);
    vm.setOption(QStringLiteral("copies"), QStringLiteral("3"));
    EXPECT_TRUE(vm.options().value("copiesError").toString().isEmpty());
    // Left by the back arrow: the printer being edited is as it was.
    EXPECT_TRUE(vm.device().billTypes.empty());
    EXPECT_FALSE(vm.device().setting.showPrice);
    EXPECT_EQ(vm.device().setting.numberConsecutive.foodServiceCounterReceipt, 1);

    ASSERT_TRUE(vm.confirmOptions());
    EXPECT_EQ(vm.device().billTypes, std::vector<BillType>{BillType::food_service_counter_receipt});
    EXPECT_TRUE(vm.device().setting.showPrice);
    const PrinterNumberConsecutive counts = vm.device().setting.numberConsecutive;
    EXPECT_EQ(counts.foodServiceCounterReceipt, 3);
    EXPECT_EQ(counts.customerReceipt, 1);
    EXPECT_EQ(counts.shiftReceipt, 1);
    EXPECT_EQ(counts.afterServingTheDishReceipt, 1);

    // A count that does not read says so under the field and is stored as one copy.
    for (const char* text : {"", "  ", "-", "two"}) {
        vm.beginOptions(kKitchen);
        EXPECT_EQ(vm.options().value("copies").toString(), QStringLiteral("3"));
        vm.setOption(QStringLiteral("copies"), QString::fromLatin1(text));
        EXPECT_EQ(vm.options().value("copiesError").toString(), S::current().invalidNumberOfCopies()) << text;
        EXPECT_EQ(vm.options().value("copies").toString(), QString::fromLatin1(text));  // the field keeps what was typed
        ASSERT_TRUE(vm.confirmOptions());
        EXPECT_EQ(vm.device().setting.numberConsecutive.foodServiceCounterReceipt, 1) << text;
        vm.beginOptions(kKitchen);
        vm.setOption(QStringLiteral("copies"), QStringLiteral("3"));
        ASSERT_TRUE(vm.confirmOptions());
    }
    // The shift report has its own count.
    vm.beginOptions(int(BillType::shift_receipt));
    EXPECT_EQ(vm.options().value("copies").toString(), QStringLiteral("1"));
    vm.setOption(QStringLiteral("copies"), QStringLiteral("2"));
    ASSERT_TRUE(vm.confirmOptions());
    EXPECT_EQ(vm.device().setting.numberConsecutive.shiftReceipt, 2);
    EXPECT_EQ(vm.device().setting.numberConsecutive.foodServiceCounterReceipt, 3);
}

TEST_F(PrinterOptionsEditor, AnEmptyChoiceIsRefusedAndAllCategoriesForgetsTheChosenOnes) {
    vm.beginOptions(kKitchen);
    EXPECT_EQ(vm.options().value("applyFor").toString(), QStringLiteral("category"));
    EXPECT_TRUE(vm.options().value("allCategories").toBool());

    // By product with none chosen: refused, even with the kitchen ticket off.
    vm.setOption(QStringLiteral("applyFor"), QStringLiteral("product"));
    EXPECT_FALSE(vm.options().value("allCategories").toBool());
    EXPECT_FALSE(vm.confirmOptions());
    EXPECT_EQ(lastToast(), S::current().selectProductsRequired());
    vm.setOption(QStringLiteral("on"), false);
    EXPECT_FALSE(vm.confirmOptions());
    vm.setOption(QStringLiteral("productIds"), QVariantList{QStringLiteral("p13")});
    ASSERT_TRUE(vm.confirmOptions());
    EXPECT_EQ(vm.device().setting.productIds, std::vector<QString>{QStringLiteral("p13")});
    EXPECT_TRUE(vm.device().setting.categoryIds.empty());
    EXPECT_FALSE(vm.device().setting.applyAllCategories);

    // Opened again it is still by product; back to categories starts from all of them.
    vm.beginOptions(kKitchen);
    EXPECT_EQ(vm.options().value("applyFor").toString(), QStringLiteral("product"));
    vm.setOption(QStringLiteral("applyFor"), QStringLiteral("category"));
    EXPECT_TRUE(vm.options().value("allCategories").toBool());
    EXPECT_TRUE(vm.options().value("productIds").toStringList().isEmpty());
    vm.setOption(QStringLiteral("allCategories"), false);
    EXPECT_FALSE(vm.confirmOptions());
    EXPECT_EQ(lastToast(), S::current().selectCategoriesRequired());
    EXPECT_EQ(vm.device().setting.productIds, std::vector<QString>{QStringLiteral("p13")});  // refused: unchanged
    vm.setOption(QStringLiteral("categoryIds"), QVariantList{QStringLiteral("c1"), QStringLiteral("c2")});
    EXPECT_TRUE(vm.options().value("showRelevant").toBool());
    // Ticking all categories again stores none of the chosen ones.
    vm.setOption(QStringLiteral("allCategories"), true);
    EXPECT_FALSE(vm.options().value("showRelevant").toBool());
    ASSERT_TRUE(vm.confirmOptions());
    EXPECT_TRUE(vm.device().setting.applyAllCategories);
    EXPECT_TRUE(vm.device().setting.categoryIds.empty());
    EXPECT_TRUE(vm.device().setting.productIds.empty());
}

}  // namespace
