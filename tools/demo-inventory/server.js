#!/usr/bin/env node
// The demo inventory service: the inventory GraphQL back end of the demo, on loopback.
//
//   node server.js [--port N] [--auth <demo back office fixtures>/auth.json] [--data fixtures/inventory.json]
//
// POST /graphql takes the standard body {"operationName", "variables", "query"}; graphql-js
// validates and executes every document against schema.graphql, so a wrong field or a missing or
// mistyped variable answers the engine's own error, and an answer holds exactly the selection set.
// A request needs "Authorization: Bearer <token>" with a token the demo back office issued for a
// user of its fixtures (else UNAUTHENTICATED) and an "x-tenant-id" equal to that user's tenant
// (else FORBIDDEN). State is in memory per tenant, loaded from the fixtures.
//
// What it keeps is held to the schema (contract.js): fixtures that a read of the schema cannot
// answer make the service refuse to start (the faults on standard error, exit status 1); a
// mutation or a seed that would leave such a state is undone and refused.
//
// Quantities: a measure's ratio is how many of its unit make one purchase unit (the purchase
// unit has ratio 1), so q of a measure of ratio r are q / r purchase units and cost q × the
// purchase unit's cost / r. A warehouse holds each ingredient in one unit (its stock row's), and
// every change of stock books a transaction in the tenant's ledger (reports.js).
//
// Times without a zone are read in the zone of the machine the service runs on, as the terminal
// beside it means them.
//
// Control routes (for tests):
//   POST   /__control/fault    {"operationName", "kind": "errors" | "dataWithErrors" | "empty" |
//                               "redirect" | "delay" | "hold" | "answer", "delayMs", "body",
//                               "times"}: the next answers to that operation (all of them without
//                               "times"); "hold" keeps the request unanswered until a release;
//                               "answer" sends "body" as it stands, unchecked; "set" answers as
//                               the service does, then puts values into the answer's data at the
//                               paths of "set" ({"getInventoryAudit.status": "counting"}; a path
//                               is keys and list indexes joined by ".", "*" for every element of a
//                               list, "[key=text]" for the elements whose key holds that text):
//                               the way for a test to meet an answer outside the schema
//   DELETE /__control/fault    drops every fault
//   POST   /__control/release  answers every request a "hold" keeps waiting
//   POST   /__control/reset    faults, request log and state back to the fixtures
//   GET    /__control/requests the requests since the last reset: method, path, headers, body
//   GET    /__control/state?tenant=T   the tenant's state (audits, stock, request transactions, ingredients,
//                                      warehouses, vendors, units)
//   POST   /__control/state?tenant=T   {"ingredients": [...], "units": [...], …}: replaces those parts of the
//                                      tenant's state (the others stay) until the next reset
// GET /files/reports/<name> serves the report files that getReport names, without a token (faults
// under "reportFile": "truncate", "status"; see serveReport).
// The first line on standard output is "listening on <port>".
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const { buildSchema, getOperationAST, graphql, GraphQLError, parse } = require('graphql');
const { faultsOf, strictScalars } = require('./contract');
const { ratioOf: measureRatio } = require('./measures');
const { holds } = require('./text');

function argument(name, fallback) {
  const i = process.argv.indexOf(name);
  return i > 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}

const port = Number(argument('--port', '0'));
const authPath = argument('--auth', path.join(__dirname, '..', 'demo-backoffice', 'fixtures', 'auth.json'));
const dataPath = argument('--data', path.join(__dirname, 'fixtures', 'inventory.json'));
const schema = strictScalars(buildSchema(fs.readFileSync(path.join(__dirname, 'schema.graphql'), 'utf8')));
const users = JSON.parse(fs.readFileSync(authPath, 'utf8')).users || [];

let tenants = {};
let faults = [];
// The requests a "hold" keeps waiting: each one's resume.
let held = [];
function release() {
  const waiting = held;
  held = [];
  for (const resume of waiting) resume();
  return waiting.length;
}
let requestLog = [];
let nextId = 1;

// A numbered series of ingredients, and stock rows of the first of them in warehouses, so that
// lists run over many pages: "generated": {"ingredients": N, "stockRows": {"<warehouse>": M, …}}.
const seriesWords = ['Basil', 'Butter', 'Cheese', 'Chili', 'Cocoa', 'Cream', 'Egg', 'Garlic', 'Ginger', 'Honey',
  'Lemon', 'Lime', 'Mint', 'Oat', 'Onion', 'Pepper', 'Rice', 'Salt', 'Tea', 'Vanilla'];
// A box holds 12 pieces: 1/12 of a box makes one piece.
const seriesMeasures = [['kg', [['kg', 1], ['g', 1000]]], ['l', [['l', 1], ['ml', 1000]]], ['pcs', [['pcs', 1], ['box', 1 / 12]]]];
function addSeries(state) {
  const g = state.generated;
  if (!g) return;
  for (let i = 0; i < (g.ingredients || 0); i++) {
    const n = String(i + 1).padStart(3, '0');
    const id = `ing-gen-${n}`;
    const [purchase, measures] = seriesMeasures[i % seriesMeasures.length];
    state.ingredients.push({
      id,
      name: `${seriesWords[i % seriesWords.length]} ${String(Math.floor(i / seriesWords.length) + 1).padStart(2, '0')}`,
      sku: `GEN-${n}`,
      purchaseMeasureCode: purchase,
      costPerUnit: 1 + ((i * 7) % 50),
      warningStock: i % 3 === 0 ? null : 5,
      active: i % 25 !== 24,
      canDelete: i % 10 !== 0,
      recipeMeasures: measures.map(([code, ratio], k) => ({ id: `rm-gen-${n}-${k}`, ingredientId: id, measureUnitCode: code, ratio })),
    });
    for (const [warehouse, rows] of Object.entries(g.stockRows || {})) {
      if (i >= rows) continue;
      const stock = (state.stock[warehouse] = state.stock[warehouse] || {});
      stock[id] = { qty: i % 7 === 0 ? 0 : ((i * 3) % 40) + 1, measureUnitCode: purchase, lostQty: i % 11 === 0 ? 1 : 0 };
    }
  }
}

