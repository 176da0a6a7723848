'use strict';
// The demo inventory service as the terminal meets it: what it keeps is held to its schema, its
// quantities follow the ratio of the measures, its figures come from its own ledger, zone-less
// times are this machine's and searches fold accents.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { start, fixture } = require('./service');

const shipped = () => JSON.parse(fs.readFileSync(fixture('inventory.json'), 'utf8'));
const demoOf = (data) => data.tenants['tenant-demo'];

function writtenFixture(t, data) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'demo-inventory-'));
  t.after(() => fs.rmSync(folder, { recursive: true, force: true }));
  const file = path.join(folder, 'inventory.json');
  fs.writeFileSync(file, JSON.stringify(data));
  return file;
}

// A service for one test, stopped when it ends.
async function serviceFor(t, options) {
  const s = await start(options);
  t.after(() => s.stop());
  return s;
}

// A moment as the wall clock of a zone shows it: an ISO-8601 local date-time without a zone, as
// the terminal sends its ranges.
function wallClock(zone, date) {
  const parts = new Intl.DateTimeFormat('en-US', { timeZone: zone, hourCycle: 'h23', year: 'numeric', month: '2-digit', day: '2-digit',
    hour: '2-digit', minute: '2-digit', second: '2-digit', fractionalSecondDigits: 3 }).formatToParts(date);
  const v = Object.fromEntries(parts.map((p) => [p.type, p.value]));
  return `${v.year}-${v.month}-${v.day}T${v.hour}:${v.minute}:${v.second}.${v.fractionalSecond}`;
}
const machineZone = Intl.DateTimeFormat().resolvedOptions().timeZone;

const near = (actual, expected, what) => assert.ok(Math.abs(actual - expected) < 1e-6, `${what}: ${actual}, not ${expected}`);

// ---- What it keeps is held to the schema

test('the shipped fixtures start the service', async (t) => {
  for (const name of ['inventory.json', 'audit-list.json', 'audit-count.json', 'master-data.json']) {
    const s = await start({ data: fixture(name) });
    await s.stop();
  }
});

test('a fixture the schema cannot answer keeps the service from starting, and says where', async (t) => {
  const cases = [
    { name: 'a unit type outside the enumeration', breaks: (d) => (d.units[7].type = 'imported'), where: /units\.7\.type/ },
    { name: 'a stock request status outside it', breaks: (d) => (d.requestTransactions[0].status = 'pending'), where: /status/ },
    { name: 'a transaction kind outside it', breaks: (d) => (d.fixtureStockTransactions[0].transactionType = 'gift'), where: /history\.data\.\d+\.transactionType/ },
    { name: 'a warehouse without its phone number', breaks: (d) => delete d.warehouses[1].phoneNumber, where: /phoneNumber/ },
    { name: 'an audit dated by no ISO-8601 text', breaks: (d) => (d.audits[0].createdAt = 'yesterday'), where: /createdAt/ },
    { name: 'an audit item without its counted quantity', breaks: (d) => (d.audits[1].inventoryAuditItems[0].actualQty = null), where: /actualQty/ },
  ];
  for (const c of cases) {
    const data = shipped();
    c.breaks(demoOf(data));
    const refused = await start({ data: writtenFixture(t, data) }).then((s) => s.stop().then(() => null), (e) => e);
    assert.ok(refused, `${c.name}: the service started`);
    assert.strictEqual(refused.status, 1, c.name);
    assert.match(refused.stderr, /break the schema/, c.name);
    assert.match(refused.stderr, c.where, c.name);
  }
});

test('a seed or a change that the schema cannot answer is refused and leaves the state as it was', async (t) => {
  const s = await serviceFor(t);
  const before = await s.state();
  const seeded = await s.control('POST', '/__control/state?tenant=tenant-demo', { units: [{ id: 'u', name: 'Spoon', code: 'sp', type: 'imported' }] });
  assert.strictEqual(seeded.status, 400);
  assert.deepStrictEqual((await s.state()).units, before.units);

  const created = await s.gql(`mutation ($request: CreateTransactionRequest!) { createTransaction(request: $request) }`, {
    request: { sourceId: 'vendor-dairy', destinationId: 'wh-main', transactionType: 'gift', ingredients: [
      { ingredientId: 'ing-milk', measureUnitCode: 'l', ratio: 1, requestQuantity: 1, unitCost: 15 }] },
  });
  assert.strictEqual(created.data, null);
  assert.match(created.errors[0].message, /transactionType/);
  assert.strictEqual((await s.state()).requestTransactions.length, before.requestTransactions.length);
});

