'use strict';
// The stock reports, the in-and-out history and the lost-goods reports of the demo inventory
// service, all computed from the tenant's stock and the stock transactions it keeps.
//
// Stock transactions (state.stockTransactions): {id, code, transactionType, sourceId,
// destinationId, createdAt, transferDate, requestTransactionId, lostReportId, lines: [{ingredientId,
// measureUnitCode, ratio, requestQuantity, actualQuantity, unitCost}]}. The ledger starts with the
// fixture's own "stockTransactions" and one transaction per confirmed stock request; a stock
// request confirmed later, every lost-goods report and every balanced audit books one more. A
// line moves actualQuantity ÷ ratio of the ingredient's purchase unit (a ratio is how many of the
// line's unit make one purchase unit); unitCost and a line's total are in cents, like the stock
// requests they come from. The reports, the history, the dashboard's figures and the stock
// values are all computed from this ledger and the stock it moved.
//
// Stock reports. A warehouse's stock row is in its own unit (the purchase unit unless a balanced
// audit counted it in another). Over a period the
// report takes, per ingredient held in the warehouses asked for (all in use without a warehouse),
// what came in (import_…), went out (transfer_… but to lost) and was lost (…_to_lost) between its
// two ends, both inclusive; the end is the stock now less what moved after the period, the begin
// the end less what moved in it. Quantities are given per unit of the ingredient, in the order of
// its recipe measures (its purchase unit first, as "measureUnits" lists them); an ingredient
// whose "reportQuantitiesAsText" is true has them as texts. (The objects keep the order in which
// the codes are added; a code that reads as a whole number would be moved first by JavaScript,
// which the fixture's codes never are.) Amounts are the purchase-unit
// quantity × costPerUnit in cents; a warehouse's stock value is whole currency units, so over all
// warehouses it is the report's final amount / 100. Warning status: nothing in stock is
// "out_of_stock", at or below the ingredient's warningStock "warning_stock", else "in_stock".
//
// Date ranges are [from, to] texts: with "Z" (or another offset) UTC, without a zone in the time
// zone of the machine the service runs on, as the terminal beside it means them (the demo expects
// the terminal and the service on one machine); both ends inclusive.
//
// Lost goods: "lost" takes the quantity (÷ ratio) out of the warehouse's stock, no more than it
// holds; "make_up" puts it back, no more than the lost quantity of that ingredient in that
// warehouse not yet made up (else a GraphQL error). Each books its own transaction. A make-up
// names no report, so it settles the open losses of its ingredient in its warehouse oldest first
// (a report without a creation time counts as older than any dated one). The list gives the
// "lost" reports, newest first, each with what is still lost of it as its qtyLost (in its own
// unit; 0 once made up whole), so a balance can never ask for more than is left;
// getTransactionByLostId any report's transactions.

const { ratioOf } = require('./measures');
const { holds } = require('./text');

const round3 = (x) => Math.round(x * 1000) / 1000;

// An ISO-8601 text as an instant (ms); null when it is none.
function instantOf(text) {
  const s = String(text || '').trim();
  const m = /^(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2})(?:\.(\d{1,6}))?)?)?(Z|[+-]\d{2}:?\d{2})?$/.exec(s);
  if (!m) return null;
  if (m[8]) {
    const ms = Date.parse(s);
    return Number.isNaN(ms) ? null : ms;
  }
  // A local time of this machine's zone.
  const ms = new Date(Number(m[1]), Number(m[2]) - 1, Number(m[3]), Number(m[4] || 0), Number(m[5] || 0), Number(m[6] || 0),
    Math.floor(Number(`0.${m[7] || '0'}`) * 1000)).getTime();
  return Number.isNaN(ms) ? null : ms;
}