// Audits over a generated warehouse: "generated": {"audits": [{"id", "name", "warehouseId",
// "status", "createdAt", "items": N}]} counts the first N stock rows of that warehouse (in-stock
// as held, actual one more on every third row, one less on every fifth, in the row's unit).
function addSeriesAudits(state) {
  const g = state.generated;
  if (!g || !g.audits) return;
  for (const spec of g.audits) {
    const stock = state.stock[spec.warehouseId] || {};
    const items = Object.entries(stock).slice(0, spec.items || 0).map(([ingredientId, row], k) => {
      const actual = row.qty + (k % 3 === 0 ? 1 : 0) - (k % 5 === 0 ? 1 : 0);
      return { ingredientId, inStockQty: row.qty, actualQty: actual, differenceQty: actual - row.qty, measureUnitCode: row.measureUnitCode, active: true };
    });
    state.audits.push({ id: spec.id, name: spec.name, warehouseId: spec.warehouseId, status: spec.status || 'draft',
      balanceDate: null, createdAt: spec.createdAt, inventoryAuditItems: items });
  }
}

function reset() {
  tenants = JSON.parse(fs.readFileSync(dataPath, 'utf8')).tenants || {};
  for (const state of Object.values(tenants)) {
    addSeries(state);
    addSeriesAudits(state);
  }
  faults = [];
  requestLog = [];
  nextId = 1;
}

function failure(message, code) {
  return new GraphQLError(message, { extensions: { code } });
}

// ---- Who is asking ---------------------------------------------------------------------------

// The demo back office's tokens: "demo." + base64url(user id) + "." + base64url(shop id) + "." + nonce.
function userOfToken(token) {
  const parts = String(token || '').split('.');
  if (parts.length !== 4 || parts[0] !== 'demo') return null;
  const userId = Buffer.from(parts[1], 'base64url').toString('utf8');
  const entry = users.find((u) => u.user && u.user.id === userId);
  return entry ? entry.user : null;
}

function callerOf(headers) {
  const auth = headers['authorization'] || '';
  const user = auth.startsWith('Bearer ') ? userOfToken(auth.slice(7)) : null;
  if (!user) return { error: failure('Unknown or missing access token', 'UNAUTHENTICATED') };
  const tenant = headers['x-tenant-id'];
  if (!user.tenantId || tenant !== user.tenantId)
    return { error: failure('The tenant does not match the signed-in user', 'FORBIDDEN') };
  if (!tenants[tenant]) tenants[tenant] = { warehouses: [], vendors: [], units: [], ingredients: [], stock: {}, audits: [], requestTransactions: [] };
  return { user, state: tenants[tenant] };
}

// ---- Audits ----------------------------------------------------------------------------------

function warehouseOf(state, id) {
  const w = state.warehouses.find((x) => x.id === id);
  return w ? { name: w.name, deletedAt: w.deletedAt || null } : null;
}

function ingredientActive(state, ingredientId) {
  const ingredient = state.ingredients.find((i) => i.id === ingredientId);
  return Boolean(ingredient) && ingredient.active !== false;
}

// An audit carries the warehouse's name and deletion as the back end copied them; a fixture may
// give that copy itself ("warehouse"), else it is the warehouse's own. An item is active as it
// was stored, else as its ingredient is (an unknown ingredient is not).
function auditView(state, a) {
  return {
    ...a,
    warehouse: 'warehouse' in a ? a.warehouse : warehouseOf(state, a.warehouseId),
    inventoryAuditItems:
      a.inventoryAuditItems == null ? null : a.inventoryAuditItems.map((i) => ({
        ...i,
        active: i.active != null ? i.active : ingredientActive(state, i.ingredientId),
      })),
  };
}

function findAudit(state, id) {
  const audit = state.audits.find((a) => a.id === id);
  if (!audit) throw failure(`No audit ${id}`, 'NOT_FOUND');
  return audit;
}

function checkAuditRequest(state, request) {
  if (request.status !== 'draft' && request.status !== 'success')
    throw failure(`An audit is saved as "draft" or "success", not "${request.status}"`, 'BAD_USER_INPUT');
  if (!state.warehouses.some((w) => w.id === request.warehouseId))
    throw failure(`No warehouse ${request.warehouseId}`, 'BAD_USER_INPUT');
  if (!String(request.name).trim()) throw failure('An audit needs a name', 'BAD_USER_INPUT');
}

function itemsOf(state, request) {
  return request.inventoryAuditItems.map((i) => ({
    ingredientId: i.ingredientId,
    inStockQty: i.inStockQty,
    actualQty: i.actualQty,
    differenceQty: i.differenceQty,
    measureUnitCode: i.measureUnitCode,
    active: ingredientActive(state, i.ingredientId),
  }));
}

function sortedAudits(list, sort) {
  const [key, direction] = String(sort || 'createdAt:desc').split(':');
  const field = key || 'createdAt';
  const sign = direction === 'asc' ? 1 : -1;
  return [...list].sort((a, b) => (a[field] < b[field] ? -sign : a[field] > b[field] ? sign : 0));
}

