'use strict';
// Starts the demo inventory service as the README does (node server.js, the shipped fixtures
// unless another file is named) on a free loopback port, and talks to it as the terminal does.
const { spawn } = require('node:child_process');
const path = require('node:path');

const dir = path.join(__dirname, '..');
const fixture = (name) => path.join(dir, 'fixtures', name);

// The demo back office's token of a user of its fixtures.
function tokenOf(userId) {
  const part = (text) => Buffer.from(text, 'utf8').toString('base64url');
  return `demo.${part(userId)}.${part('shop-q1')}.test`;
}

// Resolves with {port, stop} once the service listens, or rejects with what it wrote when it
// ends first (status and standard error).
function start({ data, env = {} } = {}) {
  const args = [path.join(dir, 'server.js'), '--port', '0'];
  if (data) args.push('--data', data);
  const child = spawn(process.execPath, args, { env: { ...process.env, ...env }, stdio: ['ignore', 'pipe', 'pipe'] });
  let out = '';
  let err = '';
  return new Promise((resolve, reject) => {
    child.stdout.on('data', (c) => {
      out += c;
      const m = /^listening on (\d+)$/m.exec(out);
      if (m) resolve(service(child, Number(m[1])));
    });
    child.stderr.on('data', (c) => (err += c));
    child.on('exit', (status) => reject(Object.assign(new Error(`the service ended (${status}): ${err}`), { status, stderr: err })));
  });
}

function service(child, port) {
  const base = `http://127.0.0.1:${port}`;
  const tenant = 'tenant-demo';
  const headers = { 'Content-Type': 'application/json', Authorization: `Bearer ${tokenOf('user-manager')}`, 'x-tenant-id': tenant };
  async function gql(query, variables = {}) {
    const res = await fetch(`${base}/graphql`, { method: 'POST', headers, body: JSON.stringify({ query, variables }) });
    return res.json();
  }
  // The data of a document that must succeed.
  async function data(query, variables) {
    const answer = await gql(query, variables);
    if (answer.errors) throw new Error(`${query.split('\n')[0]}: ${JSON.stringify(answer.errors)}`);
    return answer.data;
  }
  async function control(method, route, body) {
    const res = await fetch(`${base}${route}`, { method, headers: { 'Content-Type': 'application/json' }, body: body && JSON.stringify(body) });
    return { status: res.status, body: await res.json() };
  }
  const stop = () =>
    new Promise((resolve) => {
      child.once('exit', resolve);
      child.kill();
    });
  return { port, gql, data, control, stop, state: async () => (await control('GET', `/__control/state?tenant=${tenant}`)).body.data };
}

module.exports = { start, fixture, dir };
