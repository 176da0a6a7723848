// The inventory section as a person reaches it: signed in at the shop, the home's drawer opens
// "Inventory", the section's registry is made at that first opening and its shared lists load
// with it (nothing is loaded by the test). On both canvases, against the demo inventory service:
// a stock keeper creates an audit of the main kitchen, counts milk through the quick add and
// balances it once a manager has approved with the PIN (a cancelled PIN sends nothing); approving,
// rejecting and confirming a stock request ask the question and the PIN the same way; an
// ingredient with a recipe unit keeps the ratio typed into it key by key (1000 typed, 1000 saved).
// Each canvas is walked in Vietnamese and in English.
#include "inventory_section_road.h"

namespace pos::inventory {
namespace {

using namespace road;

TEST_F(InventorySectionRoad, AStockKeeperCountsAndBalancesAnAuditOnceAManagerApproves) {
    for (const SectionWalk& walk : kSectionWalks) {
        SCOPED_TRACE(walkName(walk));
        service->reset();
        openSection(*walk.canvas, kStockKeeperPhone, kStockKeeperPin, walk.language);
        if (HasFatalFailure()) return;
        openMenu("audit");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(tap(shown(QStringLiteral("auditAddButton")) ? "auditAddButton" : "auditAddFab"));
        ASSERT_TRUE(ui->waitFor([&] { return shown(QStringLiteral("inventoryAuditModifyScreen")); }));

        // The warehouses of the section are there without anything else asking for them.
        const QStringList offered = pick(ui->findVisible(QStringLiteral("auditWarehouseField")), QStringLiteral("Main kitchen"));
        EXPECT_TRUE(offered.contains(QStringLiteral("Main kitchen"))) << offered.join(", ").toStdString();
        EXPECT_TRUE(offered.contains(QStringLiteral("Bar"))) << offered.join(", ").toStdString();
        ASSERT_TRUE(ui->waitFor([&] { return shown(QStringLiteral("auditNameField")); }, 8000)) << shot("no-warehouse").toStdString();
        typeInto("auditNameField", QStringLiteral("Spot check"));
        EXPECT_EQ(ui->findVisible(QStringLiteral("auditNameField"))->property("text").toString(), QStringLiteral("Spot check"));

        // The milk's SKU typed into the quick add's scan field, as a reader types it, and counted.
        typeInto("quickAddScan", QStringLiteral("MILK-1L"));
        QTest::keyClick(ui->window(), Qt::Key_Return);
        ASSERT_TRUE(ui->waitFor([&] { return shown(QStringLiteral("countedCard_0")); }, 8000)) << shot("not-added").toStdString();
        typeInto(inside(QStringLiteral("countedCard_0"), QStringLiteral("countedActual")), QStringLiteral("20"));
        EXPECT_EQ(inside(QStringLiteral("countedCard_0"), QStringLiteral("countedActual"))->property("text").toString(),
                  QStringLiteral("20"));

        const int creates = sent("CreateInventoryAudit");
        ASSERT_TRUE(tap("auditCompleted"));
        ASSERT_TRUE(ui->waitFor([&] { return sent("CreateInventoryAudit") == creates + 1; }, 8000));
        const RoadJson created = lastVariables("CreateInventoryAudit")["request"];
        EXPECT_EQ(created.value("name", std::string()), "Spot check");
        EXPECT_EQ(created.value("warehouseId", std::string()), "wh-main");
        // The form closes; the list shows the new audit once it is opened again (it does not
        // reload by itself when the form returns). Its detail offers the balance.
        ASSERT_TRUE(ui->waitFor([&] { return !shown(QStringLiteral("inventoryAuditModifyScreen")); }, 8000));
        if (canvas.small) {
            ASSERT_TRUE(tap("inventoryMobileMenuButton"));
        }
        openMenu("audit");
        if (HasFatalFailure()) return;
        QString row;
        const auto listed = [&] {
            for (int i = 0; QQuickItem* r = ui->findVisible(QStringLiteral("auditRow_%1").arg(i)); ++i) {
                QQuickItem* name = inside(r->objectName(), QStringLiteral("auditName"));
                if (name && name->property("text").toString() == QLatin1String("Spot check")) row = r->objectName();
            }
            return !row.isEmpty();
        };
        ASSERT_TRUE(ui->waitFor(listed, 8000)) << shot("no-list").toStdString();
        ASSERT_TRUE(tap(row));
        ASSERT_TRUE(ui->waitFor([&] { return shown(QStringLiteral("auditDetailBalance")); }, 8000)) << shot("no-detail").toStdString();
        EXPECT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("auditDetailBalance"))->isEnabled(); }))
            << "a completed audit of an active warehouse may be balanced";
        EXPECT_TRUE(ui->waitFor([&] { return shown(QStringLiteral("auditDetailEdit")); })) << shot("detail").toStdString();

        // A cancelled PIN sends nothing.
        ASSERT_TRUE(tap("auditDetailBalance"));
        confirmQuestion();
        managerCancelsPin();
        EXPECT_EQ(sent("UpdateBalanceAudit"), 0);

        ASSERT_TRUE(tap("auditDetailBalance"));
        confirmQuestion();
        managerTypesPin();
        ASSERT_TRUE(ui->waitFor([&] { return sent("UpdateBalanceAudit") == 1; }, 8000));
        EXPECT_TRUE(ui->waitFor([&] { return toastSays(S::current().balanceSuccessfully()); }, 8000));
        const RoadJson stock = service->state(QStringLiteral("tenant-demo"))["stock"]["wh-main"]["ing-milk"];
        EXPECT_EQ(stock.value("qty", -1.0), 20.0) << stock.dump();
    }
}