const root = {
  getAudits(args, ctx) {
    const state = ctx.state;
    let list = state.audits;
    if (args.filter) list = list.filter((a) => holds(a.name, args.filter));
    if (args.warehouseId) list = list.filter((a) => a.warehouseId === args.warehouseId);
    if (args.status) list = list.filter((a) => a.status === args.status);
    list = sortedAudits(list, args.sort);
    const start = Math.max(0, args.start || 0);
    const page = args.limit == null ? list.slice(start) : list.slice(start, start + Math.max(0, args.limit));
    return { data: page.map((a) => auditView(state, a)), total: list.length };
  },
  getInventoryAudit({ id }, ctx) {
    return auditView(ctx.state, findAudit(ctx.state, id));
  },
  createInventoryAudit({ request }, ctx) {
    checkAuditRequest(ctx.state, request);
    ctx.state.audits.push({
      id: `audit-new-${nextId++}`,
      name: request.name,
      warehouseId: request.warehouseId,
      status: request.status,
      balanceDate: null,
      createdAt: new Date().toISOString(),
      inventoryAuditItems: itemsOf(ctx.state, request),
    });
    return true;
  },
  updateInventoryAudit({ request }, ctx) {
    const audit = findAudit(ctx.state, request.id);
    if (audit.status === 'balance') throw failure('A balanced audit is final', 'AUDIT_BALANCED');
    checkAuditRequest(ctx.state, request);
    Object.assign(audit, {
      name: request.name,
      warehouseId: request.warehouseId,
      status: request.status,
      inventoryAuditItems: itemsOf(ctx.state, request),
    });
    return true;
  },
  deleteInventoryAudit({ id }, ctx) {
    const audit = findAudit(ctx.state, id);
    if (audit.status === 'balance') throw failure('A balanced audit is final', 'AUDIT_BALANCED');
    ctx.state.audits = ctx.state.audits.filter((a) => a !== audit);
    return true;
  },
  updateBalanceAudit({ request }, ctx) {
    const audit = findAudit(ctx.state, request.id);
    if (audit.status === 'balance') throw failure('A balanced audit is final', 'AUDIT_BALANCED');
    if (audit.status !== 'success') throw failure('Only a finished audit can be balanced', 'AUDIT_NOT_FINISHED');
    // The counted quantities become the warehouse's stock, and the ledger books what that moved.
    const stock = (ctx.state.stock[audit.warehouseId] = ctx.state.stock[audit.warehouseId] || {});
    const moves = [];
    for (const item of audit.inventoryAuditItems || []) {
      const row = stock[item.ingredientId];
      const before = row ? purchaseQty(ctx.state, item.ingredientId, row.qty, row.measureUnitCode) : 0;
      const after = purchaseQty(ctx.state, item.ingredientId, item.actualQty, item.measureUnitCode);
      stock[item.ingredientId] = { ...(row || {}), qty: item.actualQty, measureUnitCode: item.measureUnitCode };
      if (after !== before) moves.push({ ingredientId: item.ingredientId, qty: after - before });
    }
    audit.status = 'balance';
    audit.balanceDate = new Date().toISOString();
    stockLedger.bookBalance(ctx.state, audit, moves);
    return true;
  },
};

// ---- Stock requests (request transactions) ------------------------------------------------
//
// Amounts are held in cents: a line's unitCost and (when it is no percentage) discountAmount,
// its total and the request's totalAmount. The create and update inputs give unitCost and an
// amount discount in currency units; they are stored × 100, rounded (a unit cost to 4 decimals
// of a cent, the rest to whole cents). A line's unitCost is the cost of one unit of its measure. Statuses: "requested" goes
// to "approved" or "rejected", "approved" to "confirmed" (by the quantity confirmation, which
// moves the stock); a request is edited or deleted only while "requested". An unknown id answers
// false, a refused change a GraphQL error.

function partyOf(state, id) {
  if (id == null) return null;
  return state.warehouses.find((w) => w.id === id) || (state.vendors || []).find((v) => v.id === id) || null;
}

function isWarehouse(state, id) {
  return id != null && state.warehouses.some((w) => w.id === id);
}

function cents(amount) {
  return amount == null ? amount : Math.round(amount * 100);
}

// A unit cost in cents keeps the fractions of a cent a small measure's cost has (a litre at
// 15 đ is 1,5 cents a millilitre), to 4 decimals; a line's total is whole cents.
function unitCents(amount) {
  return amount == null ? amount : Math.round(amount * 1e6) / 1e4;
}

// A line totals on its confirmed quantity once the request is confirmed, on the requested one
// before.
function lineTotal(l, confirmed) {
  const qty = confirmed && l.actualQuantity != null ? l.actualQuantity : l.requestQuantity;
  const gross = (l.unitCost || 0) * qty;
  const discount = l.isPercentageDiscount ? (gross * (l.discountAmount || 0)) / 100 : l.discountAmount || 0;
  return Math.round(Math.max(0, gross - discount));
}

function requestView(state, r) {
  const source = partyOf(state, r.sourceId);
  const destination = partyOf(state, r.destinationId);
  const lines = r.ingredients == null ? null : r.ingredients;
  const confirmed = r.status === 'confirmed';
  return {
    ...r,
    totalAmount: (lines || []).reduce((sum, l) => sum + lineTotal(l, confirmed), 0),
    sourceName: source ? source.name : null,
    destinationName: destination ? destination.name : null,
    deletedSource: source ? Boolean(source.deletedAt) : null,
    deletedDestination: destination ? Boolean(destination.deletedAt) : null,
    ingredients:
      lines &&
      lines.map((l) => {
        const ingredient = state.ingredients.find((i) => i.id === l.ingredientId);
        return {
          ...l,
          total: lineTotal(l, confirmed),
          ingredientName: ingredient ? ingredient.name : null,
          purchaseMeasureName: ingredient ? ingredient.purchaseMeasureCode || null : null,
          active: ingredient ? ingredient.active !== false : null,
          sku: l.sku != null ? l.sku : ingredient ? ingredient.sku || null : null,
        };
      }),
  };
}

