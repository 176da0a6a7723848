// The vendors page on screen against the demo inventory service, on both canvases in English,
// Spanish and Vietnamese: the count and the cards of every state, a search that finds nothing,
// the edit and create forms, the desktop delete button and a swipe on the small layout, tapped
// through the window and photographed once loading has ended.
#include "data/remote/inventory/demo_inventory_wire.h"
#include "data/repositories/inventory/master_data_repositories.h"
#include "generated/s.h"
#include "presentation/features/inventory/blocs/inventory_cubit.h"
#include "presentation/features/inventory/screens/vendor/vendor_form_view_model.h"
#include "presentation/features/inventory/screens/vendor/vendor_list_view_model.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "support/async_test.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"

#include <gtest/gtest.h>
#include <QQuickItem>
#include <QTest>

namespace pos::inventory {
namespace {

nlohmann::json shownVendors() {
    const nlohmann::json location = {{"country", {{"value", "VN"}, {"name", "Việt Nam"}}}, {"state", nullptr},
                                     {"city", {{"value", "68"}, {"name", "Lâm Đồng"}}}, {"district", {{"value", "672"}, {"name", "TP. Đà Lạt"}}},
                                     {"ward", {{"value", "24781"}, {"name", "Phường 4"}}}, {"address", "27 Đường Hoa Hồng"}, {"postalCode", nullptr}};
    return nlohmann::json::array(
        {{{"id", "v-1"}, {"name", "Nhà cung cấp rau sạch Đà Lạt với một cái tên rất dài"}, {"code", "NCC-DALAT-0001"},
          {"phoneNumber", "0263 3822 111"}, {"deletedAt", nullptr}, {"location", location}},
         {{"id", "v-2"}, {"name", "Highland Roasters"}, {"code", nullptr}, {"phoneNumber", "028 3822 0002"}, {"deletedAt", nullptr}, {"location", nullptr}},
         {{"id", "v-3"}, {"name", ""}, {"code", "NONAME-7"}, {"phoneNumber", ""}, {"deletedAt", nullptr}, {"location", nullptr}},
         {{"id", "v-4"}, {"name", "Fresh Farm Dairy"}, {"code", "V01"}, {"phoneNumber", "0283000001"}, {"deletedAt", nullptr}, {"location", nullptr}}});
}

struct VendorLanguage {
    const char* code;
    const char* tag;
};
const VendorLanguage kVendorLanguages[] = {{"en_US", "en"}, {"es_ES", "es"}, {"vi_VN", "vi"}};

class VendorScreenTest : public test::DemoInventoryWire, protected test::ScreenHost {
protected:
    QString fixture() const override { return QStringLiteral("master-data.json"); }
    void SetUp() override {
        test::DemoInventoryWire::SetUp();
        if (HasFatalFailure()) return;
        shared = std::move(client);
        repo = std::make_shared<VendorRepositoryImpl>(shared);
        cubit = std::make_shared<InventoryCubit>(std::make_shared<InventoryRepositoryImpl>(shared),
                                                 std::make_shared<IngredientRepositoryImpl>(shared));
    }
    void TearDown() override {
        // The cards' fade-in ends before the window goes: an animation left running would be
        // stepped on objects already gone.
        if (ui) QTest::qWait(500);
        closeScreenHost();
        vm.reset();
        DialogCenter::instance().dismissAll();
        if (cubit) cubit->close();
        S::load(QStringLiteral("en_US"));
    }
    void open(const test::Canvas& c, const VendorLanguage& l) {
        service->seed(QStringLiteral("tenant-demo"), {{"vendors", shownVendors()}});
        S::load(QString::fromLatin1(l.code));
        openScreenHost(c.small);
        vm = std::make_unique<VendorListViewModel>(cubit, repo);
        ui->setContextObject(QStringLiteral("vendorTestModel"), vm.get());
        const QString qml = QStringLiteral(
            "import QtQuick\nimport Pos.Features.Inventory\n"
            "InventoryVendorScreen { anchors.fill: parent; model: vendorTestModel }");
        ASSERT_TRUE(ui->loadString(qml, c.size)) << ui->errors().toStdString();
        vm->setToasts(root->toasts());
        ASSERT_TRUE(ui->waitFor([&] { return vm->cards().size() == 4; }));
        ASSERT_TRUE(ui->settle());
    }
    bool tap(const QString& name) {
        if (!ui->waitFor([&] { return ui->findVisible(name) != nullptr; })) return false;
        QTest::qWait(320);  // the kit's tap throttle: a person's taps lie apart
        return ui->click(name);
    }
    QString shot(const test::Canvas& c, const VendorLanguage& l, const char* what) {
        ui->settle();
        QTest::qWait(320);  // the cards' fade-in
        return ui->screenshot(
            QStringLiteral("inventory-vendors-%1-%2-%3").arg(QLatin1String(what), QLatin1String(c.name), QLatin1String(l.tag)));
    }
    QObject* openSheet() {
        QQuickItem* screen = ui->find(QStringLiteral("inventoryVendorScreen"));
        if (!screen) return nullptr;
        for (QObject* o : screen->findChildren<QObject*>(QStringLiteral("vendorFormSheet")))
            if (o->property("opened").toBool()) return o;
        return nullptr;
    }
    bool sheetOpen() {
        return ui->waitFor([&] { return openSheet() != nullptr; });
    }
    void closeSheet() {
        QObject* sheet = openSheet();
        ASSERT_NE(sheet, nullptr);
        QMetaObject::invokeMethod(sheet, "close");
        ASSERT_TRUE(ui->waitFor([&] { return vm->formModel() == nullptr; })) << "closing the sheet reloads";
    }
    static QQuickItem* inside(QQuickItem* item, const QString& name) {
        for (QQuickItem* k : item->childItems()) {
            if (!k->isVisible()) continue;
            if (k->objectName() == name) return k;
            if (QQuickItem* found = inside(k, name)) return found;
        }
        return nullptr;
    }
    QQuickItem* shownCard(int index) {
        const QString name = QStringLiteral("vendorCard_%1").arg(index);
        if (!ui->waitFor([&] {
                QQuickItem* card = ui->findVisible(name);
                return card && card->opacity() > 0.99;
            }))
            return nullptr;
        return ui->findVisible(name);
    }
    bool tapIn(QQuickItem* item, double x, double y) {
        if (!item) return false;
        QTest::qWait(320);
        ui->clickAt(item->mapToScene(QPointF(x, y)));
        return true;
    }
    bool swipeCard(int index) {
        QQuickItem* card = shownCard(index);
        if (!card) return false;
        QTest::qWait(320);
        const QPoint from = card->mapToScene(QPointF(card->width() * 0.8, card->height() / 2)).toPoint();
        QTest::mousePress(ui->window(), Qt::LeftButton, {}, from);
        for (int i = 1; i <= 12; ++i) QTest::mouseMove(ui->window(), from + QPoint(-220 * i / 12, 0), 16);
        QTest::mouseRelease(ui->window(), Qt::LeftButton, {}, from + QPoint(-220, 0), 16);
        QQuickItem* slide = inside(card, QStringLiteral("vendorSlide"));
        return slide && ui->waitFor([&] { return slide->property("isOpen").toBool(); });
    }
    int indexOf(const QString& name) {
        for (int i = 0; i < vm->cards().size(); ++i)
            if (vm->cards()[i].toMap().value(QStringLiteral("name")).toString() == name) return i;
        return -1;
    }