TEST_F(InventorySectionRoad, AStockKeeperRejectsApprovesAndConfirmsARequestOnlyWithAManagersPin) {
    for (const SectionWalk& walk : kSectionWalks) {
        SCOPED_TRACE(walkName(walk));
        service->reset();
        openSection(*walk.canvas, kStockKeeperPhone, kStockKeeperPin, walk.language);
        if (HasFatalFailure()) return;
        openMenu("requestInbound");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(tap("inboundRow_RT0004"));
        ASSERT_TRUE(ui->waitFor([&] { return shown(QStringLiteral("requestDetailApprove")); }, 8000));
        EXPECT_FALSE(shown(QStringLiteral("requestDetailConfirm"))) << "nothing to confirm before an approval";

        // Back at the question sends nothing and asks no PIN.
        ASSERT_TRUE(tap("requestDetailApprove"));
        ASSERT_TRUE(ui->waitFor([] { return DialogCenter::instance().top() != nullptr; }));
        EXPECT_EQ(DialogCenter::instance().top()->message(), S::current().invInboundApproveConfirm());
        ASSERT_TRUE(tap("groupCancel"));
        ASSERT_TRUE(ui->waitFor([] { return DialogCenter::instance().top() == nullptr; }));
        EXPECT_EQ(VerificationCenter::instance().current(), nullptr);

        // A rejection and an approval whose PIN is cancelled send nothing.
        for (const char* button : {"requestDetailReject", "requestDetailApprove"}) {
            SCOPED_TRACE(button);
            ASSERT_TRUE(tap(button));
            confirmQuestion();
            managerCancelsPin();
        }
        EXPECT_EQ(sent("UpdateRequestTransactionStatus"), 0);
        EXPECT_TRUE(shown(QStringLiteral("requestDetailReject")));

        ASSERT_TRUE(tap("requestDetailApprove"));
        confirmQuestion();
        managerTypesPin();
        ASSERT_TRUE(ui->waitFor([&] { return sent("UpdateRequestTransactionStatus") == 1; }, 8000));
        EXPECT_EQ(lastVariables("UpdateRequestTransactionStatus")["request"].value("status", std::string()), "approved");
        EXPECT_TRUE(ui->waitFor([&] { return toastSays(S::current().invInboundApproveSuccess()); }, 8000));

        // The confirmed quantities: a cancelled PIN sends nothing, the manager's PIN moves the stock.
        ASSERT_TRUE(tap("requestDetailConfirm"));
        ASSERT_TRUE(tap("groupConfirm"));
        confirmQuestion();
        managerCancelsPin();
        EXPECT_EQ(sent("ConfirmQuantityRequestTransaction"), 0);
        if (!shown(QStringLiteral("confirmQuantitySheet"))) {
            ASSERT_TRUE(tap("requestDetailConfirm"));
        }
        ASSERT_TRUE(tap("groupConfirm"));
        confirmQuestion();
        managerTypesPin();
        ASSERT_TRUE(ui->waitFor([&] { return sent("ConfirmQuantityRequestTransaction") == 1; }, 8000));
        const RoadJson milk = service->state(QStringLiteral("tenant-demo"))["stock"]["wh-bar"]["ing-milk"];
        EXPECT_EQ(milk.value("qty", -1.0), 5.0) << "the requested litre left the bar once: " << milk.dump();
    }
}

