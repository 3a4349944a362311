// Frames on a mid-range phone: a Pixel 7 held sideways at its real pixel
// density, the CPU slowed down four times, 20 s of a level with the hero
// running. Run by tools/web-test. The frame times are figures
// (figures-frames.json), not checks (this machine's load moves them a lot);
// the canvas size is checked exactly.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { GamePage, devices, launchBrowser, names, sleep, writeFigures } from './game_page.mjs';

const SECONDS = Number(process.env.WEB_TEST_FRAME_SECONDS ?? 20);
// Other backing store sizes, measured for a few seconds each to compare with.
const COMPARE_SECONDS = Number(process.env.WEB_TEST_COMPARE_SECONDS ?? 5);
let browser;
const figures = {};

before(async () => { browser = await launchBrowser(); });
after(async () => {
  await browser?.close();
  writeFigures('frames', figures);
});

const quantile = (sorted, q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];

// The hero runs right, then left, and so on (the view scrolls) while every
// animation frame's time is taken.
async function runAndMeasure(game, seconds) {
  const run = await game.pointOf(names.run);
  const back = await game.pointOf(names.runBack);
  await game.stats(true);
  const sampling = game.run((ms) => new Promise((done) => {
    const at = [];
    const end = performance.now() + ms;
    const step = (now) => { at.push(now); if (now < end) requestAnimationFrame(step); else done(at); };
    requestAnimationFrame(step);
  }), seconds * 1000);
  for (let i = 0; i < seconds / 2; ++i) {
    await game.fingerDown(1, i % 2 ? back : run);
    await sleep(1800);
    await game.fingerUp(1);
    await sleep(200);
  }
  const at = await sampling;
  const inside = await game.stats();
  const gaps = at.slice(1).map((v, i) => v - at[i]).sort((a, b) => a - b);
  return {
    seconds,
    frames: gaps.length,
    interval_ms: { min: +gaps[0].toFixed(1), median: +quantile(gaps, 0.5).toFixed(1),
                   p95: +quantile(gaps, 0.95).toFixed(1), max: +gaps[gaps.length - 1].toFixed(1) },
    over_20ms_percent: +(100 * gaps.filter((g) => g > 20).length / gaps.length).toFixed(1),
    inside_frame_ms: { avg: +inside.frame_ms_avg.toFixed(2), max: +inside.frame_ms_max.toFixed(2) },
    sorted: gaps,
  };
}

test('Pixel 7 sideways, CPU slowed 4x: the frames of 20 s of a level', async () => {
  const { defaultBrowserType, ...pixel7 } = devices['Pixel 7 landscape'];
  const context = await browser.newContext(pixel7);
  const game = await GamePage.open(context);
  await game.enterLevel();
  await game.heroAtRest();

  const stats = await game.stats();
  const [storeW, storeH] = stats.canvas.store;
  const box = await game.page.locator('#canvas').boundingBox();
  figures.dpr = stats.canvas.dpr;
  figures.canvas_css = [Math.round(box.width), Math.round(box.height)];
  figures.canvas_store = [storeW, storeH];
  assert.equal(stats.canvas.dpr, pixel7.deviceScaleFactor);
  assert.ok(storeH <= 720 && storeW <= 1680, `the backing store ${storeW}x${storeH} is no larger than the logical screen`);
  assert.equal(storeH, 640, 'two store pixels per art pixel (320 across the view)');
  assert.ok(Math.abs(storeW / storeH - box.width / box.height) < 0.01, "the store has the canvas's shape");

  await game.cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  const { sorted: gaps, ...measured } = await runAndMeasure(game, SECONDS);
  Object.assign(figures, measured);
  // What other sizes cost on the same run: the CSS size (fewer pixels, the
  // art no longer exact), the logical screen, and CSS size times the pixel
  // ratio (what the page drew at before).
  figures.compare = {};
  const sizes = { css: figures.canvas_css, logical: [1280, 720],
                  css_times_dpr: figures.canvas_css.map((v) => Math.round(v * figures.dpr)) };
  for (const [name, store] of Object.entries(sizes)) {
    await game.probe({ op: 'canvas', store });
    const m = await runAndMeasure(game, COMPARE_SECONDS);
    figures.compare[name] = { store, seconds: m.seconds, interval_ms: m.interval_ms, over_20ms_percent: m.over_20ms_percent };
  }
  await game.probe({ op: 'canvas' });
  await game.cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  // The frame times are figures only: on a loaded machine with software WebGL
  // they follow the load more than the game. The store size, checked above,
  // is what the frame rate on a phone depends on.
  assert.ok(gaps.length > 0, 'animation frames came');
  assert.deepEqual(game.errors, []);
  await context.close();
});
