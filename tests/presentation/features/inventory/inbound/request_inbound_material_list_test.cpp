// The ingredient picker of the stock request form against the demo inventory service: search with
// accents folded, typed SKUs (case and blanks ignored, not found, no usable unit), a loaded line
// raised by a scan, the keyboard reader heard at the window, one scan reaching the picker both
// through the field and the reader counted once, and camera codes.
#include "presentation/features/inventory/inbound/request_inbound_material_list_model.h"

#include "presentation/features/inventory/inbound/request_inbound_edit_bloc.h"

#include "data/remote/inventory/demo_inventory_wire.h"
#include "data/repositories/inventory/inbound/request_inbound_repository.h"
#include "fakes/fake_clock.h"
#include "generated/s.h"
#include "shell/services/shell_services.h"
#include "support/async_test.h"

#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace pos::inventory {
namespace {

using PickerJson = nlohmann::json;
using PickerType = TransactionTypeEnum;

class MaterialListTest : public test::DemoInventoryWire {
protected:
    void SetUp() override {
        DemoInventoryWire::SetUp();
        // Two more ingredients: an accented name with an SKU, and one without any measure.
        PickerJson ingredients = service->state(QStringLiteral("tenant-demo"))["ingredients"];
        ingredients.push_back({{"id", "ing-caphe"}, {"name", "Cà phê sữa"}, {"sku", "CF-001"}, {"purchaseMeasureCode", "kg"},
                               {"costPerUnit", 120}, {"active", true}, {"canDelete", true},
                               {"recipeMeasures", {{{"id", "rm-caphe"}, {"ingredientId", "ing-caphe"}, {"measureUnitCode", "kg"}, {"ratio", 1}}}}});
        ingredients.push_back({{"id", "ing-nounit"}, {"name", "Bột lạ"}, {"sku", "NOUNIT-1"}, {"purchaseMeasureCode", "kg"},
                               {"costPerUnit", 5}, {"active", true}, {"canDelete", true},
                               {"recipeMeasures", PickerJson::array()}});
        service->seed(QStringLiteral("tenant-demo"), {{"ingredients", ingredients}});
        repository = std::make_shared<RequestInboundRepositoryImpl>(*client);
        bloc = std::make_shared<RequestInboundEditBloc>(repository);
        toasts = std::make_unique<ToastCenter>(nullptr);
        model = std::make_unique<RequestInboundMaterialListModel>();
        model->setToasts(toasts.get());
        model->setBloc(bloc.get());
    }
    void TearDown() override {
        model.reset();
        settle();
        bloc->close();
    }
    void settle() { ASSERT_TRUE(test::waitUntil([this] { return bloc->runningHandlers() == 0; }, 10000)); }
    // A new import from a vendor into the main kitchen.
    void openImport() {
        bloc->add(InitRequestInboundEvent{std::nullopt, PickerType::importFromVendorsToWarehouses});
        settle();
        bloc->add(UpdateSourceDestinationEvent{.sourceId = [] { return std::optional<QString>(QStringLiteral("vendor-dairy")); }});
        bloc->add(UpdateSourceDestinationEvent{.destinationId = [] { return std::optional<QString>(QStringLiteral("wh-main")); }});
        settle();
        ASSERT_GT(model->offeredCount(), 3);
    }
    QStringList tileNames() {
        QStringList out;
        for (const auto& r : model->tileRows()->rows()) out << r.name;
        return out;
    }
    QStringList lineIds() {
        QStringList out;
        for (const auto& l : bloc->state().requestIngredients) out << l.ingredientId.value_or(QString());
        return out;
    }
    double quantityOf(const char* id) {
        for (const auto& l : bloc->state().requestIngredients)
            if (l.ingredientId == QString::fromLatin1(id)) return l.requestQuantity.value_or(0);
        return -1;
    }
    QString lastToast() {
        const QVariantList all = toasts->toasts();
        return all.isEmpty() ? QString() : all.last().toMap().value(QStringLiteral("message")).toString();
    }
    void scanTyped(const QString& code) {
        model->setScanText(code);
        model->submitScan();
        settle();
    }

