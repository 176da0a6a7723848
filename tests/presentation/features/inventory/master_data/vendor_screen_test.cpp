// The vendors page on screen against the demo inventory service, on both canvases in English,
// Spanish and Vietnamese: the count and the cards of every state, a search that finds nothing,
// the edit and create forms, the locations a save sends, the
// desktop delete button and a swipe on the small layout with the delete question answered by its
// buttons, tapped through the window and photographed once loading has ended.
#include "presentation/features/inventory/master_data/master_data_test_support.h"
#include "presentation/features/inventory/master_data/vendor/vendor_form_view_model.h"
#include "presentation/features/inventory/master_data/vendor/vendor_list_view_model.h"

namespace pos::inventory {
namespace {

using master_data_test::kLanguages;
using master_data_test::Language;
using master_data_test::Place;
using master_data_test::placeJson;

nlohmann::json shownVendors() {
    auto vendor = [](const char* id, const char* name, const char* code, const char* phone, nlohmann::json location) {
        return nlohmann::json{{"id", id}, {"name", name}, {"code", code ? nlohmann::json(code) : nlohmann::json()},
                              {"phoneNumber", phone}, {"deletedAt", nullptr}, {"location", std::move(location)}};
    };
    return nlohmann::json::array(
        {vendor("v-1", "Nhà cung cấp rau sạch Đà Lạt với một cái tên rất dài", "NCC-DALAT-0001", "0263 3822 111", placeJson(Place::OtherCity)),
         vendor("v-2", "Highland Roasters", nullptr, "028 3822 0002", placeJson(Place::SameDistrict)),
         vendor("v-3", "", "NONAME-7", "", nullptr),
         vendor("v-4", "Fresh Farm Dairy", "V01", "0283000001", placeJson(Place::Edited)),
         vendor("v-5", "Saigon Spice House", "SSH-5", "0283000005", placeJson(Place::OtherDistrict))});
}
constexpr int kShownVendors = 5;

class VendorScreenTest : public master_data_test::MasterDataScreenTest<VendorListViewModel> {
protected:
    VendorScreenTest() : MasterDataScreenTest({"vendor", "InventoryVendorScreen", "inventoryVendorScreen", "vendors"}) {}
    QString fixture() const override { return QStringLiteral("master-data.json"); }
    void SetUp() override {
        MasterDataScreenTest::SetUp();
        if (HasFatalFailure()) return;
        repo = std::make_shared<VendorRepositoryImpl>(shared);
    }
    void open(const test::Canvas& c, const Language& l) {
        service->seed(QStringLiteral("tenant-demo"), {{"vendors", shownVendors()}});
        showPage(c, l, [this] { return std::make_unique<VendorListViewModel>(cubit, repo); });
        if (HasFatalFailure()) return;
        ASSERT_TRUE(ui->waitFor([&] { return vm->cards().size() == kShownVendors; }));
        ASSERT_TRUE(ui->settle());
    }

    std::shared_ptr<VendorRepository> repo;
};

TEST_F(VendorScreenTest, TheListItsCardsAndTheForms) {
    for (const test::Canvas& c : test::kCanvases) {
        for (const Language& l : kLanguages) {
            SCOPED_TRACE(std::string(c.name) + " " + l.tag);
            open(c, l);
            QQuickItem* count = ui->findVisible(QStringLiteral("vendorSummaryValue"));
            ASSERT_NE(count, nullptr);
            EXPECT_EQ(count->property("text").toString(), QString::number(kShownVendors));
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
    // Desktop: the card's delete button asks; Cancel keeps the vendor, Delete removes it.
    open(test::kDesktopCanvas, kLanguages[0]);
    const int dairy = indexOf(QStringLiteral("Fresh Farm Dairy"));
    QQuickItem* card = shownCard(dairy);
    ASSERT_NE(card, nullptr);
    QQuickItem* remove = inside(card, QStringLiteral("vendorDelete"));
    ASSERT_NE(remove, nullptr);
    EXPECT_GE(remove->width(), 44);
    ASSERT_TRUE(tapIn(remove, remove->width() / 2, remove->height() / 2));
    answerDelete(test::kDesktopCanvas, kLanguages[0], "delete", "groupCancel");
    EXPECT_TRUE(asked("DeleteVendor").empty());
    EXPECT_EQ(vm->cards().size(), kShownVendors);
    ASSERT_TRUE(tapIn(remove, remove->width() / 2, remove->height() / 2));
    answerDelete(test::kDesktopCanvas, kLanguages[0], "delete", "groupConfirm");
    ASSERT_TRUE(ui->waitFor([&] { return vm->cards().size() == kShownVendors - 1; }));
    EXPECT_EQ(indexOf(QStringLiteral("Fresh Farm Dairy")), -1);

    // Small devices: a swipe reveals the delete; a refused delete keeps the card.
    open(test::kSmallCanvas, kLanguages[0]);
    const int roasters = indexOf(QStringLiteral("Highland Roasters"));
    ASSERT_TRUE(swipeCard(roasters));
    QQuickItem* action = inside(ui->findVisible(QStringLiteral("vendorCard_%1").arg(roasters)), QStringLiteral("slideAction_delete"));
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(tapIn(action, action->width() / 2, action->height() / 2));
    service->fault({{"operationName", "DeleteVendor"}, {"kind", "errors"}, {"times", 1}});
    answerDelete(test::kSmallCanvas, kLanguages[0], "delete", "groupConfirm");
    ASSERT_TRUE(ui->waitFor([&] { return !root->toasts()->toasts().isEmpty(); }));
    EXPECT_EQ(messagesOf(*root->toasts()).last(), QStringLiteral("Failed to delete vendor"));
    EXPECT_GE(indexOf(QStringLiteral("Highland Roasters")), 0);
}

TEST_F(VendorScreenTest, ASaveSendsTheLocationOfTheAddressLine) {
    checkTheLocationsSent(
        [this] {
            open(test::kDesktopCanvas, kLanguages[0]);
            if (HasFatalFailure()) return;
            QQuickItem* card = shownCard(indexOf(QStringLiteral("Fresh Farm Dairy")));
            ASSERT_TRUE(tapIn(card, 30, card ? card->height() / 2 : 0));
        },
        [this] {
            open(test::kDesktopCanvas, kLanguages[0]);
            if (HasFatalFailure()) return;
            ASSERT_TRUE(tap(QStringLiteral("vendorAddButton")));
        },
        "UpdateVendor", "CreateVendor");
}

}  // namespace
}  // namespace pos::inventory
