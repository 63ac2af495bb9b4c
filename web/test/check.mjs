// The web app's check: serves a built app on 127.0.0.1 and drives it in the system's headless
// Chromium through the DevTools protocol. It waits for the lobby (and times it), takes the phone
// and desktop screenshots, asks Chromium whether the app installs, plays the card table on
// autoplay, checks that the profile survives a reload and that the game starts offline, taps the
// lobby and uses the back gesture there and at each table, renames the player through the page's
// text box as a phone keyboard types (composition), quits and sees a tab opened next save, sees
// the first tap take the whole screen, counts every byte the server sends, compares a seeded
// hour in the browser with the same hour of the desktop program, sees a new build replace the
// installed copy by its changed files only, and prints the page's memory and CPU. Every page is
// served under the Content-Security-Policy the README gives hosts.
//
//   node web/test/check.mjs --app build/web/app [--desktop build/default/dade] [--out DIR]
//                           [--chromium /usr/bin/chromium]
//
// Prints the figures (the time to the lobby is one, with a note when it is over its target);
// exits non-zero with the reason on the first failure, or when the transfer is over its limit.
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import url from 'node:url';
import { chromium } from 'playwright-core';

import { CheckFailed, fail, figures, hands, listen, loadedLine, log, profile, sceneLine, serve, sleep, stampFrameLines } from './support.mjs';

const REPO = path.resolve(path.dirname(url.fileURLToPath(import.meta.url)), '../..');
const LOBBY = 'LobbyScene';
const TABLE = 'NorthCardScene';
const SEED = 7;
const HOUR = 3600;
const LOBBY_TARGET_MS = 4000;
// A first visit may transfer the app at most this many times over (each file once, and the
// requests' own overhead).
const TRANSFER_FACTOR = 1.1;
const HEAP_LIMIT = 64 * 1024 * 1024;
const RSS_GOAL = 250 * 1024 * 1024;
const PHONE = { viewport: { width: 780, height: 360 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
// Places in the lobby at 1280x720 (assets/layouts/lobby.json and its popups).
const SETTINGS_BUTTON = { x: 1124, y: 46 };
const PLAYER_PANEL = { x: 230, y: 64 };       // opens the profile
const EDIT_NAME_BUTTON = { x: 994, y: 246 };  // the profile's pencil
const EXIT_YES_BUTTON = { x: 500, y: 492 };   // the exit question's yes
const NEUTRAL_SPOT = { x: 1240, y: 690 };     // the dock's empty end: a tap there does nothing
const TABLES = ['NorthCardScene', 'DiskShakeScene', 'DiscShock'];
const NEW_NAME = 'Lân Đỗ';
const DESKTOP = { viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1 };

function options(argv) {
  const o = { app: null, desktop: null, out: 'build/web/test-out', chromium: process.env.CHROMIUM || '/usr/bin/chromium' };
  for (let i = 0; i < argv.length; ++i) {
    const key = argv[i].replace(/^--/, '');
    if (!(key in o) || i + 1 >= argv.length) fail(`unknown or incomplete option ${argv[i]}`);
    o[key] = argv[++i];
  }
  if (!o.app) fail('--app DIR is required');
  if (!fs.existsSync(path.join(o.app, 'index.html'))) fail(`no index.html in ${o.app}`);
  if (!fs.existsSync(o.chromium)) fail(`no Chromium at ${o.chromium} (set CHROMIUM)`);
  return o;
}

// ---- the desktop side of the seeded hour -------------------------------------------------------

function runDesktop(program, args) {
  const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'dade-web-check-'));
  const cmd = program.endsWith('.js') ? process.execPath : program;
  const all = [...(program.endsWith('.js') ? [program] : []), ...args, '--report', '--data-dir', dataDir];
  return new Promise((resolve) => {
    const child = spawn(cmd, all, { stdio: ['ignore', 'pipe', 'pipe'] });
    let out = '';
    let err = '';
    child.stdout.on('data', (d) => { out += d; });
    child.stderr.on('data', (d) => { err += d; });
    child.on('error', (e) => resolve({ error: e.message }));
    child.on('close', (code) => {
      fs.rmSync(dataDir, { recursive: true, force: true });
      resolve({ code, lines: out.split('\n').filter(Boolean), err });
    });
  }).then((r) => {
    if (r.error || r.code !== 0) fail(`desktop run ${program} ${args.join(' ')} failed: ${r.error || `exit ${r.code}`} ${r.err || ''}`);
    return r.lines;
  });
}

