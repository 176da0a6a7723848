'use strict';
// The areas of the inventory operations: each area's document (<folder>/<name>.graphql, its
// operations in the order its records are generated) becomes one generated header and source
// beside it (<folder>/<name>_graphql.{h,cpp}). An area's folder is its repository's, where its
// calls, their records and its repository are together; the master data's operations, which the
// section's shared holder and several areas read (warehouses, vendors, units, ingredients and a
// warehouse's stock), are below every area, beside the field engine. Beside the documents and
// the schema, an area says only what the C++ side keeps by hand:
//   records[cls].members       declarations of hand-written members (defined in the area's
//                              hand-written .cpp)
//   records[cls].argsBase      the input whose Args this input's Args extends
//   records[cls].argsOmit      keys the Args leave out (sent only when read from a map)
//   records[cls].alwaysPut     optional keys stored as JSON null when not given
//   records[cls].reader        an input read from a map: `static fromJson(map)`
//   records[cls].customAccessors  keys whose accessor is written by hand
//   records[cls].required      result fields the schema leaves nullable that the record reads
//                              as required (the caller handles their null before reading)
//   records[cls].optional      result fields the schema makes non-null that the record still
//                              reads without (a lenient read)
//   argDefaults['cls.key']     the Args' default of a key (C++ expression)
//   handWrittenResults[op]     an operation whose result record is written by hand (its header
//                              is included first)
//   calls[op].noOptions        a call routine that takes no options
//   rowReaders['result record']  the domain record its JSON is read straight into (by member
//                              name, once: the domain records' members bear their keys' names),
//                              or a list of them; the operation gains an `Options$Rows$…` whose
//                              result holds the domain record where the result record would be
//                              (`Options$Rows$<domain record>$…` for each further one)
//   includes                   headers the area's header needs (the domain records)
module.exports = [
  {
    name: 'audit',
    folder: 'src/data/repositories/inventory/audit',
    comment: ['An audit\'s status travels as text: "draft", "success" (finished) or "balance" (balanced).'],
    includes: ['data/models/inventory/audit_models.h'],
    rowReaders: {
      'Query$GetAudits$getAudits$data': 'AuditModel',
      'Query$GetInventoryAudit$getInventoryAudit': 'InventoryAuditModel',
    },
  },
  {
    name: 'lost_goods',
    folder: 'src/data/repositories/inventory/lost_goods',
    comment: [
      'A report\'s status travels as text: "lost" (a quantity of an ingredient lost in a warehouse) or',
      '"make_up" (a lost quantity made up again). Its quantity is in the report\'s unit, whose ratio',
      'relates it to the ingredient\'s purchase unit.',
    ],
    includes: ['data/models/inventory/lost_goods_models.h'],
    rowReaders: {
      'Query$GetLostReports$getLostReports$data': 'LostReportModel',
      'Query$GetTransactionByLostId$getTransactionByLostId': 'TransactionModel',
    },
    records: {
      // A booked transaction without its date still reads (the report's detail shows none).
      'Query$GetTransactionByLostId$getTransactionByLostId': { optional: ['createdAt'] },
      'Variables$Query$GetLostReports': {
        members: [
          '// The lost-goods list\'s page (counted from 1) of ten, newest first, with the search text',
          '// when there is one and the chosen warehouse.',
          'static Variables$Query$GetLostReports listPage(qint64 page, const std::optional<QString>& search,',
          '                                               const std::optional<QString>& warehouseId);',
        ],
      },
    },
    argDefaults: { 'Input$CreateLostReportRequest.status': 'QStringLiteral("lost")', 'Input$CreateLostReportRequest.ratio': '1' },
  },
  {
    name: 'master_data',
    folder: 'src/data/models/inventory',
    comment: [
      'A warehouse\'s status travels as text: "active", "inactive" or "sync" (a synced warehouse; the',
      'inventory screens compare it without regard to case). A unit\'s type travels as text: "default"',
      '(a unit the back end provides) or "create_manual" (one the shop made); any other text is kept',
      'as it came. An ingredient is purchased in one unit (`purchaseMeasureCode`) and counted in its',
      'recipe measures, each a unit\'s code with the ratio that relates it to the purchase unit.',
    ],
    records: {
      'Variables$Query$GetWarehousesPaginated': {
        members: [
          '// The warehouse list\'s page: ten warehouses from `start` by name, and the search text in',
          '// lower case as the filter unless it is empty.',
          'static Variables$Query$GetWarehousesPaginated listPage(qint64 start, const QString& search);',
        ],
      },
      'Input$UpdateWarehouseRequest': { argsBase: 'Input$CreateWarehouseRequest' },
      // A measure without a unit code or a ratio reads without it: it is no usable measure (the
      // request form refuses to count in it), and it must not make the whole list unreadable.
      'Query$GetIngredients$getIngredients$data$recipeMeasures': { optional: ['measureUnitCode', 'ratio'] },
      'Query$GetIngredientQuantityByWarehouseId$getIngredientQuantityByWarehouseId$ingredient$recipeMeasures': {
        optional: ['measureUnitCode', 'ratio'],
      },
      // A stock line without its lost, defective or requested quantity still reads.
      'Query$GetIngredientQuantityByWarehouseId$getIngredientQuantityByWarehouseId': {
        optional: ['lostQty', 'defectiveQty', 'requestedQty'],
      },
      // Every vendor request carries `location`, as JSON null when none is given.
      'Input$CreateVendorRequest': { alwaysPut: ['location'] },
      'Input$UpdateVendorRequest': { argsBase: 'Input$CreateVendorRequest', alwaysPut: ['location'] },
      // The ingredient form gives a recipe measure only its unit's code and its ratio.
      'Input$RecipeMeasure': { argsOmit: ['id', 'ingredientId'] },
      'Input$UpdateIngredientRequest': { argsBase: 'Input$CreateIngredientRequest' },
    },
    includes: ['data/models/inventory/audit_models.h', 'data/models/inventory/request_line_stock.h'],
    rowReaders: {
      'Query$GetWarehouses$getAllWarehouses': 'WarehouseModel',
      'Query$GetVendors$getAllVendors': 'VendorModel',
      'Query$GetUnits$getAllUnit': 'UnitModel',
      'Query$GetWarehousesPaginated$getWarehouses$data': 'WarehouseModel',
      'Query$GetIngredients$getIngredients$data': 'IngredientModel',
      'Query$GetIngredientQuantityByWarehouseId$getIngredientQuantityByWarehouseId': [
        'IngredientQuantityModel',
        'IngredientQuantityItemModel',
      ],
    },
    // The unit list always sends the same request.
    calls: { GetUnits: { noOptions: true } },
  },
  {
    name: 'stock_request',
    folder: 'src/data/repositories/inventory/inbound',
    comment: [
      'A request moves ingredients from a source to a destination (a vendor or a warehouse). Its',
      'status travels as text: "requested", "approved", "confirmed" or "rejected"; its transaction',
      'type as text too ("import_from_vendors_to_warehouses", …). Amounts and quantities pass through',
      'unchanged. The create, update and confirm requests and their lines are also read from plain',
      'key/value maps (`fromJson`), the only inputs of the inventory layer with a reader.',
    ],
    records: {
      'Input$CreateTransactionItemRequest': { reader: true },
      'Input$CreateTransactionRequest': { reader: true },
      'Input$UpdateTransactionItemRequest': { reader: true },
      'Input$UpdateRequestTransactionRequest': { reader: true },
      'Input$ConfirmQuantityRequestTransactionRequest': { reader: true },
    },
    includes: ['data/models/inventory/request_inbound_models.h'],
    rowReaders: {
      'Query$GetRequestTransactions$getRequestTransactions$data': 'RequestTransactionModel',
      'Query$GetRequestTransactionDetail$getRequestTransaction': 'RequestTransactionDetailModel',
    },
  },
  {
    name: 'stock_report',
    folder: 'src/data/repositories/inventory/reports',
    comment: [
      'The quantities of a report line are JSON objects keyed by measure-unit code, kept as they',
      'arrived, in the reply\'s key order. Report amounts are in cents, a warehouse\'s stock value in',
      'whole currency units. Stock statuses travel as text: "in_stock", "warning_stock",',
      '"out_of_stock", "unknown".',
    ],
    includes: ['data/models/inventory/stock_report_top_ingredients.h'],
    // Its rows are read leniently (IngredientTransactionStatModel), and a reply without the root
    // field reads as no rows.
    handWrittenResults: { GetTopIngredientsByTransactions: true },
    records: {
      'Variables$Query$GetIngredientStock': {
        members: [
          '// The report screen\'s page (counted from 1) over a period given as two ISO-8601 texts, of',
          '// the active ingredients, in one warehouse or of one ingredient when chosen.',
          'static Variables$Query$GetIngredientStock reportPage(qint64 page, qint64 pageSize, const std::vector<QString>& period,',
          '                                                     const std::optional<QString>& warehouseId,',
          '                                                     const std::optional<QString>& ingredientId);',
          '// The dashboard\'s: the first hundred lines, nothing else.',
          'static Variables$Query$GetIngredientStock dashboard();',
        ],
      },
      'Variables$Query$GetWarningStock': {
        members: [
          '// The warning stock screen\'s page (counted from 1): the chosen statuses in the order chosen',
          '// (none chosen: no status), the search text trimmed (blank: no name).',
          'static Variables$Query$GetWarningStock screenPage(qint64 page, qint64 pageSize, const std::optional<QString>& warehouseId,',
          '                                                  const std::vector<QString>& statuses, const QString& search);',
          '// The dashboard\'s: the first five lines.',
          'static Variables$Query$GetWarningStock dashboard();',
        ],
      },
    },
  },
  {
    name: 'transaction_history',
    folder: 'src/data/repositories/inventory/in_out',
    comment: [
      'A line is one ingredient of one stock transaction; its type travels as text',
      '("import_from_vendors_to_warehouses", …, "transfer_from_lost_to_destruction"). The wrapper\'s',
      '`total` counts the matching lines, a line\'s `total` is its value.',
    ],
    includes: ['data/models/inventory/in_out_models.h', 'data/models/inventory/transaction_history_filter.h'],
    rowReaders: { 'Query$GetTransactions$getTransactionItemsDetail$data': 'InOutTransactionItemModel' },
    records: {
      'Variables$Query$GetTransactions': {
        members: [
          '// The history screens\' request: `limit` lines from `start`, newest first, with the filter\'s',
          '// parts. A filter with a from or a to date sends both ends as local texts without a zone (no',
          '// from date: the epoch; no to date: `now`).',
          'static Variables$Query$GetTransactions historyPage(qint64 start, qint64 limit, const TransactionHistoryFilter& filter,',
          '                                                   const DateTime& now);',
        ],
      },
    },
  },
];
