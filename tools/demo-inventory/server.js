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
// Control routes (for tests):
//   POST   /__control/fault    {"operationName", "kind": "errors" | "dataWithErrors" | "empty" |
//                               "redirect" | "delay" | "answer", "delayMs", "body", "times"}: the
//                               next answers to that operation (all of them without "times");
//                               "answer" sends "body" as it stands, unchecked
//   DELETE /__control/fault    drops every fault
//   POST   /__control/reset    faults, request log and state back to the fixtures
//   GET    /__control/requests the requests since the last reset: method, path, headers, body
//   GET    /__control/state?tenant=T   the tenant's state (audits, stock)
// The first line on standard output is "listening on <port>".
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const { buildSchema, graphql, GraphQLError } = require('graphql');

function argument(name, fallback) {
  const i = process.argv.indexOf(name);
  return i > 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}

const port = Number(argument('--port', '0'));
const authPath = argument('--auth', path.join(__dirname, '..', 'demo-backoffice', 'fixtures', 'auth.json'));
const dataPath = argument('--data', path.join(__dirname, 'fixtures', 'inventory.json'));
const schema = buildSchema(fs.readFileSync(path.join(__dirname, 'schema.graphql'), 'utf8'));
const users = JSON.parse(fs.readFileSync(authPath, 'utf8')).users || [];

let tenants = {};
let faults = [];
let requestLog = [];
let nextId = 1;

function reset() {
  tenants = JSON.parse(fs.readFileSync(dataPath, 'utf8')).tenants || {};
  faults = [];
  requestLog = [];
  nextId = 1;
}
reset();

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
  if (!tenants[tenant]) tenants[tenant] = { warehouses: [], ingredients: [], stock: {}, audits: [] };
  return { user, state: tenants[tenant] };
}

// ---- Audits ----------------------------------------------------------------------------------

function warehouseOf(state, id) {
  const w = state.warehouses.find((x) => x.id === id);
  return w ? { name: w.name, deletedAt: w.deletedAt || null } : null;
}

function auditView(state, a) {
  return { ...a, warehouse: warehouseOf(state, a.warehouseId) };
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

function itemsOf(request) {
  return request.inventoryAuditItems.map((i) => ({
    ingredientId: i.ingredientId,
    inStockQty: i.inStockQty,
    actualQty: i.actualQty,
    differenceQty: i.differenceQty,
    measureUnitCode: i.measureUnitCode,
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
    if (args.filter) {
      const f = String(args.filter).toLowerCase();
      list = list.filter((a) => a.name.toLowerCase().includes(f));
    }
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
      inventoryAuditItems: itemsOf(request),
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
      inventoryAuditItems: itemsOf(request),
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
    // The counted quantities become the warehouse's stock.
    const stock = (ctx.state.stock[audit.warehouseId] = ctx.state.stock[audit.warehouseId] || {});
    for (const item of audit.inventoryAuditItems || [])
      stock[item.ingredientId] = { qty: item.actualQty, measureUnitCode: item.measureUnitCode };
    audit.status = 'balance';
    audit.balanceDate = new Date().toISOString();
    return true;
  },
};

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

// ---- HTTP ------------------------------------------------------------------------------------

function send(res, status, body, headers = {}) {
  const text = body === undefined ? '' : JSON.stringify(body);
  res.writeHead(status, { 'Content-Type': 'application/json', ...headers });
  res.end(text);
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
  if (fault && fault.kind === 'delay') await new Promise((r) => setTimeout(r, Number(fault.delayMs) || 6000));
  if (fault && fault.kind === 'redirect') return send(res, 302, undefined, { Location: '/elsewhere' });
  if (fault && fault.kind === 'empty') return send(res, 200, {});
  if (fault && fault.kind === 'answer') return send(res, 200, fault.body);
  if (fault && fault.kind === 'errors')
    return send(res, 200, { data: null, errors: [{ message: fault.message || 'Scripted failure', extensions: { code: fault.code || 'INTERNAL_SERVER_ERROR' } }] });

  const caller = callerOf(req.headers);
  if (caller.error) return send(res, 200, { data: null, errors: [caller.error.toJSON()] });

  const result = await graphql({
    schema,
    source: body.query,
    rootValue: root,
    contextValue: caller,
    variableValues: body.variables || {},
    operationName: body.operationName,
    fieldResolver,
  });
  const answer = { ...result };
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
  if (route === '/__control/reset' && req.method === 'POST') {
    reset();
    return send(res, 200, { data: true });
  }
  if (route === '/__control/requests' && req.method === 'GET') return send(res, 200, { data: requestLog });
  if (route === '/__control/state' && req.method === 'GET')
    return send(res, 200, { data: tenants[url.searchParams.get('tenant')] || null });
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
    if (url.pathname === '/graphql' && req.method === 'POST')
      return serveGraphql(req, res, text).catch((e) => send(res, 500, { errors: [{ message: String(e) }] }));
    send(res, 404, { errors: [{ message: `No route ${req.method} ${url.pathname}` }] });
  });
});

server.listen(port, '127.0.0.1', () => {
  process.stdout.write(`listening on ${server.address().port}\n`);
});
for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => server.close(() => process.exit(0)));
