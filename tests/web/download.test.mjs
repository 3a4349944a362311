// The first visit on a slow mobile link, the second visit, installing the game
// to the home screen, starting it offline and getting a new build online.
// Run by tools/web-test. The times are figures (figures-download.json); the
// checks allow about twice the goals, as a loaded machine runs slower.
//
// This file serves a copy of the page itself, so that it can cut the network
// (stop the server) and put a new build in place (a new version on the page).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { GamePage, SITE_DIR, SLOW_LINK, names, phoneProfile, writeFigures } from './game_page.mjs';

const SERVE = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'tools', 'web', 'serve.py');
const SLOW = SLOW_LINK;
const GOAL = { menuMs: 15000, bytes: 2.5e6, levelMs: 5000, secondMs: 1500 };

let profile;       // the browser's profile folder
let site;          // the served copy
let server = null;
let port = 0;
const figures = {};

function startServer() {
  return new Promise((resolve, reject) => {
    server = spawn('python3', [SERVE, site, '--port', String(port), '--quiet'], { stdio: ['ignore', 'pipe', 'inherit'] });
    server.stdout.once('data', (line) => {
      const url = String(line).trim().split('\n')[0];
      port = Number(new URL(url).port);
      resolve(url.replace(/\/index\.html$/, ''));
    });
    server.once('error', reject);
  });
}

function stopServer() {
  return new Promise((resolve) => {
    if (!server) return resolve();
    server.once('exit', resolve);
    server.kill();
    server = null;
  });
}

before(async () => {
  site = mkdtempSync(join(tmpdir(), 'skyrunner-site-'));
  cpSync(SITE_DIR, site, { recursive: true });
  profile = mkdtempSync(join(tmpdir(), 'skyrunner-profile-'));
});
after(async () => {
  await stopServer();
  rmSync(site, { recursive: true, force: true });
  rmSync(profile, { recursive: true, force: true });
  writeFigures('download', figures);
});

// Bytes on the wire for the page's requests (compressed sizes, headers included).
function countBytes(cdp) {
  const meter = { bytes: 0, requests: 0 };
  cdp.on('Network.loadingFinished', (e) => { meter.bytes += e.encodedDataLength; meter.requests += 1; });
  return meter;
}

async function throttled(context) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', SLOW);
  const game = new GamePage(page, cdp);
  return { game, meter: countBytes(cdp) };
}

// Milliseconds from asking for the page to a main menu that answers a tap.
async function openToMenu(game, base) {
  const start = Date.now();
  game.base = base;
  await game.page.goto(`${base}/index.html`, { waitUntil: 'commit' });
  await game.waitFor(() => game.menuReady(), 'the main menu', 90000);
  return Date.now() - start;
}

test('first visit on a slow link, the first level, a second visit, install and offline', async (t) => {
  let base = await startServer();
  const context = await phoneProfile(profile);
  const { game, meter } = await throttled(context);
  t.after(() => context.close());  // also when a step fails: an open browser would keep the run alive

  await t.test('first visit: the main menu answers within the goal, in few bytes', async () => {
    const ms = await openToMenu(game, base);
    figures.first_visit_menu_ms = ms;
    figures.first_visit_bytes = meter.bytes;
    figures.first_visit_requests = meter.requests;
    assert.ok(meter.bytes <= GOAL.bytes, `${meter.bytes} bytes before the menu (goal ${GOAL.bytes})`);
    assert.ok(ms <= 2 * GOAL.menuMs, `main menu after ${ms} ms (goal ${GOAL.menuMs})`);
  });

  await t.test('the first level starts soon after its button is tapped', async () => {
    for (const step of names.path) {
      await game.waitScene(step.scene);
      const button = await game.waitFor(() => game.findButton(step.button), `a button on ${step.scene}`);
      const tappedAt = Date.now();
      await game.tap(await game.pagePoint(button.rect));
      if (step !== names.path[names.path.length - 1]) continue;
      await game.waitScene(names.level);
      await game.waitFor(async () => (await game.object(names.hero)).found, 'the hero');
      figures.level_after_tap_ms = Date.now() - tappedAt;
    }
    assert.ok(figures.level_after_tap_ms <= 2 * GOAL.levelMs, `level after ${figures.level_after_tap_ms} ms`);
  });

  await t.test('the later zones, then the music and sounds come in the background, then the offline copy is kept', async () => {
    await game.waitFor(() => game.run(() => Module.zonesArrived === true), 'the later zones', 90000);
    figures.zones_arrived_bytes = meter.bytes;
    await game.waitFor(() => game.run(() => Module.audioArrived === true), 'the music and sounds', 90000);
    figures.audio_arrived_bytes = meter.bytes;
    await game.waitFor(() => game.run(async () => {
      const reg = await navigator.serviceWorker.getRegistration();
      return !!(reg && reg.active && reg.active.state === 'activated');
    }), 'the service worker', 60000);
    assert.deepEqual(game.errors, []);
  });

  await t.test('second visit: the main menu comes from what the first one kept', async () => {
    const ms = await openToMenu(game, base);
    figures.second_visit_menu_ms = ms;
    assert.ok(ms <= 3 * GOAL.secondMs, `second visit: main menu after ${ms} ms (goal ${GOAL.secondMs})`);
  });

  await t.test('the browser finds nothing that stops installing the game', async () => {
    const { installabilityErrors } = await game.cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const manifest = JSON.parse(readFileSync(join(site, 'manifest.webmanifest'), 'utf8'));
    assert.equal(manifest.display, 'fullscreen');
    assert.equal(manifest.orientation, 'landscape');
  });

  await t.test('offline: a reload reaches the main menu and plays a level', async () => {
    await stopServer();
    await game.cdp.send('Network.emulateNetworkConditions', { ...SLOW, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    await game.load();
    await game.waitFor(() => game.menuReady(), 'the main menu offline');
    await game.enterLevel();
    await game.heroAtRest();
  });

  await t.test('online again with a new build: the next start runs it', async () => {
    const old = readFileSync(join(site, 'build.txt'), 'utf8').trim();
    const next = old.split('').reverse().join('');
    for (const name of ['index.html', 'sw.js']) {
      const path = join(site, name);
      writeFileSync(path, readFileSync(path, 'utf8').replaceAll(old, next));
      for (const ext of ['.gz', '.br']) rmSync(path + ext, { force: true });
    }
    base = await startServer();  // the same port: the same origin
    await game.load();
    assert.equal(await game.run(() => BUILD), next, 'the page runs the new build');
    await game.waitFor(() => game.menuReady(), 'the main menu of the new build');
  });
  assert.deepEqual(game.errors.filter((e) => !/ERR_CONNECTION_REFUSED|Failed to load resource/.test(e)), []);
});