module.exports = function installReports(root, { failure, newId }) {
  // ---- The ledger

  function transactionsOf(state) {
    if (!state.stockTransactions) {
      state.stockTransactions = [];
      for (const r of state.requestTransactions || [])
        if (r.status === 'confirmed') state.stockTransactions.push(requestTransaction(r, r.ingredients || [], r.createdAt || r.execDate));
      state.stockTransactions.push(...(state.fixtureStockTransactions || []));
    }
    return state.stockTransactions;
  }

  function requestTransaction(r, lines, createdAt) {
    return {
      id: `st-${r.id}`,
      code: r.code || null,
      transactionType: r.transactionType,
      sourceId: r.sourceId,
      destinationId: r.destinationId == null ? null : r.destinationId,
      createdAt,
      transferDate: r.execDate || null,
      requestTransactionId: r.id,
      lostReportId: null,
      lines: lines.map((l) => ({
        ingredientId: l.ingredientId,
        measureUnitCode: l.measureUnitCode,
        ratio: l.ratio || 1,
        requestQuantity: l.requestQuantity,
        actualQuantity: l.actualQuantity,
        unitCost: l.unitCost == null ? null : l.unitCost,
      })),
    };
  }

  // A stock request whose quantities were confirmed (its stock has moved).
  function bookRequest(state, r, lines) {
    transactionsOf(state).push(requestTransaction(r, lines, new Date().toISOString()));
  }

  // A balanced audit: what its counts added to the warehouse comes in from the balance, what they
  // took goes out to it; `moves` are {ingredientId, qty} in purchase units (positive: added).
  function bookBalance(state, audit, moves) {
    const now = new Date().toISOString();
    const lineOf = (m) => {
      const i = ingredientOf(state, m.ingredientId);
      const qty = round3(Math.abs(m.qty));
      return { ingredientId: m.ingredientId, measureUnitCode: i.purchaseMeasureCode, ratio: 1, requestQuantity: qty, actualQuantity: qty,
        unitCost: Math.round((i.costPerUnit || 0) * 100) };
    };
    const book = (kind, lines, sourceId, destinationId) => {
      if (!lines.length) return;
      const n = newId();
      transactionsOf(state).push({ id: `st-balance-${n}`, code: `BAL${String(n).padStart(4, '0')}`, transactionType: kind, sourceId, destinationId,
        createdAt: now, transferDate: now, requestTransactionId: null, lostReportId: null, auditId: audit.id, lines });
    };
    book('import_from_balance_to_warehouses', moves.filter((m) => m.qty > 0).map(lineOf), null, audit.warehouseId);
    book('transfer_from_warehouses_to_balance', moves.filter((m) => m.qty < 0).map(lineOf), audit.warehouseId, null);
  }

  const ingredientOf = (state, id) => state.ingredients.find((i) => i.id === id) || null;
  const warehouseOf = (state, id) => state.warehouses.find((w) => w.id === id) || null;
  const partyOf = (state, id) => (id == null ? null : warehouseOf(state, id) || (state.vendors || []).find((v) => v.id === id) || null);
  const dateOf = (t) => Date.parse(t.transferDate || t.createdAt);

  // ---- Quantities per unit

  // A ledger line's quantity in purchase units.
  const lineQty = (l) => (l.actualQuantity == null ? l.requestQuantity : l.actualQuantity) / (l.ratio > 0 ? l.ratio : 1);

  // A stock row's quantity in purchase units.
  // A stock row's quantity in purchase units (the row's ingredient at hand: looked up per row, a
  // report over a large shop's stock searched the whole list for each of its rows).
  const rowQty = (ingredient, row) => row.qty / ratioOf(ingredient, row.measureUnitCode);

  function measuresOf(state, ingredient) {
    const measures = (ingredient.recipeMeasures || []).map((m) => [m.measureUnitCode, m.ratio || 1]);
    if (!measures.some(([code]) => code === ingredient.purchaseMeasureCode)) measures.unshift([ingredient.purchaseMeasureCode, 1]);
    return measures;
  }

  function unitLabels(state, ingredient) {
    const out = {};
    for (const [code] of measuresOf(state, ingredient)) {
      const unit = (state.units || []).find((u) => u.code === code);
      out[code] = unit ? unit.name : code;
    }
    return out;
  }

  // A purchase-unit quantity in every unit of the ingredient.
  function perUnit(state, ingredient, qty) {
    const out = {};
    for (const [code, ratio] of measuresOf(state, ingredient)) {
      const value = round3(qty * ratio);
      out[code] = ingredient.reportQuantitiesAsText ? String(value) : value;
    }
    return out;
  }

  function heldNow(state, ingredient, warehouseIds) {
    let qty = 0;
    for (const w of warehouseIds) {
      const row = (state.stock[w] || {})[ingredient.id];
      if (row) qty += rowQty(ingredient, row);
    }
    return qty;
  }

  // The warehouses a report takes: the one asked for, else every warehouse in use (a deleted one
  // holds nothing any more).
  function scopeOf(state, warehouseId) {
    return warehouseId ? [warehouseId] : state.warehouses.filter((w) => !w.deletedAt).map((w) => w.id);
  }

  // What the ledger moved of each ingredient into, out of and lost from the warehouses in
  // `scope`, in purchase units, for the transactions that `when` takes.
  function movements(state, scope, when) {
    const inScope = new Set(scope);
    const out = new Map();
    for (const t of transactionsOf(state)) {
      if (!when(dateOf(t))) continue;
      const type = String(t.transactionType);
      for (const l of t.lines) {
        const qty = lineQty(l);
        const m = out.get(l.ingredientId) || { imported: 0, exported: 0, lost: 0 };
        if (type.startsWith('import_') && inScope.has(t.destinationId)) m.imported += qty;
        if (type.startsWith('transfer_from_warehouses_') && inScope.has(t.sourceId)) {
          if (type === 'transfer_from_warehouses_to_lost') m.lost += qty;
          else m.exported += qty;
        }
        if (type === 'transfer_from_warehouses_to_warehouses' && inScope.has(t.destinationId)) m.imported += qty;
        out.set(l.ingredientId, m);
      }
    }
    return out;
  }

  function periodOf(dateRange) {
    const [fromText, toText] = dateRange || [];
    const from = fromText == null ? -Infinity : instantOf(fromText);
    const to = toText == null ? Infinity : instantOf(toText);
    if (from === null || to === null) throw failure(`A date range is two ISO-8601 texts, not ${JSON.stringify(dateRange)}`, 'BAD_USER_INPUT');
    return { from, to };
  }

  const cents = (qty, ingredient) => Math.round(qty * (ingredient.costPerUnit || 0) * 100);

  function reportLines(state, args) {
    const scope = scopeOf(state, args.warehouseId);
    const { from, to } = periodOf(args.dateRange);
    const inPeriod = movements(state, scope, (d) => d >= from && d <= to);
    const after = movements(state, scope, (d) => d > to);
    const none = { imported: 0, exported: 0, lost: 0 };
    // The ingredients held in those warehouses.
    let list = state.ingredients.filter((i) => scope.some((w) => (state.stock[w] || {})[i.id]));
    if (args.isActive != null) list = list.filter((i) => (i.active !== false) === args.isActive);
    if (args.ingredientId) list = list.filter((i) => i.id === args.ingredientId);
    const name = String(args.ingredientName || args.filter || '');
    if (name.trim()) list = list.filter((i) => holds(i.name, name));
    return list.map((i) => {
      const now = heldNow(state, i, scope);
      const a = after.get(i.id) || none;
      const p = inPeriod.get(i.id) || none;
      const end = now - (a.imported - a.exported - a.lost);
      const begin = end - (p.imported - p.exported - p.lost);
      return {
        ingredientId: i.id,
        ingredientName: i.name,
        inStock: perUnit(state, i, now),
        inStockBegin: perUnit(state, i, begin),
        inStockImport: perUnit(state, i, p.imported),
        inStockLost: perUnit(state, i, p.lost),
        inStockExport: perUnit(state, i, p.exported),
        inStockEnd: perUnit(state, i, end),
        amountBegin: cents(begin, i),
        amountImport: cents(p.imported, i),
        amountLost: cents(p.lost, i),
        amountExport: cents(p.exported, i),
        amountEnd: cents(end, i),
        measureUnits: unitLabels(state, i),
      };
    });
  }

  function statusOf(qty, warningStock) {
    if (!(qty > 0)) return 'out_of_stock';
    if (warningStock != null && qty <= warningStock) return 'warning_stock';
    return 'in_stock';
  }

  // The active ingredients held (or once held) in the warehouses asked for, with their status.
  function warningLines(state, warehouseId) {
    const scope = scopeOf(state, warehouseId);
    return state.ingredients
      .filter((i) => i.active !== false && scope.some((w) => (state.stock[w] || {})[i.id]))
      .map((i) => {
        const qty = heldNow(state, i, scope);
        const levels = {};
        for (const [code, ratio] of measuresOf(state, i)) levels[code] = i.warningStock == null ? null : round3(i.warningStock * ratio);
        return {
          ingredientId: i.id,
          ingredientName: i.name,
          status: statusOf(qty, i.warningStock),
          inStock: perUnit(state, i, qty),
          measureUnits: unitLabels(state, i),
          warningStock: levels,
        };
      });
  }

  function page(list, args) {
    const start = Math.max(0, args.start == null ? 0 : args.start);
    const limit = Math.max(0, args.limit == null ? 10 : args.limit);
    return { data: list.slice(start, start + limit), total: list.length };
  }

  // ---- History lines

  function historyLines(state) {
    const out = [];
    for (const t of transactionsOf(state)) {
      const source = partyOf(state, t.sourceId);
      const destination = partyOf(state, t.destinationId);
      for (const l of t.lines) {
        const ingredient = ingredientOf(state, l.ingredientId);
        const qty = l.actualQuantity == null ? l.requestQuantity : l.actualQuantity;
        out.push({
          transactionId: t.id,
          code: t.code,
          transactionType: t.transactionType,
          sourceId: t.sourceId,
          sourceName: source ? source.name : null,
          destinationName: destination ? destination.name : null,
          destinationId: t.destinationId,
          createdAt: t.createdAt,
          ingredientId: l.ingredientId,
          ingredientName: ingredient ? ingredient.name : null,
          unitCost: l.unitCost,
          actualQuantity: l.actualQuantity,
          requestQuantity: l.requestQuantity,
          total: l.unitCost == null ? null : Math.round(l.unitCost * qty),
          purchaseMeasureCode: ingredient ? ingredient.purchaseMeasureCode : null,
          measureUnitCode: l.measureUnitCode,
          deletedDestination: destination ? Boolean(destination.deletedAt) : null,
          deletedSource: source ? Boolean(source.deletedAt) : null,
          requestTransactionId: t.requestTransactionId,
          transferDate: t.transferDate,
        });
      }
    }
    return out;
  }

  function sortedBy(list, sort) {
    const [key, direction] = String(sort || 'createdAt:desc').split(':');
    const field = key || 'createdAt';
    const sign = direction === 'asc' ? 1 : -1;
    return [...list].sort((a, b) => (a[field] < b[field] ? -sign : a[field] > b[field] ? sign : 0));
  }

  // ---- Lost goods

  const lostReportsOf = (state) => (state.lostReports = state.lostReports || []);

  // What is still lost of each "lost" report of the ingredient in the warehouse, in purchase
  // units: the losses and make-ups in the order they were booked, each make-up settling the
  // oldest open losses first.
  function openLosses(state, ingredientId, warehouseId) {
    const when = (r) => {
      const ms = Date.parse(r.createdAt);
      return Number.isNaN(ms) ? -Infinity : ms;
    };
    const booked = lostReportsOf(state)
      .filter((r) => r.ingredientId === ingredientId && r.warehouseId === warehouseId)
      .sort((a, b) => (when(a) < when(b) ? -1 : when(a) > when(b) ? 1 : 0));
    const open = new Map();
    for (const r of booked) {
      const qty = r.qtyLost / r.ratio;
      if (r.status !== 'make_up') {
        open.set(r, qty);
        continue;
      }
      let left = qty;
      for (const [loss, still] of open) {
        if (!(left > 0)) break;
        const settled = Math.min(still, left);
        open.set(loss, round3(still - settled));
        left = round3(left - settled);
      }
    }
    return open;
  }

  function lostNotMadeUp(state, ingredientId, warehouseId) {
    let qty = 0;
    for (const still of openLosses(state, ingredientId, warehouseId).values()) qty += still;
    return round3(qty);
  }

  // A "lost" report's qtyLost as the list gives it: what is still lost of it, in its own unit
  // (`seen` keeps each ingredient and warehouse worked out once per list).
  function stillLost(state, report, seen) {
    const key = `${report.ingredientId}\u0000${report.warehouseId}`;
    if (!seen.has(key)) seen.set(key, openLosses(state, report.ingredientId, report.warehouseId));
    const open = seen.get(key);
    return open.has(report) ? round3(open.get(report) * report.ratio) : report.qtyLost;
  }

  function userName(user) {
    return [user.firstname, user.lastname].filter(Boolean).join(' ') || user.id;
  }

  Object.assign(root, {
    // ---- Stock reports
    getIngredientStock(args, ctx) {
      return page(reportLines(ctx.state, args), args);
    },
    updateRecreateStockReport({ request }, ctx) {
      // The reports are computed on each request: a rebuild only checks the ingredient.
      return Boolean(ingredientOf(ctx.state, request.id));
    },
    getSummaryWarningStock(args, ctx) {
      const lines = warningLines(ctx.state, args.warehouseId);
      const count = (status) => lines.filter((l) => l.status === status).length;
      return { amountInStock: count('in_stock'), amountWarningStock: count('warning_stock'), amountOutOfStock: count('out_of_stock') };
    },
    getWarningStock(args, ctx) {
      let lines = warningLines(ctx.state, args.warehouseId);
      if (args.status && args.status.length) lines = lines.filter((l) => args.status.includes(l.status));
      const name = String(args.ingredientName || '');
      if (name.trim()) lines = lines.filter((l) => holds(l.ingredientName, name));
      return page(lines, args);
    },
    // The warehouses in use (a deleted one holds nothing any more), the inactive ones among them
    // unless only the active ones are asked for; the value of what each holds, in purchase units
    // × the cost of one.
    getWarehouseStockValues(args, ctx) {
      const state = ctx.state;
      let list = state.warehouses.filter((w) => !w.deletedAt);
      if (args.warehouseId) list = list.filter((w) => w.id === args.warehouseId);
      if (args.onlyGetActive) list = list.filter((w) => (w.status || 'active') === 'active');
      const byId = new Map();
      for (const i of state.ingredients) if (!byId.has(i.id)) byId.set(i.id, i);
      return list.map((w) => {
        const rows = Object.entries(state.stock[w.id] || {});
        let value = 0;
        for (const [ingredientId, row] of rows) {
          const i = byId.get(ingredientId) || null;
          value += rowQty(i, row) * ((i && i.costPerUnit) || 0);
        }
        return {
          warehouseId: w.id,
          warehouseName: w.name,
          warehouseStatus: w.status || 'active',
          totalStockValue: Math.round(value * 100) / 100,
          totalIngredientCount: rows.filter(([, row]) => row.qty > 0).length,
        };
      });
    },
    // The ingredients moved by the most ledger transactions dated in the range (both ends
    // inclusive), most first (then by name), at most `limit` (10 without one): the count of
    // transactions, the quantity they moved (purchase units) and its median per transaction.
    getTopIngredientsByTransactions(args, ctx) {
      const state = ctx.state;
      const { from, to } = periodOf(args.dateRange);
      const moved = new Map();
      for (const t of transactionsOf(state)) {
        const d = dateOf(t);
        if (!(d >= from && d <= to)) continue;
        const perIngredient = new Map();
        for (const l of t.lines) {
          const qty = lineQty(l);
          perIngredient.set(l.ingredientId, (perIngredient.get(l.ingredientId) || 0) + qty);
        }
        for (const [id, qty] of perIngredient) moved.set(id, [...(moved.get(id) || []), qty]);
      }
      const median = (list) => {
        const sorted = [...list].sort((a, b) => a - b);
        const mid = Math.floor(sorted.length / 2);
        return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
      };
      const rows = [...moved].map(([id, list]) => {
        const ingredient = ingredientOf(state, id);
        return {
          ingredientId: id,
          ingredientName: ingredient ? ingredient.name : null,
          transactionCount: list.length,
          totalQty: round3(list.reduce((a, b) => a + b, 0)),
          medianQty: round3(median(list)),
        };
      });
      rows.sort((a, b) => b.transactionCount - a.transactionCount || String(a.ingredientName).localeCompare(String(b.ingredientName)));
      return rows.slice(0, Math.max(0, args.limit == null ? 10 : args.limit));
    },
    getIngredientsInStockReport(args, ctx) {
      return ctx.state.ingredients.map((i) => ({ id: i.id, name: i.name }));
    },
    getWarehousesInStockReport(args, ctx) {
      return ctx.state.warehouses.map((w) => ({ id: w.id, name: w.name }));
    },

    // ---- In-and-out history
    getTransactionItemsDetail(args, ctx) {
      let lines = historyLines(ctx.state);
      if (args.transactionType) lines = lines.filter((l) => l.transactionType === args.transactionType);
      if (args.transactionId) lines = lines.filter((l) => l.transactionId === args.transactionId);
      if (args.requestTransactionId) lines = lines.filter((l) => l.requestTransactionId === args.requestTransactionId);
      if (args.fromId) lines = lines.filter((l) => l.sourceId === args.fromId);
      if (args.toId) lines = lines.filter((l) => l.destinationId === args.toId);
      const name = String(args.ingredientName || '');
      if (name.trim()) lines = lines.filter((l) => holds(l.ingredientName, name));
      const code = String(args.transactionCode || args.filter || '');
      if (code.trim()) lines = lines.filter((l) => holds(l.code, code));
      if (args.dateRange) {
        const { from, to } = periodOf(args.dateRange);
        lines = lines.filter((l) => {
          const d = Date.parse(l.transferDate || l.createdAt);
          return d >= from && d <= to;
        });
      }
      return page(sortedBy(lines, args.sort), args);
    },

    // ---- Lost goods
    getLostReports(args, ctx) {
      const state = ctx.state;
      let list = lostReportsOf(state).filter((r) => r.status !== 'make_up');
      if (args.warehouseId) list = list.filter((r) => r.warehouseId === args.warehouseId);
      if (args.dateRange) {
        const { from, to } = periodOf(args.dateRange);
        list = list.filter((r) => Date.parse(r.createdAt) >= from && Date.parse(r.createdAt) <= to);
      }
      const text = String(args.filter || '');
      if (text.trim())
        list = list.filter((r) => {
          const i = ingredientOf(state, r.ingredientId);
          return (i && holds(i.name, text)) || holds(r.createdByName, text);
        });
      const seen = new Map();
      const views = sortedBy(list, args.sort).map((r) => {
        const w = warehouseOf(state, r.warehouseId);
        const i = ingredientOf(state, r.ingredientId);
        const u = (state.units || []).find((x) => x.code === r.measureUnitCode);
        return {
          ...r,
          qtyLost: stillLost(state, r, seen),
          warehouse: w ? { name: w.name, deletedAt: w.deletedAt || null } : null,
          ingredient: i ? { id: i.id, name: i.name, active: i.active == null ? null : i.active } : null,
          unit: u ? { name: u.name } : null,
        };
      });
      return page(views, args);
    },
    createLostReport({ request }, ctx) {
      const state = ctx.state;
      const ingredient = ingredientOf(state, request.ingredientId);
      if (!ingredient) throw failure(`No ingredient ${request.ingredientId}`, 'BAD_USER_INPUT');
      const warehouse = warehouseOf(state, request.warehouseId);
      if (!warehouse) throw failure(`No warehouse ${request.warehouseId}`, 'BAD_USER_INPUT');
      if (request.status !== 'lost' && request.status !== 'make_up')
        throw failure(`A lost-goods report is "lost" or "make_up", not "${request.status}"`, 'BAD_USER_INPUT');
      if (!(request.qtyLost > 0)) throw failure('A lost quantity is above 0', 'BAD_USER_INPUT');
      if (!(request.ratio > 0)) throw failure('A ratio is above 0', 'BAD_USER_INPUT');
      // The quantity in purchase units, and in the unit of the warehouse's stock row.
      const qty = round3(request.qtyLost / request.ratio);
      const stock = (state.stock[warehouse.id] = state.stock[warehouse.id] || {});
      const row = (stock[ingredient.id] = stock[ingredient.id] || { qty: 0, measureUnitCode: ingredient.purchaseMeasureCode });
      const inRow = round3(qty * ratioOf(ingredient, row.measureUnitCode));
      const makeUp = request.status === 'make_up';
      if (makeUp) {
        const open = lostNotMadeUp(state, ingredient.id, warehouse.id);
        if (qty > open) throw failure(`Only ${open} of ${ingredient.name} is lost in ${warehouse.name}, not ${qty}`, 'MAKE_UP_EXCEEDS_LOST');
      } else if (inRow > row.qty) {
        throw failure(`${warehouse.name} holds ${row.qty} of ${ingredient.name}, not ${inRow}`, 'INSUFFICIENT_STOCK');
      }
      row.qty = round3(row.qty + (makeUp ? inRow : -inRow));
      row.lostQty = Math.max(0, round3((row.lostQty || 0) + (makeUp ? -inRow : inRow)));
      const n = newId();
      const now = new Date().toISOString();
      const report = {
        id: `lost-new-${n}`,
        ingredientId: ingredient.id,
        warehouseId: warehouse.id,
        qtyLost: request.qtyLost,
        status: request.status,
        createdByName: userName(ctx.user),
        measureUnitCode: request.measureUnitCode,
        ratio: request.ratio,
        createdAt: now,
      };
      lostReportsOf(state).push(report);
      transactionsOf(state).push({
        id: `st-lost-${n}`,
        code: `LOST${String(n).padStart(4, '0')}`,
        transactionType: makeUp ? 'import_from_lost_to_warehouses' : 'transfer_from_warehouses_to_lost',
        sourceId: makeUp ? null : warehouse.id,
        destinationId: makeUp ? warehouse.id : null,
        createdAt: now,
        transferDate: now,
        requestTransactionId: null,
        lostReportId: report.id,
        lines: [{
          ingredientId: ingredient.id,
          measureUnitCode: request.measureUnitCode,
          ratio: request.ratio,
          requestQuantity: request.qtyLost,
          actualQuantity: request.qtyLost,
          unitCost: Math.round(((ingredient.costPerUnit || 0) * 1e6) / request.ratio) / 1e4,
        }],
      });
      return true;
    },
    getTransactionByLostId({ id }, ctx) {
      const state = ctx.state;
      return transactionsOf(state)
        .filter((t) => t.lostReportId === id)
        .map((t) => ({
          id: t.id,
          code: t.code,
          createdAt: t.createdAt,
          transactionType: t.transactionType,
          ingredients: t.lines.map((l) => {
            const i = ingredientOf(state, l.ingredientId);
            return { requestQuantity: l.requestQuantity, ingredientName: i ? i.name : null };
          }),
        }));
    },
  });

  return { bookRequest, bookBalance };
};
