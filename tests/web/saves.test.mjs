// Saves in the browser with several tabs of the game open, and with a tab
// closed right after a level exit. Run by tools/web-test.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { GamePage, launchBrowser, names, phoneContext, sleep, writeFigures } from './game_page.mjs';

let browser;
const figures = {};

before(async () => { browser = await launchBrowser(); });
after(async () => {
  await browser?.close();
  writeFigures('saves', figures);
});

// What the exit of the first level leaves in the store, read in a tab.
async function progress(game) {
  return { opened: (await game.store(names.openedLevelKey)).int, money: (await game.store(names.moneyKey)).int };
}

// Both need the first level reached through the menus (its exit opens the next level).
const menus = { skip: !names.throughMenus && 'WEB_TEST_LEVEL skips the menus' };

test('two tabs: one finishes a level while the other, opened earlier, walks the menus; both keep it', menus, async () => {
  const context = await phoneContext(browser);
  const b = await GamePage.open(context);  // opened first
  const a = await GamePage.open(context);
  await b.waitScene(names.menu);
  await a.enterLevel();
  await a.heroAtRest();
  const coin = await a.probe({ op: 'spawn', object: names.coin, at: names.hero });
  assert.ok(coin.ok, coin.error);
  await a.waitFor(async () => !(await a.object(coin.name)).found, 'the coin to be collected', 3000);
  await a.reachExit();
  const finished = await progress(a);
  assert.equal(finished.opened, 1);
  assert.ok(finished.money > 0, 'the exit paid the coin in');
  await a.savesCopied();

  // B walks from the main menu to the zone's level screen and back, buying nothing.
  for (const step of names.path.slice(0, 2)) {
    await b.waitScene(step.scene);
    const button = await b.waitFor(() => b.findButton(step.button), `button on ${step.scene}`);
    await b.tap(await b.pagePoint(button.rect));
  }
  await b.waitScene(names.path[2].scene);
  assert.deepEqual(await progress(b), finished, 'B heard what A committed');
  await b.savesCopied();

  await a.reload();
  await b.reload();
  assert.deepEqual(await progress(a), finished, "after reloading both, A's progress is all there (A)");
  assert.deepEqual(await progress(b), finished, "after reloading both, A's progress is all there (B)");
  assert.deepEqual([...a.errors, ...b.errors], []);
  await context.close();
});

test('a tab closed 5 ms after a level exit keeps the exit', menus, async () => {
  const context = await phoneContext(browser);
  const game = await GamePage.open(context);
  await game.enterLevel();
  await game.heroAtRest();
  // The page calls a DevTools binding as the exit's commit starts: the test
  // hears it without a round trip, waits 5 ms and closes the tab.
  await game.cdp.send('Runtime.addBinding', { name: 'exitCommitted' });
  await game.run((key) => {
    Module.saves.onCommit = (records) => {
      if (records.some((r) => r.key === key)) window.exitCommitted(String(Date.now()));
    };
  }, names.openedLevelKey);
  const committed = new Promise((done) => game.cdp.on('Runtime.bindingCalled', (e) => {
    if (e.name === 'exitCommitted') done(Number(e.payload));
  }));
  const made = await game.probe({ op: 'spawn', object: names.exit, at: names.hero });
  assert.ok(made.ok, made.error);
  const committedAt = await committed;
  const wait = 5 - (Date.now() - committedAt);
  if (wait > 0) await sleep(wait);
  const closing = game.page.close({ runBeforeUnload: false });
  const closedAt = Date.now();
  await closing;
  figures.close_after_exit_commit_ms = closedAt - committedAt;

  const again = await GamePage.open(context);
  assert.equal((await again.store(names.openedLevelKey)).int, 1,
               `the exit survived the tab closed ${closedAt - committedAt} ms after it`);
  assert.deepEqual(again.errors, []);
  await context.close();
});

test('a settings change in one tab reaches the other tab and outlives reloading both', async () => {
  const context = await phoneContext(browser);
  const b = await GamePage.open(context);  // opened first
  const a = await GamePage.open(context);
  const before = await b.openSettings();
  assert.equal(await a.openSettings(), before);
  const less = await a.findButton({ name: names.settings.less });
  await a.tap(await a.pagePoint(less.rect));
  const lowered = await a.waitFor(async () => {
    const text = (await a.object(names.settings.value)).text;
    return text !== before ? text : null;
  }, 'the music volume to go down in A');
  await b.waitFor(async () => (await b.object(names.settings.value)).text === lowered, 'B to show the lowered volume', 5000);
  await a.savesCopied();
  await b.savesCopied();
  await b.reload();
  await a.reload();
  assert.equal(await b.openSettings(), lowered, 'B after a reload');
  assert.equal(await a.openSettings(), lowered, 'A after a reload');
  assert.deepEqual([...a.errors, ...b.errors], []);
  await context.close();
});

// The SQLite progress file an earlier build kept, made by Python's sqlite3
// with the desktop store's table: base64 of its bytes.
function earlierProgressFile(rows) {
  const script = `
import base64, os, sqlite3, sys, tempfile
path = os.path.join(tempfile.mkdtemp(), "progress.db")
db = sqlite3.connect(path)
db.execute("CREATE TABLE progress(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)")
db.executemany("INSERT INTO progress VALUES(?, ?, ?)", ${JSON.stringify(rows)})
db.commit()
db.close()
sys.stdout.write(base64.b64encode(open(path, "rb").read()).decode())
`;
  return execFileSync('python3', ['-c', script]).toString();
}

test("an earlier build's saves (the whole file in IDBFS) are carried over once", async () => {
  const context = await phoneContext(browser);
  const game = await GamePage.open(context);
  const file = earlierProgressFile([[names.openedLevelKey, 0, 1], [names.moneyKey, 0, 42], ['best', 1, 12.5],
                                    ['hero_name', 2, 'Ada']]);
  // As an earlier build left it: no records, the file in the database "/saves".
  await game.run(async (base64) => {
    const done = (request) => new Promise((ok, fail) => { request.onsuccess = () => ok(request.result); request.onerror = () => fail(request.error); });
    await done(indexedDB.deleteDatabase('skyrunner-saves'));
    const open = indexedDB.open('/saves', 21);
    open.onupgradeneeded = () => open.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp');
    const db = await done(open);
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const tx = db.transaction('FILE_DATA', 'readwrite');
    tx.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: 33206, contents: bytes }, '/saves/progress.db');
    await new Promise((ok) => { tx.oncomplete = ok; });
    db.close();
  }, file);
  await game.reload();
  assert.equal((await game.store(names.openedLevelKey)).int, 1);
  assert.equal((await game.store(names.moneyKey)).int, 42);
  assert.equal((await game.store('best')).float, 12.5);
  assert.equal((await game.store('hero_name')).string, 'Ada');
  await game.savesCopied();
  // Carried over into records: a later start reads them, and a new write adds to them.
  await game.reload();
  assert.equal((await game.store(names.moneyKey)).int, 42);
  const keys = await game.run(() => new Promise((ok) => {
    const r = indexedDB.open('skyrunner-saves');
    r.onsuccess = () => {
      const q = r.result.transaction('progress').objectStore('progress').getAllKeys();
      q.onsuccess = () => { r.result.close(); ok(q.result); };
    };
  }));
  for (const key of [names.openedLevelKey, names.moneyKey, 'best', 'hero_name']) {
    assert.ok(keys.includes(key), `a record for ${key}`);
  }
  assert.deepEqual(game.errors, []);
  await context.close();
});