    std::shared_ptr<gql::Client> shared;
    std::shared_ptr<VendorRepository> repo;
    std::shared_ptr<InventoryCubit> cubit;
    std::unique_ptr<VendorListViewModel> vm;
};

TEST_F(VendorScreenTest, TheListItsCardsAndTheForms) {
    for (const test::Canvas& c : test::kCanvases) {
        for (const VendorLanguage& l : kVendorLanguages) {
            SCOPED_TRACE(std::string(c.name) + " " + l.tag);
            open(c, l);
            QQuickItem* count = ui->findVisible(QStringLiteral("vendorSummaryValue"));
            ASSERT_NE(count, nullptr);
            EXPECT_EQ(count->property("text").toString(), QStringLiteral("4"));
            EXPECT_NE(ui->findVisible(QStringLiteral("vendorCode")), nullptr);
            EXPECT_EQ(ui->findVisible(QStringLiteral("vendorAddButton")) != nullptr, !c.small);
            EXPECT_EQ(ui->findVisible(QStringLiteral("vendorAddFab")) != nullptr, c.small);
            EXPECT_EQ(ui->findVisible(QStringLiteral("vendorEdit")) != nullptr, !c.small) << "buttons only on desktop";
            // The vendor without phone and location shows its name line and code only.
            QQuickItem* noName = shownCard(indexOf(QStringLiteral("—")));
            ASSERT_NE(noName, nullptr);
            EXPECT_EQ(inside(noName, QStringLiteral("vendorPhone")), nullptr);
            EXPECT_EQ(inside(noName, QStringLiteral("vendorAddress")), nullptr);
            EXPECT_NE(inside(noName, QStringLiteral("vendorCode")), nullptr);
            EXPECT_FALSE(shot(c, l, "list").isEmpty());

            // A tap on a card edits it.
            QQuickItem* first = shownCard(0);
            ASSERT_TRUE(tapIn(first, 30, first->height() / 2));
            ASSERT_TRUE(sheetOpen());
            ASSERT_NE(vm->formModel(), nullptr);
            EXPECT_TRUE(vm->formModel()->isEdit());
            QQuickItem* save = ui->findVisible(QStringLiteral("vendorSaveButton"));
            ASSERT_NE(save, nullptr);
            const QRectF box = save->mapRectToScene(QRectF(0, 0, save->width(), save->height()));
            EXPECT_LE(box.bottom(), c.size.height() - 8);
            EXPECT_GE(box.height(), 44);
            EXPECT_FALSE(shot(c, l, "form").isEmpty());
            closeSheet();

            // Create: the add button (desktop) or the floating one; an empty save shows the checks.
            ASSERT_TRUE(tap(c.small ? QStringLiteral("vendorAddFab") : QStringLiteral("vendorAddButton")));
            ASSERT_TRUE(sheetOpen());
            EXPECT_FALSE(vm->formModel()->isEdit());
            ASSERT_TRUE(tap(QStringLiteral("vendorSaveButton")));
            ASSERT_TRUE(ui->waitFor([&] { return !vm->formModel()->phoneError().isEmpty(); }));
            EXPECT_NE(ui->findVisible(QStringLiteral("vendorNameFieldError")), nullptr);
            EXPECT_NE(ui->findVisible(QStringLiteral("vendorPhoneFieldError")), nullptr);
            EXPECT_FALSE(shot(c, l, "create").isEmpty());
            closeSheet();

            // A search that finds nothing: "No vendors found" and no count.
            vm->setSearchText(QStringLiteral("zzz"));
            vm->flushSearch();
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("vendorEmpty")) != nullptr; }));
            EXPECT_EQ(ui->findVisible(QStringLiteral("vendorSummary")), nullptr);
            EXPECT_EQ(ui->findVisible(QStringLiteral("vendorEmptyText"))->property("text").toString(), S::current().invVendorsNoVendorsFound());
            EXPECT_FALSE(shot(c, l, "notfound").isEmpty());
        }
    }
}