function requestsOf(state) {
  return (state.requestTransactions = state.requestTransactions || []);
}

// The dashboard's filter: "execDate>=<seconds>&execDate<=<seconds>"; any other text searches the code.
function requestFilter(text) {
  const range = /^execDate>=(\d+)&execDate<=(\d+)$/.exec(text);
  if (range) {
    const from = Number(range[1]) * 1000;
    const to = Number(range[2]) * 1000;
    return (r) => Date.parse(r.execDate) >= from && Date.parse(r.execDate) <= to + 999;
  }
  return (r) => holds(r.code, text);
}

function checkParties(state, sourceId, destinationId) {
  if (!partyOf(state, sourceId)) throw failure(`No vendor or warehouse ${sourceId}`, 'BAD_USER_INPUT');
  if (destinationId != null && !partyOf(state, destinationId))
    throw failure(`No vendor or warehouse ${destinationId}`, 'BAD_USER_INPUT');
}

function checkLines(state, lines) {
  for (const l of lines) {
    if (!state.ingredients.some((i) => i.id === l.ingredientId))
      throw failure(`No ingredient ${l.ingredientId}`, 'BAD_USER_INPUT');
    if (l.requestQuantity != null && l.requestQuantity < 0)
      throw failure('A requested quantity cannot be negative', 'BAD_USER_INPUT');
  }
}

function storedLine(l, old) {
  const pct = l.isPercentageDiscount != null ? l.isPercentageDiscount : old ? old.isPercentageDiscount : false;
  const given = (key, convert = (v) => v) => (l[key] !== undefined ? convert(l[key]) : old ? old[key] : null);
  return {
    id: l.id || (old && old.id) || `rtl-new-${nextId++}`,
    ingredientId: given('ingredientId'),
    measureUnitCode: given('measureUnitCode'),
    ratio: given('ratio'),
    requestQuantity: given('requestQuantity'),
    unitCost: given('unitCost', unitCents),
    isPercentageDiscount: pct,
    discountAmount: given('discountAmount', (v) => (pct ? v : cents(v))) || 0,
    actualQuantity: given('actualQuantity'),
    sku: given('sku'),
  };
}

function refuseUnlessRequested(r, what) {
  if (r.status !== 'requested')
    throw failure(`A ${r.status} request cannot be ${what}`, 'REQUEST_TRANSACTION_STATUS');
}

// The ratio of the measure of an ingredient (by its id) in a unit.
function ratioOf(state, ingredientId, unitCode) {
  return measureRatio(state.ingredients.find((i) => i.id === ingredientId), unitCode);
}

const round6 = (x) => Math.round(x * 1e6) / 1e6;

// A quantity of a unit of the ingredient, in its purchase unit.
function purchaseQty(state, ingredientId, qty, unitCode) {
  return round6(qty / ratioOf(state, ingredientId, unitCode));
}

// Stock moves by each line's actual quantity, turned from the line's measure (qty ÷ its ratio)
// into the stock row's (× the row's ratio); out of a warehouse no more than it holds. A new row
// holds the ingredient in its purchase unit. Checked for every line before anything moves.
function moveStock(state, r, lines) {
  const stockOf = (warehouseId) => (state.stock[warehouseId] = state.stock[warehouseId] || {});
  const moves = lines.map((l) => {
    if (l.actualQuantity == null) throw failure(`Line ${l.id} has no actual quantity`, 'BAD_USER_INPUT');
    if (l.actualQuantity < 0) throw failure('An actual quantity cannot be negative', 'BAD_USER_INPUT');
    return { ingredientId: l.ingredientId, qty: l.actualQuantity / (l.ratio > 0 ? l.ratio : 1) };
  });
  const inRow = (row, m) => round6(m.qty * ratioOf(state, m.ingredientId, row.measureUnitCode));
  if (isWarehouse(state, r.sourceId)) {
    const stock = stockOf(r.sourceId);
    for (const m of moves) {
      const row = stock[m.ingredientId];
      const held = row ? row.qty : 0;
      const asked = row ? inRow(row, m) : round6(m.qty);
      if (asked > held)
        throw failure(`Warehouse ${r.sourceId} holds ${held} of ${m.ingredientId}, not ${asked}`, 'INSUFFICIENT_STOCK');
    }
    for (const m of moves) {
      const row = stock[m.ingredientId];
      row.qty = round6(row.qty - inRow(row, m));
    }
  }
  if (isWarehouse(state, r.destinationId)) {
    const stock = stockOf(r.destinationId);
    for (const m of moves) {
      const ingredient = state.ingredients.find((i) => i.id === m.ingredientId);
      const row = (stock[m.ingredientId] = stock[m.ingredientId] || { qty: 0, measureUnitCode: ingredient.purchaseMeasureCode });
      row.qty = round6(row.qty + inRow(row, m));
    }
  }
}

