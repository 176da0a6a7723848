#pragma once
// The ingredient operations of the inventory back end: GetIngredients and
// GetIngredientQuantityByWarehouseId (graphql/queries/get_ingredients.graphql), GetDuplicateSku
// (graphql/queries/get_duplicate_sku.graphql), CreateIngredient, UpdateIngredient and
// DeleteIngredient (graphql/mutations/ingredient_mutations.graphql).
//
// An ingredient is purchased in one unit (`purchaseMeasureCode`) and counted in its recipe
// measures, each a unit's code with the ratio that relates it to the purchase unit (the purchase
// unit itself is the first, with ratio 1). A warehouse's stock lines give, per ingredient, the
// quantities in stock, lost, defective and requested.
#include "data/models/inventory/audit_operations.h"

namespace pos::inventory {

// ---- GetIngredients ------------------------------------------------------------------------

// The two unit records of GetIngredients share one shape.
#define POS_GQL_INGREDIENT_UNIT(R)                                                                   \
    struct R {                                                                                       \
        std::optional<QString> id;                                                                   \
        QString name;                                                                                \
        QString code;                                                                                \
        QString __typename;                                                                          \
        static constexpr auto fields() {                                                             \
            return std::tuple{field(&R::id, "id"), field(&R::name, "name"), field(&R::code, "code"), \
                              field(&R::__typename, "__typename")};                                  \
        }                                                                                            \
        POS_GQL_RESULT_RECORD(R);                                                                    \
    }
POS_GQL_INGREDIENT_UNIT(Query$GetIngredients$getIngredients$data$purchaseMeasureUnit);
POS_GQL_INGREDIENT_UNIT(Query$GetIngredients$getIngredients$data$recipeMeasures$measureUnit);
#undef POS_GQL_INGREDIENT_UNIT

// A measure without a unit code or a ratio reads without it: it is no usable measure (the request
// form refuses to count in it), and it must not make the whole list unreadable.
struct Query$GetIngredients$getIngredients$data$recipeMeasures {
    std::optional<QString> id;
    std::optional<QString> measureUnitCode;
    std::optional<double> ratio;
    std::optional<Query$GetIngredients$getIngredients$data$recipeMeasures$measureUnit> measureUnit;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetIngredients$getIngredients$data$recipeMeasures;
        return std::tuple{field(&R::id, "id"), field(&R::measureUnitCode, "measureUnitCode"), field(&R::ratio, "ratio"),
                          field(&R::measureUnit, "measureUnit"), field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetIngredients$getIngredients$data$recipeMeasures);
};

struct Query$GetIngredients$getIngredients$data {
    QString id;
    QString name;
    QString purchaseMeasureCode;
    std::optional<double> costPerUnit;
    std::optional<QString> sku;
    std::optional<double> warningStock;
    std::optional<bool> active;
    std::optional<bool> canDelete;
    std::optional<Query$GetIngredients$getIngredients$data$purchaseMeasureUnit> purchaseMeasureUnit;
    std::optional<std::vector<Query$GetIngredients$getIngredients$data$recipeMeasures>> recipeMeasures;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetIngredients$getIngredients$data;
        return std::tuple{field(&R::id, "id"),
                          field(&R::name, "name"),
                          field(&R::purchaseMeasureCode, "purchaseMeasureCode"),
                          field(&R::costPerUnit, "costPerUnit"),
                          field(&R::sku, "sku"),
                          field(&R::warningStock, "warningStock"),
                          field(&R::active, "active"),
                          field(&R::canDelete, "canDelete"),
                          field(&R::purchaseMeasureUnit, "purchaseMeasureUnit"),
                          field(&R::recipeMeasures, "recipeMeasures"),
                          field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetIngredients$getIngredients$data);
};

POS_GQL_PAGE_RESULT(Query$GetIngredients$getIngredients, Query$GetIngredients$getIngredients$data);

POS_GQL_ROOT_RESULT(Query$GetIngredients, Query$GetIngredients$getIngredients, getIngredients);

// `start` and `limit` are required here (no defaults); no caller gives `sort`.
class Variables$Query$GetIngredients : public gql::InputObject {
public:
    struct Args {
        qint64 start = 0;
        qint64 limit = 0;
        std::optional<QString> filter{};
    };
    explicit Variables$Query$GetIngredients(const Args& args);
    using InputObject::InputObject;

