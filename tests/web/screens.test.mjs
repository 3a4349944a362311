// The web build on the phones and the tablet that playwright-core describes,
// held sideways and upright: sideways the game fills the whole viewport (no
// bars), the touch controls sit at its real edges, and the menus and the
// two-finger run + jump work; upright a phone asks to be turned and a tablet
// plays, letterboxed. Run by tools/web-test.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { inflateSync } from 'node:zlib';
import { BASE_URL, GamePage, launchBrowser, names, OUT_DIR } from './game_page.mjs';

const { devices } = await import(pathToFileURL(process.env.PLAYWRIGHT_CORE ?? 'playwright-core').href);

const PHONES = ['Pixel 7', 'iPhone 13', 'Galaxy S9+'];
const TABLET = 'iPad Mini';

// The share of each viewport the picture uses, written for the record.
const shares = {};
let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });
const recordShares = () => writeFileSync(join(OUT_DIR, 'screen-shares.json'), JSON.stringify(shares, null, 2) + '\n');

// The RGB pixels of a PNG as playwright writes its screenshots (8 bits, RGB or RGBA, not interlaced).
function decodePng(buf) {
  let at = 8, width = 0, height = 0, channels = 0;
  const data = [];
  while (at < buf.length) {
    const len = buf.readUInt32BE(at), type = buf.toString('latin1', at + 4, at + 8);
    const body = buf.subarray(at + 8, at + 8 + len);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0) throw new Error('unexpected PNG kind');
      channels = { 2: 3, 6: 4 }[body[9]];
      if (!channels) throw new Error(`PNG colour type ${body[9]}`);
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + len;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels, px = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? px[y * stride + x - channels] : 0;
      const b = y > 0 ? px[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? px[(y - 1) * stride + x - channels] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const pred = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      px[y * stride + x] = (line[x] + pred) & 0xff;
    }
  }
  return { width, height, at: (x, y) => [...px.subarray((y * width + x) * channels, (y * width + x) * channels + 3)] };
}

// Rows and columns along the viewport's edges that are all black: letterbox bars.
function barLines(png) {
  const black = ([r, g, b]) => r + g + b < 24;
  const column = (x) => { for (let y = 0; y < png.height; ++y) if (!black(png.at(x, y))) return false; return true; };
  const row = (y) => { for (let x = 0; x < png.width; ++x) if (!black(png.at(x, y))) return false; return true; };
  return [column(0), column(png.width - 1), row(0), row(png.height - 1)].filter(Boolean).length;
}

async function open(device) {
  const context = await browser.newContext({ ...devices[device] });
  return { context, game: await GamePage.open(context) };
}

// The share of the viewport the picture uses: the pause panel covers the whole logical screen.
// The picture's share of the viewport: the panel's share of the canvas, times
// the canvas's share of the page (the game sizes the canvas to the picture's shape).
async function pictureShare(game) {
  const rect = (await game.object(names.pausePanel)).rect;
  const canvas = await game.page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return (r.width * r.height) / (innerWidth * innerHeight);
  });
  return rect[2] * rect[3] * canvas;
}

async function runAndJump(game) {
  const start = await game.heroAtRest();
  const hero = () => game.object(names.hero);
  await game.fingerDown(1, await game.pointOf(names.run));
  try {
    await game.waitFor(async () => (await hero()).x > start.x + 0.2, 'the hero to start running', 3000);
    await game.fingerDown(2, await game.pointOf(names.jump));
    const airborne = await game.waitFor(async () => {
      const o = await hero();
      return o.y > start.y + 0.5 ? o : null;
    }, 'the hero to jump while running', 3000);
    await game.fingerUp(2);
    await game.waitFor(async () => (await hero()).x > airborne.x + 0.3, 'the hero to run on', 3000);
  } finally {
    if (game.fingers.has(2)) await game.fingerUp(2);
    await game.fingerUp(1);
  }
}

for (const device of [...PHONES, TABLET]) {
  test(`${device} sideways: the game fills the viewport, the controls sit at its edges, menus and two fingers work`, async () => {
    const { context, game } = await open(`${device} landscape`);
    const viewport = devices[`${device} landscape`].viewport;
    await game.enterLevel();  // the menus, by taps
    await game.heroAtRest();

    const share = await pictureShare(game);
    shares[device] = { viewport: `${viewport.width}x${viewport.height}`, share: +share.toFixed(4) };
    recordShares();
    assert.ok(share > 0.999, `the picture uses ${(100 * share).toFixed(1)} % of the viewport`);
    const png = decodePng(await game.page.screenshot({ path: join(OUT_DIR, `screen-${device.replace(/\W+/g, '_')}.png`) }));
    assert.equal(barLines(png), 0, 'no black bar along an edge');

    // The thumbs' controls keep to the lower corners, 40 interface pixels in (the
    // interface is 720 tall, or 1280 wide on a screen narrower than 16:9).
    const margin = 40 * Math.min(viewport.height / 720, viewport.width / 1280);
    const left = (await game.object('btn_left')).rect, jump = (await game.object(names.jump)).rect;
    assert.ok(Math.abs(left[0] * viewport.width - margin) < 2, `run-left starts ${left[0] * viewport.width} px in`);
    const jumpRight = (jump[0] + jump[2]) * viewport.width;
    assert.ok(Math.abs(viewport.width - jumpRight - margin) < 2, `jump ends ${viewport.width - jumpRight} px from the right`);

    await runAndJump(game);
    assert.deepEqual(game.errors, []);
    await context.close();
  });
}

for (const device of PHONES) {
  test(`${device} upright: the page asks to turn the phone`, async () => {
    const context = await browser.newContext({ ...devices[device] });
    const page = await context.newPage();
    await page.goto(`${BASE_URL}/index.html`);
    assert.equal(await page.locator('#rotate').isVisible(), true);
    await context.close();
  });
}

test(`${TABLET} upright: the game plays, letterboxed at 4:3`, async () => {
  const { context, game } = await open(TABLET);
  assert.equal(await game.page.locator('#rotate').isVisible(), false, 'no request to rotate');
  await game.enterLevel();
  const share = await pictureShare(game);
  const { width, height } = devices[TABLET].viewport;
  shares[`${TABLET} upright`] = { viewport: `${width}x${height}`, share: +share.toFixed(4) };
  recordShares();
  assert.ok(Math.abs(share - (width * width * 3 / 4) / (width * height)) < 0.01, `a 4:3 picture: ${share}`);
  await runAndJump(game);
  await game.page.screenshot({ path: join(OUT_DIR, 'screen-iPad_Mini_upright.png') });
  assert.deepEqual(game.errors, []);
  await context.close();
});