Object.assign(root, {
  getRequestTransactions(args, ctx) {
    const state = ctx.state;
    let list = requestsOf(state);
    if (args.filter) list = list.filter(requestFilter(String(args.filter)));
    if (args.type) list = list.filter((r) => r.transactionType === args.type);
    if (args.status) list = list.filter((r) => r.status === args.status);
    if (args.objectId) list = list.filter((r) => r.sourceId === args.objectId || r.destinationId === args.objectId);
    list = sortedAudits(list, args.sort);
    const start = Math.max(0, args.start == null ? 0 : args.start);
    const limit = Math.max(0, args.limit == null ? 10 : args.limit);
    return { data: list.slice(start, start + limit).map((r) => requestView(state, r)), total: list.length };
  },
  getRequestTransaction({ id }, ctx) {
    const r = requestsOf(ctx.state).find((x) => x.id === id);
    if (!r) throw failure(`No request transaction ${id}`, 'NOT_FOUND');
    return requestView(ctx.state, r);
  },
  getReport({ type, requestTransactionId }, ctx) {
    const r = requestsOf(ctx.state).find((x) => x.id === requestTransactionId);
    if (type !== 'request_transaction_items' || !r) return { path: null, status: 'not_found' };
    return { path: `http://${ctx.host}/files/reports/${encodeURIComponent(r.code || r.id)}.csv`, status: 'success' };
  },
  createTransaction({ request }, ctx) {
    const state = ctx.state;
    checkParties(state, request.sourceId, request.destinationId);
    checkLines(state, request.ingredients);
    const n = nextId++;
    const now = new Date().toISOString();
    requestsOf(state).push({
      id: `rt-new-${n}`,
      code: request.code || `RTN${String(n).padStart(4, '0')}`,
      execDate: request.transferDate && !Number.isNaN(Date.parse(request.transferDate)) ? new Date(request.transferDate).toISOString() : now,
      createdAt: now,
      transactionType: request.transactionType,
      status: 'requested',
      sourceId: request.sourceId,
      destinationId: request.destinationId == null ? null : request.destinationId,
      ingredients: request.ingredients.map((l) => storedLine(l, null)),
    });
    return true;
  },
  updateRequestTransaction({ request }, ctx) {
    const state = ctx.state;
    const r = requestsOf(state).find((x) => x.id === request.id);
    if (!r) return false;
    refuseUnlessRequested(r, 'edited');
    const sourceId = request.sourceId !== undefined ? request.sourceId : r.sourceId;
    const destinationId = request.destinationId !== undefined ? request.destinationId : r.destinationId;
    checkParties(state, sourceId, destinationId);
    const old = new Map((r.ingredients || []).map((l) => [l.id, l]));
    const lines = request.ingredients.map((l) => storedLine(l, l.id ? old.get(l.id) : null));
    checkLines(state, lines);
    Object.assign(r, {
      sourceId,
      destinationId,
      transactionType: request.transactionType != null ? request.transactionType : r.transactionType,
      execDate: request.execDate != null ? new Date(request.execDate).toISOString() : r.execDate,
      code: request.code != null ? request.code : r.code,
      ingredients: lines,
    });
    return true;
  },
  updateRequestTransactionStatus({ request }, ctx) {
    const r = requestsOf(ctx.state).find((x) => x.id === request.id);
    if (!r) return false;
    if (request.status !== 'approved' && request.status !== 'rejected')
      throw failure(`A request is approved or rejected here, not "${request.status}"`, 'BAD_USER_INPUT');
    refuseUnlessRequested(r, request.status);
    r.status = request.status;
    return true;
  },
  confirmQuantityRequestTransaction({ request }, ctx) {
    const state = ctx.state;
    const r = requestsOf(state).find((x) => x.id === request.id);
    if (!r) return false;
    if (r.status !== 'approved')
      throw failure(`Only an approved request is confirmed, not a ${r.status} one`, 'REQUEST_TRANSACTION_STATUS');
    const old = new Map((r.ingredients || []).map((l) => [l.id, l]));
    const lines = request.ingredients.map((l) => {
      const before = l.id ? old.get(l.id) : null;
      // The confirmation carries the actual quantities; the amounts stay as they were stored.
      const line = storedLine(l, before);
      if (before) Object.assign(line, { unitCost: before.unitCost, discountAmount: before.discountAmount });
      return line;
    });
    checkLines(state, lines);
    moveStock(state, r, lines);
    stockLedger.bookRequest(state, r, lines);
    r.ingredients = lines;
    r.status = 'confirmed';
    return true;
  },
  deleteRequestTransaction({ id }, ctx) {
    const r = requestsOf(ctx.state).find((x) => x.id === id);
    if (!r) return false;
    refuseUnlessRequested(r, 'deleted');
    ctx.state.requestTransactions = requestsOf(ctx.state).filter((x) => x !== r);
    return true;
  },
});

// ---- Ingredients -------------------------------------------------------------------------
//
// costPerUnit is whole currency units. The list searches the name or the SKU; a warehouse's stock
// rows default to start 0 and limit 10 and serve up to 500 rows a page. An ingredient whose
// canDelete is false is refused deletion; an SKU already in use is refused on create and update.
// An unknown id answers false.

function unitOf(state, code) {
  return (state.units || []).find((u) => u.code === code) || null;
}

function ingredientView(state, i) {
  const unit = unitOf(state, i.purchaseMeasureCode);
  return {
    ...i,
    costPerUnit: i.costPerUnit == null ? null : i.costPerUnit,
    sku: i.sku == null ? null : i.sku,
    warningStock: i.warningStock == null ? null : i.warningStock,
    active: i.active == null ? null : i.active,
    canDelete: i.canDelete == null ? true : i.canDelete,
    purchaseMeasureUnit: unit,
    recipeMeasures:
      i.recipeMeasures == null ? null : i.recipeMeasures.map((m) => ({ ...m, ingredientId: i.id, measureUnit: unitOf(state, m.measureUnitCode) })),
  };
}

function matchesIngredient(text) {
  return (i) => holds(i.name, text) || holds(i.sku, text);
}

function skuInUse(state, sku, exceptId) {
  const s = String(sku).trim().toLowerCase();
  return state.ingredients.some((i) => i.id !== exceptId && i.sku != null && String(i.sku).trim().toLowerCase() === s);
}

