// A stock keeper's day through the window, against the demo inventory service as the README
// starts it (its shipped fixtures): each step is what a person does on the screens, and after it
// the service's own records (what it was sent, its requests, stock and audits) are held against
// what the screens showed. Each step walks both canvases, in Vietnamese and in English; the shop
// sells in dong, so amounts read the same in both languages and quantities follow the language.
//
// - A request line switched to a smaller unit is priced by that unit: a litre of milk at 15 đ is
//   0,015 đ a millilitre, on the line, in what is sent, in the service's request and on the
//   detail; confirmed at 2000 ml the request is worth 30 đ, as the stock it added and the one
//   booking of the service's ledger. The line's
//   quantity field keeps the form's buttons clear of its bar of keys: Confirm is tapped with the
//   field still focused.
// - A new audit shows in the audit list as the form closes, without the list opened again.
// - An audit counted in two units never adds millilitres to kilograms, and writes quantities as
//   quantities in the language's decimals.
#include "inventory_section_road.h"

namespace pos::inventory {
namespace {

using namespace road;

class StockKeeperDay : public InventorySectionRoad {
protected:
    QString textOf(QQuickItem* item) { return item ? item->property("text").toString() : QStringLiteral("<none>"); }
    QString textOf(const QString& name) { return textOf(ui->findVisible(name)); }
    QString cellText(const char* column, int row) {
        return textOf(inside(QStringLiteral("tableCell_%1_%2").arg(QLatin1String(column)).arg(row), QStringLiteral("tableCellText")));
    }
    // Focuses the field by a tap at its place, empties it as a person does and types `text`.
    void retypeInto(QQuickItem* field, const QString& text) {
        typeInto(field, QString());
        if (HasFatalFailure()) return;
        QTest::keyClick(ui->window(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(ui->window(), Qt::Key_Backspace);
        typeKeys(text);
    }
    RoadJson tenant() { return service->state(QStringLiteral("tenant-demo")); }
    double stockOf(const char* warehouse, const char* ingredient) {
        const RoadJson row = tenant()["stock"][warehouse][ingredient];
        return row.is_object() ? row.value("qty", 0.0) : 0.0;
    }
    RoadJson requestCoded(const std::string& code) {
        // The state is held while its rows are walked.
        const RoadJson state = tenant();
        for (const RoadJson& r : state["requestTransactions"])
            if (r.value("code", std::string()) == code) return r;
        return {};
    }
    QString cardText(const char* card, const char* name) {
        return textOf(inside(QString::fromLatin1(card), QString::fromLatin1(name)));
    }
};

// The line's unit, its cost, what is sent and what the service and the detail hold.
TEST_F(StockKeeperDay, ARequestLineInASmallerUnitIsPricedByThatUnit) {
    for (const SectionWalk& walk : kSectionWalks) {
        SCOPED_TRACE(walkName(walk));
        service->reset();
        const double milkBefore = stockOf("wh-main", "ing-milk");
        openSection(*walk.canvas, kStockKeeperPhone, kStockKeeperPin, walk.language);
        if (HasFatalFailure()) return;
        openMenu("requestInbound");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(tap("inboundCreate"));
        ASSERT_TRUE(ui->waitFor([&] { return shown(QStringLiteral("requestInboundModifyScreen")); }));

        // Fresh Farm Dairy → Main kitchen, the milk by its SKU.
        for (const char* end : {"modifySourceField", "modifyDestinationField"}) {
            ASSERT_TRUE(tap(end));
            ASSERT_TRUE(tap("pickerCard_0"));
            ASSERT_TRUE(ui->waitFor([&] { return !shown(QStringLiteral("inventoryPickerSheet")); }));
        }
        typeInto("skuField", QStringLiteral("MILK-1L"));
        QTest::keyClick(ui->window(), Qt::Key_Return);
        ASSERT_TRUE(ui->waitFor([&] { return shown(QStringLiteral("lineCard_0")); }, 8000)) << shot("no-line").toStdString();
        EXPECT_EQ(cardText("lineCard_0", "lineUnitCost"), QStringLiteral("15")) << "a litre costs 15 đ";

        // Millilitres: the cost follows the unit.
        const QStringList units = pick(inside(QStringLiteral("lineCard_0"), QStringLiteral("lineUnit")), QStringLiteral("Millilitre"));
        ASSERT_TRUE(units.contains(QStringLiteral("Millilitre"))) << units.join(", ").toStdString();
        ASSERT_TRUE(ui->waitFor([&] { return cardText("lineCard_0", "lineUnitName") == QLatin1String("Millilitre"); }));
        EXPECT_EQ(cardText("lineCard_0", "lineUnitCost"), QStringLiteral("0,015"));

        QQuickItem* quantity = inside(QStringLiteral("lineCard_0"), QStringLiteral("lineQuantity"));
        retypeInto(quantity, QStringLiteral("2500"));
        if (HasFatalFailure()) return;
        EXPECT_EQ(cardText("lineCard_0", "lineTotalFormula"), QString::fromUtf16(u"2500 × 0,015\u00A0đ = "));
        EXPECT_EQ(cardText("lineCard_0", "lineTotalText"), QString::fromUtf16(u"37,5\u00A0đ"));

        // The field still has the focus and its keys: the buttons stand above the bar.
        ASSERT_TRUE(quantity->hasActiveFocus());
        QQuickItem* bar = ui->findVisible(QStringLiteral("lineShortcutBar"));
        ASSERT_NE(bar, nullptr) << shot("no-bar").toStdString();
        QQuickItem* confirm = inside(QStringLiteral("modifyButtons"), QStringLiteral("groupConfirm"));
        ASSERT_NE(confirm, nullptr);
        ASSERT_TRUE(ui->waitForFrame());
        EXPECT_LE(confirm->mapToScene(QPointF(0, confirm->height())).y(), bar->mapToScene(QPointF(0, 0)).y() + 0.5)
            << "the bar covers Confirm: " << shot("bar-over-buttons").toStdString();
        ui->screenshot(QStringLiteral("stock-day-unit-line-%1-%2").arg(QLatin1String(canvas.name), QLatin1String(walk.language)));

        const int creates = sent("CreateTransaction");
        TapThrottle::resetForTests();
        ui->clickAt(confirm->mapToScene(QPointF(confirm->width() / 2, confirm->height() / 2)));
        ASSERT_TRUE(ui->waitFor([&] { return sent("CreateTransaction") == creates + 1; }, 8000)) << shot("not-sent").toStdString();
        const RoadJson input = lastVariables("CreateTransaction")["request"];
        ASSERT_EQ(input["ingredients"].size(), 1u) << input.dump();
        const RoadJson line = input["ingredients"][0];
        EXPECT_EQ(line.value("measureUnitCode", std::string()), "ml");
        EXPECT_EQ(line.value("ratio", 0.0), 1000.0);
        EXPECT_EQ(line.value("requestQuantity", 0.0), 2500.0);
        EXPECT_DOUBLE_EQ(line.value("unitCost", 0.0), 0.015) << "the cost of a millilitre: " << line.dump();
        const std::string code = input.value("code", std::string());
        ASSERT_TRUE(requestCoded(code).is_object()) << code;
        const RoadJson kept = requestCoded(code);
        EXPECT_DOUBLE_EQ(kept["ingredients"][0].value("unitCost", 0.0), 1.5) << "1,5 cents a millilitre: " << kept.dump();

        // The detail: 2500 ml at 0,015 đ, 37,5 đ.
        ASSERT_TRUE(ui->waitFor([&] { return !shown(QStringLiteral("requestInboundModifyScreen")); }, 8000));
        ASSERT_TRUE(tap(QStringLiteral("inboundRow_") + QString::fromStdString(code)));
        ASSERT_TRUE(ui->waitFor([&] { return !cellText("unitCost", 0).startsWith(QLatin1Char('<')); }, 8000))
            << shot("no-detail").toStdString();
        EXPECT_EQ(cellText("quantity", 0), QStringLiteral("2500"));
        EXPECT_EQ(cellText("unitCost", 0), QString::fromUtf16(u"0,015\u00A0đ"));
        EXPECT_EQ(cellText("total", 0), QString::fromUtf16(u"37,5\u00A0đ"));

        // Approved with the manager's PIN and confirmed at 2000 ml: 2 litres came in, worth 30 đ.
        ASSERT_TRUE(tap("requestDetailApprove"));
        confirmQuestion();
        managerTypesPin();
        ASSERT_TRUE(tap("requestDetailConfirm"));
        ASSERT_TRUE(ui->waitFor([&] { return shown(QStringLiteral("confirmLine_0")); }, 8000));
        retypeInto(inside(QStringLiteral("confirmLine_0"), QStringLiteral("confirmLineActual")), QStringLiteral("2000"));
        if (HasFatalFailure()) return;
        QQuickItem* done = inside(QStringLiteral("confirmQuantityButtons"), QStringLiteral("groupConfirm"));
        ASSERT_NE(done, nullptr);
        TapThrottle::resetForTests();
        ui->clickAt(done->mapToScene(QPointF(done->width() / 2, done->height() / 2)));
        confirmQuestion();
        managerTypesPin();
        ASSERT_TRUE(ui->waitFor([&] { return sent("ConfirmQuantityRequestTransaction") == 1; }, 8000));
        ASSERT_TRUE(ui->waitFor([&] { return requestCoded(code).value("status", std::string()) == "confirmed"; }, 8000));
        EXPECT_DOUBLE_EQ(stockOf("wh-main", "ing-milk"), milkBefore + 2.0);
        // The service's ledger books the request once: 2000 ml at 1,5 cents a millilitre, 30 đ.
        const RoadJson ledger = tenant().value("stockTransactions", RoadJson::array());
        int booked = 0;
        for (const RoadJson& t : ledger) {
            if (t.value("requestTransactionId", RoadJson()) != kept["id"]) continue;
            ++booked;
            ASSERT_EQ(t["lines"].size(), 1u) << t.dump();
            const RoadJson& l = t["lines"][0];
            EXPECT_EQ(l.value("measureUnitCode", std::string()), "ml");
            EXPECT_DOUBLE_EQ(l.value("actualQuantity", 0.0), 2000.0);
            EXPECT_DOUBLE_EQ(l.value("actualQuantity", 0.0) / l.value("ratio", 1.0), 2.0) << "two litres of the purchase unit";
            EXPECT_DOUBLE_EQ(l.value("actualQuantity", 0.0) * l.value("unitCost", 0.0), 3000.0) << "30 đ in cents: " << l.dump();
        }
        EXPECT_EQ(booked, 1) << ledger.dump();
        EXPECT_TRUE(ui->waitFor([&] { return cellText("total", 0) == QString::fromUtf16(u"30\u00A0đ"); }, 8000))
            << cellText("total", 0).toStdString() << " " << shot("confirmed").toStdString();
        EXPECT_EQ(cellText("actual", 0), QStringLiteral("2000"));
    }
}


// A new audit: "Hoàn thành" closes the form and the list already holds the audit.
TEST_F(StockKeeperDay, ANewAuditShowsInTheListAsTheFormCloses) {
    for (const SectionWalk& walk : kSectionWalks) {
        SCOPED_TRACE(walkName(walk));
        service->reset();
        openSection(*walk.canvas, kStockKeeperPhone, kStockKeeperPin, walk.language);
        if (HasFatalFailure()) return;
        openMenu("audit");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(ui->waitFor([&] { return shown(QStringLiteral("auditRow_0")); }, 8000));
        ASSERT_TRUE(tap(shown(QStringLiteral("auditAddButton")) ? "auditAddButton" : "auditAddFab"));
        ASSERT_TRUE(ui->waitFor([&] { return shown(QStringLiteral("inventoryAuditModifyScreen")); }));
        pick(ui->findVisible(QStringLiteral("auditWarehouseField")), QStringLiteral("Main kitchen"));
        ASSERT_TRUE(ui->waitFor([&] { return shown(QStringLiteral("auditNameField")); }, 8000));
        typeInto("auditNameField", QStringLiteral("Evening count"));
        typeInto("quickAddScan", QStringLiteral("MILK-1L"));
        QTest::keyClick(ui->window(), Qt::Key_Return);
        ASSERT_TRUE(ui->waitFor([&] { return shown(QStringLiteral("countedCard_0")); }, 8000)) << shot("not-added").toStdString();
        typeInto(inside(QStringLiteral("countedCard_0"), QStringLiteral("countedActual")), QStringLiteral("22"));
        ASSERT_TRUE(tap("auditCompleted"));
        ASSERT_TRUE(ui->waitFor([&] { return sent("CreateInventoryAudit") == 1; }, 8000));
        ASSERT_TRUE(ui->waitFor([&] { return !shown(QStringLiteral("inventoryAuditModifyScreen")); }, 8000));
        const auto listed = [&] {
            for (int i = 0; QQuickItem* r = ui->findVisible(QStringLiteral("auditRow_%1").arg(i)); ++i)
                if (textOf(inside(r->objectName(), QStringLiteral("auditName"))) == QLatin1String("Evening count")) return true;
            return false;
        };
        EXPECT_TRUE(ui->waitFor(listed, 8000)) << "the list reads again after the create: " << shot("audit-not-listed").toStdString();
        bool held = false;
        const RoadJson state = tenant();
        for (const RoadJson& a : state["audits"]) held = held || a.value("name", std::string()) == "Evening count";
        EXPECT_TRUE(held);
    }
}

// Milk counted in millilitres and sugar in kilograms: no figure adds one to the other, and
// every quantity is written in the language's decimals.
TEST_F(StockKeeperDay, AnAuditInTwoUnitsNeverAddsOneUnitToTheOther) {
    for (const SectionWalk& walk : kSectionWalks) {
        SCOPED_TRACE(walkName(walk));
        service->reset();
        RoadJson audits = tenant()["audits"];
        audits.push_back({{"id", "audit-two-units"},
                          {"name", "Two units"},
                          {"warehouseId", "wh-main"},
                          {"status", "success"},
                          {"createdAt", "2026-12-30T11:28:00.000Z"},
                          {"inventoryAuditItems",
                           RoadJson::array({{{"ingredientId", "ing-milk"}, {"inStockQty", 24000}, {"actualQty", 23500},
                                             {"differenceQty", -500}, {"measureUnitCode", "ml"}},
                                            {{"ingredientId", "ing-sugar"}, {"inStockQty", 8}, {"actualQty", 7.5},
                                             {"differenceQty", -0.5}, {"measureUnitCode", "kg"}}})}});
        service->seed(QStringLiteral("tenant-demo"), {{"audits", audits}});
        openSection(*walk.canvas, kStockKeeperPhone, kStockKeeperPin, walk.language);
        if (HasFatalFailure()) return;
        openMenu("audit");
        if (HasFatalFailure()) return;
        const bool vi = QLatin1String(walk.language).startsWith(QLatin1String("vi"));
        QString row;
        const auto listed = [&] {
            for (int i = 0; QQuickItem* r = ui->findVisible(QStringLiteral("auditRow_%1").arg(i)); ++i)
                if (textOf(inside(r->objectName(), QStringLiteral("auditName"))) == QLatin1String("Two units")) row = r->objectName();
            return !row.isEmpty();
        };
        ASSERT_TRUE(ui->waitFor(listed, 8000)) << shot("two-units-list").toStdString();
        const QString difference = vi ? QString::fromUtf16(u"-500 ml · -0,5 kg") : QString::fromUtf16(u"-500 ml · -0.5 kg");
        EXPECT_EQ(textOf(inside(row, QStringLiteral("auditDifference"))), S::current().differenceValue() + QStringLiteral(": ") + difference)
            << textOf(inside(row, QStringLiteral("auditDifference"))).toStdString();
        ui->screenshot(QStringLiteral("stock-day-audit-list-%1-%2").arg(QLatin1String(canvas.name), QLatin1String(walk.language)));

        ASSERT_TRUE(tap(row));
        ASSERT_TRUE(ui->waitFor([&] { return shown(QStringLiteral("auditDetailTotal_actual")); }, 8000)) << shot("two-units-detail").toStdString();
        EXPECT_TRUE(ui->waitFor([&] {
            return textOf(QStringLiteral("auditDetailTotal_actual")) ==
                   (vi ? QString::fromUtf16(u"23500 ml · 7,5 kg") : QString::fromUtf16(u"23500 ml · 7.5 kg"));
        })) << textOf(QStringLiteral("auditDetailTotal_actual")).toStdString();
        EXPECT_EQ(textOf(QStringLiteral("auditDetailTotal_difference")), difference);
        ui->screenshot(QStringLiteral("stock-day-audit-detail-%1-%2").arg(QLatin1String(canvas.name), QLatin1String(walk.language)));
    }
}

}  // namespace
}  // namespace pos::inventory
