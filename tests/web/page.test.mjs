// The page around the game: links with extra query parameters, a start that
// fails, the loading text, the sound of a hidden tab, a cancelled touch.
// Run by tools/web-test.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { get } from 'node:http';
import { BASE_URL, GamePage, launchBrowser, names, phoneContext, sleep } from './game_page.mjs';

let browser;

before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

test('a shared link with tracking parameters reaches the main menu; scene still picks the scene', async () => {
  const context = await phoneContext(browser);
  const game = await GamePage.open(context, '?fbclid=x&utm_source=y&utm_medium=&headless=1&ticks=5');
  await game.waitScene(names.menu);
  await game.waitFor(() => game.menuReady(), 'the menu to answer');
  assert.deepEqual(game.errors, []);
  await game.load(`?scene=${names.path[1].scene}&fbclid=x`);
  await game.waitScene(names.path[1].scene);
  assert.deepEqual(game.errors, []);
  await context.close();
});

// The cover's text once the start has failed, or null while there is none.
const failure = (page) => page.evaluate(() => {
  const box = document.getElementById('status');
  return box.classList.contains('failed') && getComputedStyle(box).display !== 'none'
    ? document.getElementById('status-text').textContent : null;
});

test('a start that fails says so on the page in plain words', async (t) => {
  const cases = [
    { what: 'the code does not arrive', file: /\/game\.wasm(\?|$)/, words: /could not start|stopped/i },
    { what: 'the assets do not arrive', file: /\/game\.data(\?|$)/, words: /could not start|stopped/i },
  ];
  for (const c of cases) {
    await t.test(c.what, async () => {
      const context = await phoneContext(browser);
      const page = await context.newPage();
      await page.route(c.file, (route) => route.fulfill({ status: 404, body: 'gone' }));
      await page.goto(`${BASE_URL}/index.html`);
      const text = (await page.waitForFunction(() => {
        const box = document.getElementById('status');
        return box.classList.contains('failed') && document.getElementById('status-text').textContent;
      }, null, { timeout: 20000 })).jsonValue();
      assert.match(await text, c.words);
      assert.ok(await failure(page), 'the message is shown, not a black screen');
      assert.ok(await page.locator('#status-text').isVisible());
      await context.close();
    });
  }
});

test('the loading text reads in words with one ellipsis', async () => {
  const context = await phoneContext(browser);
  const page = await context.newPage();
  await page.addInitScript(() => {
    window.statusTexts = [];
    new MutationObserver(() => window.statusTexts.push(document.getElementById('status-text').textContent))
      .observe(document, { subtree: true, childList: true, characterData: true });
  });
  await page.goto(`${BASE_URL}/index.html`);
  await page.waitForFunction(() => document.getElementById('status').classList.contains('done'));
  const texts = await page.evaluate(() => window.statusTexts.filter(Boolean));
  for (const text of texts) assert.doesNotMatch(text, /\.\.|…\.|\.…|……/, `loading text "${text}"`);
  await context.close();
});

test('a hidden tab suspends the sound hardware, showing it again resumes it', async () => {
  const context = await phoneContext(browser);
  const game = await GamePage.open(context);
  await game.waitScene(names.menu);
  await game.tap({ x: 5, y: 5 });  // the first touch lets the sound start
  await game.waitFor(async () => (await game.audioState()) === 'running', 'the audio context to run');
  await game.setHidden(true);
  await game.waitFor(async () => (await game.audioState()) === 'suspended', 'the audio context to suspend', 3000);
  await game.setHidden(false);
  await game.waitFor(async () => (await game.audioState()) === 'running', 'the audio context to resume', 3000);
  assert.deepEqual(game.errors, []);
  await context.close();
});

test('a cancelled touch lets go of the button without a console error', async () => {
  const context = await phoneContext(browser);
  const game = await GamePage.open(context);
  await game.enterLevel();
  const start = await game.heroAtRest();
  const run = await game.pointOf(names.run);
  await game.fingerDown(1, run);
  await game.waitFor(async () => (await game.object(names.hero)).x > start.x + 0.3, 'the hero to run', 2000);
  game.fingers.clear();
  await game.cdp.send('Input.dispatchTouchEvent', { type: 'touchCancel', touchPoints: [] });
  const stopped = await game.heroAtRest();
  await sleep(300);
  assert.ok(Math.abs((await game.object(names.hero)).x - stopped.x) < 1e-3, 'the run button is let go');
  assert.deepEqual(game.errors, []);
  await context.close();
});

// The headers the server answers a request with (the body is left unread).
const headersOf = (path, acceptEncoding) => new Promise((resolve, reject) => {
  const headers = acceptEncoding === undefined ? {} : { 'Accept-Encoding': acceptEncoding };
  get(`${BASE_URL}/${path}`, { headers }, (res) => { res.resume(); resolve({ status: res.statusCode, ...res.headers }); })
    .on('error', reject);
});

test('the server sends the precompressed copy the browser accepts, and lets it keep versioned files', async () => {
  const cases = [
    { accept: 'gzip, deflate, br, zstd', encoding: 'br' },
    { accept: 'gzip', encoding: 'gzip' },
    { accept: 'br;q=0, gzip', encoding: 'gzip' },
    { accept: 'identity', encoding: undefined },
    { accept: undefined, encoding: undefined },
  ];
  for (const c of cases) {
    const h = await headersOf('game.wasm?v=1', c.accept);
    assert.equal(h.status, 200);
    assert.equal(h['content-encoding'], c.encoding, `Accept-Encoding: ${c.accept}`);
    assert.equal(h['content-type'], 'application/wasm');
    assert.match(h['cache-control'], /immutable/, 'a versioned name may be kept');
  }
  assert.equal((await headersOf('index.html', 'br'))['cache-control'], 'no-cache', 'the page is asked for again');
});
