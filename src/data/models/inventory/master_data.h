#pragma once
// The inventory section's master data: warehouses, vendors, measure units and ingredients, with
// the postal addresses of warehouses and vendors, and the two page results of the lists.
//
// Every field is optional. Readers are strict: a value of the wrong JSON kind fails the whole
// read, a missing key and a null read alike, numbers of either kind read as reals. Writers give
// every key in field order, an absent value as null.
//
// These live in pos::inventory: the lost-goods report has an ingredient record of its own name.
#include "common/core/codec.h"
#include "common/core/date_time.h"
#include "common/core/json_fwd.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos::inventory {

// One named place of an address: the name users see, the identifier the back end knows.
struct LocationDataModel {
    std::optional<QString> name{};
    std::optional<QString> value{};

    static LocationDataModel fromJson(const ::pos::json::Json& j);
    ::pos::json::OJson toJson() const;
    bool operator==(const LocationDataModel&) const = default;
};

struct LocationModel {
    std::optional<LocationDataModel> country{};
    std::optional<LocationDataModel> state{};
    std::optional<LocationDataModel> city{};
    std::optional<LocationDataModel> district{};
    std::optional<LocationDataModel> ward{};
    std::optional<QString> address{};
    std::optional<QString> postalCode{};

    static LocationModel fromJson(const ::pos::json::Json& j);
    ::pos::json::OJson toJson() const;
    bool operator==(const LocationModel&) const = default;
};

namespace LocationModelExt {
// One line from the street outwards: address, ward, district, city, state, country; parts
// without a name are left out (a part's identifier is never shown), joined by ", ".
QString displayAddress(const LocationModel& location);
}  // namespace LocationModelExt

struct WarehouseModel {
    std::optional<QString> id{};
    std::optional<QString> name{};
    std::optional<QString> code{};
    std::optional<QString> phoneNumber{};
    std::optional<QString> type{};    // the back end's kind, carried as it comes
    std::optional<QString> status{};  // "active", "inactive", "sync", or what the back end sends
    std::optional<LocationModel> location{};
    std::optional<DateTime> deletedAt{};

    static WarehouseModel fromJson(const ::pos::json::Json& j);
    ::pos::json::OJson toJson() const;
    bool operator==(const WarehouseModel&) const = default;
};

namespace WarehouseModelExt {
// A warehouse that came from the back end's synchronisation ("sync" in any capitals).
bool isSyncStatus(const WarehouseModel& warehouse);
}  // namespace WarehouseModelExt

struct VendorModel {
    std::optional<QString> id{};
    std::optional<QString> name{};
    std::optional<QString> code{};
    std::optional<QString> phoneNumber{};
    std::optional<LocationModel> location{};
    std::optional<QString> deletedAt{};  // kept as the text it was read from

    static VendorModel fromJson(const ::pos::json::Json& j);
    ::pos::json::OJson toJson() const;
    bool operator==(const VendorModel&) const = default;
};

// Where a measure unit comes from. Its wire text must match exactly; any other text fails the read.
enum class TypeUnitEnum { defaultValue, createManual };
QString toString(TypeUnitEnum value);
std::optional<TypeUnitEnum> typeUnitFromString(const QString& text);

struct UnitModel {
    std::optional<QString> id{};
    std::optional<QString> name{};
    std::optional<QString> code{};  // ingredients and measures refer to units by their code
    std::optional<QString> symbol{};
    std::optional<TypeUnitEnum> type{};
    std::optional<double> conversionFactor{};
    std::optional<QString> deletedAt{};
    std::optional<bool> canDelete{};

    static UnitModel fromJson(const ::pos::json::Json& j);
    ::pos::json::OJson toJson() const;
    bool operator==(const UnitModel&) const = default;
};

struct IngredientRecipeMeasureModel {
    std::optional<QString> ingredientId{};
    std::optional<QString> measureUnitCode{};
    std::optional<double> ratio{};  // how many of this unit make one purchase unit
    std::optional<UnitModel> measureUnit{};
    std::optional<bool> canEdit{};

    static IngredientRecipeMeasureModel fromJson(const ::pos::json::Json& j);
    ::pos::json::OJson toJson() const;
    bool operator==(const IngredientRecipeMeasureModel&) const = default;
};

struct IngredientModel {
    std::optional<QString> id{};
    std::optional<QString> name{};
    std::optional<QString> purchaseMeasureCode{};
    std::optional<UnitModel> purchaseMeasureUnit{};
    std::optional<bool> canDelete{};
    std::optional<double> costPerUnit{};  // per purchase unit, as the back end holds it
    std::optional<double> warningStock{};
    std::optional<double> requestQuantity{};
    std::optional<QString> sku{};
    std::optional<std::vector<IngredientRecipeMeasureModel>> recipeMeasures{};  // absent stays absent
    bool active = false;

    static IngredientModel fromJson(const ::pos::json::Json& j);
    ::pos::json::OJson toJson() const;
    bool operator==(const IngredientModel&) const = default;
};

// One page of ingredients and how many match over all pages.
struct IngredientListModel {
    std::vector<IngredientModel> data;
    qint64 total = 0;

    static const IngredientListModel& empty();
    ::pos::json::OJson toJson() const;
    bool operator==(const IngredientListModel&) const = default;
};

// One page of warehouses; `hasReachMax` is true when no further page is to be asked for.
struct WarehouseListResult {
    std::vector<WarehouseModel> warehouses;
    qint64 total = 0;
    bool hasReachMax = true;

    static const WarehouseListResult& empty();
};

}  // namespace pos::inventory

namespace pos {
POS_ENUM_TABLE(inventory::TypeUnitEnum, kInventoryTypeUnitStrings,
               {{inventory::TypeUnitEnum::defaultValue, "default"}, {inventory::TypeUnitEnum::createManual, "create_manual"}});
}  // namespace pos