TEST_F(VendorScreenTest, TheDeleteButtonAndASwipeAsk) {
    // Desktop: the card's delete button.
    open(test::kDesktopCanvas, kVendorLanguages[0]);
    const int dairy = indexOf(QStringLiteral("Fresh Farm Dairy"));
    QQuickItem* card = shownCard(dairy);
    ASSERT_NE(card, nullptr);
    QQuickItem* remove = inside(card, QStringLiteral("vendorDelete"));
    ASSERT_NE(remove, nullptr);
    EXPECT_GE(remove->width(), 44);
    ASSERT_TRUE(tapIn(remove, remove->width() / 2, remove->height() / 2));
    ASSERT_TRUE(ui->waitFor([&] { return DialogCenter::instance().top() != nullptr; }));
    DialogCenter::instance().top()->confirm();
    ASSERT_TRUE(ui->waitFor([&] { return vm->cards().size() == 3; }));
    EXPECT_EQ(indexOf(QStringLiteral("Fresh Farm Dairy")), -1);

    // Small devices: a swipe reveals the delete; a refused delete keeps the card.
    open(test::kSmallCanvas, kVendorLanguages[0]);
    const int roasters = indexOf(QStringLiteral("Highland Roasters"));
    ASSERT_TRUE(swipeCard(roasters));
    QQuickItem* action = inside(ui->findVisible(QStringLiteral("vendorCard_%1").arg(roasters)), QStringLiteral("slideAction_delete"));
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(tapIn(action, action->width() / 2, action->height() / 2));
    ASSERT_TRUE(ui->waitFor([&] { return DialogCenter::instance().top() != nullptr; }));
    service->fault({{"operationName", "DeleteVendor"}, {"kind", "errors"}, {"times", 1}});
    DialogCenter::instance().top()->confirm();
    ASSERT_TRUE(ui->waitFor([&] { return !root->toasts()->toasts().isEmpty(); }));
    EXPECT_EQ(root->toasts()->toasts().last().toMap().value(QStringLiteral("message")).toString(), QStringLiteral("Failed to delete vendor"));
    EXPECT_GE(indexOf(QStringLiteral("Highland Roasters")), 0);
}

}  // namespace
}  // namespace pos::inventory
