// Frames on a mid-range phone: a Pixel 7 held sideways at its real pixel
// density, the CPU slowed down four times, 20 s of a level with the hero
// running. Run by tools/web-test. The canvas size is checked exactly; the
// frames at it are a figure (figures-frames.json), set beside the goal of a
// median interval of one 60 Hz frame and at most 5 % of them over 20 ms. The
// goal fails the test only with WEB_FRAME_GOAL=1: headless Chromium draws with
// software WebGL, so the frames measure this machine's CPU queue as much as the
// game (with load averages of 12 to 16 on 13 cores the same build gave 18 to
// 52 % of frames over 20 ms), and a speed goal is not a pass/fail test here.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { availableParallelism, loadavg } from 'node:os';
import { join } from 'node:path';
import { GamePage, OUT_DIR, devices, launchBrowser, names, sleep, writeFigures } from './game_page.mjs';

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
    inside_frame_ms: { avg: +inside.frame_ms_avg.toFixed(2), max: +inside.frame_ms_max.toFixed(2),
                       ...Object.fromEntries(['ticks_ms', 'draw_ms', 'show_ms'].map((k) =>
                         [k.replace('_ms', ''), { avg: +inside[k].avg.toFixed(2), max: +inside[k].max.toFixed(2) }])),
                       frames_by_ticks: inside.frames_by_ticks },
    sorted: gaps,
  };
}

test('Pixel 7 sideways, CPU slowed 4x: the frames of 20 s of a level', async (t) => {
  const { defaultBrowserType, ...pixel7 } = devices['Pixel 7 landscape'];
  const context = await browser.newContext(pixel7);
  const game = await GamePage.open(context);
  await game.enterLevel();
  await game.heroAtRest();

  // At the phone's own density, to look at: the art scaled up without blur.
  await game.page.screenshot({ path: join(OUT_DIR, 'level-pixel7.png') });
  const stats = await game.stats();
  const [storeW, storeH] = stats.canvas.store;
  const box = await game.page.locator('#canvas').boundingBox();
  figures.dpr = stats.canvas.dpr;
  figures.canvas_css = [Math.round(box.width), Math.round(box.height)];
  figures.canvas_store = [storeW, storeH];
  assert.equal(stats.canvas.dpr, pixel7.deviceScaleFactor);
  assert.ok(storeH <= 720 && storeW <= 1680, `the backing store ${storeW}x${storeH} is no larger than the logical screen`);
  assert.deepEqual([storeW, storeH], figures.canvas_css, "the store is the canvas's CSS size, not times its pixel ratio");
  assert.ok(storeH >= 320, "at least the art's 320 rows");
  // The 2D drawing needs no depth, stencil or multisampled buffer: each costs every frame.
  const gl = await game.page.evaluate(() => {
    const c = document.querySelector('#canvas');
    const ctx = c.getContext('webgl2') ?? c.getContext('webgl');
    return ctx && ctx.getContextAttributes();
  });
  figures.webgl = gl;
  assert.ok(gl, 'the canvas draws with WebGL');
  assert.deepEqual({ depth: gl.depth, stencil: gl.stencil, antialias: gl.antialias },
                   { depth: false, stencil: false, antialias: false }, 'the WebGL buffers the 2D drawing needs, no more');

  await game.cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  const loadBefore = loadavg()[0];
  const { sorted: gaps, ...measured } = await runAndMeasure(game, SECONDS);
  Object.assign(figures, measured);
  figures.cores = availableParallelism();
  figures.load_average = [+loadBefore.toFixed(2), +loadavg()[0].toFixed(2)];
  // A 60 Hz frame is 16.67 ms; the browser's timestamps wander by a few tenths.
  figures.goal_met = measured.interval_ms.median <= 17.2 && measured.over_20ms_percent <= 5;
  // What other sizes cost on the same run: two store pixels per art pixel
  // (640 rows), the logical screen, and CSS size times the pixel ratio.
  figures.compare = {};
  const shape = storeW / storeH;
  const sizes = { art_twice: [Math.round(640 * shape), 640], logical: [Math.round(720 * shape), 720],
                  css_times_dpr: figures.canvas_css.map((v) => Math.round(v * figures.dpr)) };
  for (const [name, store] of Object.entries(sizes)) {
    await game.probe({ op: 'canvas', store });
    const m = await runAndMeasure(game, COMPARE_SECONDS);
    figures.compare[name] = { store, seconds: m.seconds, interval_ms: m.interval_ms, over_20ms_percent: m.over_20ms_percent };
  }
  await game.probe({ op: 'canvas' });
  await game.cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  assert.ok(gaps.length > 0, 'animation frames came');
  const verdict = `median frame interval ${measured.interval_ms.median} ms (goal 16.7), ` +
                  `${measured.over_20ms_percent} % of frames over 20 ms (goal at most 5 %), ` +
                  `load average ${figures.load_average.join(' -> ')} on ${figures.cores} cores`;
  if (process.env.WEB_FRAME_GOAL === '1') assert.ok(figures.goal_met, verdict);
  else t.diagnostic(`frame goal ${figures.goal_met ? 'met' : 'not met'}: ${verdict}`);
  assert.deepEqual(game.errors, []);
  await context.close();
});
