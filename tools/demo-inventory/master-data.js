'use strict';
// Warehouses, vendors and measure units of the demo inventory service.
//
// A warehouse: {id, name, code, phoneNumber, type, status, deletedAt, location}; a vendor the same
// without type and status. A location is {country, state, city, district, ward, address,
// postalCode}, each place {value, name} as the requests send it (a place the request left out is
// absent). Deleting a warehouse or vendor marks it with deletedAt: the full lists keep it, the
// warehouse page leaves it out. A unit: {id, name, code, type}; "default" units come with the
// back end, the ones the shop makes are "create_manual". A unit can be deleted when it is not a
// default one and no ingredient counts in it. Codes are compared trimmed and without regard to
// case; a code in use is refused. An unknown id answers false, a refused change a GraphQL error.

const { holds } = require('./text');

const warehouseStatuses = ['active', 'inactive', 'sync'];

function sameCode(a, b) {
  return String(a == null ? '' : a).trim().toLowerCase() === String(b == null ? '' : b).trim().toLowerCase();
}

function storedPlace(place) {
  return place == null ? null : { value: place.value, name: place.name == null ? null : place.name };
}

function storedLocation(location) {
  if (location == null) return null;
  const out = {};
  for (const key of ['country', 'state', 'city', 'district', 'ward']) out[key] = storedPlace(location[key]);
  out.address = location.address == null ? null : location.address;
  out.postalCode = location.postalCode == null ? null : location.postalCode;
  return out;
}

function partyView(p) {
  return { ...p, code: p.code == null ? null : p.code, deletedAt: p.deletedAt || null, location: p.location || null };
}

function byName(sort) {
  const [key, direction] = String(sort || 'name:asc').split(':');
  const field = key || 'name';
  const sign = direction === 'desc' ? -1 : 1;
  return (a, b) => sign * String(a[field] == null ? '' : a[field]).localeCompare(String(b[field] == null ? '' : b[field]));
}

