// Drives the web build in headless Chromium as a phone would: a landscape
// touch screen, fingers through the DevTools protocol (several at once), and
// the page's probe (web_probe, see src/platform/web/page_probe.hpp) to ask the
// game where things are and what it holds.
//
// Environment (tools/web-test sets it): BASE_URL (the served build/web/site),
// CHROMIUM (the browser), PLAYWRIGHT_CORE (the module's index.mjs), OUT_DIR.
import { pathToFileURL } from 'node:url';
import { execSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';

const { chromium, devices } = await import(pathToFileURL(process.env.PLAYWRIGHT_CORE ?? 'playwright-core').href);
export { devices };

export const BASE_URL = process.env.BASE_URL ?? 'http://127.0.0.1:8080';
export const SITE_DIR = process.env.SITE_DIR ?? 'build/web/site';  // what BASE_URL serves
export const OUT_DIR = process.env.OUT_DIR ?? '.';

// What the tests look for, by the names the scenes give them.
export const names = {
  menu: 'main_menu',
  // From the main menu to the first level: the button to tap on each screen.
  path: [
    { scene: 'main_menu', button: { name: 'play' } },
    { scene: 'zone_select', button: { name: 'btn_zone01' } },
    // Level buttons are copies of one template: their caption tells them apart.
    { scene: 'zone01', button: { label: /^\D*0?1$/ } },
  ],
  // WEB_TEST_LEVEL=sandbox_level tries the controls on another level, loaded
  // directly rather than through the menus.
  level: process.env.WEB_TEST_LEVEL ?? 'zone01_level1',
  throughMenus: !process.env.WEB_TEST_LEVEL,
  // Buttons that close what a level may show first (its story panel).
  levelIntro: ['history_ok'],
  hero: 'player',
  run: 'btn_right',
  runBack: 'btn_left',
  jump: 'btn_jump',
  // Placed on the hero to collect a coin and to finish the level: a coin as the
  // levels place theirs, and an exit as the levels describe theirs.
  coin: { template: 'coin' },
  exit: { name: 'test_exit', components: [
    { type: 'BoxCollider', fields: { size: [1.2, 2], overlap_only: true } },
    { type: 'portal' },
  ] },
  pausePanel: 'panel_pause',
  resume: 'continue',  // the pause panel's button that goes on
  // The settings screen from the main menu, and one of its rows: the music volume.
  settings: { open: ['options', 'opt_settings'], less: 'ux_opt.music_volume_less', value: 'ux_opt.music_volume_value' },
  // Written by the exit of level 1 of zone01: the key that opens level 2, and the coins.
  openedLevelKey: 'zone01_level2',
  moneyKey: 'money',
  // A zone whose files come after the start (zones.data), opened by a saved key.
  laterZone: { button: { name: 'btn_zone02' }, scene: 'zone02', level: 'zone02_level1',
               unlock: { key: 'zones_unlocked', kind: 'int', value: 2 } },
};

/// A slow mobile link for Network.emulateNetworkConditions: 1.6 Mbit/s down, 750 kbit/s up, 150 ms round trip.
export const SLOW_LINK = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

/// A test file's measured figures, for tools/web-test to print (and record).
export function writeFigures(name, figures) {
  writeFileSync(join(OUT_DIR, `figures-${name}.json`), JSON.stringify(figures, null, 2) + '\n');
}

const browserOptions = () => ({
  executablePath: process.env.CHROMIUM ?? execSync('command -v chromium').toString().trim(),
  // No network beyond the local server; WebGL on the CPU (there is no GPU here).
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', '--enable-unsafe-swiftshader'],
});

export async function launchBrowser() {
  return chromium.launch(browserOptions());
}

const phone = ({ width = 844, height = 390, dpr = 2 } = {}) =>
  ({ viewport: { width, height }, hasTouch: true, isMobile: true, deviceScaleFactor: dpr });

/// A phone held sideways (CSS pixels), with a touch screen and a high-density display.
export function phoneContext(browser, options) {
  return browser.newContext(phone(options));
}

/// The same phone with a profile on disk (`dir`), as an installed browser has:
/// the browser offers to install a page only outside incognito.
export function phoneProfile(dir, options) {
  return chromium.launchPersistentContext(dir, { ...browserOptions(), ...phone(options) });
}

export class GamePage {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
    this.errors = [];       // console errors and uncaught exceptions
    this.fingers = new Map();  // id -> {x, y}
    page.on('console', (m) => { if (m.type() === 'error') this.errors.push(m.text()); });
    page.on('pageerror', (e) => this.errors.push(String(e)));
  }

  static async open(context, query = '', base = BASE_URL) {
    const page = await context.newPage();
    const game = new GamePage(page, await context.newCDPSession(page));
    game.base = base;
    await game.load(query);
    return game;
  }

  async load(query = '') {
    await this.page.goto(`${this.base ?? BASE_URL}/index.html${query}`);
    // The probe answers once main() has handed the frames to the browser.
    await this.waitFor(() => this.run(() => {
      try {
        return JSON.parse(Module.ccall('web_probe', 'string', ['string'], ['{"op":"stats"}'])).frames > 0;
      } catch (e) {
        return false;  // the runtime is still loading
      }
    }), 'the game to start', 30000);
  }

  /// Runs `fn(arg)` in the page. Not through page.evaluate: that counts as a
  /// user gesture, and the page must see no gesture but the test's own touches.
  async run(fn, arg) {
    const expression = `(${fn.toString()})(${JSON.stringify(arg ?? null)})`;
    const reply = await this.cdp.send('Runtime.evaluate',
                                      { expression, returnByValue: true, awaitPromise: true, userGesture: false });
    if (reply.exceptionDetails) throw new Error(reply.exceptionDetails.exception?.description ?? reply.exceptionDetails.text);
    return reply.result.value;
  }

  async reload() {
    this.fingers.clear();
    await this.load();
  }

  probe(request) {
    return this.run((r) => JSON.parse(Module.ccall('web_probe', 'string', ['string'], [JSON.stringify(r)])), request);
  }

  async waitFor(check, what, timeout = 15000) {
    const end = Date.now() + timeout;
    for (;;) {
      const value = await check();
      if (value) return value;
      if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
      await sleep(50);
    }
  }

  async scene() { return (await this.probe({ op: 'scene' })).scene; }

  async waitScene(name) {
    await this.waitFor(async () => (await this.scene()) === name, `scene ${name} (now: ${await this.scene()})`);
  }

  async object(name) { return this.probe({ op: 'object', name }); }

  async buttons() { return (await this.probe({ op: 'buttons' })).buttons; }

  async store(key) { return this.probe({ op: 'store', key }); }

  /// The button matching {name} or {label} (a string or a RegExp), or null.
  async findButton(match) {
    const fits = (b) => (match.name === undefined || b.name === match.name) &&
      (match.label === undefined || (match.label instanceof RegExp ? match.label.test(b.label) : b.label === match.label));
    return (await this.buttons()).find((b) => b.interactable && fits(b)) ?? null;
  }

  /// Page coordinates of the centre of a rect given as fractions of the canvas.
  async pagePoint(rect) {
    const box = await this.page.locator('#canvas').boundingBox();
    return { x: box.x + box.width * (rect[0] + rect[2] / 2), y: box.y + box.height * (rect[1] + rect[3] / 2) };
  }

  async pointOf(name) {
    const o = await this.object(name);
    if (!o.found || !o.rect) throw new Error(`no on-screen object '${name}'`);
    return this.pagePoint(o.rect);
  }

  touchPoints() { return [...this.fingers].map(([id, p]) => ({ id, x: p.x, y: p.y })); }

  /// Puts finger `id` down at a page point and keeps it there.
  async fingerDown(id, point) {
    this.fingers.set(id, point);
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: this.touchPoints() });
  }

  async fingerUp(id) {
    const p = this.fingers.get(id);
    this.fingers.delete(id);
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [{ id, x: p.x, y: p.y }] });
  }

  /// A quick tap of a free finger: down and up with no frame in between guaranteed.
  async tap(point, id = 9) {
    await this.fingerDown(id, point);
    await this.fingerUp(id);
  }

  async tapObject(name) { await this.tap(await this.pointOf(name)); }

  /// Into the level under test, ready to play: through the menus, or loaded
  /// directly (WEB_TEST_LEVEL); then its opening panels closed.
  async enterLevel() {
    if (names.throughMenus) {
      await this.playFirstLevel();
    } else {
      const loaded = await this.probe({ op: 'load', scene: names.level });
      if (!loaded.ok) throw new Error(loaded.error);
      await this.waitFor(async () => (await this.probe({ op: 'scene' })).index === loaded.index, `scene ${names.level}`);
    }
    await this.waitFor(async () => (await this.object(names.hero)).found, 'the hero');
    for (const name of names.levelIntro) {
      const button = await this.findButton({ name });
      if (!button) continue;
      await this.tap(await this.pagePoint(button.rect));
      await this.waitFor(async () => !(await this.findButton({ name })), `${name} to close`);
    }
  }

  /// From the main menu to the first level, tapping the buttons of `names.path`.
  async playFirstLevel() {
    for (const step of names.path) {
      await this.waitScene(step.scene);
      const button = await this.waitFor(() => this.findButton(step.button),
                                        `button ${JSON.stringify(step.button, (k, v) => v instanceof RegExp ? String(v) : v)} on ${step.scene}`);
      await this.tap(await this.pagePoint(button.rect));
    }
    await this.waitScene(names.level);
  }

  /// The hero's position once it stands still (on the ground).
  async heroAtRest() {
    let last = null;
    return this.waitFor(async () => {
      const o = await this.object(names.hero);
      if (!o.found) return null;
      const still = last && Math.abs(o.x - last.x) < 1e-3 && Math.abs(o.y - last.y) < 1e-3;
      last = o;
      if (still) return o;
      await sleep(100);
      return null;
    }, 'the hero to stand still');
  }

  async stats(reset = false) { return this.probe({ op: 'stats', reset }); }

  /// The page's visibilitychange as a phone sends it when the player switches
  /// apps (headless Chromium never hides a tab by itself).
  setHidden(hidden) {
    return this.run((h) => {
      Object.defineProperty(document, 'hidden', { value: h, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  }

  audioState() { return this.run(() => Module.SDL2?.audioContext?.state ?? null); }

  /// Finishes the level under test as a player would reach its exit: an exit
  /// placed on the hero. Resolves once the exit's writes are committed.
  async reachExit() {
    const made = await this.probe({ op: 'spawn', object: names.exit, at: names.hero });
    if (!made.ok) throw new Error(`exit placed on the hero: ${made.error ?? ''}`);
    if (names.throughMenus) {
      await this.waitFor(async () => (await this.store(names.openedLevelKey)).int === 1, 'the exit to open the next level', 5000);
    }
  }

  /// From the main menu to the settings screen; resolves to the music volume shown.
  async openSettings() {
    await this.waitScene(names.menu);
    for (const name of names.settings.open) {
      const button = await this.waitFor(() => this.findButton({ name }), `button ${name}`);
      await this.tap(await this.pagePoint(button.rect));
    }
    return this.musicVolumeShown();
  }

  musicVolumeShown() {
    return this.waitFor(async () => {
      const o = await this.object(names.settings.value);
      return o.found && o.active && o.text ? o.text : null;
    }, 'the settings screen');
  }

  /// The main menu is up and its play button answers.
  async menuReady() {
    try {
      if ((await this.stats()).frames <= 0 || (await this.scene()) !== names.menu) return false;
      return (await this.findButton(names.path[0].button)) !== null;
    } catch (e) {
      return false;  // still loading
    }
  }

  /// Waits until every commit so far is in IndexedDB.
  async savesCopied() {
    await this.waitFor(() => this.run(() => Module.saves.pending === 0), 'saves written');
    return this.run(() => ({ copies: Module.saves.commits, failures: Module.saves.failures }));
  }
}

export { sleep };