    qint64 start() const { return optInteger("start").value_or(0); }
    qint64 limit() const { return optInteger("limit").value_or(0); }
    std::optional<QString> sort() const { return optText("sort"); }
    std::optional<QString> filter() const { return optText("filter"); }

    static constexpr std::array<std::string_view, 4> keys{"start", "limit", "sort", "filter"};
    bool operator==(const Variables$Query$GetIngredients& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }
};

// ---- GetIngredientQuantityByWarehouseId ----------------------------------------------------

#define POS_GQL_STOCK_LINE_UNIT(R)                                                                                          \
    struct R {                                                                                                              \
        QString name;                                                                                                       \
        QString __typename;                                                                                                 \
        static constexpr auto fields() { return std::tuple{field(&R::name, "name"), field(&R::__typename, "__typename")}; } \
        POS_GQL_RESULT_RECORD(R);                                                                                           \
    }
POS_GQL_STOCK_LINE_UNIT(
    Query$GetIngredientQuantityByWarehouseId$getIngredientQuantityByWarehouseId$ingredient$purchaseMeasureUnit);
POS_GQL_STOCK_LINE_UNIT(
    Query$GetIngredientQuantityByWarehouseId$getIngredientQuantityByWarehouseId$ingredient$recipeMeasures$measureUnit);
#undef POS_GQL_STOCK_LINE_UNIT

// As the measures of GetIngredients: a missing unit code or ratio leaves the stock rows readable.
struct Query$GetIngredientQuantityByWarehouseId$getIngredientQuantityByWarehouseId$ingredient$recipeMeasures {
    QString ingredientId;
    std::optional<QString> measureUnitCode;
    std::optional<double> ratio;
    std::optional<
        Query$GetIngredientQuantityByWarehouseId$getIngredientQuantityByWarehouseId$ingredient$recipeMeasures$measureUnit>
        measureUnit;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetIngredientQuantityByWarehouseId$getIngredientQuantityByWarehouseId$ingredient$recipeMeasures;
        return std::tuple{field(&R::ingredientId, "ingredientId"), field(&R::measureUnitCode, "measureUnitCode"),
                          field(&R::ratio, "ratio"), field(&R::measureUnit, "measureUnit"), field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetIngredientQuantityByWarehouseId$getIngredientQuantityByWarehouseId$ingredient$recipeMeasures);
};

struct Query$GetIngredientQuantityByWarehouseId$getIngredientQuantityByWarehouseId$ingredient {
    QString id;
    QString name;
    std::optional<QString> sku;
    std::optional<bool> active;
    std::optional<Query$GetIngredientQuantityByWarehouseId$getIngredientQuantityByWarehouseId$ingredient$purchaseMeasureUnit>
        purchaseMeasureUnit;
    std::optional<
        std::vector<Query$GetIngredientQuantityByWarehouseId$getIngredientQuantityByWarehouseId$ingredient$recipeMeasures>>
        recipeMeasures;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetIngredientQuantityByWarehouseId$getIngredientQuantityByWarehouseId$ingredient;
        return std::tuple{field(&R::id, "id"),
                          field(&R::name, "name"),
                          field(&R::sku, "sku"),
                          field(&R::active, "active"),
                          field(&R::purchaseMeasureUnit, "purchaseMeasureUnit"),
                          field(&R::recipeMeasures, "recipeMeasures"),
                          field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetIngredientQuantityByWarehouseId$getIngredientQuantityByWarehouseId$ingredient);
};

// A back end that does not know a warehouse's lost, defective or requested figure sends null (or
// leaves it out): that row reads with the figure unknown instead of failing the whole list.
struct Query$GetIngredientQuantityByWarehouseId$getIngredientQuantityByWarehouseId {
    double inStockQty = 0;
    std::optional<double> lostQty;
    std::optional<double> defectiveQty;
    std::optional<double> requestedQty;
    std::optional<Query$GetIngredientQuantityByWarehouseId$getIngredientQuantityByWarehouseId$ingredient> ingredient;
    QString ingredientId;
    QString measureUnitCode;
    double ratio = 0;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetIngredientQuantityByWarehouseId$getIngredientQuantityByWarehouseId;
        return std::tuple{field(&R::inStockQty, "inStockQty"),
                          field(&R::lostQty, "lostQty"),
                          field(&R::defectiveQty, "defectiveQty"),
                          field(&R::requestedQty, "requestedQty"),
                          field(&R::ingredient, "ingredient"),
                          field(&R::ingredientId, "ingredientId"),
                          field(&R::measureUnitCode, "measureUnitCode"),
                          field(&R::ratio, "ratio"),
                          field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetIngredientQuantityByWarehouseId$getIngredientQuantityByWarehouseId);
};

struct Query$GetIngredientQuantityByWarehouseId {
    std::vector<Query$GetIngredientQuantityByWarehouseId$getIngredientQuantityByWarehouseId> getIngredientQuantityByWarehouseId;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetIngredientQuantityByWarehouseId;
        return std::tuple{field(&R::getIngredientQuantityByWarehouseId, "getIngredientQuantityByWarehouseId"),
                          field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetIngredientQuantityByWarehouseId);
};

// Every variable is optional: `start` and `limit` default to 0 and 10 in the document,
// `onlyGetInStockItem` to false. The callers give a page and the warehouse only.
class Variables$Query$GetIngredientQuantityByWarehouseId : public gql::InputObject {
public:
    struct Args {
        std::optional<qint64> start{};
        std::optional<qint64> limit{};
        std::optional<QString> warehouseId{};
    };
    explicit Variables$Query$GetIngredientQuantityByWarehouseId(const Args& args);
    using InputObject::InputObject;

