#include "data/models/inventory/master_data.h"

#include "common/core/json.h"

#include <QStringList>

namespace pos::inventory {

namespace {

template <class T>
std::optional<T> masterRecordOf(const json::Json& j, std::string_view key) {
    const json::Json* v = json::optObject(j, key);
    if (!v) return std::nullopt;
    return T::fromJson(*v);
}

template <class T>
json::OJson masterRecordJson(const std::optional<T>& record) {
    return record ? record->toJson() : json::OJson(nullptr);
}

std::optional<TypeUnitEnum> strictTypeUnit(const json::Json& j) {
    const auto text = json::optString(j, "type");
    if (!text) return std::nullopt;
    const auto type = typeUnitFromString(*text);
    if (!type) throw json::ReadError("'type' names no unit origin: " + text->toStdString());
    return type;
}

}  // namespace

QString toString(TypeUnitEnum value) { return QString::fromLatin1(enumToString(kInventoryTypeUnitStrings, value)); }

std::optional<TypeUnitEnum> typeUnitFromString(const QString& text) { return enumFromString(kInventoryTypeUnitStrings, text); }

// ---- locations ------------------------------------------------------------------------------

LocationDataModel LocationDataModel::fromJson(const json::Json& j) {
    json::requireObject(j, "LocationDataModel");
    return {.name = json::optString(j, "name"), .value = json::optString(j, "value")};
}

json::OJson LocationDataModel::toJson() const {
    json::OJson o = json::OJson::object();
    o["name"] = json::str(name);
    o["value"] = json::str(value);
    return o;
}

LocationModel LocationModel::fromJson(const json::Json& j) {
    json::requireObject(j, "LocationModel");
    LocationModel r;
    r.country = masterRecordOf<LocationDataModel>(j, "country");
    r.state = masterRecordOf<LocationDataModel>(j, "state");
    r.city = masterRecordOf<LocationDataModel>(j, "city");
    r.district = masterRecordOf<LocationDataModel>(j, "district");
    r.ward = masterRecordOf<LocationDataModel>(j, "ward");
    r.address = json::optString(j, "address");
    r.postalCode = json::optString(j, "postalCode");
    return r;
}

json::OJson LocationModel::toJson() const {
    json::OJson o = json::OJson::object();
    o["country"] = masterRecordJson(country);
    o["state"] = masterRecordJson(state);
    o["city"] = masterRecordJson(city);
    o["district"] = masterRecordJson(district);
    o["ward"] = masterRecordJson(ward);
    o["address"] = json::str(address);
    o["postalCode"] = json::str(postalCode);
    return o;
}

QString LocationModelExt::displayAddress(const LocationModel& location) {
    QStringList pieces;
    if (location.address && !location.address->isEmpty()) pieces << *location.address;
    for (const auto* part : {&location.ward, &location.district, &location.city, &location.state, &location.country}) {
        if (*part && (*part)->name && !(*part)->name->isEmpty()) pieces << *(*part)->name;
    }
    return pieces.join(QStringLiteral(", "));
}

// ---- warehouses and vendors -----------------------------------------------------------------

WarehouseModel WarehouseModel::fromJson(const json::Json& j) {
    json::requireObject(j, "WarehouseModel");
    WarehouseModel r;
    r.id = json::optString(j, "id");
    r.name = json::optString(j, "name");
    r.code = json::optString(j, "code");
    r.phoneNumber = json::optString(j, "phoneNumber");
    r.type = json::optString(j, "type");
    r.status = json::optString(j, "status");
    r.location = masterRecordOf<LocationModel>(j, "location");
    r.deletedAt = json::optDateTime(j, "deletedAt");
    return r;
}

json::OJson WarehouseModel::toJson() const {
    json::OJson o = json::OJson::object();
    o["id"] = json::str(id);
    o["name"] = json::str(name);
    o["code"] = json::str(code);
    o["phoneNumber"] = json::str(phoneNumber);
    o["type"] = json::str(type);
    o["status"] = json::str(status);
    o["location"] = masterRecordJson(location);
    o["deletedAt"] = json::dateTime(deletedAt);
    return o;
}

bool WarehouseModelExt::isSyncStatus(const WarehouseModel& warehouse) {
    return warehouse.status && warehouse.status->toLower() == QLatin1String("sync");
}

VendorModel VendorModel::fromJson(const json::Json& j) {
    json::requireObject(j, "VendorModel");
    VendorModel r;
    r.id = json::optString(j, "id");
    r.name = json::optString(j, "name");
    r.code = json::optString(j, "code");
    r.phoneNumber = json::optString(j, "phoneNumber");
    r.location = masterRecordOf<LocationModel>(j, "location");
    r.deletedAt = json::optString(j, "deletedAt");
    return r;
}

json::OJson VendorModel::toJson() const {
    json::OJson o = json::OJson::object();
    o["id"] = json::str(id);
    o["name"] = json::str(name);
    o["code"] = json::str(code);
    o["phoneNumber"] = json::str(phoneNumber);
    o["location"] = masterRecordJson(location);
    o["deletedAt"] = json::str(deletedAt);
    return o;
}

// ---- units and ingredients ------------------------------------------------------------------

UnitModel UnitModel::fromJson(const json::Json& j) {
    json::requireObject(j, "UnitModel");
    UnitModel r;
    r.id = json::optString(j, "id");
    r.name = json::optString(j, "name");
    r.code = json::optString(j, "code");
    r.symbol = json::optString(j, "symbol");
    r.type = strictTypeUnit(j);
    r.conversionFactor = json::optDouble(j, "conversionFactor");
    r.deletedAt = json::optString(j, "deletedAt");
    r.canDelete = json::optBool(j, "canDelete");
    return r;
}

json::OJson UnitModel::toJson() const {
    json::OJson o = json::OJson::object();
    o["id"] = json::str(id);
    o["name"] = json::str(name);
    o["code"] = json::str(code);
    o["symbol"] = json::str(symbol);
    o["type"] = type ? json::OJson(toString(*type).toStdString()) : json::OJson(nullptr);
    o["conversionFactor"] = json::opt(conversionFactor);
    o["deletedAt"] = json::str(deletedAt);
    o["canDelete"] = json::opt(canDelete);
    return o;
}

IngredientRecipeMeasureModel IngredientRecipeMeasureModel::fromJson(const json::Json& j) {
    json::requireObject(j, "IngredientRecipeMeasureModel");
    IngredientRecipeMeasureModel r;
    r.ingredientId = json::optString(j, "ingredientId");
    r.measureUnitCode = json::optString(j, "measureUnitCode");
    r.ratio = json::optDouble(j, "ratio");
    r.measureUnit = masterRecordOf<UnitModel>(j, "measureUnit");
    r.canEdit = json::optBool(j, "canEdit");
    return r;
}

json::OJson IngredientRecipeMeasureModel::toJson() const {
    json::OJson o = json::OJson::object();
    o["ingredientId"] = json::str(ingredientId);
    o["measureUnitCode"] = json::str(measureUnitCode);
    o["ratio"] = json::opt(ratio);
    o["measureUnit"] = masterRecordJson(measureUnit);
    o["canEdit"] = json::opt(canEdit);
    return o;
}

IngredientModel IngredientModel::fromJson(const json::Json& j) {
    json::requireObject(j, "IngredientModel");
    IngredientModel r;
    r.id = json::optString(j, "id");
    r.name = json::optString(j, "name");
    r.purchaseMeasureCode = json::optString(j, "purchaseMeasureCode");
    r.purchaseMeasureUnit = masterRecordOf<UnitModel>(j, "purchaseMeasureUnit");
    r.canDelete = json::optBool(j, "canDelete");
    r.costPerUnit = json::optDouble(j, "costPerUnit");
    r.warningStock = json::optDouble(j, "warningStock");
    r.requestQuantity = json::optDouble(j, "requestQuantity");
    r.sku = json::optString(j, "sku");
    r.recipeMeasures = json::optList(j, "recipeMeasures", [](const json::Json& e) {
        if (!e.is_object()) json::wrongKind("recipeMeasures", "a list of objects");
        return IngredientRecipeMeasureModel::fromJson(e);
    });
    r.active = json::optBool(j, "active").value_or(false);
    return r;
}

json::OJson IngredientModel::toJson() const {
    json::OJson o = json::OJson::object();
    o["id"] = json::str(id);
    o["name"] = json::str(name);
    o["purchaseMeasureCode"] = json::str(purchaseMeasureCode);
    o["purchaseMeasureUnit"] = masterRecordJson(purchaseMeasureUnit);
    o["canDelete"] = json::opt(canDelete);
    o["costPerUnit"] = json::opt(costPerUnit);
    o["warningStock"] = json::opt(warningStock);
    o["requestQuantity"] = json::opt(requestQuantity);
    o["sku"] = json::str(sku);
    o["recipeMeasures"] =
        json::optListOf(recipeMeasures, [](const IngredientRecipeMeasureModel& m) { return m.toJson(); });
    o["active"] = active;
    return o;
}

const IngredientListModel& IngredientListModel::empty() {
    static const IngredientListModel page;
    return page;
}

json::OJson IngredientListModel::toJson() const {
    json::OJson o = json::OJson::object();
    o["data"] = json::listOf(data, [](const IngredientModel& i) { return i.toJson(); });
    o["total"] = total;
    return o;
}

const WarehouseListResult& WarehouseListResult::empty() {
    static const WarehouseListResult page;
    return page;
}

}  // namespace pos::inventory
