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

POS_GQL_OPERATION_BODY(Query$GetIngredients, kIngredientQueries, "GetIngredients", query$GetIngredients)
POS_GQL_OPERATION_BODY(Query$GetIngredientQuantityByWarehouseId, kIngredientQueries, "GetIngredientQuantityByWarehouseId",
                       query$GetIngredientQuantityByWarehouseId)
POS_GQL_OPERATION_BODY(Query$GetDuplicateSku, kDuplicateSkuQuery, "GetDuplicateSku", query$GetDuplicateSku)
POS_GQL_OPERATION_BODY(Mutation$CreateIngredient, kIngredientMutations, "CreateIngredient", mutate$CreateIngredient)
POS_GQL_OPERATION_BODY(Mutation$UpdateIngredient, kIngredientMutations, "UpdateIngredient", mutate$UpdateIngredient)
POS_GQL_OPERATION_BODY(Mutation$DeleteIngredient, kIngredientMutations, "DeleteIngredient", mutate$DeleteIngredient)

}  // namespace pos::inventory
