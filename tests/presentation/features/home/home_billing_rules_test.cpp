// The home's checks before a time-billed service goes into a cart, and the choices of the
// shift-receipt popup.
#include "presentation/features/home/home_view_model.h"
#include "presentation/features/shift/shift_print_view_model.h"

#include "generated/s.h"
#include "presentation/common/cart/cart.h"

#include <gtest/gtest.h>

using namespace pos;

namespace {

class HomeBillingRules : public ::testing::Test {
protected:
    void SetUp() override { S::load(QStringLiteral("en_US")); }
};

Product product(const QString& id, ProductType type, std::optional<bool> ended = std::nullopt) {
    Product p;
    p.id = id;
    p.type = type;
    if (ended) {
        BillableProductMetadata m;
        m.startTime = DateTime::fromMSecsSinceEpoch(1'700'000'000'000);
        if (*ended) m.endTime = DateTime::fromMSecsSinceEpoch(1'700'003'600'000);
        p.metaData = m;
    }
    return p;
}

TEST_F(HomeBillingRules, ARunningStayOrAToGoEditRefusesWithItsMessage) {
    const QString processing = S::current().serviceIsProcessing();
    const QString toGo = S::current().serviceNotSupportTogo();
    struct Case {
        const char* name;
        Product line;
        std::vector<Product> inCart;
        bool runningInEdit;
        bool editToGo;
        std::optional<QString> refusal;
    };
    const Product room = product(QStringLiteral("room"), ProductType::billable);
    const Product coffee = product(QStringLiteral("coffee"), ProductType::product);
    const std::vector<Case> cases{
        {"empty cart", room, {}, false, false, std::nullopt},
        {"same service still running in the cart",
         room,
         {product(QStringLiteral("room"), ProductType::billable)},
         false,
         false,
         processing},
        {"same service started, not ended",
         room,
         {product(QStringLiteral("room"), ProductType::billable, false)},
         false,
         false,
         processing},
        {"same service ended", room, {product(QStringLiteral("room"), ProductType::billable, true)}, false, false, std::nullopt},
        {"another service running",
         room,
         {product(QStringLiteral("karaoke"), ProductType::billable)},
         false,
         false,
         std::nullopt},
        {"running in the edited order", room, {}, true, false, processing},
        {"service on a to-go edit", room, {}, false, true, toGo},
        {"a product on a to-go edit", coffee, {}, false, true, std::nullopt},
        {"a product beside a running stay of itself",
         coffee,
         {product(QStringLiteral("coffee"), ProductType::billable)},
         false,
         false,
         processing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cart cart;
        cart.items = c.inCart;
        EXPECT_EQ(HomeRules::billableRefusal(c.line, cart, c.runningInEdit, c.editToGo), c.refusal);
    }
}

TEST_F(HomeBillingRules, ShiftPrintoutsAreOfferedInOrderAndKeepThePickingOrder) {
    using M = ShiftReceiptModeType;
    ASSERT_EQ(ShiftPrintRules::offered(), (std::vector<M>{M::total, M::product, M::ingredient}));
    std::vector<M> chosen;
    chosen = ShiftPrintRules::toggled(chosen, M::ingredient);
    chosen = ShiftPrintRules::toggled(chosen, M::total);
    chosen = ShiftPrintRules::toggled(chosen, M::product);
    EXPECT_EQ(chosen, (std::vector<M>{M::ingredient, M::total, M::product}));
    chosen = ShiftPrintRules::toggled(chosen, M::total);
    EXPECT_EQ(chosen, (std::vector<M>{M::ingredient, M::product}));
}

TEST_F(HomeBillingRules, APrintAnswerClosesOnlyWhenSent) {
    using O = ShiftPrintRules::PrintOutcome;
    EXPECT_EQ(ShiftPrintRules::outcome(std::nullopt), O::sent);
    EXPECT_EQ(ShiftPrintRules::outcome(QStringLiteral("no_equipment_setting")), O::notice);
    EXPECT_EQ(ShiftPrintRules::outcome(QStringLiteral("socket closed")), O::silent);
}

TEST_F(HomeBillingRules, ThePopupSendsThePickedPrintoutsAndClosesOnlyOnASentPrint) {
    // Without printers nothing is sent and nothing closes.
    ShiftPrintViewModel vm(std::shared_ptr<PrinterDeviceBloc>{});
    EXPECT_FALSE(vm.canConfirm());
    vm.toggle(QStringLiteral("product"));
    vm.toggle(QStringLiteral("unknown"));
    EXPECT_TRUE(vm.canConfirm());
    const QVariantList offered = vm.offered();
    ASSERT_EQ(offered.size(), 3);
    EXPECT_EQ(offered[0].toMap()["title"].toString(), S::current().printSummary());
    EXPECT_EQ(vm.chosenKeys(), QStringList{offered[1].toMap()["key"].toString()})
        << "the second offered, the product list, alone";
    int printed = 0;
    QObject::connect(&vm, &ShiftPrintViewModel::printed, [&] { ++printed; });
    vm.confirm();
    EXPECT_EQ(printed, 0);
    EXPECT_FALSE(vm.printing());
}

}  // namespace
