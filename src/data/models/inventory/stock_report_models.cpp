#include "data/models/inventory/stock_report_models.h"

#include "common/core/json.h"
#include "generated/s.h"

#include <cmath>

namespace pos::inventory {

namespace {

struct StatusEntry {
    WarningStockStatusEnum member;
    const char* wire;
};

constexpr StatusEntry kStatusEntries[] = {
    {WarningStockStatusEnum::inStock, "in_stock"},
    {WarningStockStatusEnum::warningStock, "warning_stock"},
    {WarningStockStatusEnum::outOfStock, "out_of_stock"},
    {WarningStockStatusEnum::unknown, "unknown"},
};

const StatusEntry& statusEntry(WarningStockStatusEnum status) {
    for (const auto& e : kStatusEntries)
        if (e.member == status) return e;
    return kStatusEntries[3];
}

json::OJson stockMapOrNull(const std::optional<json::OJson>& map) { return map ? *map : json::OJson(nullptr); }
json::OJson stockAmountOrNull(const std::optional<double>& amount) { return amount ? json::OJson(*amount) : json::OJson(nullptr); }
json::OJson stockTextOrNull(const std::optional<QString>& text) {
    return text ? json::OJson(text->toStdString()) : json::OJson(nullptr);
}

// The quantity entry under `unit`, or null when there is none.
const json::OJson* stockEntry(const std::optional<json::OJson>& map, const QString& unit) {
    if (!map || !map->is_object() || unit.isEmpty()) return nullptr;
    const auto it = map->find(unit.toStdString());
    return it == map->end() ? nullptr : &*it;
}

std::optional<double> stockNumber(const json::OJson* entry) {
    if (!entry) return std::nullopt;
    if (entry->is_number()) return entry->get<double>();
    if (entry->is_string()) {
        bool ok = false;
        const double v = QString::fromStdString(entry->get<std::string>()).trimmed().toDouble(&ok);
        if (ok && std::isfinite(v)) return v;
    }
    return std::nullopt;
}

}  // namespace

const std::vector<WarningStockStatusEnum>& warningStockStatusValues() {
    static const std::vector<WarningStockStatusEnum> values{WarningStockStatusEnum::inStock, WarningStockStatusEnum::warningStock,
                                                            WarningStockStatusEnum::outOfStock, WarningStockStatusEnum::unknown};
    return values;
}

QString value(WarningStockStatusEnum status) { return QString::fromLatin1(statusEntry(status).wire); }

WarningStockStatusEnum warningStockStatusFromValue(const QString& text) {
    for (const auto& e : kStatusEntries)
        if (text == QLatin1String(e.wire)) return e.member;
    return WarningStockStatusEnum::unknown;
}

QString title(WarningStockStatusEnum status, const S& s) {
    switch (status) {
    case WarningStockStatusEnum::inStock: return s.invWarningStockStatusInStock();
    case WarningStockStatusEnum::warningStock: return s.invWarningStockStatusWarning();
    case WarningStockStatusEnum::outOfStock: return s.invWarningStockStatusOutOfStock();
    case WarningStockStatusEnum::unknown: break;
    }
    return s.invWarningStockStatusUnknown();
}

const std::vector<WarehouseTypesEnum>& warehouseTypeValues() {
    static const std::vector<WarehouseTypesEnum> values{WarehouseTypesEnum::dry, WarehouseTypesEnum::cold,
                                                        WarehouseTypesEnum::store};
    return values;
}

QString title(WarehouseTypesEnum type, const S& s) {
    switch (type) {
    case WarehouseTypesEnum::dry: return s.invFiltersTypeDry();
    case WarehouseTypesEnum::cold: return s.invFiltersTypeCold();
    case WarehouseTypesEnum::store: break;
    }
    return s.invFiltersTypeStore();
}

namespace StockQuantityExt {

std::optional<json::OJson> convertJsonMap(const json::OJson* value) {
    if (!value || value->is_null()) return std::nullopt;
    if (value->is_object()) return *value;
    return json::OJson::object();
}

std::vector<std::pair<QString, QString>> unitChoices(const std::optional<json::OJson>& measureUnits, bool codeForMissingLabel) {
    std::vector<std::pair<QString, QString>> out;
    if (!measureUnits || !measureUnits->is_object()) return out;
    out.reserve(measureUnits->size());
    for (auto it = measureUnits->begin(); it != measureUnits->end(); ++it) {
        const QString code = QString::fromStdString(it.key());
        QString label;
        if (it->is_string())
            label = QString::fromStdString(it->get<std::string>());
        else if (it->is_number())
            label = QString::fromStdString(it->dump());
        else if (codeForMissingLabel)
            label = code;
        out.emplace_back(code, label);
    }
    return out;
}

QString effectiveUnit(const std::optional<QString>& chosen, const std::optional<json::OJson>& measureUnits) {
    if (chosen) return *chosen;
    if (measureUnits && measureUnits->is_object() && !measureUnits->empty())
        return QString::fromStdString(measureUnits->begin().key());
    return {};
}

double quantity(const std::optional<json::OJson>& map, const QString& unit) {
    return stockNumber(stockEntry(map, unit)).value_or(0.0);
}

bool hasQuantity(const std::optional<json::OJson>& map, const QString& unit) {
    return stockNumber(stockEntry(map, unit)).has_value();
}

QString formatQuantity(double quantity) {
    if (quantity == 0) return QStringLiteral("0");
    if (std::trunc(quantity) == quantity && std::abs(quantity) < 1e15) return QString::number(qint64(quantity));
    return QString::number(quantity, 'f', 2);
}

}  // namespace StockQuantityExt

json::OJson IngredientStockModel::toJson() const {
    json::OJson j = json::OJson::object();
    j["ingredientId"] = stockTextOrNull(ingredientId);
    j["ingredientName"] = stockTextOrNull(ingredientName);
    j["inStock"] = stockMapOrNull(inStock);
    j["inStockBegin"] = stockMapOrNull(inStockBegin);
    j["inStockImport"] = stockMapOrNull(inStockImport);
    j["inStockLost"] = stockMapOrNull(inStockLost);
    j["inStockExport"] = stockMapOrNull(inStockExport);
    j["inStockEnd"] = stockMapOrNull(inStockEnd);
    j["amountBegin"] = stockAmountOrNull(amountBegin);
    j["amountImport"] = stockAmountOrNull(amountImport);
    j["amountLost"] = stockAmountOrNull(amountLost);
    j["amountExport"] = stockAmountOrNull(amountExport);
    j["amountEnd"] = stockAmountOrNull(amountEnd);
    j["measureUnits"] = stockMapOrNull(measureUnits);
    return j;
}

json::OJson IngredientStockListModel::toJson() const {
    json::OJson rows = json::OJson::array();
    for (const auto& row : data) rows.push_back(row.toJson());
    json::OJson j = json::OJson::object();
    j["data"] = std::move(rows);
    j["total"] = total;
    return j;
}

json::OJson WarningStockModel::toJson() const {
    json::OJson j = json::OJson::object();
    j["ingredientId"] = ingredientId.toStdString();
    j["ingredientName"] = ingredientName.toStdString();
    j["status"] = value(status).toStdString();
    j["inStock"] = inStock;
    j["measureUnits"] = measureUnits;
    j["warningStock"] = warningStock;
    return j;
}

IngredientTransactionStatModel IngredientTransactionStatModel::fromJson(const json::OJson& j) {
    json::requireObject(j, "top ingredient");
    IngredientTransactionStatModel out;
    out.ingredientId = json::optString(j, "ingredientId").value_or(QString());
    out.ingredientName = json::optString(j, "ingredientName").value_or(QString());
    out.transactionCount = json::optInt(j, "transactionCount").value_or(0);
    out.totalQty = json::optDouble(j, "totalQty").value_or(0.0);
    out.medianQty = json::optDouble(j, "medianQty").value_or(0.0);
    return out;
}

const WarningStockSummaryModel& WarningStockSummaryModel::zero() {
    static const WarningStockSummaryModel none{};
    return none;
}

json::OJson WarningStockSummaryModel::toJson() const {
    json::OJson j = json::OJson::object();
    j["amountInStock"] = amountInStock;
    j["amountWarningStock"] = amountWarningStock;
    j["amountOutOfStock"] = amountOutOfStock;
    return j;
}

json::OJson WarningStockListModel::toJson() const {
    json::OJson rows = json::OJson::array();
    for (const auto& row : data) rows.push_back(row.toJson());
    json::OJson j = json::OJson::object();
    j["data"] = std::move(rows);
    j["total"] = total;
    return j;
}

}  // namespace pos::inventory