TEST_F(InventorySectionRoad, AManagerApprovesARequestWithoutAPin) {
    openSection(test::kDesktopCanvas, QStringLiteral("0900000001"), kManagerPin);
    if (HasFatalFailure()) return;
    openMenu("requestInbound");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(tap("inboundRow_RT0004"));
    ASSERT_TRUE(tap("requestDetailReject"));
    confirmQuestion();
    ASSERT_TRUE(ui->waitFor([&] { return sent("UpdateRequestTransactionStatus") == 1; }, 8000));
    EXPECT_EQ(VerificationCenter::instance().current(), nullptr) << "the manager's own right approves";
    EXPECT_EQ(lastVariables("UpdateRequestTransactionStatus")["request"].value("status", std::string()), "rejected");
}

TEST_F(InventorySectionRoad, AnIngredientsRecipeUnitKeepsTheRatioTypedKeyByKey) {
    for (const SectionWalk& walk : kSectionWalks) {
        SCOPED_TRACE(walkName(walk));
        service->reset();
        // Units of the origins the terminal reads (the fixture's list also holds an "imported" one).
        service->seed(QStringLiteral("tenant-demo"),
                      {{"units", RoadJson::array({{{"id", "unit-kg"}, {"code", "kg"}, {"name", "Kilogram"}, {"type", "default"}},
                                                  {{"id", "unit-g"}, {"code", "g"}, {"name", "Gram"}, {"type", "default"}},
                                                  {{"id", "unit-l"}, {"code", "l"}, {"name", "Litre"}, {"type", "default"}}})}});
        openSection(*walk.canvas, QStringLiteral("0900000001"), kManagerPin, walk.language);
        if (HasFatalFailure()) return;
        openMenu("materials");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(tap(shown(QStringLiteral("ingredientAddButton")) ? "ingredientAddButton" : "ingredientAddFab"));
        ASSERT_TRUE(ui->waitFor([&] { return shown(QStringLiteral("ingredientNameField")); }));
        typeInto("ingredientNameField", QStringLiteral("Bột cacao"));
        typeInto("ingredientSkuField", QStringLiteral("COCOA-1"));
        const QStringList units = pick(ui->findVisible(QStringLiteral("ingredientPurchaseField")), QStringLiteral("Kilogram (kg)"));
        ASSERT_TRUE(units.contains(QStringLiteral("Kilogram (kg)"))) << units.join(", ").toStdString();
        ASSERT_TRUE(tap("ingredientAddMeasure"));
        ASSERT_TRUE(ui->waitFor([&] { return shown(QStringLiteral("measureRatio_1")); }));
        const QStringList measures = pick(ui->findVisible(QStringLiteral("measureUnit_1")), QStringLiteral("Gram (g)"));
        EXPECT_EQ(measures, (QStringList{QStringLiteral("Gram (g)"), QStringLiteral("Litre (l)")}))
            << "the purchase unit is not offered again: " << shot("measure-units").toStdString();
        QQuickItem* ratio = ui->findVisible(QStringLiteral("measureRatio_1"));
        typeInto(ratio, QStringLiteral("1000"));
        ratio = ui->findVisible(QStringLiteral("measureRatio_1"));
        ASSERT_NE(ratio, nullptr);
        EXPECT_EQ(ratio->property("text").toString(), QStringLiteral("1000")) << "the field keeps every key";
        EXPECT_TRUE(ratio->hasActiveFocus()) << "and its focus";

        ASSERT_TRUE(tap("ingredientSaveButton"));
        ASSERT_TRUE(ui->waitFor([&] { return sent("CreateIngredient") == 1; }, 8000)) << shot("not-saved").toStdString();
        const RoadJson request = lastVariables("CreateIngredient")["request"];
        ASSERT_EQ(request["recipeMeasures"].size(), 2u) << request.dump();
        EXPECT_EQ(request["recipeMeasures"][1].value("measureUnitCode", std::string()), "g");
        EXPECT_EQ(request["recipeMeasures"][1].value("ratio", 0.0), 1000.0) << request.dump();
    }
}

}  // namespace
}  // namespace pos::inventory
