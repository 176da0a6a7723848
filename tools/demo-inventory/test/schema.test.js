'use strict';
// Every operation document of the inventory section validates against the service's schema: the
// ones the terminal sends (its own resources, read from where it builds them) and the others.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { buildSchema, parse, validate } = require('graphql');

const dir = path.join(__dirname, '..');
const resources = path.join(dir, '..', '..', 'src', 'data', 'models', 'inventory', 'graphql');
const schema = buildSchema(fs.readFileSync(path.join(dir, 'schema.graphql'), 'utf8'));
const documents = [
  path.join(resources, 'queries', 'get_audits.graphql'),
  path.join(resources, 'mutations', 'update_balance_audit.graphql'),
  path.join(resources, 'queries', 'get_request_transactions.graphql'),
  path.join(resources, 'queries', 'get_request_transaction_detail.graphql'),
  path.join(resources, 'mutations', 'request_transaction_mutations.graphql'),
  path.join(resources, 'mutations', 'transaction_mutations.graphql'),
  path.join(resources, 'queries', 'get_ingredients.graphql'),
  path.join(resources, 'queries', 'get_duplicate_sku.graphql'),
  path.join(resources, 'mutations', 'ingredient_mutations.graphql'),
  path.join(dir, 'operations.graphql'),
];
const operations = documents.flatMap((file) => parse(fs.readFileSync(file, 'utf8')).definitions);

test('every inventory operation validates against the schema', () => {
  assert.strictEqual(operations.length, 46);
  assert.strictEqual(new Set(operations.map((op) => op.name.value)).size, 46, 'each operation once');
  for (const op of operations) {
    const errors = validate(schema, { kind: 'Document', definitions: [op] });
    assert.deepStrictEqual(errors.map((e) => e.message), [], op.name.value);
  }
});