function checkIngredientRequest(state, request, exceptId) {
  if (!String(request.name).trim()) throw failure('An ingredient needs a name', 'BAD_USER_INPUT');
  if (!unitOf(state, request.purchaseMeasureCode))
    throw failure(`No unit ${request.purchaseMeasureCode}`, 'BAD_USER_INPUT');
  for (const m of request.recipeMeasures) {
    if (!unitOf(state, m.measureUnitCode)) throw failure(`No unit ${m.measureUnitCode}`, 'BAD_USER_INPUT');
    if (!(m.ratio > 0)) throw failure('A recipe measure needs a ratio above 0', 'BAD_USER_INPUT');
  }
  if (request.costPerUnit != null && request.costPerUnit < 0) throw failure('A cost cannot be negative', 'BAD_USER_INPUT');
  if (request.sku != null && skuInUse(state, request.sku, exceptId))
    throw failure(`The SKU ${request.sku} is already in use`, 'DUPLICATE_SKU');
}

// The fields a request gives; a key it leaves out is left out of the ingredient too.
function ingredientFields(request, id) {
  const out = { name: String(request.name).trim(), purchaseMeasureCode: request.purchaseMeasureCode };
  for (const key of ['costPerUnit', 'warningStock', 'sku', 'active']) if (request[key] !== undefined) out[key] = request[key];
  out.recipeMeasures = request.recipeMeasures.map((m, k) => ({
    id: m.id || `rm-new-${nextId++}-${k}`,
    ingredientId: id,
    measureUnitCode: m.measureUnitCode,
    ratio: m.ratio,
  }));
  return out;
}

// Quantities of a warehouse's stock that open requests out of it would take, in the stock row's unit.
// What requests still out of the warehouse take of the ingredient, in the stock row's unit.
function requestedOut(state, warehouseId, ingredient, ingredientId, rowUnit) {
  let qty = 0;
  for (const r of requestsOf(state))
    if (r.sourceId === warehouseId && (r.status === 'requested' || r.status === 'approved'))
      for (const l of r.ingredients || [])
        if (l.ingredientId === ingredientId) qty += (l.requestQuantity || 0) / (l.ratio > 0 ? l.ratio : 1);
  return round6(qty * measureRatio(ingredient, rowUnit));
}

Object.assign(root, {
  getIngredients(args, ctx) {
    const state = ctx.state;
    let list = state.ingredients;
    if (args.filter) list = list.filter(matchesIngredient(args.filter));
    if (args.sort) list = sortedAudits(list, args.sort);
    const start = Math.max(0, args.start);
    return { data: list.slice(start, start + Math.max(0, args.limit)).map((i) => ingredientView(state, i)), total: list.length };
  },
  getIngredientQuantityByWarehouseId(args, ctx) {
    const state = ctx.state;
    const stock = (args.warehouseId && state.stock[args.warehouseId]) || {};
    // Found by id in one pass: a large shop's stock would otherwise search the whole list per row.
    const byId = new Map();
    for (const i of state.ingredients) if (!byId.has(i.id)) byId.set(i.id, i);
    let rows = Object.entries(stock).map(([ingredientId, row]) => ({ ingredientId, row, ingredient: byId.get(ingredientId) || null }));
    if (args.onlyGetInStockItem) rows = rows.filter((r) => r.row.qty > 0);
    if (args.filter) {
      const match = matchesIngredient(args.filter);
      rows = rows.filter((r) => r.ingredient && match(r.ingredient));
    }
    const start = Math.max(0, args.start == null ? 0 : args.start);
    const limit = Math.min(500, Math.max(0, args.limit == null ? 10 : args.limit));
    // Only the page's rows are made: a page of a large warehouse would otherwise make them all.
    return rows.slice(start, start + limit).map(({ ingredientId, row, ingredient }) => ({
      inStockQty: row.qty,
      // A stock row's lost and defective quantities are in its own unit.
      lostQty: row.lostQty == null ? 0 : row.lostQty,
      defectiveQty: row.defectiveQty == null ? 0 : row.defectiveQty,
      requestedQty: requestedOut(state, args.warehouseId, ingredient, ingredientId, row.measureUnitCode),
      ingredient: ingredient && ingredientView(state, ingredient),
      ingredientId,
      measureUnitCode: row.measureUnitCode,
      ratio: measureRatio(ingredient, row.measureUnitCode),
    }));
  },
  getDuplicateSku({ id }, ctx) {
    return { isDuplicate: skuInUse(ctx.state, id, null) };
  },
  createIngredient({ request }, ctx) {
    const state = ctx.state;
    checkIngredientRequest(state, request, null);
    const id = `ing-new-${nextId++}`;
    state.ingredients.push({ id, ...ingredientFields(request, id), canDelete: true });
    return true;
  },
  updateIngredient({ request }, ctx) {
    const state = ctx.state;
    const i = state.ingredients.findIndex((x) => x.id === request.id);
    if (i < 0) return false;
    checkIngredientRequest(state, request, request.id);
    const old = state.ingredients[i];
    state.ingredients[i] = { id: old.id, ...ingredientFields(request, old.id), canDelete: old.canDelete };
    return true;
  },
  deleteIngredient({ id }, ctx) {
    const state = ctx.state;
    const ingredient = state.ingredients.find((x) => x.id === id);
    if (!ingredient) return false;
    if (ingredient.canDelete === false) throw failure(`${ingredient.name} is in use and cannot be deleted`, 'INGREDIENT_IN_USE');
    state.ingredients = state.ingredients.filter((x) => x !== ingredient);
    return true;
  },
});