// ---- Units, ratios and stock

test('a measure costs the unit cost divided by its ratio and holds the stock times it', async (t) => {
  const s = await serviceFor(t);
  const { getIngredients } = await s.data(`{ getIngredients(start: 0, limit: 3) { data { id costPerUnit recipeMeasures { measureUnitCode ratio } } } }`);
  const rows = await s.data(`{ getIngredientStock(start: 0, limit: 10, warehouseId: "wh-main") { data { ingredientId inStock } } }`);
  const held = { 'ing-milk': 24, 'ing-coffee': 12.5, 'ing-sugar': 8 };  // purchase units, as the fixtures hold them
  const perUnitCost = { 'ing-milk': { l: 15, ml: 0.015 }, 'ing-coffee': { kg: 240, g: 0.24 }, 'ing-sugar': { kg: 30, g: 0.03, box: 150 } };
  for (const i of getIngredients.data) {
    const stock = rows.getIngredientStock.data.find((r) => r.ingredientId === i.id).inStock;
    for (const m of i.recipeMeasures) {
      near(i.costPerUnit / m.ratio, perUnitCost[i.id][m.measureUnitCode], `${i.id} cost per ${m.measureUnitCode}`);
      near(Number(stock[m.measureUnitCode]), held[i.id] * m.ratio, `${i.id} stock in ${m.measureUnitCode}`);
    }
  }
});

// The request road of a stock keeper, in grams of coffee: created, approved, confirmed short.
async function importCoffee(s, { grams, received }) {
  await s.data(`mutation ($request: CreateTransactionRequest!) { createTransaction(request: $request) }`, {
    request: { sourceId: 'vendor-roaster', destinationId: 'wh-main', code: 'RT-G', transactionType: 'import_from_vendors_to_warehouses',
      ingredients: [{ ingredientId: 'ing-coffee', measureUnitCode: 'g', ratio: 1000, requestQuantity: grams, unitCost: 0.24 }] },
  });
  const { getRequestTransactions } = await s.data(`{ getRequestTransactions(start: 0, limit: 1, sort: "createdAt:desc") { data { id } } }`);
  const id = getRequestTransactions.data[0].id;
  await s.data(`mutation ($request: UpdateRequestTransactionStatusRequest!) { updateRequestTransactionStatus(request: $request) }`, { request: { id, status: 'approved' } });
  const { getRequestTransaction } = await s.data(`query ($id: ID!) { getRequestTransaction(id: $id) { ingredients { id } } }`, { id });
  await s.data(`mutation ($request: ConfirmQuantityRequestTransactionRequest!) { confirmQuantityRequestTransaction(request: $request) }`, {
    request: { id, ingredients: [{ id: getRequestTransaction.ingredients[0].id, actualQuantity: received }] },
  });
  return id;
}

test('a confirmed request moves its confirmed quantity, turned from its measure into the stock row, and totals on it', async (t) => {
  const s = await serviceFor(t);
  const id = await importCoffee(s, { grams: 600, received: 500 });
  const { getRequestTransaction: r } = await s.data(`query ($id: ID!) { getRequestTransaction(id: $id) { status totalAmount ingredients { total } } }`, { id });
  assert.strictEqual(r.status, 'confirmed');
  assert.strictEqual(r.totalAmount, 500 * 24);  // cents: 500 g at 0.24 a gram
  assert.strictEqual(r.ingredients[0].total, 500 * 24);
  const { getIngredientQuantityByWarehouseId: rows } = await s.data(
    `{ getIngredientQuantityByWarehouseId(warehouseId: "wh-main", start: 0, limit: 500) { ingredientId inStockQty measureUnitCode ratio } }`);
  assert.deepStrictEqual(rows.find((x) => x.ingredientId === 'ing-coffee'), { ingredientId: 'ing-coffee', inStockQty: 13, measureUnitCode: 'kg', ratio: 1 });
});

