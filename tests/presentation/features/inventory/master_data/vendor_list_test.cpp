// The vendors page's view models against the demo inventory service: the whole list read through
// the shared holder and searched on the device (lower-cased as typed, by name or code only), the
// count shown, the empty and failed states, pull to refresh, the delete rules, and the form's
// checks and the records it saves.
#include "presentation/features/inventory/master_data/master_data_detail_cubits.h"
#include "presentation/features/inventory/master_data/master_data_test_support.h"
#include "presentation/features/inventory/master_data/vendor/vendor_form_view_model.h"
#include "presentation/features/inventory/master_data/vendor/vendor_list_view_model.h"

#include <QSignalSpy>

namespace pos::inventory {
namespace {

class VendorListTest : public master_data_test::MasterDataTest {
protected:
    QString fixture() const override { return QStringLiteral("master-data.json"); }
    void SetUp() override {
        MasterDataTest::SetUp();
        if (HasFatalFailure()) return;
        repo = std::make_shared<VendorRepositoryImpl>(shared);
    }
    void TearDown() override {
        vm.reset();
        MasterDataTest::TearDown();
    }
    void open() {
        const size_t before = asked("GetVendors").size();
        vm = std::make_unique<VendorListViewModel>(cubit, repo);
        vm->setToasts(&toasts);
        ASSERT_TRUE(test::waitUntil([&] { return asked("GetVendors").size() == before + 1 && !names().isEmpty(); }));
    }
    QStringList names() {
        QStringList out;
        if (!vm) return out;
        for (const QVariant& c : vm->cards()) out << c.toMap().value(QStringLiteral("name")).toString();
        return out;
    }
    void search(const QString& typed) {
        vm->setSearchText(typed);
        ASSERT_TRUE(vm->searchPending());
        vm->flushSearch();
    }
    int indexOf(const QString& name) { return int(names().indexOf(name)); }
    VendorModel vendorNamed(const QString& name) {
        for (const VendorModel& v : vm->shown())
            if (v.name == name) return v;
        return {};
    }