// ---- Warehouses, vendors and units (master-data.js) --------------------------------------------

require('./master-data')(root, { failure, newId: () => nextId++ });

// ---- Stock reports, in-and-out history and lost goods (reports.js) -----------------------------

const stockLedger = require('./reports')(root, { failure, newId: () => nextId++ });

// The other operations are typed by the schema (their documents validate) but not served yet.
function notServed(info) {
  throw failure(`${info.fieldName} is not served by the demo inventory service`, 'NOT_IMPLEMENTED');
}
function fieldResolver(source, args, ctx, info) {
  if (source === root) {
    const resolve = root[info.fieldName];
    return resolve ? resolve(args, ctx, info) : notServed(info);
  }
  const value = source == null ? undefined : source[info.fieldName];
  return typeof value === 'function' ? value.call(source, args, ctx, info) : value;
}

// ---- The contract of what is kept -------------------------------------------------------------

// The signed-in user of a tenant's checks: a reading needs none.
const checkUser = { id: 'contract-check', firstname: 'Contract', lastname: 'check' };

function faultsOfTenant(tenant) {
  return faultsOf(schema, root, fieldResolver, tenants[tenant], checkUser).map((f) => `${tenant}: ${f}`);
}

function faultsOfAll() {
  return Object.keys(tenants).flatMap(faultsOfTenant);
}

// Runs `change` on a tenant's state and keeps what it did only when the schema can still answer
// the state; otherwise the state is put back and the faults are given.
function checkedChange(tenant, change) {
  const before = structuredClone(tenants[tenant]);
  const idBefore = nextId;
  const outcome = change();
  const faults = faultsOfTenant(tenant);
  if (faults.length) {
    tenants[tenant] = before;
    nextId = idBefore;
  }
  return { outcome, faults };
}

// A document that may change the state: a mutation, or the query that brings in warehouses.
function changesState(body) {
  try {
    const op = getOperationAST(parse(body.query), body.operationName);
    if (!op) return false;
    if (op.operation === 'mutation') return true;
    return op.selectionSet.selections.some((s) => s.kind === 'Field' && s.name.value === 'syncWarehouse');
  } catch {
    return false;  // graphql answers the syntax error itself
  }
}

// ---- HTTP ------------------------------------------------------------------------------------

// ---- Report files ----------------------------------------------------------------------------

// A report file named by getReport: a plain download, no token asked (the request log keeps the
// headers it came with, so a test sees that none of the inventory headers went along). Its body
// follows the name's extension. Faults under the operation name "reportFile" (that name only):
// "truncate" promises a longer body than it sends and drops the connection halfway, "status"
// answers the given status without a file.
const reportTypes = {
  csv: 'text/csv',
  xlsx: 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet',
  xls: 'application/vnd.ms-excel',
  pdf: 'application/pdf',
};

function takeReportFileFault() {
  const i = faults.findIndex((f) => f.operationName === 'reportFile');
  if (i < 0) return null;
  const fault = faults[i];
  if (fault.times != null && --fault.times <= 0) faults.splice(i, 1);
  return fault;
}

function reportBody(name) {
  const base = name.replace(/\.[^.]*$/, '');
  // Large enough to arrive in several pieces, so a download is written as it comes.
  const rows = Array.from({ length: 2000 }, (_, i) => `${base},ingredient ${i + 1},${i % 9},${i % 7}`);
  return Buffer.from(`code,ingredient,requested,actual\n${rows.join('\n')}\n`, 'utf8');
}

function serveReport(req, res, url) {
  const name = decodeURIComponent(url.pathname.slice('/files/reports/'.length));
  const extension = (name.match(/\.([^.]*)$/) || [])[1] || '';
  const body = reportBody(name);
  const fault = takeReportFileFault();
  if (fault && fault.kind === 'status') return send(res, Number(fault.status) || 500, { errors: [{ message: 'Scripted file failure' }] });
  res.writeHead(200, {
    'Content-Type': reportTypes[extension.toLowerCase()] || 'application/octet-stream',
    'Content-Length': String(body.length),
  });
  if (fault && fault.kind === 'truncate') {
    res.write(body.subarray(0, Math.floor(body.length / 2)));
    return setTimeout(() => req.socket.destroy(), 50);
  }
  res.end(body);
}

function send(res, status, body, headers = {}) {
  const text = body === undefined ? '' : JSON.stringify(body);
  res.writeHead(status, { 'Content-Type': 'application/json', ...headers });
  res.end(text);
}

// Puts `value` at `keys` below `node` (every element of a list for "*", the elements whose key
// holds a text for "[key=text]"); a path that leads nowhere changes nothing.
function setAt(node, keys, value) {
  if (node === null || typeof node !== 'object' || !keys.length) return;
  const [key, ...rest] = keys;
  const where = /^\[([^=\]]+)=([^\]]*)\]$/.exec(key);
  let targets = [key];
  if (Array.isArray(node) && key === '*') targets = node.map((_, i) => i);
  else if (Array.isArray(node) && where) targets = node.flatMap((e, i) => (e && String(e[where[1]]) === where[2] ? [i] : []));
  for (const k of targets) {
    if (!rest.length) node[k] = value;
    else setAt(node[k], rest, value);
  }
}

function takeFault(operationName) {
  const i = faults.findIndex((f) => f.operationName === operationName || f.operationName === '*');
  if (i < 0) return null;
  const fault = faults[i];
  if (fault.times != null && --fault.times <= 0) faults.splice(i, 1);
  return fault;
}

