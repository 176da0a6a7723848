'use strict';
// The areas of the inventory operations: each area's documents become one generated header and
// source (generated/<name>_operations.{h,cpp}). Beside the documents and the schema, an area says
// only what the C++ side keeps by hand:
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
//   rowReaders                 result rows read straight into a domain record
module.exports = [
  {
    name: 'audit',
    documents: ['queries/get_audits.graphql', 'mutations/update_balance_audit.graphql'],
    comment: ['An audit\'s status travels as text: "draft", "success" (finished) or "balance" (balanced).'],
    records: {
      // The repository answers none for a null audit before it reads the record.
      'Query$GetInventoryAudit': { required: ['getInventoryAudit'] },
    },
  },
  {
    name: 'lost_goods',
    documents: ['queries/get_lost_reports.graphql'],
    comment: [
      'A report\'s status travels as text: "lost" (a quantity of an ingredient lost in a warehouse) or',
      '"make_up" (a lost quantity made up again). Its quantity is in the report\'s unit, whose ratio',
      'relates it to the ingredient\'s purchase unit.',
    ],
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
];
