#include "data/models/inventory/ingredient_operations.h"

#include "data/models/inventory/graphql_engine.h"

namespace pos::inventory {

POS_GQL_RESULT_RECORD_BODY(Query$GetIngredients$getIngredients$data$purchaseMeasureUnit)
POS_GQL_RESULT_RECORD_BODY(Query$GetIngredients$getIngredients$data$recipeMeasures$measureUnit)
POS_GQL_RESULT_RECORD_BODY(Query$GetIngredients$getIngredients$data$recipeMeasures)
POS_GQL_RESULT_RECORD_BODY(Query$GetIngredients$getIngredients$data)
POS_GQL_RESULT_RECORD_BODY(Query$GetIngredients$getIngredients)
POS_GQL_RESULT_RECORD_BODY(Query$GetIngredients)
POS_GQL_RESULT_RECORD_BODY(
    Query$GetIngredientQuantityByWarehouseId$getIngredientQuantityByWarehouseId$ingredient$purchaseMeasureUnit)
POS_GQL_RESULT_RECORD_BODY(
    Query$GetIngredientQuantityByWarehouseId$getIngredientQuantityByWarehouseId$ingredient$recipeMeasures$measureUnit)
POS_GQL_RESULT_RECORD_BODY(Query$GetIngredientQuantityByWarehouseId$getIngredientQuantityByWarehouseId$ingredient$recipeMeasures)
POS_GQL_RESULT_RECORD_BODY(Query$GetIngredientQuantityByWarehouseId$getIngredientQuantityByWarehouseId$ingredient)
POS_GQL_RESULT_RECORD_BODY(Query$GetIngredientQuantityByWarehouseId$getIngredientQuantityByWarehouseId)
POS_GQL_RESULT_RECORD_BODY(Query$GetIngredientQuantityByWarehouseId)
POS_GQL_RESULT_RECORD_BODY(Query$GetDuplicateSku$getDuplicateSku)
POS_GQL_RESULT_RECORD_BODY(Query$GetDuplicateSku)
POS_GQL_RESULT_RECORD_BODY(Mutation$CreateIngredient)
POS_GQL_RESULT_RECORD_BODY(Mutation$UpdateIngredient)
POS_GQL_RESULT_RECORD_BODY(Mutation$DeleteIngredient)

Variables$Query$GetIngredients::Variables$Query$GetIngredients(const Args& args) {
    put("start", args.start);
    put("limit", args.limit);
    put("filter", args.filter);
}

Variables$Query$GetIngredientQuantityByWarehouseId::Variables$Query$GetIngredientQuantityByWarehouseId(const Args& args) {
    put("start", args.start);
    put("limit", args.limit);
    put("warehouseId", args.warehouseId);
}

Variables$Query$GetDuplicateSku::Variables$Query$GetDuplicateSku(const Args& args) { put("id", args.id); }

Variables$Mutation$DeleteIngredient::Variables$Mutation$DeleteIngredient(const Args& args) { put("id", args.id); }

Input$RecipeMeasure::Input$RecipeMeasure(const Args& args) {
    put("measureUnitCode", args.measureUnitCode);
    put("ratio", args.ratio);
}

void IngredientRequestInput::putIngredient(const IngredientRequestArgs& args) {
    put("name", args.name);
    put("purchaseMeasureCode", args.purchaseMeasureCode);
    put("costPerUnit", args.costPerUnit);
    put("warningStock", args.warningStock);
    put("sku", args.sku);
    put("recipeMeasures", args.recipeMeasures);
    put("active", args.active);
}

Input$UpdateIngredientRequest::Input$UpdateIngredientRequest(const Args& args) {
    putIngredient(args);
    put("id", args.id);
}

namespace {
const QString kIngredientQueries = QStringLiteral(":/inventory/graphql/queries/get_ingredients.graphql");
const QString kDuplicateSkuQuery = QStringLiteral(":/inventory/graphql/queries/get_duplicate_sku.graphql");
const QString kIngredientMutations = QStringLiteral(":/inventory/graphql/mutations/ingredient_mutations.graphql");
}  // namespace

#define POS_GQL_INGREDIENT_OPERATION(Root, resource, name, call)                                                          \
    const gql::Document& document$##Root() {                                                                              \
        static const gql::Document d = gql::loadDocument(resource, QStringLiteral(name));                                 \
        return d;                                                                                                         \
    }                                                                                                                     \
    Root _parserFn$##Root(const json::OJson& data) { return Root::fromJson(data); }                                       \
    Options$##Root::Options$##Root(const Variables$##Root& variables)                                                     \
        : gql::OperationOptions<Root>{&document$##Root(), gql::variablesObject(variables.toJson()), &_parserFn$##Root} {} \
    QCoro::Task<gql::Result<Root>> call(gql::Client& client, Options$##Root options) {                                    \
        return gql::run<Root>(client, std::move(options));                                                                \
    }
POS_GQL_INGREDIENT_OPERATION(Query$GetIngredients, kIngredientQueries, "GetIngredients", query$GetIngredients)
POS_GQL_INGREDIENT_OPERATION(Query$GetIngredientQuantityByWarehouseId, kIngredientQueries, "GetIngredientQuantityByWarehouseId",
                             query$GetIngredientQuantityByWarehouseId)
POS_GQL_INGREDIENT_OPERATION(Query$GetDuplicateSku, kDuplicateSkuQuery, "GetDuplicateSku", query$GetDuplicateSku)
POS_GQL_INGREDIENT_OPERATION(Mutation$CreateIngredient, kIngredientMutations, "CreateIngredient", mutate$CreateIngredient)
POS_GQL_INGREDIENT_OPERATION(Mutation$UpdateIngredient, kIngredientMutations, "UpdateIngredient", mutate$UpdateIngredient)
POS_GQL_INGREDIENT_OPERATION(Mutation$DeleteIngredient, kIngredientMutations, "DeleteIngredient", mutate$DeleteIngredient)
#undef POS_GQL_INGREDIENT_OPERATION

}  // namespace pos::inventory