test('the open requests out of a warehouse are counted in its stock row\'s unit', async (t) => {
  const s = await serviceFor(t);
  await s.data(`mutation ($request: CreateTransactionRequest!) { createTransaction(request: $request) }`, {
    request: { sourceId: 'wh-main', destinationId: 'wh-bar', transactionType: 'transfer_from_warehouses_to_warehouses',
      ingredients: [{ ingredientId: 'ing-milk', measureUnitCode: 'ml', ratio: 1000, requestQuantity: 1500, unitCost: 0.015 }] },
  });
  const { getIngredientQuantityByWarehouseId: rows } = await s.data(
    `{ getIngredientQuantityByWarehouseId(warehouseId: "wh-main", start: 0, limit: 500) { ingredientId requestedQty measureUnitCode } }`);
  assert.deepStrictEqual(rows.find((x) => x.ingredientId === 'ing-milk'), { ingredientId: 'ing-milk', requestedQty: 1.5, measureUnitCode: 'l' });
});

// ---- Figures from the ledger

const historyQuery = `query ($dateRange: [String!], $ingredientName: String) {
  getTransactionItemsDetail(start: 0, limit: 100, sort: "createdAt:desc", dateRange: $dateRange, ingredientName: $ingredientName) {
    data { transactionType sourceId destinationId ingredientId measureUnitCode requestQuantity actualQuantity unitCost total } total } }`;

test('bookings, lost goods and a balanced audit are each in the ledger, and the reports and the dashboard add them up', async (t) => {
  const s = await serviceFor(t);
  const today = [wallClock(machineZone, new Date()), '2100-01-01T00:00:00.000'];
  const before = await s.data(`{ getIngredientStock(start: 0, limit: 10, warehouseId: "wh-main", ingredientId: "ing-coffee") { data { inStock amountEnd } } }`);
  await importCoffee(s, { grams: 2000, received: 1500 });
  // 250 g lost, then an audit of the bar's milk (6 l held) counted at 4.5 l and balanced.
  await s.data(`mutation ($request: CreateLostReportRequest!) { createLostReport(request: $request) }`, {
    request: { ingredientId: 'ing-coffee', warehouseId: 'wh-main', qtyLost: 250, status: 'lost', measureUnitCode: 'g', ratio: 1000 },
  });
  await s.data(`mutation ($request: CreateInventoryAuditRequest!) { createInventoryAudit(request: $request) }`, {
    request: { name: 'Bar count', warehouseId: 'wh-bar', status: 'success',
      inventoryAuditItems: [{ ingredientId: 'ing-milk', actualQty: 4.5, inStockQty: 6, differenceQty: -1.5, measureUnitCode: 'l' }] },
  });
  const { getAudits } = await s.data(`{ getAudits(start: 0, limit: 1, filter: "bar count") { data { id inventoryAuditItems { active } } } }`);
  assert.deepStrictEqual(getAudits.data[0].inventoryAuditItems, [{ active: true }]);
  await s.data(`mutation ($request: UpdateBalanceAuditRequest!) { updateBalanceAudit(request: $request) }`, { request: { id: getAudits.data[0].id } });

  const { getTransactionItemsDetail: history } = await s.data(historyQuery, { dateRange: today });
  const kinds = history.data.map((l) => `${l.transactionType} ${l.ingredientId} ${l.actualQuantity} ${l.measureUnitCode}`).sort();
  assert.deepStrictEqual(kinds, [
    'import_from_vendors_to_warehouses ing-coffee 1500 g',
    'transfer_from_warehouses_to_balance ing-milk 1.5 l',
    'transfer_from_warehouses_to_lost ing-coffee 250 g',
  ]);
  for (const l of history.data) assert.strictEqual(l.total, Math.round(l.unitCost * l.actualQuantity), `${l.transactionType} total`);

  const { getIngredientStock } = await s.data(`query ($dateRange: [String!]) {
    getIngredientStock(start: 0, limit: 10, warehouseId: "wh-main", ingredientId: "ing-coffee", dateRange: $dateRange) {
      data { inStock inStockBegin inStockImport inStockLost inStockEnd amountBegin amountImport amountLost amountEnd } } }`, { dateRange: today });
  const coffee = getIngredientStock.data[0];
  assert.deepStrictEqual([coffee.inStockBegin.kg, coffee.inStockImport.kg, coffee.inStockLost.kg, coffee.inStockEnd.kg, coffee.inStock.kg],
    ['12.5', '1.5', '0.25', '13.75', '13.75']);
  assert.strictEqual(coffee.inStockImport.g, '1500');
  assert.deepStrictEqual([coffee.amountBegin, coffee.amountImport, coffee.amountLost, coffee.amountEnd], [300000, 36000, 6000, 330000]);
  assert.strictEqual(before.getIngredientStock.data[0].amountEnd, 300000);

  const { getTopIngredientsByTransactions: top } = await s.data(`query ($dateRange: [String!]) {
    getTopIngredientsByTransactions(limit: 10, dateRange: $dateRange) { ingredientId transactionCount totalQty medianQty } }`, { dateRange: today });
  assert.deepStrictEqual(top, [
    { ingredientId: 'ing-coffee', transactionCount: 2, totalQty: 1.75, medianQty: 0.875 },
    { ingredientId: 'ing-milk', transactionCount: 1, totalQty: 1.5, medianQty: 1.5 },
  ]);

  // The stock values are what the warehouses hold now, at the purchase unit's cost.
  const { getWarehouseStockValues: values } = await s.data(`{ getWarehouseStockValues(onlyGetActive: false) { warehouseId totalStockValue } }`);
  const state = await s.state();
  const worth = (w) => Object.entries(state.stock[w] || {}).reduce((sum, [id, row]) => {
    const i = state.ingredients.find((x) => x.id === id);
    const measure = (i.recipeMeasures || []).find((m) => m.measureUnitCode === row.measureUnitCode);
    return sum + (row.qty / (measure ? measure.ratio : 1)) * i.costPerUnit;
  }, 0);
  for (const v of values) near(v.totalStockValue, Math.round(worth(v.warehouseId) * 100) / 100, `${v.warehouseId} stock value`);
  near(values.find((v) => v.warehouseId === 'wh-bar').totalStockValue, 4.5 * 15, 'the bar after its count');
});