    std::shared_ptr<VendorRepository> repo;
    std::unique_ptr<VendorListViewModel> vm;
};

TEST_F(VendorListTest, TheWholeListIsSearchedOnTheDeviceByNameOrCode) {
    open();
    EXPECT_EQ(names(), (QStringList{QStringLiteral("abc Foods"), QStringLiteral("Highland Roasters"), QStringLiteral("—"),
                                    QStringLiteral("Spice market")}))
        << "in the order they came, a vendor without name as —, the deleted one left out";
    EXPECT_EQ(vm->shownCount(), 4);
    const QVariantMap abc = vm->cards()[0].toMap();
    EXPECT_EQ(abc.value(QStringLiteral("code")).toString(), QStringLiteral("V-ABC"));
    EXPECT_EQ(abc.value(QStringLiteral("address")).toString(),
              QStringLiteral("3 Farm road, Ward 4, District 4, Ho Chi Minh City, Viet Nam"));
    const QVariantMap roasters = vm->cards()[1].toMap();
    EXPECT_TRUE(roasters.value(QStringLiteral("code")).toString().isEmpty());
    EXPECT_TRUE(roasters.value(QStringLiteral("address")).toString().isEmpty());
    EXPECT_TRUE(vm->cards()[3].toMap().value(QStringLiteral("phone")).toString().isEmpty());

    struct Case {
        const char* typed;
        QStringList shown;
    };
    const std::vector<Case> cases{
        {"ABC", {QStringLiteral("abc Foods")}},
        {"noname", {QStringLiteral("—")}},                       // by its code alone
        {"sp ", {QStringLiteral("Spice market")}},               // the trailing space only in the code "SP 01"
        {"roasters ", {}},                                       // no name or code holds that space
        {"   ", {}},
        {"0283", {}},                                            // phone numbers are not searched
        {"farm", {}},                                            // nor addresses
        {"o", {QStringLiteral("abc Foods"), QStringLiteral("Highland Roasters"), QStringLiteral("—")}},
        {"", {QStringLiteral("abc Foods"), QStringLiteral("Highland Roasters"), QStringLiteral("—"), QStringLiteral("Spice market")}},
    };
    const size_t loads = asked("GetVendors").size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        search(QString::fromLatin1(c.typed));
        EXPECT_EQ(vm->query(), QString::fromLatin1(c.typed).toLower());
        EXPECT_EQ(names(), c.shown);
        EXPECT_EQ(vm->shownCount(), c.shown.size()) << "the count follows the query";
        if (c.shown.isEmpty()) {
            EXPECT_EQ(vm->emptyText(), QStringLiteral("No vendors found"));
            EXPECT_EQ(vm->emptyHint(), QStringLiteral("Search by name or code"));
        }
    }
    EXPECT_EQ(asked("GetVendors").size(), loads) << "a search loads nothing";
    EXPECT_EQ(VendorListViewModel::kSearchDelayMs, 300);
}

TEST_F(VendorListTest, EmptyFailedAndOnlyItsOwnListRedraws) {
    open();
    // Another list of the shared holder changing leaves the page alone.
    QSignalSpy redraws(vm.get(), &VendorListViewModel::changed);
    test::await(cubit->getAllWarehouses());
    test::await(cubit->getAllUnits());
    EXPECT_EQ(redraws.count(), 0);

    // A failed load: the error with "Re-try", not "No vendors yet".
    service->fault({{"operationName", "GetVendors"}, {"kind", "errors"}, {"times", 1}});
    vm->load();
    ASSERT_TRUE(test::waitUntil([&] { return vm->failed(); }));
    EXPECT_TRUE(vm->cards().isEmpty());
    EXPECT_EQ(vm->emptyText(), QStringLiteral("Error"));
    EXPECT_TRUE(vm->emptyHint().isEmpty());

    // Pull to refresh ends once the answer is in.
    service->fault({{"operationName", "GetVendors"}, {"kind", "delay"}, {"delayMs", 300}, {"times", 1}});
    vm->refresh();
    EXPECT_TRUE(vm->refreshing());
    ASSERT_TRUE(test::waitUntil([&] { return !vm->refreshing(); }));
    EXPECT_FALSE(vm->failed());
    EXPECT_EQ(vm->cards().size(), 4);

    // A truly empty list.
    service->seed(QStringLiteral("tenant-demo"), {{"vendors", nlohmann::json::array()}});
    vm->load();
    ASSERT_TRUE(test::waitUntil([&] { return vm->cards().isEmpty(); }));
    EXPECT_EQ(vm->emptyText(), QStringLiteral("No vendors yet"));
    EXPECT_EQ(vm->emptyHint(), QStringLiteral("Add Vendor"));
}

TEST_F(VendorListTest, DeleteRules) {
    open();
    // "Cancel" deletes nothing.
    vm->remove(indexOf(QStringLiteral("Highland Roasters")));
    ASSERT_TRUE(test::waitUntil([&] { return DialogCenter::instance().top() != nullptr; }));
    EXPECT_EQ(DialogCenter::instance().top()->title(), QStringLiteral("Delete Vendor"));
    EXPECT_EQ(DialogCenter::instance().top()->message(), QStringLiteral("Are you sure you want to delete this vendor?"));
    DialogCenter::instance().top()->back();
    ASSERT_TRUE(test::waitUntil([&] { return DialogCenter::instance().top() == nullptr; }));
    EXPECT_TRUE(asked("DeleteVendor").empty());

    // "Delete": the vendor goes and the list is read again.
    const size_t loads = asked("GetVendors").size();
    vm->remove(indexOf(QStringLiteral("Highland Roasters")));
    ASSERT_TRUE(test::waitUntil([&] { return DialogCenter::instance().top() != nullptr; }));
    DialogCenter::instance().top()->confirm();
    ASSERT_TRUE(test::waitUntil([&] { return vm->cards().size() == 3; }));
    EXPECT_EQ(asked("DeleteVendor").back().value("id", ""), "vendor-roaster");
    EXPECT_EQ(asked("GetVendors").size(), loads + 1);
    EXPECT_EQ(indexOf(QStringLiteral("Highland Roasters")), -1);

    // A refused delete: its toast, the card stays, no reload.
    struct Refusal {
        const char* what;
        nlohmann::json fault;
    };
    const Refusal refusals[] = {
        {"an error", {{"operationName", "DeleteVendor"}, {"kind", "errors"}, {"times", 1}}},
        {"false", {{"operationName", "DeleteVendor"}, {"kind", "answer"}, {"body", {{"data", {{"deleteVendor", false}, {"__typename", "Mutation"}}}}}, {"times", 1}}},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        service->fault(r.fault);
        const size_t before = asked("GetVendors").size();
        EXPECT_FALSE(test::await(vm->deleteVendor(QStringLiteral("vendor-abc"))));
        EXPECT_EQ(toastMessages().back(), QStringLiteral("Failed to delete vendor"));
        EXPECT_EQ(asked("GetVendors").size(), before);
        EXPECT_GE(indexOf(QStringLiteral("abc Foods")), 0);
    }
}

// ---- The form -------------------------------------------------------------------------------

class VendorFormTest : public VendorListTest {
protected:
    std::unique_ptr<VendorFormViewModel> form(std::optional<VendorModel> v = std::nullopt) {
        return formOn<VendorFormViewModel, VendorDetailCubit>(std::move(v), repo);
    }
};

TEST_F(VendorFormTest, TheChecksAsATable) {
    checkPartyFormChecks<VendorFormViewModel>([this] { return form(); }, "CreateVendor");
    const QString c = QStringLiteral("Code must be 25 characters or less");

    // A stored code longer than 25 blocks the save until shortened; 25 goes.
    open();
    VendorModel stored = vendorNamed(QStringLiteral("abc Foods"));
    stored.code = QString(30, QLatin1Char('L'));
    auto f = form(stored);
    ASSERT_TRUE(saveAndWait(*f));
    EXPECT_EQ(f->codeError(), c);
    EXPECT_TRUE(asked("UpdateVendor").empty());
    f->setCode(QString(25, QLatin1Char('L')));
    ASSERT_TRUE(saveAndWait(*f));
    EXPECT_TRUE(f->codeError().isEmpty());
    EXPECT_EQ(lastSent("UpdateVendor").value("code", ""), std::string(25, 'L'));
}

TEST_F(VendorFormTest, ANewVendorSendsTrimmedTextsAndABlankCodeAsNone) {
    auto f = form();
    EXPECT_FALSE(f->isEdit());
    EXPECT_EQ(f->title(), QStringLiteral("Create Vendor"));
    f->setName(QStringLiteral("  Rice house "));
    f->setCode(QStringLiteral("   "));
    f->setPhone(QStringLiteral(" call-me "));  // no format check
    f->setAddress(QStringLiteral(" 8 Nguyen Hue "));
    QSignalSpy closed(f.get(), &VendorFormViewModel::closeRequested);
    ASSERT_TRUE(saveAndWait(*f));
    EXPECT_EQ(closed.count(), 1);
    const nlohmann::json sent = lastSent("CreateVendor");
    EXPECT_EQ(sent.value("name", ""), "Rice house");
    EXPECT_TRUE(!sent.contains("code") || sent["code"].is_null()) << "a blank code is none";
    EXPECT_EQ(sent.value("phoneNumber", ""), "call-me");
    EXPECT_EQ(sent["location"].value("address", ""), "8 Nguyen Hue");

    // A vendor handed in without an id creates one.
    VendorModel noId;
    noId.name = QStringLiteral("Tea garden");
    noId.phoneNumber = QStringLiteral("0900");
    auto g = form(noId);
    EXPECT_FALSE(g->isEdit());
    EXPECT_EQ(g->title(), QStringLiteral("Create Vendor"));
    ASSERT_TRUE(saveAndWait(*g));
    EXPECT_EQ(lastSent("CreateVendor").value("name", ""), "Tea garden");
    EXPECT_TRUE(asked("UpdateVendor").empty());
}

TEST_F(VendorFormTest, AnEditKeepsTheStoredLocation) {
    open();
    const VendorModel abc = vendorNamed(QStringLiteral("abc Foods"));
    ASSERT_TRUE(abc.id.has_value());
    auto f = form(abc);
    EXPECT_TRUE(f->isEdit());
    EXPECT_EQ(f->title(), QStringLiteral("Edit Vendor"));
    EXPECT_EQ(f->address(), QStringLiteral("3 Farm road"));

    // A changed address line: the stored ward, district and city stay.
    f->setAddress(QStringLiteral("5 Farm road"));
    ASSERT_TRUE(saveAndWait(*f));
    nlohmann::json sent = lastSent("UpdateVendor");
    EXPECT_EQ(sent.value("id", ""), "vendor-abc");
    EXPECT_EQ(sent["location"].value("address", ""), "5 Farm road");
    EXPECT_EQ(sent["location"]["ward"].value("name", ""), "Ward 4");
    EXPECT_EQ(sent["location"]["district"].value("value", ""), "773");
    EXPECT_EQ(sent["location"]["city"].value("name", ""), "Ho Chi Minh City");

    // A cleared address: the stored location as it was.
    auto g = form(abc);
    g->setAddress(QStringLiteral("  "));
    ASSERT_TRUE(saveAndWait(*g));
    sent = lastSent("UpdateVendor");
    EXPECT_EQ(sent["location"].value("address", ""), "3 Farm road");
    EXPECT_EQ(sent["location"]["ward"].value("value", ""), "27259");

    // Closing the sheet, saved or not, reads the vendors again.
    const size_t loads = asked("GetVendors").size();
    vm->openForm(indexOf(QStringLiteral("abc Foods")));
    ASSERT_NE(vm->formModel(), nullptr);
    EXPECT_TRUE(vm->formModel()->isEdit());
    vm->formClosed();
    EXPECT_EQ(vm->formModel(), nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return asked("GetVendors").size() == loads + 1; }));
}

TEST_F(VendorFormTest, AFailedSaveKeepsTheInputAndTellsSo) {
    auto f = form();
    f->setName(QStringLiteral("Rice house"));
    f->setPhone(QStringLiteral("0900"));
    service->fault({{"operationName", "CreateVendor"}, {"kind", "errors"}, {"times", 1}});
    QSignalSpy closed(f.get(), &VendorFormViewModel::closeRequested);
    ASSERT_TRUE(saveAndWait(*f));
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(f->name(), QStringLiteral("Rice house"));
    EXPECT_EQ(toastMessages(), QStringList{QStringLiteral("Failed to save vendor")});
    // A second tap while saving starts nothing more.
    f->save();
    EXPECT_TRUE(f->saving());
    f->save();
    ASSERT_TRUE(test::waitUntil([&] { return !f->saving(); }));
    EXPECT_EQ(asked("CreateVendor").size(), 2u);
    EXPECT_EQ(closed.count(), 1);
}

}  // namespace
}  // namespace pos::inventory
