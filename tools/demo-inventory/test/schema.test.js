'use strict';
// Every operation document of the inventory section validates against the service's schema, and
// the audit documents the terminal sends are among them, word for word.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { buildSchema, parse, validate, print } = require('graphql');

const dir = path.join(__dirname, '..');
const schema = buildSchema(fs.readFileSync(path.join(dir, 'schema.graphql'), 'utf8'));
const operations = parse(fs.readFileSync(path.join(dir, 'operations.graphql'), 'utf8')).definitions;

test('every inventory operation validates against the schema', () => {
  assert.strictEqual(operations.length, 46);
  for (const op of operations) {
    const errors = validate(schema, { kind: 'Document', definitions: [op] });
    assert.deepStrictEqual(errors.map((e) => e.message), [], op.name.value);
  }
});

test("the terminal's audit documents are the section's own", () => {
  const resources = path.join(dir, '..', '..', 'src', 'data', 'models', 'inventory', 'graphql');
  const byName = new Map(operations.map((op) => [op.name.value, print(op)]));
  for (const file of ['queries/get_audits.graphql', 'mutations/update_balance_audit.graphql']) {
    for (const op of parse(fs.readFileSync(path.join(resources, file), 'utf8')).definitions)
      assert.strictEqual(print(op), byName.get(op.name.value), op.name.value);
  }
});