// ---- Lost goods and their make-ups

test('a make-up settles the oldest open losses of its ingredient and warehouse, and the list gives what is still lost of each', async (t) => {
  const loss = (id, qtyLost, at, extra = {}) => ({ id, ingredientId: 'ing-milk', warehouseId: 'wh-main', qtyLost, status: 'lost',
    createdByName: 'Lan', measureUnitCode: 'l', ratio: 1, createdAt: at, ...extra });
  const older = loss('lost-old', 2, '2026-03-01T02:00:00.000Z');
  const newer = loss('lost-new', 5, '2026-03-02T02:00:00.000Z');
  const inMl = loss('lost-ml', 1500, '2026-03-03T02:00:00.000Z', { measureUnitCode: 'ml', ratio: 1000 });
  const elsewhere = loss('lost-bar', 4, '2026-02-01T02:00:00.000Z', { warehouseId: 'wh-bar' });
  const undated = loss('lost-undated', 1, null);
  const cases = [
    { name: 'part of the only loss', reports: [newer], makeUps: [3], left: { 'lost-new': 2 } },
    { name: 'the whole loss, then nothing more', reports: [newer], makeUps: [3, 2], refused: 0.5, left: { 'lost-new': 0 } },
    { name: 'the older loss first, the rest from the newer', reports: [newer, older], makeUps: [3], left: { 'lost-old': 0, 'lost-new': 4 } },
    { name: 'across units, in each report\'s own unit', reports: [older, inMl], makeUps: [2.5], left: { 'lost-old': 0, 'lost-ml': 1000 } },
    { name: 'another warehouse\'s loss untouched', reports: [elsewhere, newer], makeUps: [5], refused: 1, left: { 'lost-bar': 4, 'lost-new': 0 } },
    { name: 'an undated loss counts as the oldest', reports: [older, undated], makeUps: [1.5], left: { 'lost-undated': 0, 'lost-old': 1.5 } },
  ];
  for (const c of cases) {
    const s = await start();
    try {
      const seeded = await s.control('POST', '/__control/state?tenant=tenant-demo', { lostReports: c.reports });
      assert.strictEqual(seeded.status, 200, c.name);
      const makeUp = (qtyLost) => s.gql(`mutation ($request: CreateLostReportRequest!) { createLostReport(request: $request) }`, {
        request: { ingredientId: 'ing-milk', warehouseId: 'wh-main', qtyLost, status: 'make_up', measureUnitCode: 'l', ratio: 1 },
      });
      for (const q of c.makeUps) assert.deepStrictEqual((await makeUp(q)).data, { createLostReport: true }, `${c.name}: make-up of ${q}`);
      if (c.refused !== undefined) {
        const refused = await makeUp(c.refused);
        assert.strictEqual(refused.data, null, `${c.name}: ${c.refused} more`);
        assert.strictEqual(refused.errors[0].extensions.code, 'MAKE_UP_EXCEEDS_LOST', c.name);
      }
      const { getLostReports } = await s.data(`{ getLostReports(start: 0, limit: 10, sort: "createdAt:desc") { data { id qtyLost } total } }`);
      assert.deepStrictEqual(Object.fromEntries(getLostReports.data.map((r) => [r.id, r.qtyLost])), c.left, c.name);
      assert.strictEqual(getLostReports.total, c.reports.length, `${c.name}: the make-ups are not listed`);
      const kept = (await s.state()).lostReports.filter((r) => r.status === 'lost');
      assert.deepStrictEqual(kept.map((r) => r.qtyLost), c.reports.map((r) => r.qtyLost), `${c.name}: each report keeps what was lost`);
    } finally {
      await s.stop();
    }
  }
});