async function serveGraphql(req, res, text) {
  let body;
  try {
    body = JSON.parse(text);
  } catch {
    return send(res, 400, { errors: [{ message: 'The body is not JSON', extensions: { code: 'BAD_REQUEST' } }] });
  }
  if (!body || typeof body !== 'object' || typeof body.query !== 'string')
    return send(res, 400, { errors: [{ message: 'The body holds no query', extensions: { code: 'BAD_REQUEST' } }] });

  const fault = takeFault(body.operationName);
  if (fault && fault.kind === 'hold') await new Promise((resume) => held.push(resume));
  if (fault && fault.kind === 'delay') await new Promise((r) => setTimeout(r, Number(fault.delayMs) || 6000));
  if (fault && fault.kind === 'redirect') return send(res, 302, undefined, { Location: '/elsewhere' });
  if (fault && fault.kind === 'empty') return send(res, 200, {});
  if (fault && fault.kind === 'answer') return send(res, 200, fault.body);
  if (fault && fault.kind === 'errors')
    return send(res, 200, { data: null, errors: [{ message: fault.message || 'Scripted failure', extensions: { code: fault.code || 'INTERNAL_SERVER_ERROR' } }] });

  const caller = callerOf(req.headers);
  caller.host = req.headers.host;
  if (caller.error) return send(res, 200, { data: null, errors: [caller.error.toJSON()] });

  const run = () => graphql({
    schema,
    source: body.query,
    rootValue: root,
    contextValue: caller,
    variableValues: body.variables || {},
    operationName: body.operationName,
    fieldResolver,
  });
  let result;
  if (changesState(body)) {
    // The resolvers do not wait, so the change is over when the execution's promise is made.
    const tenant = req.headers['x-tenant-id'];
    const { outcome, faults: broken } = checkedChange(tenant, run);
    result = await outcome;
    if (broken.length)
      result = { data: null, errors: [{ message: `The change was refused: it would keep what the schema cannot answer (${broken[0]})`,
        extensions: { code: 'BAD_USER_INPUT' } }] };
  } else {
    result = await run();
  }
  const answer = { ...result };
  if (fault && fault.kind === 'set' && answer.data) for (const [at, value] of Object.entries(fault.set || {})) setAt(answer.data, at.split('.'), value);
  if (fault && fault.kind === 'dataWithErrors')
    answer.errors = [...(answer.errors || []), { message: fault.message || 'Scripted partial failure', extensions: { code: 'PARTIAL' } }];
  send(res, 200, answer);
}

function serveControl(req, res, url, text) {
  const route = url.pathname;
  if (route === '/__control/fault' && req.method === 'POST') {
    const fault = JSON.parse(text || '{}');
    faults.push(fault);
    return send(res, 200, { data: fault });
  }
  if (route === '/__control/fault' && req.method === 'DELETE') {
    faults = [];
    return send(res, 200, { data: true });
  }
  if (route === '/__control/release' && req.method === 'POST') return send(res, 200, { data: release() });
  if (route === '/__control/reset' && req.method === 'POST') {
    release();
    reset();
    const broken = faultsOfAll();
    if (broken.length) return send(res, 500, { errors: broken.map((message) => ({ message })) });
    return send(res, 200, { data: true });
  }
  if (route === '/__control/requests' && req.method === 'GET') return send(res, 200, { data: requestLog });
  if (route === '/__control/state' && req.method === 'GET')
    return send(res, 200, { data: tenants[url.searchParams.get('tenant')] || null });
  if (route === '/__control/state' && req.method === 'POST') {
    const tenant = url.searchParams.get('tenant');
    const parts = JSON.parse(text || '{}');
    if (!tenant || parts === null || typeof parts !== 'object' || Array.isArray(parts))
      return send(res, 400, { errors: [{ message: 'A tenant and an object of state parts are needed' }] });
    tenants[tenant] = tenants[tenant] ||
      { warehouses: [], vendors: [], units: [], ingredients: [], stock: {}, audits: [], requestTransactions: [] };
    const { faults: broken } = checkedChange(tenant, () => {
      const state = Object.assign(tenants[tenant], parts);
      // The ledger starts again from the seeded requests and transactions.
      if (('fixtureStockTransactions' in parts || 'requestTransactions' in parts) && !('stockTransactions' in parts))
        delete state.stockTransactions;
    });
    if (broken.length)
      return send(res, 400, { errors: [{ message: 'The seed was refused: the schema cannot answer it' }, ...broken.map((message) => ({ message }))] });
    return send(res, 200, { data: true });
  }
  send(res, 404, { errors: [{ message: `No route ${req.method} ${route}` }] });
}

const server = http.createServer((req, res) => {
  const chunks = [];
  req.on('data', (c) => chunks.push(c));
  req.on('end', () => {
    const text = Buffer.concat(chunks).toString('utf8');
    const url = new URL(req.url, 'http://127.0.0.1');
    if (url.pathname.startsWith('/__control/')) return serveControl(req, res, url, text);
    requestLog.push({ method: req.method, path: url.pathname, headers: req.headers, body: text });
    if (url.pathname.startsWith('/files/reports/') && req.method === 'GET') return serveReport(req, res, url);
    if (url.pathname === '/graphql' && req.method === 'POST')
      return serveGraphql(req, res, text).catch((e) => send(res, 500, { errors: [{ message: String(e) }] }));
    send(res, 404, { errors: [{ message: `No route ${req.method} ${url.pathname}` }] });
  });
});

reset();
const broken = faultsOfAll();
if (broken.length) {
  process.stderr.write(`demo inventory: the fixtures of ${dataPath} break the schema:\n${broken.map((f) => `  ${f}\n`).join('')}`);
  process.exit(1);
}

server.listen(port, '127.0.0.1', () => {
  process.stdout.write(`listening on ${server.address().port}\n`);
});
for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => server.close(() => process.exit(0)));