    std::optional<qint64> start() const { return optInteger("start"); }
    std::optional<qint64> limit() const { return optInteger("limit"); }
    std::optional<QString> sort() const { return optText("sort"); }
    std::optional<QString> filter() const { return optText("filter"); }
    std::optional<QString> warehouseId() const { return optText("warehouseId"); }
    std::optional<bool> onlyGetInStockItem() const { return optBoolean("onlyGetInStockItem"); }

    static constexpr std::array<std::string_view, 6> keys{"start",  "limit",       "sort",
                                                          "filter", "warehouseId", "onlyGetInStockItem"};
    bool operator==(const Variables$Query$GetIngredientQuantityByWarehouseId& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }
};

// ---- GetDuplicateSku -----------------------------------------------------------------------

struct Query$GetDuplicateSku$getDuplicateSku {
    bool isDuplicate = false;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetDuplicateSku$getDuplicateSku;
        return std::tuple{field(&R::isDuplicate, "isDuplicate"), field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetDuplicateSku$getDuplicateSku);
};

POS_GQL_ROOT_RESULT(Query$GetDuplicateSku, Query$GetDuplicateSku$getDuplicateSku, getDuplicateSku);

// The SKU text travels in a variable named `id`.
POS_GQL_ID_VARIABLES(Variables$Query$GetDuplicateSku);

// ---- Inputs of the mutations ---------------------------------------------------------------

// One recipe measure; the ingredient form gives only the unit's code and the ratio.
class Input$RecipeMeasure : public gql::InputObject {
public:
    struct Args {
        QString measureUnitCode{};
        double ratio = 0;
    };
    explicit Input$RecipeMeasure(const Args& args);
    using InputObject::InputObject;
    std::optional<QString> id() const { return optText("id"); }
    std::optional<QString> ingredientId() const { return optText("ingredientId"); }
    QString measureUnitCode() const { return text("measureUnitCode"); }
    double ratio() const { return number("ratio"); }
    static constexpr std::array<std::string_view, 4> keys{"id", "ingredientId", "measureUnitCode", "ratio"};
    bool operator==(const Input$RecipeMeasure& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }
};

// The fields of a new ingredient; an edited one has them too, with its `id` last.
struct IngredientRequestArgs {
    QString name{};
    QString purchaseMeasureCode{};
    std::optional<double> costPerUnit{};
    std::optional<double> warningStock{};
    std::optional<QString> sku{};
    std::vector<Input$RecipeMeasure> recipeMeasures{};
    std::optional<bool> active{};
};

class IngredientRequestInput : public gql::InputObject {
public:
    using InputObject::InputObject;
    QString name() const { return text("name"); }
    QString purchaseMeasureCode() const { return text("purchaseMeasureCode"); }
    std::optional<double> costPerUnit() const { return optNumber("costPerUnit"); }
    std::optional<double> warningStock() const { return optNumber("warningStock"); }
    std::optional<QString> sku() const { return optText("sku"); }
    std::vector<Input$RecipeMeasure> recipeMeasures() const { return inputList<Input$RecipeMeasure>("recipeMeasures"); }
    std::optional<bool> active() const { return optBoolean("active"); }

protected:
    void putIngredient(const IngredientRequestArgs& args);
};

class Input$CreateIngredientRequest : public IngredientRequestInput {
public:
    using Args = IngredientRequestArgs;
    explicit Input$CreateIngredientRequest(const Args& args) { putIngredient(args); }
    using IngredientRequestInput::IngredientRequestInput;
    static constexpr std::array<std::string_view, 7> keys{"name", "purchaseMeasureCode", "costPerUnit", "warningStock",
                                                          "sku",  "recipeMeasures",      "active"};
    bool operator==(const Input$CreateIngredientRequest& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }
};

class Input$UpdateIngredientRequest : public IngredientRequestInput {
public:
    struct Args : IngredientRequestArgs {
        QString id{};
    };
    explicit Input$UpdateIngredientRequest(const Args& args);
    using IngredientRequestInput::IngredientRequestInput;
    QString id() const { return text("id"); }
    static constexpr std::array<std::string_view, 8> keys{"name", "purchaseMeasureCode", "costPerUnit", "warningStock",
                                                          "sku",  "recipeMeasures",      "active",      "id"};
    bool operator==(const Input$UpdateIngredientRequest& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }
};

// ---- The mutations -------------------------------------------------------------------------

POS_GQL_FLAG_RESULT(Mutation$CreateIngredient, createIngredient);
POS_GQL_FLAG_RESULT(Mutation$UpdateIngredient, updateIngredient);
POS_GQL_FLAG_RESULT(Mutation$DeleteIngredient, deleteIngredient);

class Variables$Mutation$CreateIngredient : public RequestVariables<Input$CreateIngredientRequest> {
    using RequestVariables::RequestVariables;
};
class Variables$Mutation$UpdateIngredient : public RequestVariables<Input$UpdateIngredientRequest> {
    using RequestVariables::RequestVariables;
};

POS_GQL_ID_VARIABLES(Variables$Mutation$DeleteIngredient);

// ---- Documents, result readers, options and call routines ----------------------------------

POS_GQL_OPERATION(Query$GetIngredients);
POS_GQL_OPERATION(Query$GetIngredientQuantityByWarehouseId);
POS_GQL_OPERATION(Query$GetDuplicateSku);
POS_GQL_OPERATION(Mutation$CreateIngredient);
POS_GQL_OPERATION(Mutation$UpdateIngredient);
POS_GQL_OPERATION(Mutation$DeleteIngredient);

// The call routines: one request each, every failure inside the result.
QCoro::Task<gql::Result<Query$GetIngredients>> query$GetIngredients(gql::Client& client, Options$Query$GetIngredients options);
QCoro::Task<gql::Result<Query$GetIngredientQuantityByWarehouseId>> query$GetIngredientQuantityByWarehouseId(
    gql::Client& client, Options$Query$GetIngredientQuantityByWarehouseId options);
QCoro::Task<gql::Result<Query$GetDuplicateSku>> query$GetDuplicateSku(gql::Client& client, Options$Query$GetDuplicateSku options);
QCoro::Task<gql::Result<Mutation$CreateIngredient>> mutate$CreateIngredient(gql::Client& client,
                                                                            Options$Mutation$CreateIngredient options);
QCoro::Task<gql::Result<Mutation$UpdateIngredient>> mutate$UpdateIngredient(gql::Client& client,
                                                                            Options$Mutation$UpdateIngredient options);
QCoro::Task<gql::Result<Mutation$DeleteIngredient>> mutate$DeleteIngredient(gql::Client& client,
                                                                            Options$Mutation$DeleteIngredient options);

}  // namespace pos::inventory