    test::ScopedFakeClock clock;
    std::shared_ptr<RequestInboundRepositoryImpl> repository;
    std::shared_ptr<RequestInboundEditBloc> bloc;
    std::unique_ptr<ToastCenter> toasts;
    std::unique_ptr<RequestInboundMaterialListModel> model;
};

TEST_F(MaterialListTest, SearchFoldsAccentsAndMatchesNamesAndSkus) {
    openImport();
    model->setInitialMode(QStringLiteral("search"));
    EXPECT_EQ(model->mode(), QStringLiteral("search"));
    EXPECT_EQ(model->tileCount(), model->offeredCount()) << "nothing typed: every offered ingredient";
    const struct {
        const char* typed;
        QStringList found;
    } cases[] = {
        {"ca phe", {QStringLiteral("Cà phê sữa")}},
        {"  CÀ PHÊ ", {QStringLiteral("Cà phê sữa")}},
        {"cf-0", {QStringLiteral("Cà phê sữa")}},
        {"milk", {QStringLiteral("Milk")}},
        {"zzz", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        model->setSearchText(QString::fromUtf8(c.typed));
        EXPECT_EQ(tileNames(), c.found);
    }
    // Switching to scan and back empties the search text and keeps the last list found.
    model->setSearchText(QStringLiteral("ca phe"));
    model->toggleMode(QStringLiteral("scan"));
    model->toggleMode(QStringLiteral("search"));
    EXPECT_TRUE(model->searchText().isEmpty());
    EXPECT_EQ(tileNames(), QStringList{QStringLiteral("Cà phê sữa")});
}

TEST_F(MaterialListTest, ATileAddsItsIngredientAndRemovesItOnTheNextTap) {
    openImport();
    model->tapTile(QStringLiteral("ing-caphe"));
    settle();
    EXPECT_EQ(lineIds(), QStringList{QStringLiteral("ing-caphe")});
    model->setSearchText(QStringLiteral("ca phe"));
    ASSERT_EQ(model->tileRows()->rows().size(), 1u);
    EXPECT_TRUE(model->tileRows()->rows()[0].selected);
    model->tapTile(QStringLiteral("ing-caphe"));
    settle();
    EXPECT_TRUE(lineIds().isEmpty());
    EXPECT_FALSE(model->tileRows()->rows()[0].selected);
    // An ingredient without a usable unit is refused with its toast.
    model->tapTile(QStringLiteral("ing-nounit"));
    settle();
    EXPECT_TRUE(lineIds().isEmpty());
    EXPECT_EQ(lastToast(), S::current().invMissingValidUnit(QStringLiteral("Bột lạ")));
}

TEST_F(MaterialListTest, TypedSkusIgnoreCaseAndBlanksAndRefuseWhatCannotBeAdded) {
    openImport();
    const struct {
        const char* typed;
        QStringList lines;
        QString toast;
    } cases[] = {
        {"  cf-001 ", {QStringLiteral("ing-caphe")}, {}},
        {"CF-001", {QStringLiteral("ing-caphe")}, {}},  // added here: no SKU on the line, the holder ignores a second
        {"nope-9", {QStringLiteral("ing-caphe")}, S::current().invSkuNotFound(QStringLiteral("nope-9"))},
        {"nounit-1", {QStringLiteral("ing-caphe")}, S::current().invMissingValidUnit(QStringLiteral("Bột lạ"))},
        {"   ", {QStringLiteral("ing-caphe")}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const int before = static_cast<int>(toasts->toasts().size());
        clock->advanceMs(1000);
        scanTyped(QString::fromLatin1(c.typed));
        EXPECT_EQ(lineIds(), c.lines);
        if (!c.toast.isEmpty()) {
            EXPECT_EQ(lastToast(), c.toast);
        } else {
            EXPECT_EQ(static_cast<int>(toasts->toasts().size()), before) << "no toast";
        }
        if (!QString::fromLatin1(c.typed).trimmed().isEmpty()) {
            EXPECT_TRUE(model->scanText().isEmpty()) << "the field is cleared";
        }
    }
    EXPECT_EQ(quantityOf("ing-caphe"), 1.0);
}

TEST_F(MaterialListTest, AMeasureWithoutARatioTakesOnlyThatMeasureOut) {
    // One ingredient whose first measure comes without a ratio (its second is usable), one whose
    // only measure comes without one; both held in the main kitchen. The service keeps ratios
    // for them; its answers leave them out, as a back end outside the contract would.
    PickerJson ingredients = service->state(QStringLiteral("tenant-demo"))["ingredients"];
    const auto measure = [](const char* id, const char* code, double ratio) {
        return PickerJson{{"id", id}, {"measureUnitCode", code}, {"ratio", ratio}};
    };
    ingredients.push_back({{"id", "ing-tea"}, {"name", "Tea leaves"}, {"sku", "TEA-1"}, {"purchaseMeasureCode", "kg"},
                           {"costPerUnit", 80}, {"active", true}, {"canDelete", true},
                           {"recipeMeasures", {measure("rm-tea-g", "g", 1000), measure("rm-tea-kg", "kg", 1)}}});
    ingredients.push_back({{"id", "ing-ice"}, {"name", "Ice"}, {"sku", "ICE-1"}, {"purchaseMeasureCode", "kg"},
                           {"costPerUnit", 2}, {"active", true}, {"canDelete", true},
                           {"recipeMeasures", {measure("rm-ice-bag", "bag", 0.5)}}});
    PickerJson stock = service->state(QStringLiteral("tenant-demo"))["stock"];
    stock["wh-main"]["ing-tea"] = {{"qty", 3}, {"measureUnitCode", "kg"}};
    stock["wh-main"]["ing-ice"] = {{"qty", 9}, {"measureUnitCode", "kg"}};
    service->seed(QStringLiteral("tenant-demo"), {{"ingredients", ingredients}, {"stock", stock}});
    service->fault({{"operationName", "GetIngredients"},
                    {"kind", "set"},
                    {"set",
                     {{"getIngredients.data.[id=ing-tea].recipeMeasures.[id=rm-tea-g].ratio", nullptr},
                      {"getIngredients.data.[id=ing-ice].recipeMeasures.[id=rm-ice-bag].ratio", nullptr}}}});
    service->fault({{"operationName", "GetIngredientQuantityByWarehouseId"},
                    {"kind", "set"},
                    {"set",
                     {{"getIngredientQuantityByWarehouseId.[ingredientId=ing-tea].ingredient.recipeMeasures.[measureUnitCode=g].ratio", nullptr},
                      {"getIngredientQuantityByWarehouseId.[ingredientId=ing-ice].ingredient.recipeMeasures.[measureUnitCode=bag].ratio",
                       nullptr}}}});

    const struct {
        PickerType type;
        const char* source;
        const char* destination;
    } cases[] = {
        {PickerType::importFromVendorsToWarehouses, "vendor-dairy", "wh-main"},
        {PickerType::transferFromWarehousesToWarehouses, "wh-main", "wh-bar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        bloc->add(InitRequestInboundEvent{std::nullopt, c.type});
        settle();
        bloc->add(UpdateSourceDestinationEvent{.sourceId = [&] { return std::optional<QString>(QString::fromLatin1(c.source)); }});
        bloc->add(UpdateSourceDestinationEvent{
            .destinationId = [&] { return std::optional<QString>(QString::fromLatin1(c.destination)); }});
        settle();
        model->setInitialMode(QStringLiteral("search"));
        model->setSearchText(QString());
        const QStringList offered = tileNames();
        for (const char* name : {"Milk", "Coffee beans", "Tea leaves", "Ice"})
            EXPECT_TRUE(offered.contains(QString::fromLatin1(name))) << name << " in " << offered.join(u',').toStdString();

        clock->advanceMs(1000);
        scanTyped(QStringLiteral("tea-1"));
        ASSERT_EQ(lineIds(), QStringList{QStringLiteral("ing-tea")});
        EXPECT_EQ(bloc->state().requestIngredients.front().measureUnitCode, QStringLiteral("kg"));
        clock->advanceMs(1000);
        scanTyped(QStringLiteral("ICE-1"));
        EXPECT_EQ(lineIds(), QStringList{QStringLiteral("ing-tea")});
        EXPECT_EQ(lastToast(), S::current().invMissingValidUnit(QStringLiteral("Ice")));
        bloc->add(DeleteIngredientInboundEvent{QStringLiteral("ing-tea")});
        settle();
    }
}

TEST_F(MaterialListTest, ALoadedLineRisesByOneScanEvenWhenTheReaderTypesIntoTheField) {
    // A request loaded for editing carries its lines' SKUs.
    const RequestTransactionDetailModel detail = test::await(repository->getRequestTransactionDetail(QStringLiteral("rt-4")));
    bloc->add(InitRequestInboundEvent{detail, std::nullopt});
    settle();
    ASSERT_FALSE(bloc->state().requestIngredients.empty());
    const TransactionItemModel first = bloc->state().requestIngredients.front();
    ASSERT_TRUE(first.sku.has_value());
    const QByteArray id = first.ingredientId.value_or(QString()).toLatin1();
    const double start = quantityOf(id.constData());

    // The field's submit and the reader's Enter bring the same code: one rise.
    model->setListening(true);
    QWindow window;
    window.show();
    const QString typed = first.sku->toLower();
    model->setScanText(typed);
    for (const QChar ch : typed) QTest::keyClick(&window, ch.toLatin1());
    model->submitScan();
    QTest::keyClick(&window, Qt::Key_Return);
    QTest::qWait(20);
    settle();
    EXPECT_EQ(quantityOf(id.constData()), start + 1);

    // The reader alone, later: one more.
    clock->advanceMs(1000);
    for (const QChar ch : typed) QTest::keyClick(&window, ch.toLatin1());
    QTest::keyClick(&window, Qt::Key_Return);
    QTest::qWait(20);
    settle();
    EXPECT_EQ(quantityOf(id.constData()), start + 2);

    // Not listening: the reader is not heard.
    model->setListening(false);
    clock->advanceMs(1000);
    for (const QChar ch : typed) QTest::keyClick(&window, ch.toLatin1());
    QTest::keyClick(&window, Qt::Key_Return);
    QTest::qWait(20);
    settle();
    EXPECT_EQ(quantityOf(id.constData()), start + 2);

    // A camera code: one more.
    clock->advanceMs(1000);
    model->cameraCode(*first.sku);
    settle();
    EXPECT_EQ(quantityOf(id.constData()), start + 3);
}

TEST_F(MaterialListTest, TheCameraSheetClosingGivesTheFocusBackInScanModeOnly) {
    openImport();
    QSignalSpy focus(model.get(), &RequestInboundMaterialListModel::focusScanField);
    model->scannerClosed();
    EXPECT_EQ(focus.count(), 1);
    model->toggleMode(QStringLiteral("search"));
    model->scannerClosed();
    EXPECT_EQ(focus.count(), 1);
}

}  // namespace
}  // namespace pos::inventory
