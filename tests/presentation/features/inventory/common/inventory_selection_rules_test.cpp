// The rules of the inventory selection views without a window: the select field's title and
// marked rows, the option search, the vendor-and-warehouse list with its search, headings and
// taps, the filter field's name for an id, and the form of named fields with its party field.
#include "presentation/features/inventory/common/inventory_form_model.h"
#include "presentation/features/inventory/common/inventory_parties.h"
#include "presentation/features/inventory/common/select_option.h"
#include "presentation/features/inventory/common/select_option_models.h"
#include "presentation/features/inventory/common/vendor_warehouse_models.h"
#include "presentation/features/inventory/common/vendor_warehouse_picker.h"

#include "common/utils/keyed_debounce.h"
#include "generated/s.h"
#include "presentation/features/inventory/common/inventory_cubit.h"
#include "presentation/features/inventory/common/selection_test_parties.h"
#include "support/qt_printers.h"
#include "ui_core/widgets/form_field_state.h"

#include <gtest/gtest.h>
#include <QSignalSpy>

using namespace pos;
using namespace pos::inventory;
using pos::test::pickerParty;

namespace {

QVariant absentValue() { return {}; }

std::vector<SelectOption> fruitOptions() {
    return {{QStringLiteral("Apple"), QStringLiteral("a")},
            {QStringLiteral("Green apple"), QStringLiteral("g")},
            {QStringLiteral("Pineapple juice"), QStringLiteral("p")},
            {QStringLiteral("Cà phê"), QStringLiteral("c")},
            {QStringLiteral("Banana"), QStringLiteral("b")}};
}

QStringList optionTitles(const std::vector<SelectOption>& options) {
    QStringList out;
    for (const SelectOption& o : options) out << o.title;
    return out;
}

TEST(SelectOptionRules, TheFieldShowsTheFirstTitleOfTheCurrentValue) {
    const std::vector<SelectOption> twins{{QStringLiteral("Kilogram"), QStringLiteral("kg")},
                                          {QStringLiteral("Kilo"), QStringLiteral("kg")},
                                          {QStringLiteral("Gram"), QStringLiteral("g")}};
    const std::vector<SelectOption> statuses{{QStringLiteral("Draft"), 0}, {QStringLiteral("Success"), 1}};
    struct Case {
        const char* name;
        std::vector<SelectOption> options;
        QVariant selected;
        std::optional<QString> label;
    } cases[] = {
        {"nothing chosen", twins, absentValue(), std::nullopt},
        {"null counts as nothing", twins, QVariant::fromValue(nullptr), std::nullopt},
        {"no options", {}, QStringLiteral("kg"), std::nullopt},
        {"a value no option has", twins, QStringLiteral("lb"), std::nullopt},
        {"two options of one value: the first", twins, QStringLiteral("kg"), QStringLiteral("Kilogram")},
        {"a plain match", twins, QStringLiteral("g"), QStringLiteral("Gram")},
        {"an enumeration member from QML arrives as a number", statuses, 1.0, QStringLiteral("Success")},
        {"a text is not a number", statuses, QStringLiteral("1"), std::nullopt},
        {"the empty text is a value", {{QStringLiteral("None"), QString()}}, QString(), QStringLiteral("None")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SelectOptionRules::selectedLabel(c.options, c.selected), c.label);
    }
}

TEST(SelectOptionRules, ASearchKeepsTitlesContainingTheTextAsTyped) {
    struct Case {
        const char* query;
        QStringList shown;
    } cases[] = {
        {"", {"Apple", "Green apple", "Pineapple juice", "Cà phê", "Banana"}},
        {"APPLE", {"Apple", "Green apple", "Pineapple juice"}},
        {"apple", {"Apple", "Green apple", "Pineapple juice"}},
        // A trailing blank is part of the text: only a title with a blank after "apple".
        {"apple ", {"Pineapple juice"}},
        {" apple", {"Green apple"}},
        {"zzz", {}},
        // Accents are not folded.
        {"ca phe", {}},
        {"CÀ", {"Cà phê"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(optionTitles(SelectOptionRules::filter(fruitOptions(), QString::fromUtf8(c.query))), c.shown);
    }
}

TEST(SelectOptionRules, OptionsTravelAsMapsAndBack) {
    const SelectOption o{QStringLiteral("Kho A"), QStringLiteral("w1"), true};
    EXPECT_EQ(SelectOption::fromVariant(o.toVariant()), o);
    const SelectOption bare = SelectOption::fromVariant(QVariantMap{});
    EXPECT_EQ(bare.title, QString());
    EXPECT_FALSE(SelectOptionRules::isPresent(bare.value));
    EXPECT_FALSE(bare.selected);
}

class SelectOptionSheetModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        S::load(QStringLiteral("en"));
        model.setOptions(SelectOptionRules::toVariantList(fruitOptions()));
        model.componentComplete();
    }
    QStringList shown() const {
        QStringList out;
        for (const QVariant& row : model.rows()) out << row.toMap().value(QStringLiteral("title")).toString();
        return out;
    }
    bool pending() const { return model.pauses()->isPending(QString::fromLatin1(kInventorySearchPauseName)); }
    void endPause() { model.pauses()->flush(QString::fromLatin1(kInventorySearchPauseName)); }
    SelectOptionSheetModel model;
};

TEST_F(SelectOptionSheetModelTest, ASearchWaitsItsPauseAndTheLastTextWins) {
    EXPECT_EQ(shown().size(), 5) << "every option at first";
    model.search(QStringLiteral("ban"));
    EXPECT_TRUE(pending());
    EXPECT_EQ(shown().size(), 5) << "nothing changes before the pause ends";
    model.search(QStringLiteral("bana"));
    endPause();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Banana")});
    // Typed and deleted again within the pause: the full list stays.
    model.search(QStringLiteral("x"));
    model.search(QString());
    endPause();
    EXPECT_EQ(shown().size(), 5);
    EXPECT_EQ(kInventorySearchPauseMs, 500);
    EXPECT_STREQ(kInventorySearchPauseName, "search_inventory_audit");
}

TEST_F(SelectOptionSheetModelTest, ASearchWaitingWhenTheSheetClosesIsDropped) {
    model.search(QStringLiteral("ban"));
    ASSERT_TRUE(pending());
    model.close();
    EXPECT_FALSE(pending());
    model.search(QStringLiteral("ban"));
    EXPECT_FALSE(pending()) << "a closed sheet starts no search";
    EXPECT_EQ(shown().size(), 5);
}

TEST_F(SelectOptionSheetModelTest, OptionsHandedInWhileOpenAreNotTaken) {
    model.setOptions({SelectOption{QStringLiteral("Other"), 9}.toVariant()});
    EXPECT_EQ(shown().size(), 5);
}

TEST_F(SelectOptionSheetModelTest, RowsOfTheCurrentValueAreMarkedAndTheHintFallsBack) {
    model.setSelectedValue(QStringLiteral("g"));
    int marked = 0;
    for (const QVariant& row : model.rows()) marked += row.toMap().value(QStringLiteral("isSelected")).toBool();
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(model.valueAt(1), QVariant(QStringLiteral("g")));
    EXPECT_FALSE(model.valueAt(7).isValid());
    EXPECT_EQ(model.hintText(), QStringLiteral("Search"));
    model.setSearchHint(QStringLiteral("Search code"));
    EXPECT_EQ(model.hintText(), QStringLiteral("Search code"));
    model.setSearchHint(QString());
    EXPECT_EQ(model.hintText(), QString()) << "an empty hint is a hint";
}

QVariantList pickerVendors() {
    return {pickerParty("v1", "Fresh Farm", "VF01", "0901234567", "12 Le Loi, Ben Nghe, Quan 1"),
            pickerParty("v2", "Dairy Co", "VD02", nullptr, nullptr)};
}

QVariantList pickerWarehouses() {
    return {pickerParty("w1", "Kho Trung Tâm", "WH01", "0281112222", "99 Nguyen Hue, Quan 1"),
            pickerParty("w2", "Cold Store", " ", "  ", "  ")};
}

QStringList entryIds(const std::vector<PickerEntry>& entries) {
    QStringList out;
    for (const PickerEntry& e : entries) out << e.id;
    return out;
}

TEST(VendorWarehousePicker, VendorsComeFirstThenWarehouses) {
    const auto entries = VendorWarehousePicker::items(pickerVendors(), pickerWarehouses());
    EXPECT_EQ(entryIds(entries), (QStringList{"v1", "v2", "w1", "w2"}));
    EXPECT_EQ(entries[0].type, SelectedType::vendor);
    EXPECT_EQ(entries[2].type, SelectedType::warehouse);
    EXPECT_EQ(entries[1].phoneNumber, std::nullopt);
    const auto bare = VendorWarehousePicker::items({pickerParty(nullptr, nullptr)}, {});
    EXPECT_EQ(bare[0].id, QString());
    EXPECT_EQ(bare[0].name, QString());
    EXPECT_EQ(toString(SelectedType::vendor), QStringLiteral("SelectedType.vendor"));
    EXPECT_EQ(toString(SelectedType::warehouse), QStringLiteral("SelectedType.warehouse"));
}

TEST(VendorWarehousePicker, TheSearchRunsOverNameCodePhoneAndAddress) {
    const auto entries = VendorWarehousePicker::items(pickerVendors(), pickerWarehouses());
    struct Case {
        const char* query;
        QStringList found;
    } cases[] = {
        {"", {"v1", "v2", "w1", "w2"}},
        {"   ", {"v1", "v2", "w1", "w2"}},
        {"fresh", {"v1"}},
        {"  DAIRY ", {"v2"}},
        {"vd02", {"v2"}},
        {"0281", {"w1"}},
        {"quan 1", {"v1", "w1"}},
        {"ben nghe", {"v1"}},
        // From the end of the name into the code.
        {"farm vf", {"v1"}},
        {"co vd02", {"v2"}},
        // An id alone is not searched.
        {"w2", {}},
        {"v1", {}},
        // Accents are not folded.
        {"trung tam", {}},
        {"trung tâm", {"w1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(entryIds(VendorWarehousePicker::filterItems(entries, QString::fromUtf8(c.query))), c.found);
    }
}

TEST(VendorWarehousePicker, ATapClosesAndReportsOnlyAnotherParty) {
    PickerEntry w1;
    w1.type = SelectedType::warehouse;
    w1.name = QStringLiteral("Kho");
    w1.id = QStringLiteral("w1");
    struct Case {
        const char* name;
        std::optional<QString> selected;
        QStringList disabled;
        bool close, notify;
    } cases[] = {
        {"a disabled party does nothing", QStringLiteral("v1"), {QStringLiteral("w1")}, false, false},
        {"the current party only closes", QStringLiteral("w1"), {}, true, false},
        {"another party", QStringLiteral("v1"), {}, true, true},
        {"nothing chosen yet", std::nullopt, {QString()}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto choice = VendorWarehousePicker::choose(w1, c.selected, c.disabled);
        EXPECT_EQ(choice.close, c.close);
        EXPECT_EQ(choice.notify, c.notify);
    }
}

TEST(VendorWarehousePicker, TheFilterFieldNamesTheVendorFirst) {
    const QVariantList vendors{pickerParty("same", "Vendor Same"), pickerParty("nameless", nullptr)};
    const QVariantList warehouses{pickerParty("same", "Warehouse Same"), pickerParty("nameless", "Named Warehouse"),
                                  pickerParty("w9", "Only Warehouse")};
    struct Case {
        const char* name;
        std::optional<QString> id;
        std::optional<QString> label;
    } cases[] = {
        {"no id", std::nullopt, std::nullopt},
        {"a shared id gives the vendor's name", QStringLiteral("same"), QStringLiteral("Vendor Same")},
        {"a vendor without a name gives way", QStringLiteral("nameless"), QStringLiteral("Named Warehouse")},
        {"a warehouse only", QStringLiteral("w9"), QStringLiteral("Only Warehouse")},
        {"an id no list holds", QStringLiteral("zz"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VendorWarehousePicker::selectedLabel(vendors, warehouses, c.id), c.label);
    }
    const QVariantList items = VendorWarehousePicker::dropdownItems(vendors, {pickerParty(nullptr, nullptr)});
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[1].toMap().value(QStringLiteral("label")), QVariant(QString()));
    EXPECT_EQ(items[2].toMap().value(QStringLiteral("value")), QVariant(QString()));
    EXPECT_EQ(VendorWarehousePicker::idOf(12), std::nullopt);
    EXPECT_EQ(VendorWarehousePicker::idOf(QStringLiteral("w1")), QStringLiteral("w1"));
}

TEST(VendorWarehousePickerModel, HeadingsFollowTheKindsOfTheListedParties) {
    S::load(QStringLiteral("en"));
    VendorWarehousePickerModel model;
    model.setVendors(pickerVendors());
    model.setWarehouses(pickerWarehouses());
    struct Case {
        const char* name;
        QVariantList vendors;
        const char* query;
        const char* fixed;
        QStringList headings;  // the heading above each card after the first ("" for a gap)
    } cases[] = {
        {"both kinds", pickerVendors(), "", "vendor", {"", "warehouse", ""}},
        {"only warehouses", {}, "", "warehouse", {""}},
        {"a query matching only warehouses", pickerVendors(), "wh01", "warehouse", {}},
        {"nothing listed", pickerVendors(), "nothing like it", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model.setVendors(c.vendors);
        model.setQuery(QString::fromUtf8(c.query));
        EXPECT_EQ(model.headingKind(), QString::fromLatin1(c.fixed));
        QStringList headings;
        const QVariantList rows = model.rows();
        for (int i = 1; i < rows.size(); ++i) headings << rows[i].toMap().value(QStringLiteral("headingBefore")).toString();
        EXPECT_EQ(headings, c.headings);
        if (!rows.isEmpty()) {
            EXPECT_EQ(rows[0].toMap().value(QStringLiteral("headingBefore")).toString(), QString());
        }
    }
}

TEST(VendorWarehousePickerModel, CardsAreMarkedDimmedAndTrimmed) {
    VendorWarehousePickerModel model;
    model.setVendors({pickerParty("same", "Vendor Same", " V1 ", " 0901 ", "  12 Le Loi  ")});
    model.setWarehouses({pickerParty("same", "Warehouse Same", " ", "", "  ")});
    model.setSelectedId(QStringLiteral("same"));
    model.setDisabledIds({QStringLiteral("other")});
    const QVariantList rows = model.rows();
    ASSERT_EQ(rows.size(), 2);
    const QVariantMap vendor = rows[0].toMap(), warehouse = rows[1].toMap();
    EXPECT_TRUE(vendor.value(QStringLiteral("isSelected")).toBool());
    EXPECT_TRUE(warehouse.value(QStringLiteral("isSelected")).toBool()) << "a shared id marks both cards";
    EXPECT_FALSE(vendor.value(QStringLiteral("isDisabled")).toBool());
    EXPECT_EQ(vendor.value(QStringLiteral("codeText")).toString(), QStringLiteral("V1"));
    EXPECT_EQ(vendor.value(QStringLiteral("phoneText")).toString(), QStringLiteral("0901"));
    EXPECT_EQ(vendor.value(QStringLiteral("addressText")).toString(), QStringLiteral("12 Le Loi"));
    EXPECT_EQ(warehouse.value(QStringLiteral("codeText")).toString(), QString()) << "a blank code shows no pill";
    EXPECT_EQ(warehouse.value(QStringLiteral("addressText")).toString(), QString());
    // The current party closes the sheet without a report.
    const VendorWarehouseChoice current = model.choose(1);
    EXPECT_TRUE(current.close);
    EXPECT_FALSE(current.notify);
    model.setSelectedId(QVariant());
    const VendorWarehouseChoice chosen = model.choose(1);
    EXPECT_TRUE(chosen.notify);
    EXPECT_EQ(chosen.id, QStringLiteral("same"));
    EXPECT_FALSE(chosen.isVendor);
    EXPECT_FALSE(model.choose(5).close);
}

TEST(VendorWarehouseFieldModel, TheLabelIsTheNameElseTheHintElseTheDefault) {
    S::load(QStringLiteral("en"));
    VendorWarehouseFieldModel field;
    field.setVendors(pickerVendors());
    field.setWarehouses(pickerWarehouses());
    struct Case {
        const char* name;
        QVariant id;
        QVariant hint;
        QString label;
        bool dark, clear;
    } cases[] = {
        {"nothing, no hint", QVariant(), QVariant(), QStringLiteral("Select warehouse or vendor"), false, false},
        {"nothing, a hint", QVariant(), QStringLiteral("Select source"), QStringLiteral("Select source"), false, false},
        {"a warehouse", QStringLiteral("w1"), QVariant(), QString::fromUtf8("Kho Trung Tâm"), true, true},
        {"an id neither list holds", QStringLiteral("gone"), QStringLiteral("Select source"), QStringLiteral("Select source"),
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field.setSelectedId(c.id);
        field.setHintText(c.hint);
        EXPECT_EQ(field.label(), c.label);
        EXPECT_EQ(field.hasLabel(), c.dark);
        EXPECT_EQ(field.showsClear(), c.clear);
    }
}

TEST(InventoryForm, FieldsAreReadChangedAndValidatedByName) {
    S::load(QStringLiteral("en"));
    InventoryFormModel form;
    QSignalSpy changes(&form, &InventoryFormModel::fieldChanged);
    form.addField(QStringLiteral("sourceId"), QStringLiteral("required"));
    form.addField(QStringLiteral("note"));
    EXPECT_TRUE(form.hasField(QStringLiteral("sourceId")));
    EXPECT_FALSE(form.hasField(QStringLiteral("destinationId")));
    EXPECT_FALSE(form.value(QStringLiteral("destinationId")).isValid());
    // A value set by the form shows no error; the save validates every field.
    form.setValue(QStringLiteral("sourceId"), QString());
    EXPECT_FALSE(form.fieldState(QStringLiteral("sourceId"))->hasError());
    EXPECT_FALSE(form.validate());
    EXPECT_TRUE(form.fieldState(QStringLiteral("sourceId"))->hasError());
    EXPECT_FALSE(form.fieldState(QStringLiteral("note"))->hasError());
    // A change by the user validates and is reported.
    form.didChange(QStringLiteral("sourceId"), QStringLiteral("w1"));
    EXPECT_FALSE(form.fieldState(QStringLiteral("sourceId"))->hasError());
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0][0].toString(), QStringLiteral("sourceId"));
    EXPECT_TRUE(form.validate());
    EXPECT_EQ(form.values().value(QStringLiteral("sourceId")), QVariant(QStringLiteral("w1")));
    // A second add keeps the field and its value.
    form.addField(QStringLiteral("sourceId"), QStringLiteral("required"));
    EXPECT_EQ(form.value(QStringLiteral("sourceId")), QVariant(QStringLiteral("w1")));
    form.didChange(QStringLiteral("missing"), 1);
    EXPECT_EQ(changes.size(), 1) << "no field of that name";
}

TEST(VendorWarehouseDropdownModel, AChoiceGoesIntoTheFormOnlyWhenItIsNew) {
    InventoryFormModel form;
    VendorWarehouseDropdownModel field;
    field.setName(QStringLiteral("sourceId"));
    EXPECT_FALSE(field.currentValue().isValid()) << "no form";
    EXPECT_TRUE(field.applyChoice(QStringLiteral("w1"))) << "without a form the callback still runs";
    field.setForm(&form);
    ASSERT_TRUE(form.hasField(QStringLiteral("sourceId"))) << "the field adds itself";
    EXPECT_FALSE(field.canOpen());
    field.setWarehouses(pickerWarehouses());
    EXPECT_TRUE(field.canOpen());
    QSignalSpy changes(&form, &InventoryFormModel::fieldChanged);
    EXPECT_TRUE(field.applyChoice(QStringLiteral("w1")));
    EXPECT_EQ(field.currentValue(), QVariant(QStringLiteral("w1")));
    EXPECT_EQ(changes.size(), 1);
    EXPECT_FALSE(field.applyChoice(QStringLiteral("w1"))) << "the id the form holds";
    EXPECT_EQ(changes.size(), 1);
    // A value of another kind reads as nothing.
    form.setValue(QStringLiteral("sourceId"), 5);
    EXPECT_FALSE(field.currentValue().isValid());
    form.validate();
    form.setValue(QStringLiteral("sourceId"), QVariant());
    form.validate();
    EXPECT_TRUE(field.hasError());
    EXPECT_FALSE(field.errorText().isEmpty());
}

TEST(InventoryParties, RecordsBecomePartyMapsAndFollowTheSharedHolder) {
    LocationModel place;
    place.address = QStringLiteral("12 Le Loi");
    place.city = LocationDataModel{QStringLiteral("Ho Chi Minh City"), QStringLiteral("79")};
    place.ward = LocationDataModel{QString(), QStringLiteral("26734")};
    VendorModel vendor;
    vendor.id = QStringLiteral("v1");
    vendor.name = QStringLiteral("Fresh Farm");
    vendor.phoneNumber = QStringLiteral("0901");
    vendor.location = place;
    WarehouseModel warehouse;
    warehouse.id = QStringLiteral("w1");
    warehouse.code = QStringLiteral("WH01");
    warehouse.location = LocationModel{};
    struct Case {
        const char* name;
        QVariantMap map;
        QVariantMap expected;
    } cases[] = {
        {"a vendor with an address",
         partyVariant(vendor),
         {{"id", "v1"}, {"name", "Fresh Farm"}, {"phoneNumber", "0901"}, {"address", "12 Le Loi, Ho Chi Minh City"}}},
        {"a warehouse without a name, its location empty",
         partyVariant(warehouse),
         {{"id", "w1"}, {"code", "WH01"}, {"address", ""}}},
        {"nothing at all", partyVariant(VendorModel{}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.map, c.expected);
    }
    // The holder's lists, and each later load of them.
    auto cubit = std::make_shared<InventoryCubit>(nullptr, nullptr);
    InventoryPartiesModel parties(cubit);
    EXPECT_TRUE(parties.vendors().isEmpty());
    QSignalSpy changes(&parties, &InventoryPartiesModel::changed);
    cubit->emitState(cubit->state().copyWith({.warehouses = std::vector<WarehouseModel>{warehouse}}));
    ASSERT_EQ(parties.warehouses().size(), 1);
    EXPECT_EQ(changes.size(), 1);
    cubit->emitState(cubit->state().copyWith({.vendors = std::vector<VendorModel>{vendor, VendorModel{}}}));
    EXPECT_EQ(parties.vendors().size(), 2);
    cubit->emitState(cubit->state().copyWith({.units = std::vector<UnitModel>{UnitModel{}}}));
    EXPECT_EQ(changes.size(), 2) << "a load of the units changes no party";
    EXPECT_EQ(VendorWarehousePicker::items(parties.vendors(), parties.warehouses()).size(), 3u);
    InventoryPartiesModel without(std::shared_ptr<InventoryCubit>{});
    EXPECT_TRUE(without.warehouses().isEmpty());
}

}  // namespace