// ---- memory and CPU ----------------------------------------------------------------------------

const rssOf = (pid) => {
  try {
    return 1024 * +/VmRSS:\s+(\d+)/.exec(fs.readFileSync(`/proc/${pid}/status`, 'utf8'))[1];
  } catch {
    return 0;
  }
};
// What of that is the browser's own program file, mapped and shared with its other processes.
const codeOf = (pid) => {
  try {
    const program = fs.readlinkSync(`/proc/${pid}/exe`);
    let total = 0;
    let inProgram = false;
    for (const line of fs.readFileSync(`/proc/${pid}/smaps`, 'utf8').split('\n')) {
      if (/^[0-9a-f]+-[0-9a-f]+ /.test(line)) inProgram = line.trimEnd().endsWith(' ' + program);
      else if (inProgram && line.startsWith('Rss:')) total += 1024 * +line.split(/\s+/)[1];
    }
    return total;
  } catch {
    return 0;
  }
};
const mb = (n) => `${(n / 1048576).toFixed(0)} MB`;

async function measure(browser, server, out, within) {
  const context = await browser.newContext({ ...PHONE, locale: 'vi-VN' });
  const page = await context.newPage();
  const con = listen(page, 'measure', out);
  const system = await browser.newBrowserCDPSession();
  const processes = async () => (await system.send('SystemInfo.getProcessInfo')).processInfo;
  await page.goto(server.url, { waitUntil: 'commit' });
  await con.waitFor(`"dade: scene ${LOBBY}"`, sceneLine(LOBBY));
  // Past the start, when the page lets go of the art it decoded (src/engine/browser/pre.js).
  await sleep(22000);
  const heap = await page.evaluate(() => window.Module?.dadeMemory?.buffer.byteLength ?? null);
  // The page's renderer is the largest one: no other page is open in this browser. Measured as
  // the page holds it, and after a garbage collection, which shows what it keeps referenced.
  const renderer = async () => {
    const renderers = (await processes()).filter((p) => p.type === 'renderer').map((p) => ({ pid: p.id, rss: rssOf(p.id) }));
    return renderers.sort((a, b) => b.rss - a.rss)[0] || { pid: 0, rss: 0 };
  };
  const asHeld = await renderer();
  const inPage = await context.newCDPSession(page);
  await inPage.send('HeapProfiler.collectGarbage');
  await sleep(1000);
  const after = await renderer();
  const kept = after.rss;
  const code = codeOf(after.pid);
  const jsHeap = await page.evaluate(() => performance.memory?.usedJSHeapSize ?? 0);
  log(`memory in the lobby (phone): the program's heap ${heap === null ? 'unknown' : mb(heap)}, renderer RSS ${mb(asHeld.rss)}, ` +
    `${mb(kept)} after a garbage collection (goal ${mb(RSS_GOAL)}), of which Chromium's own code ${mb(code)} ` +
    `and the page's JavaScript ${mb(jsHeap)}`);
  if (heap !== null) within(heap <= HEAP_LIMIT, `the program's heap in the lobby is ${mb(heap)}`, `the program's heap in the lobby is ${heap} bytes (at most ${HEAP_LIMIT})`);
  if (kept > RSS_GOAL) log(`NOTE: the renderer keeps ${mb(kept)}, over the ${mb(RSS_GOAL)} goal`);

  const from = con.mark();
  await page.goto(`${server.url}?scene=${TABLE}`, { waitUntil: 'commit' });
  await con.waitFor(`"dade: scene ${TABLE}"`, sceneLine(TABLE), { from });
  // Ready (in the middle of the table), then the deal and the computers' first moves, until the
  // player's turn and its timer.
  await page.touchscreen.tap(PHONE.viewport.width / 2, PHONE.viewport.height * 0.555);
  await sleep(12000);
  const cpu = async () => {
    const all = await processes();
    const sum = (type) => all.filter((p) => p.type === type).reduce((a, p) => a + p.cpuTime, 0);
    return { renderer: sum('renderer'), gpu: sum('gpu'), at: Date.now() };
  };
  const a = await cpu();
  await sleep(10000);
  const b = await cpu();
  const seconds = (b.at - a.at) / 1000;
  const pct = (k) => `${(100 * (b[k] - a[k]) / seconds).toFixed(1)} %`;
  log(`CPU while the card table waits for the player (phone, ${seconds.toFixed(0)} s): renderer ${pct('renderer')}, GPU process ${pct('gpu')} of one core`);
  await context.close();
}