test('the stock values leave out deleted warehouses, and the inactive ones when only the active are asked for', async (t) => {
  const s = await serviceFor(t);
  await s.data(`mutation { deleteWarehouse(id: "wh-bar") }`);
  await s.control('POST', '/__control/state?tenant=tenant-demo', {
    warehouses: [...(await s.state()).warehouses, { id: 'wh-idle', name: 'Idle room', code: 'WH10', phoneNumber: '0281000010', type: 'store', status: 'inactive', deletedAt: null, location: null }],
  });
  const ids = async (onlyGetActive) =>
    (await s.data(`query ($o: Boolean) { getWarehouseStockValues(onlyGetActive: $o) { warehouseId } }`, { o: onlyGetActive })).getWarehouseStockValues.map((w) => w.warehouseId);
  assert.deepStrictEqual(await ids(false), ['wh-main', 'wh-idle']);
  assert.deepStrictEqual(await ids(true), ['wh-main']);
});

test('audit items carry whether their ingredient is active', async (t) => {
  const s = await serviceFor(t);
  const items = async () => (await s.data(`{ getAudits(start: 0, limit: 10) { data { id inventoryAuditItems { active } } } }`)).getAudits.data;
  assert.deepStrictEqual((await items()).find((a) => a.id === 'audit-2').inventoryAuditItems, [{ active: true }]);
  const { getIngredients } = await s.data(`{ getIngredients(start: 0, limit: 1, filter: "Milk") { data { id name purchaseMeasureCode costPerUnit recipeMeasures { id measureUnitCode ratio } } } }`);
  const milk = getIngredients.data[0];
  await s.data(`mutation ($request: UpdateIngredientRequest!) { updateIngredient(request: $request) }`, {
    request: { id: milk.id, name: milk.name, purchaseMeasureCode: milk.purchaseMeasureCode, costPerUnit: milk.costPerUnit, active: false,
      recipeMeasures: milk.recipeMeasures.map(({ id, measureUnitCode, ratio }) => ({ id, measureUnitCode, ratio })) },
  });
  assert.deepStrictEqual((await items()).find((a) => a.id === 'audit-2').inventoryAuditItems, [{ active: false }]);
});

