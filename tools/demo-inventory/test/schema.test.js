'use strict';
// Every operation document of the inventory section validates against the service's schema: the
// terminal's own resources, read from where it builds them.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { buildSchema, parse, validate, isNonNullType } = require('graphql');

const dir = path.join(__dirname, '..');
// Each area's documents lie in its own folder of the data side.
const resources = path.join(dir, '..', '..', 'src', 'data');
const schema = buildSchema(fs.readFileSync(path.join(dir, 'schema.graphql'), 'utf8'));
const resourceFiles = (folder) =>
  fs.readdirSync(folder, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? resourceFiles(path.join(folder, e.name)) : e.name.endsWith('.graphql') ? [path.join(folder, e.name)] : []);
const documents = resourceFiles(resources).sort();
const operations = documents.flatMap((file) => parse(fs.readFileSync(file, 'utf8')).definitions);

test('every inventory operation validates against the schema', () => {
  assert.strictEqual(operations.length, 47);
  assert.strictEqual(new Set(operations.map((op) => op.name.value)).size, 47, 'each operation once');
  for (const op of operations) {
    const errors = validate(schema, { kind: 'Document', definitions: [op] });
    assert.deepStrictEqual(errors.map((e) => e.message), [], op.name.value);
  }
});

// The reads the terminal takes as always answered are non-null in the schema, so the service can
// never answer them with null: an audit read by its id is one of them. Only the dashboard's top
// ingredients may be absent (read as an empty list).
test('every root field the operations read is non-null, but the top ingredients', () => {
  const nullable = [schema.getQueryType(), schema.getMutationType()].flatMap((type) =>
    Object.values(type.getFields()).filter((f) => !isNonNullType(f.type)).map((f) => `${type.name}.${f.name}`));
  assert.deepStrictEqual(nullable, ['Query.getTopIngredientsByTransactions']);
  assert.ok(isNonNullType(schema.getQueryType().getFields().getInventoryAudit.type));
});
