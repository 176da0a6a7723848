'use strict';
// The service's own check of what it keeps: a tenant's state is sound when every read of the
// schema answers it without an error, each list read over all of its rows and each one-record
// read for every audit, stock request, lost-goods report and warehouse. A null where the schema
// has a non-null field, a text that is no value of its enumeration, a date-time that is no
// ISO-8601 text or a quantity map that is no object are all refused here, so the fixtures cannot
// hold what the terminal must refuse, and neither can anything a request or a test stores.

const { getNamedType, graphqlSync, isLeafType } = require('graphql');

// ISO-8601 date-time texts as the back end writes them (a date alone, or a date and time with or
// without a zone).
const dateTimeText = /^\d{4}-\d{2}-\d{2}(?:[T ]\d{2}:\d{2}(?::\d{2}(?:\.\d{1,9})?)?(?:Z|[+-]\d{2}:?\d{2})?)?$/;

// The two scalars check what they send: buildSchema gives them the identity, which lets anything
// through.
function strictScalars(schema) {
  const dateTime = schema.getType('DateTime');
  dateTime.serialize = (value) => {
    if (typeof value === 'string' && dateTimeText.test(value) && !Number.isNaN(Date.parse(value))) return value;
    throw new TypeError(`DateTime cannot represent ${JSON.stringify(value)}: not an ISO-8601 date-time text`);
  };
  const object = schema.getType('JSONObject');
  object.serialize = (value) => {
    if (value !== null && typeof value === 'object' && !Array.isArray(value)) return value;
    throw new TypeError(`JSONObject cannot represent ${JSON.stringify(value)}: not an object`);
  };
  return schema;
}

// Every field of a type, nested objects with all of theirs.
function selectionOf(type) {
  const named = getNamedType(type);
  if (isLeafType(named)) return '';
  return ` { ${Object.values(named.getFields()).map((f) => f.name + selectionOf(f.type)).join(' ')} }`;
}

const all = 1000000;
const text = (value) => JSON.stringify(String(value));

// The reads that cover a tenant's state, as one document of aliased fields.
function coveringDocument(schema, state) {
  const query = schema.getQueryType().getFields();
  const reads = [];
  const read = (alias, field, args = '') => reads.push(`${alias}: ${field}${args}${selectionOf(query[field].type)}`);
  read('audits', 'getAudits', `(start: 0, limit: ${all})`);
  (state.audits || []).forEach((a, i) => read(`audit${i}`, 'getInventoryAudit', `(id: ${text(a.id)})`));
  read('requests', 'getRequestTransactions', `(start: 0, limit: ${all})`);
  (state.requestTransactions || []).forEach((r, i) => read(`request${i}`, 'getRequestTransaction', `(id: ${text(r.id)})`));
  read('ingredients', 'getIngredients', `(start: 0, limit: ${all})`);
  (state.warehouses || []).forEach((w, i) => {
    const rows = Object.keys((state.stock || {})[w.id] || {}).length;
    // The stock rows come 500 a page at most.
    for (let start = 0, page = 0; start === 0 || start < rows; start += 500, page++)
      read(`stock${i}p${page}`, 'getIngredientQuantityByWarehouseId', `(warehouseId: ${text(w.id)}, start: ${start}, limit: 500)`);
  });
  read('allWarehouses', 'getAllWarehouses');
  read('warehouses', 'getWarehouses', `(start: 0, limit: ${all})`);
  read('vendors', 'getAllVendors');
  read('units', 'getAllUnit');
  read('ingredientStock', 'getIngredientStock', `(start: 0, limit: ${all})`);
  read('warningSummary', 'getSummaryWarningStock');
  read('warningStock', 'getWarningStock', `(start: 0, limit: ${all})`);
  read('stockValues', 'getWarehouseStockValues');
  read('topIngredients', 'getTopIngredientsByTransactions', `(limit: ${all})`);
  read('reportIngredients', 'getIngredientsInStockReport');
  read('reportWarehouses', 'getWarehousesInStockReport');
  read('history', 'getTransactionItemsDetail', `(start: 0, limit: ${all})`);
  read('lostReports', 'getLostReports', `(start: 0, limit: ${all})`);
  (state.lostReports || []).forEach((r, i) => read(`lost${i}`, 'getTransactionByLostId', `(id: ${text(r.id)})`));
  return `query Contract {\n  ${reads.join('\n  ')}\n}`;
}

// The first few faults of a tenant's state, as texts; empty when it is sound.
function faultsOf(schema, rootValue, fieldResolver, state, user) {
  const result = graphqlSync({
    schema,
    source: coveringDocument(schema, state),
    rootValue,
    contextValue: { state, user, host: '127.0.0.1' },
    fieldResolver,
  });
  return (result.errors || []).slice(0, 5).map((e) => `${(e.path || []).join('.')}: ${e.message}`);
}

module.exports = { strictScalars, faultsOf, coveringDocument };