module.exports = function installMasterData(root, { failure, newId }) {
  const vendorsOf = (state) => (state.vendors = state.vendors || []);
  const unitsOf = (state) => (state.units = state.units || []);

  function checkParty(list, request, exceptId, what) {
    if (!String(request.name).trim()) throw failure(`A ${what} needs a name`, 'BAD_USER_INPUT');
    if (!String(request.phoneNumber).trim()) throw failure(`A ${what} needs a phone number`, 'BAD_USER_INPUT');
    if (request.code != null && String(request.code).trim() &&
        list.some((p) => p.id !== exceptId && !p.deletedAt && sameCode(p.code, request.code)))
      throw failure(`The code ${request.code} is already in use`, 'DUPLICATE_CODE');
  }

  function partyFields(request) {
    return {
      name: String(request.name).trim(),
      code: request.code == null ? null : request.code,
      phoneNumber: request.phoneNumber,
      location: storedLocation(request.location),
    };
  }

  function checkWarehouse(state, request, exceptId) {
    checkParty(state.warehouses, request, exceptId, 'warehouse');
    if (!warehouseStatuses.includes(request.status))
      throw failure(`A warehouse is "active" or "inactive", not "${request.status}"`, 'BAD_USER_INPUT');
  }

  function unitInUse(state, code) {
    return state.ingredients.some(
      (i) => sameCode(i.purchaseMeasureCode, code) || (i.recipeMeasures || []).some((m) => sameCode(m.measureUnitCode, code)));
  }

  function unitView(state, u) {
    const type = u.type === undefined ? 'default' : u.type;
    return { ...u, type, canDelete: type !== 'default' && !unitInUse(state, u.code) };
  }

  function checkUnit(state, request, exceptId) {
    if (!String(request.name).trim()) throw failure('A unit needs a name', 'BAD_USER_INPUT');
    if (!String(request.code).trim()) throw failure('A unit needs a code', 'BAD_USER_INPUT');
    if (unitsOf(state).some((u) => u.id !== exceptId && sameCode(u.code, request.code)))
      throw failure(`The unit code ${request.code} is already in use`, 'DUPLICATE_CODE');
  }

  Object.assign(root, {
    // ---- Warehouses
    getAllWarehouses(args, ctx) {
      return ctx.state.warehouses.map(partyView);
    },
    getWarehouses(args, ctx) {
      let list = ctx.state.warehouses.filter((w) => !w.deletedAt);
      if (args.filter) list = list.filter((w) => holds(w.name, args.filter) || holds(w.code, args.filter));
      list = [...list].sort(byName(args.sort));
      const start = Math.max(0, args.start);
      return {
        data: list.slice(start, start + Math.max(0, args.limit)).map((w) => ({ ...partyView(w), type: w.type || 'warehouse', status: w.status || 'active' })),
        total: list.length,
      };
    },
    // Brings in the warehouses that the tenant's shops have and the inventory does not yet.
    syncWarehouse(args, ctx) {
      const state = ctx.state;
      for (const w of state.syncWarehouses || [])
        if (!state.warehouses.some((x) => x.id === w.id)) state.warehouses.push({ ...w, status: 'sync', deletedAt: null });
      return true;
    },
    createWarehouse({ request }, ctx) {
      const state = ctx.state;
      checkWarehouse(state, request, null);
      state.warehouses.push({ id: `wh-new-${newId()}`, ...partyFields(request), type: 'warehouse', status: request.status, deletedAt: null });
      return true;
    },
    updateWarehouse({ request }, ctx) {
      const w = ctx.state.warehouses.find((x) => x.id === request.id);
      if (!w) return false;
      checkWarehouse(ctx.state, request, w.id);
      Object.assign(w, partyFields(request), { status: request.status });
      return true;
    },
    deleteWarehouse({ id }, ctx) {
      const w = ctx.state.warehouses.find((x) => x.id === id);
      if (!w || w.deletedAt) return false;
      w.deletedAt = new Date().toISOString();
      return true;
    },

    // ---- Vendors
    getAllVendors(args, ctx) {
      return vendorsOf(ctx.state).map(partyView);
    },
    createVendor({ request }, ctx) {
      const vendors = vendorsOf(ctx.state);
      checkParty(vendors, request, null, 'vendor');
      vendors.push({ id: `vendor-new-${newId()}`, ...partyFields(request), deletedAt: null });
      return true;
    },
    updateVendor({ request }, ctx) {
      const vendors = vendorsOf(ctx.state);
      const v = vendors.find((x) => x.id === request.id);
      if (!v) return false;
      checkParty(vendors, request, v.id, 'vendor');
      Object.assign(v, partyFields(request));
      return true;
    },
    deleteVendor({ id }, ctx) {
      const v = vendorsOf(ctx.state).find((x) => x.id === id);
      if (!v || v.deletedAt) return false;
      v.deletedAt = new Date().toISOString();
      return true;
    },

    // ---- Units
    getAllUnit(args, ctx) {
      return unitsOf(ctx.state).map((u) => unitView(ctx.state, u));
    },
    getDuplicateCode({ id }, ctx) {
      return { isDuplicate: unitsOf(ctx.state).some((u) => sameCode(u.code, id)) };
    },
    createUnit({ request }, ctx) {
      checkUnit(ctx.state, request, null);
      unitsOf(ctx.state).push({ id: `unit-new-${newId()}`, name: String(request.name).trim(), code: String(request.code).trim(), type: 'create_manual' });
      return true;
    },
    updateUnit({ request }, ctx) {
      const u = unitsOf(ctx.state).find((x) => x.id === request.id);
      if (!u) return false;
      checkUnit(ctx.state, request, u.id);
      if (!sameCode(u.code, request.code) && unitInUse(ctx.state, u.code))
        throw failure(`The unit ${u.code} is in use; its code cannot change`, 'UNIT_IN_USE');
      Object.assign(u, { name: String(request.name).trim(), code: String(request.code).trim() });
      return true;
    },
    deleteUnit({ id }, ctx) {
      const state = ctx.state;
      const u = unitsOf(state).find((x) => x.id === id);
      if (!u) return false;
      if (!unitView(state, u).canDelete) throw failure(`The unit ${u.code} cannot be deleted`, 'UNIT_IN_USE');
      state.units = unitsOf(state).filter((x) => x !== u);
      return true;
    },
  });
};
