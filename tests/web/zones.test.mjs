// The later zones come after the start (zones.data, in the background): a
// player who taps one before it has come sees a loading note over the screen
// they tapped on, and the zone opens once its files are there. Run by
// tools/web-test: the package is held back until the test lets it go, then
// comes over a slow link.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { GamePage, OUT_DIR, SLOW_LINK, launchBrowser, names, sleep, writeFigures } from './game_page.mjs';

let browser;
const figures = {};

before(async () => { browser = await launchBrowser(); });
after(async () => {
  await browser?.close();
  writeFigures('zones', figures);
});

// A saved progress record, as the game keeps them (one per key).
function saveRecord(game, record) {
  return game.run((r) => new Promise((done, fail) => {
    const open = indexedDB.open('skyrunner-saves');
    open.onerror = () => fail(open.error);
    open.onsuccess = () => {
      const tx = open.result.transaction('progress', 'readwrite');
      tx.objectStore('progress').put(r);
      tx.oncomplete = () => { open.result.close(); done(); };
      tx.onerror = () => fail(tx.error);
    };
  }), record);
}

const cover = (game) => game.run(() => {
  const box = document.getElementById('status');
  return { waiting: box.classList.contains('waiting'), shown: getComputedStyle(box).display !== 'none',
           text: document.getElementById('status-text').textContent };
});

async function tapButton(game, scene, match) {
  await game.waitScene(scene);
  const button = await game.waitFor(() => game.findButton(match), `a button on ${scene}`);
  await game.tap(await game.pagePoint(button.rect));
}

test('a later zone tapped before its files have come waits under a loading note, then opens', async () => {
  // No service worker: every start fetches the packages, so the test can hold one back.
  const context = await browser.newContext({ viewport: { width: 844, height: 390 }, hasTouch: true, isMobile: true,
                                             deviceScaleFactor: 2, serviceWorkers: 'block' });
  const game = await GamePage.open(context);
  await game.waitFor(() => game.menuReady(), 'the main menu');
  await saveRecord(game, names.laterZone.unlock);

  let release;
  const held = new Promise((r) => { release = r; });
  let asked = false;
  await context.route(/\/zones\.data\?/, async (route) => { asked = true; await held; await route.continue(); });
  await game.reload();
  await game.waitFor(() => game.menuReady(), 'the main menu');
  // The package, once let go, comes over a slow link (a held request has not reached the network yet).
  await game.cdp.send('Network.enable');
  await game.cdp.send('Network.emulateNetworkConditions', SLOW_LINK);

  await tapButton(game, names.path[0].scene, names.path[0].button);
  await tapButton(game, names.path[1].scene, names.laterZone.button);
  await game.waitFor(async () => (await cover(game)).waiting, 'the loading note');
  assert.ok(asked, 'the page asked for the zones package');
  await game.page.screenshot({ path: join(OUT_DIR, 'waiting-for-zone.png') });
  await sleep(1500);
  const note = await cover(game);
  assert.ok(note.shown && /Loading/.test(note.text), `a loading note is shown: ${JSON.stringify(note)}`);
  assert.equal(await game.scene(), names.path[1].scene, 'the screen tapped on stays until the zone has come');
  assert.ok((await game.stats()).frames > 0, 'the game runs on meanwhile');

  const releasedAt = Date.now();
  release();
  await game.waitScene(names.laterZone.scene);
  figures.zone_after_package_let_go_ms = Date.now() - releasedAt;
  assert.equal((await cover(game)).shown, false, 'the note goes once the zone is there');
  await tapButton(game, names.laterZone.scene, names.path[2].button);
  await game.waitScene(names.laterZone.level);
  await game.waitFor(async () => (await game.object(names.hero)).found, 'the hero of the later zone');
  figures.level_after_package_let_go_ms = Date.now() - releasedAt;
  assert.deepEqual(game.errors, []);
  await context.close();
});