test('an audit read by its id is always an audit: an id that names none is an error, never a null audit', async (t) => {
  const s = await serviceFor(t);
  const query = `query ($id: ID!) { getInventoryAudit(id: $id) { id name status } }`;
  const { getInventoryAudit } = await s.data(query, { id: 'audit-2' });
  assert.strictEqual(getInventoryAudit.id, 'audit-2');
  for (const id of ['audit-none', '']) {
    const answer = await s.gql(query, { id });
    assert.strictEqual(answer.data, null, `${id}: no data at all`);
    assert.strictEqual(answer.errors.length, 1, id);
    assert.strictEqual(answer.errors[0].extensions.code, 'NOT_FOUND', id);
    assert.deepStrictEqual(answer.errors[0].path, ['getInventoryAudit'], id);
  }
});

// ---- Times and searches

test('zone-less times are read in the zone of the machine the service runs on', async (t) => {
  // The fixture's transfer of milk to the bar is dated 2026-03-05T03:00:00Z.
  const cases = [
    { zone: 'Asia/Ho_Chi_Minh', range: ['2026-03-05T10:00:00.000', '2026-03-05T10:00:00.000'], found: 1 },
    { zone: 'UTC', range: ['2026-03-05T10:00:00.000', '2026-03-05T10:00:00.000'], found: 0 },
    { zone: 'UTC', range: ['2026-03-05T03:00:00', '2026-03-05T03:00:00'], found: 1 },
    { zone: 'America/New_York', range: ['2026-03-04T22:00:00.000', '2026-03-04T22:00:00.000'], found: 1 },
    { zone: 'America/New_York', range: ['2026-03-05T03:00:00.000Z', '2026-03-05T03:00:00.000Z'], found: 1 },
  ];
  for (const c of cases) {
    const s = await start({ env: { TZ: c.zone } });
    try {
      const { getTransactionItemsDetail } = await s.data(historyQuery, { dateRange: c.range, ingredientName: 'milk' });
      const transfers = getTransactionItemsDetail.data.filter((l) => l.transactionType === 'transfer_from_warehouses_to_warehouses');
      assert.strictEqual(transfers.length, c.found, `${c.zone} ${c.range}`);
    } finally {
      await s.stop();
    }
  }
});

test('a confirmation is in the history and the top ingredients at once, up to now as this machine tells it', async (t) => {
  for (const zone of ['America/New_York', 'Asia/Ho_Chi_Minh']) {
    const s = await start({ env: { TZ: zone } });
    try {
      await importCoffee(s, { grams: 100, received: 100 });
      // The terminal's range: the month's start to now, as local date-times without a zone.
      const now = wallClock(zone, new Date());
      const range = [`${now.slice(0, 8)}01T00:00:00.000`, now];
      const { getTransactionItemsDetail } = await s.data(historyQuery, { dateRange: range, ingredientName: 'coffee' });
      assert.strictEqual(getTransactionItemsDetail.total, 1, zone);
      const { getTopIngredientsByTransactions: top } = await s.data(`query ($r: [String!]) { getTopIngredientsByTransactions(limit: 10, dateRange: $r) { ingredientId transactionCount } }`, { r: range });
      assert.deepStrictEqual(top, [{ ingredientId: 'ing-coffee', transactionCount: 1 }], zone);
    } finally {
      await s.stop();
    }
  }
});

test('searches fold accents and case as the terminal does, Vietnamese đ included', async (t) => {
  const s = await serviceFor(t);
  await s.data(`mutation ($request: CreateIngredientRequest!) { createIngredient(request: $request) }`, {
    request: { name: 'Sữa đặc', purchaseMeasureCode: 'l', sku: 'SUA-DAC', recipeMeasures: [{ measureUnitCode: 'l', ratio: 1 }] },
  });
  const names = async (filter) => (await s.data(`query ($f: String) { getIngredients(start: 0, limit: 10, filter: $f) { data { name } } }`, { f: filter })).getIngredients.data.map((i) => i.name);
  for (const filter of ['sua dac', 'SỮA ĐẶC', 'Sữa', 'đặc', 'DAC', 'sua-dac']) assert.deepStrictEqual(await names(filter), ['Sữa đặc'], filter);
  assert.deepStrictEqual(await names('sữa tươi'), []);
  const { getLostReports } = await s.data(`{ getLostReports(start: 0, limit: 10, filter: "lan nguyen") { total } }`);
  assert.strictEqual(getLostReports.total, 2);
});
