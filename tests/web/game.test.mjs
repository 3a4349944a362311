// The web build on a phone-sized touch screen in headless Chromium: start-up,
// the menus, the on-screen controls, saves that outlive a reload, the page's
// phone behaviour. Run by tools/web-test (which builds and serves the page).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { BASE_URL, GamePage, launchBrowser, names, phoneContext, sleep, OUT_DIR } from './game_page.mjs';

let browser;
const figures = {};

before(async () => { browser = await launchBrowser(); });
after(async () => {
  await browser?.close();
  writeFileSync(join(OUT_DIR, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
});

// A fresh phone (its own IndexedDB) with the game open on it.
async function freshGame(options) {
  const context = await phoneContext(browser, options);
  return { context, game: await GamePage.open(context) };
}

test('the page starts on the main menu without errors, and sound starts with the first touch', async () => {
  const { context, game } = await freshGame();
  await game.waitScene(names.menu);
  const stats = await game.stats();
  figures.main_menu_shown_ms = Math.round(stats.scene_shown_at_ms);
  assert.ok(stats.audio_open, 'the audio device is open');
  const audioState = () => game.run(() => Module.SDL2?.audioContext?.state);
  assert.equal(await audioState(), 'suspended', 'no sound before the player touches the page');
  // A touch on the backdrop, away from every button.
  await game.tap({ x: 5, y: 5 });
  await game.waitFor(async () => (await audioState()) === 'running', 'the audio context to run');
  assert.equal(await game.scene(), names.menu, 'a touch on no button changes nothing');
  assert.deepEqual(game.errors, []);
  await context.close();
});

test('tapping play, the first zone and its first level starts that level', async () => {
  const { context, game } = await freshGame();
  await game.playFirstLevel();
  assert.equal(await game.scene(), names.level);
  assert.ok((await game.object(names.hero)).found, 'the level has its hero');
  assert.deepEqual(game.errors, []);
  await context.close();
});

test('on-screen controls: run, jump, and both at once with two fingers', async (t) => {
  const { context, game } = await freshGame();
  await game.enterLevel();
  const run = await game.pointOf(names.run);
  const jump = await game.pointOf(names.jump);

  await t.test('holding the run button moves the hero right', async () => {
    const start = await game.heroAtRest();
    await game.fingerDown(1, run);
    const during = await game.waitFor(async () => {
      const o = await game.object(names.hero);
      return o.x > start.x + 0.5 ? o : null;
    }, 'the hero to run right', 2000).finally(() => game.fingerUp(1));
    assert.ok(during.x > start.x + 0.5, `hero ran right: ${start.x} -> ${during.x}`);
    const after = await game.heroAtRest();
    assert.ok(after.x - during.x < 1.5, 'the hero stops soon after the finger lifts');
  });

  await t.test('a tap on the jump button lifts the hero off the ground', async () => {
    const start = await game.heroAtRest();
    await game.tap(jump);
    const top = await game.waitFor(async () => {
      const o = await game.object(names.hero);
      return o.y > start.y + 0.5 ? o : null;
    }, 'the hero to rise', 2000);
    assert.ok(top.y > start.y + 0.5);
    const landed = await game.heroAtRest();
    assert.ok(Math.abs(landed.y - start.y) < 0.25, `landed back on the ground: ${start.y} -> ${landed.y}`);
  });

  await t.test('two fingers: running while a second finger jumps', async () => {
    const start = await game.heroAtRest();
    const hero = () => game.object(names.hero);
    await game.fingerDown(1, run);
    try {
      await game.waitFor(async () => (await hero()).x > start.x + 0.2, 'the hero to start running', 2000);
      await game.fingerDown(2, jump);
      const airborne = await game.waitFor(async () => {
        const o = await hero();
        return o.y > start.y + 0.5 ? o : null;
      }, 'the hero to jump while running', 2000);
      await game.fingerUp(2);
      // The first finger still holds the run button.
      const later = await game.waitFor(async () => {
        const o = await hero();
        return o.x > airborne.x + 0.3 ? o : null;
      }, 'the hero to keep running after the second finger lifted', 2000);
      assert.ok(later.x > airborne.x + 0.3);
    } finally {
      if (game.fingers.has(2)) await game.fingerUp(2);
      await game.fingerUp(1);
    }
  });

  await sleep(500);
  await game.page.screenshot({ path: join(OUT_DIR, 'level.png') });
  // The frame budget of a level: time inside the frame function, and between animation frames.
  await game.stats(true);
  const intervals = await game.run(() => new Promise((done) => {
    const at = [];
    const step = (now) => { at.push(now); if (at.length <= 120) requestAnimationFrame(step); else done(at); };
    requestAnimationFrame(step);
  }));
  const stats = await game.stats();
  const gaps = intervals.slice(1).map((v, i) => v - intervals[i]).sort((a, b) => a - b);
  figures.level_frame_ms_avg = +stats.frame_ms_avg.toFixed(2);
  figures.level_frame_ms_max = +stats.frame_ms_max.toFixed(2);
  figures.level_animation_frame_ms_median = +gaps[gaps.length >> 1].toFixed(1);
  assert.deepEqual(game.errors, []);
  await context.close();
});

test('a collected coin and a finished level are in the store after a reload', async () => {
  const { context, game } = await freshGame();
  await game.enterLevel();
  await game.heroAtRest();
  const money = (await game.store(names.moneyKey)).int;
  // The exit opens the next level of the zone picked in the menus (none when the level was loaded directly).
  const levelKey = names.throughMenus ? names.openedLevelKey : null;
  const spawn = (object) => game.probe({ op: 'spawn', object, at: names.hero });
  let made = await spawn(names.coin);
  assert.ok(made.ok, `coin placed on the hero: ${made.error ?? ''}`);
  await game.waitFor(async () => !(await game.object(made.name)).found, 'the coin to be collected', 3000);
  made = await spawn(names.exit);
  assert.ok(made.ok, `exit placed on the hero: ${made.error ?? ''}`);
  await game.waitFor(async () => (await game.store(names.moneyKey)).int === money + 1, 'the coin paid in', 3000);
  if (levelKey) assert.equal((await game.store(levelKey)).int, 1, 'the exit opened the next level');
  const copied = await game.savesCopied();
  assert.equal(copied.failures, 0);
  assert.ok(copied.copies > 0, 'the store was copied to IndexedDB');

  await game.reload();
  if (levelKey) assert.equal((await game.store(levelKey)).int, 1, 'the opened level is remembered');
  assert.equal((await game.store(names.moneyKey)).int, money + 1, 'the coin is in the balance');
  assert.deepEqual(game.errors, []);
  await context.close();

  const other = await freshGame();
  assert.equal((await other.game.store(names.moneyKey)).int, money, 'another phone starts afresh');
  await other.context.close();
});

test('a choice on the settings screen is still there after a reload', async () => {
  const openSettings = (game) => game.openSettings();
  const { context, game } = await freshGame();
  const before = await openSettings(game);
  const copies = (await game.savesCopied()).copies;
  const less = await game.findButton({ name: names.settings.less });
  await game.tap(await game.pagePoint(less.rect));
  const lowered = await game.waitFor(async () => {
    const text = (await game.object(names.settings.value)).text;
    return text !== before ? text : null;
  }, 'the music volume to go down');
  await game.waitFor(() => game.run((n) => Module.saves.commits > n && Module.saves.pending === 0, copies),
                     'the settings file written to IndexedDB');
  await game.reload();
  assert.equal(await openSettings(game), lowered, 'the lowered volume came back');
  assert.deepEqual(game.errors, []);
  await context.close();

  const other = await freshGame();
  assert.equal(await openSettings(other.game), before, 'another phone has the defaults');
  await other.context.close();
});

const setHidden = (game, hidden) => game.setHidden(hidden);

test('a hidden tab pauses the level and silences it; shown again it waits on the pause panel', async (t) => {
  const { context, game } = await freshGame();
  await game.enterLevel();
  const rest = await game.heroAtRest();
  const paused = async () => {
    const [scene, panel] = [await game.probe({ op: 'scene' }), await game.object(names.pausePanel)];
    return scene.time_scale === 0 && panel.found && panel.active;
  };
  assert.equal(await paused(), false, 'the level runs');

  await setHidden(game, true);
  let stats = await game.stats();
  assert.equal(stats.hidden, true);
  assert.equal(stats.sound_paused, true, 'no sound while hidden');
  assert.ok(await paused(), 'hidden: the pause panel is up and the game frozen');

  await setHidden(game, false);
  stats = await game.stats();
  assert.equal(stats.sound_paused, false, 'the sound comes back with the tab');
  await sleep(300);  // frames go on; the level must not
  assert.ok(await paused(), 'shown again: still paused');
  assert.equal((await game.object(names.hero)).x, rest.x, 'the hero has not moved');
  await game.page.screenshot({ path: join(OUT_DIR, 'paused-after-hidden.png') });

  await t.test('hiding and showing again while paused keeps the pause', async () => {
    for (let i = 0; i < 2; ++i) {
      await setHidden(game, true);
      await sleep(100);
      assert.ok(await paused(), `hidden again (${i + 1}): still paused`);
      await setHidden(game, false);
      await sleep(100);
      assert.ok(await paused(), `shown again (${i + 1}): still paused`);
    }
    assert.equal((await game.stats()).times_hidden, 3);
  });

  await t.test("the pause panel's button goes on, and the hero runs again", async () => {
    const resume = await game.waitFor(() => game.findButton({ name: names.resume }), 'the resume button', 2000);
    await game.tap(await game.pagePoint(resume.rect));
    await game.waitFor(async () => !(await paused()), 'the level to go on', 2000);
    const start = await game.heroAtRest();
    await game.fingerDown(1, await game.pointOf(names.run));
    await game.waitFor(async () => (await game.object(names.hero)).x > start.x + 0.5, 'the hero to run', 2000)
      .finally(() => game.fingerUp(1));
  });
  assert.deepEqual(game.errors, []);
  await context.close();
});

test('in the menus a hidden tab only holds the sound', async () => {
  const { context, game } = await freshGame();
  await game.waitScene(names.menu);
  const before = await game.probe({ op: 'scene' });
  await setHidden(game, true);
  assert.equal((await game.stats()).sound_paused, true);
  await setHidden(game, false);
  assert.equal((await game.stats()).sound_paused, false);
  const after = await game.probe({ op: 'scene' });
  assert.equal(after.scene, names.menu);
  assert.equal(after.time_scale, before.time_scale, 'nothing frozen');
  assert.ok(after.ticks > before.ticks, 'the menu runs on');
  // The menus still answer a tap: play leads on.
  const play = await game.findButton(names.path[0].button);
  await game.tap(await game.pagePoint(play.rect));
  await game.waitScene(names.path[1].scene);
  assert.deepEqual(game.errors, []);
  await context.close();
});

test('held upright, the page asks to rotate the phone; sideways it shows the game', async () => {
  const context = await phoneContext(browser, { width: 390, height: 844 });
  const page = await context.newPage();
  await page.goto(`${BASE_URL}/index.html`);
  assert.equal(await page.locator('#rotate').isVisible(), true, 'portrait: the hint shows');
  await page.setViewportSize({ width: 844, height: 390 });
  await page.waitForFunction(() => getComputedStyle(document.getElementById('rotate')).display === 'none');
  // As large as fits with the shape of the picture the game draws, centred.
  await page.waitForFunction(() => document.getElementById('canvas').style.height === '390px' ||
                                    document.getElementById('canvas').style.width === '844px');
  const store = await page.evaluate(() =>
    JSON.parse(Module.ccall('web_probe', 'string', ['string'], ['{"op":"stats"}'])).canvas.store);
  const box = await page.locator('#canvas').boundingBox();
  const shown = Math.min(844 / store[0], 390 / store[1]);
  assert.ok(Math.abs(box.width - store[0] * shown) < 1 && Math.abs(box.height - store[1] * shown) < 1,
            `the canvas (${box.width}x${box.height}) fits the screen with the picture's shape (${store})`);
  assert.ok(Math.abs(box.x - (844 - box.width) / 2) < 1 && Math.abs(box.y - (390 - box.height) / 2) < 1, 'centred');
  await context.close();
});

// A level of one's own: a short run to the exit, as a map saved by the level editor.
const shortRun = JSON.stringify({
  type: 'map', orientation: 'orthogonal', infinite: false, width: 30, height: 6, tilewidth: 32, tileheight: 32,
  properties: [{ name: 'zone', type: 'int', value: 2 }],
  tilesets: [{ firstgid: 1, source: '../tiled/tilesets/zone02.tsj' }],
  layers: [
    { name: 'terrain', type: 'tilelayer', width: 30, height: 6,
      data: [...Array(120).fill(0), ...Array(30).fill(1), ...Array(30).fill(5)] },
    { name: 'objects', type: 'objectgroup', objects: [
      { id: 1, template: '../tiled/templates/level_player.tj', x: 64, y: 128 },
      { id: 2, template: '../tiled/templates/portal.tj', x: 800, y: 128 }] }],
});

test('a level file picked on the custom levels screen is listed, plays, and is still there after a reload', async () => {
  const { context, game } = await freshGame();
  await game.waitScene(names.menu);
  const openScreen = async () => {
    await game.tapObject('custom_levels');
    await game.waitFor(async () => (await game.object('custom_import')).found, 'the custom levels screen');
  };
  await openScreen();
  const chooser = game.page.waitForEvent('filechooser');
  await game.tapObject('custom_import');
  await (await chooser).setFiles({ name: 'my run.tmj', mimeType: 'application/json', buffer: Buffer.from(shortRun) });
  const listed = async () => (await game.buttons()).find((b) => b.name === 'custom_level_0');
  const button = await game.waitFor(listed, 'the imported level on the list');
  assert.equal(button.label, 'my_run');
  await game.page.screenshot({ path: join(OUT_DIR, 'custom_levels.png') });

  await game.savesCopied();
  await game.reload();
  await game.waitScene(names.menu);
  await openScreen();
  await game.waitFor(listed, 'the imported level after a reload');
  await game.tapObject('custom_level_0');
  await game.waitFor(async () => (await game.object(names.hero)).found, 'the custom level to start');
  assert.deepEqual(game.errors, []);
  await context.close();
});