// ---- the checks --------------------------------------------------------------------------------

async function main() {
  const o = options(process.argv.slice(2));
  const app = path.resolve(o.app);
  const out = path.resolve(o.out);
  fs.mkdirSync(out, { recursive: true });
  const shot = (name) => path.join(out, name);
  const results = [];
  const pass = (what) => { results.push(what); log('ok: ' + what); };
  // A limit missed is reported at the end, so one run still gives every other figure.
  const missed = [];
  const within = (ok, what, why) => (ok ? pass(what) : (missed.push(why), log('MISSED: ' + why)));

  const sw = fs.readFileSync(path.join(app, 'sw.js'), 'utf8');
  if (/^const VERSION = 'dev';/m.test(sw)) fail(`${app}/sw.js still has the unbuilt file list: run scripts/web-precache.sh on the app`);

  const isRoot = process.getuid?.() === 0;
  const launch = {
    executablePath: o.chromium,
    headless: true,
    chromiumSandbox: !isRoot,   // Chromium refuses to start as root with its sandbox on
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync']
  };
  // The phone keeps a profile folder of its own, new for this run, as an installed app would;
  // the other visits each get a fresh private window.
  const profileDir = fs.mkdtempSync(path.join(os.tmpdir(), 'dade-web-check-profile-'));
  const phone = await chromium.launchPersistentContext(profileDir, { ...launch, ...PHONE, locale: 'vi-VN' });
  const browser = await chromium.launch(launch);
  let server = await serve(app);
  try {
    // (1) The lobby on a phone held sideways, from a fresh profile.
    const page = phone.pages()[0] || await phone.newPage();
    const con = listen(page, 'phone', out);
    await page.addInitScript(stampFrameLines);
    await page.goto(server.url, { waitUntil: 'commit' });
    const firstScene = await con.waitFor('a first "dade: scene"', (t) => t.startsWith('dade: scene '));
    const lobby = await con.waitFor(`"dade: scene ${LOBBY}"`, sceneLine(LOBBY));
    // Counted on the page's own clock: from its navigation, and from its load event as the target
    // is. The program names a scene's first frame as it is drawn, stamped in the page; a line
    // without a stamp (the stand-in prints none: its scene line stands for it) counts from when
    // this script heard it, a little after the program printed it.
    const timing = await page.evaluate(() => ({
      origin: performance.timeOrigin, load: performance.getEntriesByType('navigation')[0]?.loadEventStart ?? 0,
      frames: window.dadeFrameLines || {}
    }));
    const sinceNavigation = (line) => Math.round(line.at - timing.origin);
    const drawn = (scene, fallback) => {
      const text = `dade: frame ${scene}`;
      if (text in timing.frames) return { text, at: timing.origin + timing.frames[text] };
      return con.lines.find((l) => l.text === text) || fallback;
    };
    const firstFrame = drawn(firstScene.text.slice(12), firstScene);
    const firstLobbyMs = sinceNavigation(drawn(LOBBY, lobby));
    const afterLoadMs = firstLobbyMs - Math.round(timing.load);
    log(`first frame (${firstScene.text.slice(12)}) after ${sinceNavigation(firstFrame)} ms; first lobby frame after ${firstLobbyMs} ms, settled after ${sinceNavigation(lobby)} ms (phone, first visit, from navigation; the page's load event came at ${Math.round(timing.load)} ms, so the lobby came ${afterLoadMs} ms after it)`);
    await sleep(500);
    await page.screenshot({ path: shot('lobby-phone.png') });
    // A figure, not a pass mark: a shared machine's load would make a timed check fail at random.
    if (afterLoadMs > LOBBY_TARGET_MS) log(`NOTE: the lobby came ${afterLoadMs} ms after the load event, over the ${LOBBY_TARGET_MS} ms target`);
    pass(`lobby at 2340x1080 (780x360 at scale 3) ${afterLoadMs} ms after the load event`);

    // The service worker has the whole app once it is active; what it fetched is all the page
    // needs, so the bytes sent so far are the page's transfer.
    const cached = await page.evaluate(async () => {
      const reg = await navigator.serviceWorker.ready;
      const names = (await caches.keys()).filter((n) => n.startsWith('dade-'));
      const urls = [];
      for (const n of names) for (const r of await (await caches.open(n)).keys()) urls.push(new URL(r.url).pathname);
      return { active: !!reg.active, names, urls };
    });
    if (!cached.active || cached.names.length !== 1) fail(`service worker not active with one cache: ${JSON.stringify(cached.names)}`);
    const appFiles = fs.readdirSync(app, { recursive: true })
      .filter((f) => fs.statSync(path.join(app, f)).isFile() && f !== 'sw.js' && !f.startsWith('screenshots' + path.sep));
    const missing = appFiles.filter((f) => !cached.urls.includes('/' + f.split(path.sep).join('/')));
    if (missing.length) fail(`the offline copy lacks ${missing.join(', ')}`);
    pass(`service worker active, cache ${cached.names[0]} holds all ${appFiles.length} files`);

    // Chromium's own verdict on the manifest, its icons and the service worker.
    const cdp = await phone.newCDPSession(page);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    const manifest = await cdp.send('Page.getAppManifest');
    if (manifest.errors.length) fail(`the manifest has errors: ${JSON.stringify(manifest.errors)}`);
    if (installabilityErrors.length) fail(`Chromium would not install the app: ${JSON.stringify(installabilityErrors)}`);
    pass('installable: Chromium finds no fault with the manifest, icons and service worker');

    // Every response of the first visit, the worker's own fetches included.
    const firstVisit = server.requests.slice();
    const transfer = firstVisit.reduce((a, r) => a + r.bytes, 0);
    const appBytes = server.appSize();
    const perPath = new Map();
    for (const r of firstVisit) perPath.set(r.path, [...(perPath.get(r.path) || []), r.bytes]);
    const twice = [...perPath].filter(([, sizes]) => sizes.length > 1).map(([p, sizes]) => `${p} ×${sizes.length}`);
    const biggest = [...perPath].map(([p, sizes]) => [p, sizes.reduce((a, b) => a + b, 0)]).sort((a, b) => b[1] - a[1])
      .slice(0, 4).map(([f, n]) => `${f} ${(n / 1e6).toFixed(2)} MB`);
    log(`transfer (gzip): ${(transfer / 1e6).toFixed(2)} MB in ${firstVisit.length} requests for ${perPath.size} paths ` +
      `(the app is ${(appBytes / 1e6).toFixed(2)} MB compressed): ${biggest.join(', ')}` +
      (twice.length ? `; asked for more than once: ${twice.join(', ')}` : ''));
    within(transfer <= TRANSFER_FACTOR * appBytes, `first visit transfers ${(transfer / 1e6).toFixed(2)} MB for a ${(appBytes / 1e6).toFixed(2)} MB app`,
      `the first visit transfers ${transfer} bytes, over ${TRANSFER_FACTOR} × the app's ${appBytes}` +
      (twice.length ? ` (asked for more than once: ${twice.join(', ')})` : ''));

    // (2) The card table on autoplay until a hand is stored: in real time, a few minutes.
    const tableUrl = `${server.url}?scene=${TABLE}&autoplay&seed=${SEED}&bogus=1`;
    let from = con.mark();
    await page.goto(tableUrl, { waitUntil: 'commit' });
    const before = profile((await con.waitFor('"dade: loaded"', loadedLine, { from })).text);
    await con.waitFor(`"dade: scene ${TABLE}"`, sceneLine(TABLE), { from });
    await con.waitFor('the notice of the ignored query key', (t) => t.includes('?bogus'), { from });
    await sleep(3000);
    await page.screenshot({ path: shot('table-phone.png') });
    const grown = await con.waitFor('a "dade: saved" with one more hand', (t) => {
      const p = profile(t);
      return p?.kind === 'saved' && hands(p) > hands(before);
    }, { from, timeoutMs: 600000 });
    const tableFrom = from;
    await page.screenshot({ path: shot('table-settled-phone.png') });
    pass(`a hand on autoplay stored: ${figures(profile(grown.text))}`);

    // (3) The stored profile comes back after a reload.
    from = con.mark();
    await page.reload({ waitUntil: 'commit' });
    const reloaded = await con.waitFor('"dade: loaded" after the reload', loadedLine, { from });
    // The old page may still have stored a hand while the reload was on its way.
    const lastSaved = con.saved(tableFrom, reloaded.index).at(-1);
    const after = profile(reloaded.text);
    for (const k of ['name', 'gold', 'win0', 'lose0']) {
      if (after[k] !== lastSaved[k]) fail(`after the reload ${k} is ${after[k]}, the last save had ${lastSaved[k]}`);
    }
    pass(`reload keeps the profile: ${figures(after)}`);

    // The back gesture is the back key at the lobby and at each table: a tap first (browsers skip
    // history entries no one touched the page for), then the browser's own back, twice (the
    // lobby's exit question or a table's navigator opens, then closes): each reaches the scene,
    // and the page neither leaves nor reloads.
    await con.waitFor(`"dade: scene ${TABLE}" after the reload`, sceneLine(TABLE), { from });
    for (const scene of [LOBBY, ...TABLES]) {
      from = con.mark();
      await page.goto(`${server.url}?scene=${scene}`, { waitUntil: 'commit' });
      await con.waitFor(`"dade: scene ${scene}"`, sceneLine(scene), { from });
      await page.touchscreen.tap(20, 180);
      await sleep(300);
      const href = page.url();
      const loadedBefore = con.lines.slice(from).filter((l) => loadedLine(l.text)).length;
      for (let step = 1; step <= 2; ++step) {
        const at = con.mark();
        await page.goBack({ waitUntil: 'commit', timeout: 5000 }).catch(() => {});
        await con.waitFor(`"dade: back ${scene}" (back gesture ${step})`, (t) => t === `dade: back ${scene}`, { from: at, timeoutMs: 5000 });
        await sleep(700);
      }
      const reloads = con.lines.slice(from).filter((l) => loadedLine(l.text)).length - loadedBefore;
      if (page.url() !== href || reloads) fail(`${scene}: the back gesture left or reloaded the page (now at ${page.url()}, ${reloads} reloads)`);
      await page.screenshot({ path: shot(`back-${scene}-phone.png`) });
    }
    pass(`the back gesture is the back key at the lobby and at ${TABLES.join(', ')}, twice each, and the page stays`);

    // (4) No network at all: the service worker alone starts the game.
    from = con.mark();
    await page.goto(server.url, { waitUntil: 'commit' });
    await con.waitFor(`"dade: scene ${LOBBY}" online`, sceneLine(LOBBY), { from });
    await server.stop();
    await phone.setOffline(true);
    from = con.mark();
    const t1 = Date.now();
    await page.reload({ waitUntil: 'commit' });
    const offline = await con.waitFor(`"dade: scene ${LOBBY}" offline`, sceneLine(LOBBY), { from });
    await page.screenshot({ path: shot('lobby-offline-phone.png') });
    pass(`offline start with the server stopped: lobby in ${offline.at - t1} ms`);
    server = await serve(app);

    // The lobby at the desktop's reference size, and the notice on a phone held upright.
    const wide = await browser.newContext({ ...DESKTOP, hasTouch: true, locale: 'en-US' });
    const widePage = await wide.newPage();
    const wideCon = listen(widePage, 'desktop', out);
    const t2 = Date.now();
    await widePage.goto(server.url, { waitUntil: 'commit' });
    const wideLobby = await wideCon.waitFor(`"dade: scene ${LOBBY}"`, sceneLine(LOBBY));
    await sleep(500);
    await widePage.screenshot({ path: shot('lobby-1280x720.png') });
    pass(`lobby at 1280x720 in ${wideLobby.at - t2} ms`);

    // A tap on the settings button opens its popup: the touch reached the game as a click.
    let still = null;
    for (let i = 0; i < 10 && !still; ++i) {
      const a = await widePage.screenshot();
      await sleep(500);
      const b = await widePage.screenshot();
      if (a.equals(b)) still = b;
    }
    if (!still) fail('the lobby never stood still for half a second, so a tap cannot be seen');
    await widePage.touchscreen.tap(SETTINGS_BUTTON.x, SETTINGS_BUTTON.y);
    let changed = false;
    for (let i = 0; i < 10 && !changed; ++i) {
      await sleep(300);
      changed = !(await widePage.screenshot()).equals(still);
    }
    await widePage.screenshot({ path: shot('lobby-tapped-1280x720.png') });
    if (!changed) fail(`a tap on the settings button (${SETTINGS_BUTTON.x}, ${SETTINGS_BUTTON.y}) changed nothing on the screen`);
    pass('a tap on the lobby reaches the game');

    // The back gesture is the game's back key: it closes the popup the tap opened.
    await sleep(1000);
    const popup = await widePage.screenshot();
    await widePage.goBack({ waitUntil: 'commit', timeout: 5000 }).catch(() => {});
    let closed = false;
    for (let i = 0; i < 10 && !closed; ++i) {
      await sleep(300);
      closed = !(await widePage.screenshot()).equals(popup);
    }
    await widePage.screenshot({ path: shot('lobby-back-1280x720.png') });
    if (!closed) fail('the back gesture left the settings popup open');
    pass('the back gesture closes the popup');

    // Renaming as a phone keyboard types: the pencil focuses the page's own text box (so a phone
    // shows its keyboard), the 24-letter cap holds, and letters composed the way Vietnamese
    // keyboards compose them, then a deletion, arrive exactly; Enter stores the name.
    await widePage.touchscreen.tap(PLAYER_PANEL.x, PLAYER_PANEL.y);
    await sleep(1200);
    await widePage.touchscreen.tap(EDIT_NAME_BUTTON.x, EDIT_NAME_BUTTON.y);
    await widePage.waitForFunction(() => document.activeElement?.id === 'typing', null, { timeout: 5000 })
      .catch(() => fail('the pencil focused no text box of the page, so a phone would show no keyboard'));
    const keys = await wide.newCDPSession(widePage);
    const box = () => widePage.evaluate(() => document.getElementById('typing').value);
    await widePage.evaluate(() => document.getElementById('typing').select());
    await keys.send('Input.insertText', { text: 'Đ'.repeat(30) });
    const capped = Array.from(await box()).length;
    if (capped !== 24) fail(`the name box holds ${capped} letters after 30 were typed (the cap is 24)`);
    await widePage.evaluate(() => document.getElementById('typing').select());
    const compose = async (steps) => {
      for (const text of steps) await keys.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
      await keys.send('Input.insertText', { text: steps.at(-1) });
    };
    await compose(['L', 'La', 'Lâ', 'Lân']);
    await keys.send('Input.insertText', { text: ' ' });
    await compose(['Đ', 'Đo', 'Đô', 'Đỗ']);
    await keys.send('Input.insertText', { text: 'x' });
    await widePage.keyboard.press('Backspace');
    if (await box() !== NEW_NAME) fail(`the name box holds ${JSON.stringify(await box())}, not ${JSON.stringify(NEW_NAME)}`);
    let at = wideCon.mark();
    await widePage.keyboard.press('Enter');
    const renamed = profile((await wideCon.waitFor(`a save with the name ${NEW_NAME}`, (t) => profile(t)?.kind === 'saved', { from: at, timeoutMs: 10000 })).text);
    await widePage.screenshot({ path: shot('renamed-1280x720.png') });
    if (renamed.name !== NEW_NAME) fail(`the name typed as ${JSON.stringify(NEW_NAME)} was stored as ${JSON.stringify(renamed.name)}`);
    pass(`a name composed as a phone keyboard does, capped at 24, is stored exactly: ${renamed.name}`);
    await widePage.goBack({ waitUntil: 'commit', timeout: 5000 }).catch(() => {});
    await sleep(1000);

    // Leaving: the back key asks, yes ends the run with its save kept, the page says goodbye, the
    // store's lock is free at once, and a tab opened next saves as the only copy.
    at = wideCon.mark();
    await widePage.touchscreen.tap(NEUTRAL_SPOT.x, NEUTRAL_SPOT.y);
    await widePage.goBack({ waitUntil: 'commit', timeout: 5000 }).catch(() => {});
    await wideCon.waitFor('"dade: back LobbyScene" for the exit question', (t) => t === `dade: back ${LOBBY}`, { from: at, timeoutMs: 5000 });
    await sleep(1000);
    await widePage.touchscreen.tap(EXIT_YES_BUTTON.x, EXIT_YES_BUTTON.y);
    await wideCon.waitFor('the end of the run after yes', (t) => t === 'dade-web: the program exited with status 0', { from: at, timeoutMs: 15000 });
    await sleep(300);
    const goodbye = await widePage.evaluate(async () => ({
      shown: !document.getElementById('bye').hidden, text: document.getElementById('bye').innerText.replace(/\s+/g, ' ').trim(),
      held: navigator.locks ? (await navigator.locks.query()).held.map((l) => l.name) : []
    }));
    await widePage.screenshot({ path: shot('goodbye-1280x720.png') });
    if (!goodbye.shown || !/Thanks for playing/.test(goodbye.text) || !/Play again/.test(goodbye.text)) fail(`after yes the page shows ${JSON.stringify(goodbye)}`);
    if (goodbye.held.includes('dade-store')) fail('after yes the store is still locked');
    const nextTab = await wide.newPage();
    const nextCon = listen(nextTab, 'next-tab', out);
    await nextTab.goto(`${server.url}?headless&seconds=600&seed=${SEED}&autoplay&scene=${TABLE}`, { waitUntil: 'commit' });
    const nextSave = await nextCon.waitFor('a save in the tab opened after quitting', (t) => profile(t)?.kind === 'saved', { timeoutMs: 60000 });
    pass(`yes to leaving shows "${goodbye.text}", frees the store, and the next tab saves: ${figures(profile(nextSave.text))}`);
    await wide.close();

    // A 4:3 screen, as a tablet's.
    const square = await browser.newContext({ viewport: { width: 1024, height: 768 }, deviceScaleFactor: 2, locale: 'en-US' });
    const squarePage = await square.newPage();
    const squareCon = listen(squarePage, 'tablet', out);
    await squarePage.goto(server.url, { waitUntil: 'commit' });
    await squareCon.waitFor(`"dade: scene ${LOBBY}"`, sceneLine(LOBBY));
    await sleep(500);
    await squarePage.screenshot({ path: shot('lobby-1024x768.png') });
    pass('lobby at 1024x768 (scale 2)');
    await square.close();

    for (const [locale, words] of [['vi-VN', 'xoay ngang'], ['en-US', 'turn your phone']]) {
      const upright = await browser.newContext({ ...PHONE, viewport: { width: 360, height: 780 }, locale });
      const p = await upright.newPage();
      await p.goto(server.url, { waitUntil: 'domcontentloaded' });
      const notice = await p.evaluate(() => {
        const el = document.getElementById('turn');
        return { shown: getComputedStyle(el).display !== 'none', text: el.textContent.trim() };
      });
      if (!notice.shown || !notice.text.includes(words)) fail(`portrait ${locale}: notice ${JSON.stringify(notice)}`);
      if (locale === 'vi-VN') await p.screenshot({ path: shot('portrait-notice-phone.png') });
      await upright.close();
    }
    pass('a phone held upright is asked to turn it, in Vietnamese and in English');

    // A browser without WebAssembly's exceptions is asked to update, one without JavaScript is
    // told the game needs it; each in the player's language (the page's lang is set before it
    // paints).
    for (const [locale, lang, words] of [['vi-VN', 'vi', 'cập nhật'], ['en-US', 'en', 'update']]) {
      const old = await browser.newContext({ ...DESKTOP, locale });
      const p = await old.newPage();
      await p.addInitScript(() => { WebAssembly.validate = () => false; });
      await p.goto(server.url, { waitUntil: 'load' });
      const said = await p.evaluate(() => ({ lang: document.documentElement.lang, text: document.querySelector('#loading .text').textContent }));
      await old.close();
      if (said.lang !== lang || !said.text.includes(words)) fail(`no WebAssembly exceptions, ${locale}: the page says ${JSON.stringify(said)}`);
    }
    const noScript = await browser.newContext({ ...DESKTOP, javaScriptEnabled: false });
    const bare = await noScript.newPage();
    await bare.goto(server.url, { waitUntil: 'load' });
    const bareText = await bare.innerText('body');
    await noScript.close();
    if (!/cần JavaScript/.test(bareText) || !/needs JavaScript/.test(bareText)) fail(`without JavaScript the page says ${JSON.stringify(bareText)}`);
    pass('an old browser is asked to update and one without JavaScript told it is needed, in both languages');

    // In a phone's browser tab the first tap takes the whole screen: asked for when the tap is
    // released, which the browser counts as the player's.
    for (let attempt = 1; attempt <= 3; ++attempt) {
      const tab = await browser.newContext({ ...PHONE, locale: 'vi-VN' });
      const p = await tab.newPage();
      const pc = listen(p, `fullscreen-${attempt}`, out);
      await p.goto(server.url, { waitUntil: 'commit' });
      await pc.waitFor(`"dade: scene ${LOBBY}"`, sceneLine(LOBBY));
      await p.touchscreen.tap(20, 180);
      const whole = await p.waitForFunction(() => !!document.fullscreenElement, null, { timeout: 2000 }).then(() => true, () => false);
      await tab.close();
      if (!whole) fail(`the first tap did not take the whole screen (attempt ${attempt} of 3)`);
    }
    pass('the first tap takes the whole screen, 3 times in 3');

    // (6) The seeded hour: the browser stores what the desktop program stores, save by save.
    const hourArgs = ['--headless', '--seconds', String(HOUR), '--seed', String(SEED), '--autoplay', '--scene', TABLE];
    const desktopProgram = o.desktop || 'build/default/dade';
    const td = Date.now();
    const desktopLines = await runDesktop(desktopProgram, hourArgs);
    const desktopMs = Date.now() - td;
    const desktopSaved = desktopLines.map(profile).filter((p) => p?.kind === 'saved');
    if (!desktopSaved.length) fail(`the desktop hour printed no "dade: saved" line:\n${desktopLines.slice(-5).join('\n')}`);
    const fresh = await browser.newContext(DESKTOP);
    const hourPage = await fresh.newPage();
    const hourCon = listen(hourPage, 'hour', out);
    const th = Date.now();
    await hourPage.goto(`${server.url}?headless&seconds=${HOUR}&seed=${SEED}&autoplay&scene=${TABLE}`, { waitUntil: 'commit' });
    await hourCon.waitFor(`save ${desktopSaved.length} of the hour`, () => hourCon.saved().length >= desktopSaved.length,
      { timeoutMs: 1800000, quietMs: 180000 });
    const browserMs = Date.now() - th;
    await sleep(2000);   // any save past the desktop's count would be a difference too
    const browserSaved = hourCon.saved();
    const n = Math.max(browserSaved.length, desktopSaved.length);
    for (let i = 0; i < n; ++i) {
      const d = desktopSaved[i];
      const b = browserSaved[i];
      if (!d || !b || figures(d) !== figures(b)) {
        fail(`the seeded hour differs at save ${i + 1} of ${n}: desktop ${d ? figures(d) : '(none)'}, browser ${b ? figures(b) : '(none)'}`);
      }
    }
    await fresh.close();
    log(`seeded hour: desktop ${desktopMs} ms, browser ${browserMs} ms`);
    pass(`the seeded hour matches the desktop over ${n} saves, ending ${figures(desktopSaved.at(-1))}`);

    // A new build served at the same address replaces the installed copy and its old cache.
    const update = await browser.newContext(DESKTOP);
    const updatePage = await update.newPage();
    const updateCon = listen(updatePage, 'update', out);
    const cacheNames = () => updatePage.evaluate(async () => {
      await navigator.serviceWorker.ready;
      return (await caches.keys()).filter((n) => n.startsWith('dade-'));
    });
    await updatePage.goto(server.url, { waitUntil: 'commit' });
    await updateCon.waitFor(`"dade: scene ${LOBBY}"`, sceneLine(LOBBY));
    const [oldCache] = await cacheNames();
    const next = fs.mkdtempSync(path.join(os.tmpdir(), 'dade-web-check-next-'));
    fs.cpSync(app, next, { recursive: true });
    fs.appendFileSync(path.join(next, 'index.html'), '<!-- the next build -->\n');
    execFileSync(path.join(REPO, 'scripts/web-precache.sh'), [next], { stdio: 'ignore' });
    server.publish(next);
    const sentBefore = server.requests.length;
    const beforeUpdate = updateCon.mark();
    await updatePage.reload({ waitUntil: 'commit' });
    await updateCon.waitFor(`"dade: scene ${LOBBY}" after the update`, sceneLine(LOBBY), { from: beforeUpdate });
    let names = [];
    for (let i = 0; i < 40 && !(names.length === 1 && names[0] !== oldCache); ++i) {
      await sleep(250);
      names = await cacheNames();
    }
    server.publish(app);
    fs.rmSync(next, { recursive: true, force: true });
    await update.close();
    if (names.length !== 1 || names[0] === oldCache) fail(`after a new build the caches are ${JSON.stringify(names)} (was ${oldCache})`);
    // Only index.html (also sent as the folder) and the worker's list changed.
    const updated = server.requests.slice(sentBefore);
    const unchanged = [...new Set(updated.map((r) => r.path))].filter((p) => !['/', '/index.html', '/sw.js'].includes(p));
    if (unchanged.length) fail(`the new build downloaded files it had not changed: ${unchanged.join(', ')}`);
    pass(`a new build replaces the offline copy: ${oldCache} → ${names[0]}, downloading ${updated.reduce((a, r) => a + r.bytes, 0)} bytes of changed files only`);

    // Memory and CPU, in a browser with this page alone: the program's heap in the lobby, the
    // renderer's resident memory, and the CPU the page takes while the card table waits for
    // the player's move.
    await measure(browser, server, out, within);

    console.log(`${results.length} passed, ${missed.length} failed`);
    if (missed.length) fail(missed.join('; '));
  } finally {
    await server.stop().catch(() => {});
    await phone.close().catch(() => {});
    await browser.close();
    fs.rmSync(profileDir, { recursive: true, force: true });
  }
}

main().catch((e) => {
  console.error('web-check: FAIL: ' + (e instanceof CheckFailed ? e.message : e.stack || e));
  process.exit(1);
});
