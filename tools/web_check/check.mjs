// Plays the browser build by touch in headless Chromium, as a phone held sideways would:
// title -> main menu -> New Game -> planet map -> Start -> title card -> "main", running right
// with the joystick and jumping, then reloads the page and checks that the progress came back
// from IndexedDB. Each screen is saved as a PNG; the figures (download size, time to the title,
// frames per second in "main") are printed and written to figures.json.
//
//   node check.mjs BUILD_DIR OUT_DIR [--serve]
//
// With --serve it only serves BUILD_DIR on 127.0.0.1 until stopped.

import {chromium} from 'playwright-core';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';

const [buildDir, outDir, mode] = process.argv.slice(2);
if (!buildDir || !outDir) {
  console.error('usage: node check.mjs BUILD_DIR OUT_DIR [--serve]');
  process.exit(2);
}

// A phone held sideways: 844 x 390 CSS pixels at 3 device pixels each, unless told otherwise.
const phone = {
  width: Number(process.env.ORBIT_WEB_WIDTH || 844),
  height: Number(process.env.ORBIT_WEB_HEIGHT || 390),
  ratio: Number(process.env.ORBIT_WEB_PIXEL_RATIO || 3),
};
const storeFolder = '/home/web_user/.local/share/orbit-hop';
const storeFile = storeFolder + '/progress.store';

// --- Serving -----------------------------------------------------------------------------------

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

function serve(root) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    const file = path.join(root, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(path.resolve(root) + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    fs.readFile(file, (error, bytes) => {
      if (error) {
        res.writeHead(404).end();
        return;
      }
      res.writeHead(200, {
        'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
      });
      res.end(bytes);
    });
  });
  return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve(server)));
}

const root = path.resolve(buildDir);
const server = await serve(root);
const url = `http://127.0.0.1:${server.address().port}/index.html`;
if (mode === '--serve') {
  console.log(`serving ${root} at ${url} (Ctrl-C stops)`);
  await new Promise(() => {});
}

// --- Checks and figures --------------------------------------------------------------------------

let failures = 0;
let passes = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (ok) passes++;
  else failures++;
  return ok;
}
const figures = {};
fs.mkdirSync(outDir, {recursive: true});

// What a visitor downloads, as a server that compresses would send it.
const pageFiles = ['index.html', 'manifest.webmanifest', 'orbit-hop.js', 'orbit-hop.wasm',
                   'orbit-hop.data', 'icon-192.png', 'icon-512.png'];
let plain = 0;
let gzipped = 0;
for (const f of pageFiles) {
  const bytes = fs.readFileSync(path.join(root, f));
  plain += bytes.length;
  gzipped += zlib.gzipSync(bytes, {level: 9}).length;
}
figures.download_bytes = plain;
figures.download_gzip_bytes = gzipped;
console.log(`download: ${(plain / 1e6).toFixed(2)} MB, ${(gzipped / 1e6).toFixed(2)} MB gzipped`);

// --- The browser -----------------------------------------------------------------------------

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch {}
  }
  throw new Error('no chromium on PATH (set CHROMIUM to its path)');
}

const browser = await chromium.launch({
  executablePath: chromiumPath(),
  // WebGL without a GPU: Chromium's software rasteriser (SwiftShader, through ANGLE, which
  // draws apart from the page's thread). Sound only after a tap, as on a phone. The rest keeps
  // a closed network quiet.
  args: ['--enable-unsafe-swiftshader', '--use-gl=angle', '--use-angle=swiftshader',
         '--autoplay-policy=user-gesture-required',
         '--disable-background-networking', '--disable-component-update', '--disable-sync',
         '--no-first-run', '--disable-quic'],
});
const context = await browser.newContext({
  viewport: {width: phone.width, height: phone.height},
  deviceScaleFactor: phone.ratio,
  hasTouch: true,
  isMobile: true,
});
const page = await context.newPage();
const pageErrors = [];
page.on('pageerror', e => pageErrors.push(e.message));
page.on('crash', () => pageErrors.push('the page crashed'));
const cdp = await context.newCDPSession(page);

async function shot(name) {
  const file = path.join(outDir, name + '.png');
  await page.screenshot({path: file});
  console.log(`     screenshot ${file}`);
}

async function waitFor(what, predicate, arg, seconds = 30) {
  try {
    await page.waitForFunction(predicate, arg, {timeout: seconds * 1000, polling: 50});
    return true;
  } catch {
    check(false, `${what} (waited ${seconds} s)`);
    return false;
  }
}

async function waitScene(name, seconds = 30) {
  return waitFor(`scene ${name} shows`, n => window.orbit && orbit.scene === n, name, seconds);
}

// Waits for n frames the game showed.
async function frames(n) {
  const start = await page.evaluate(() => orbit.frameCount);
  await page.waitForFunction(s => orbit.frameCount >= s, start + n, {timeout: 60000, polling: 20});
}

// Where the interface puts an element: (fx, fy) its anchor as fractions of the screen (0 left or
// top, 1 right or bottom), offset and size in the 1280 x 720 layout, scaled to fit the screen.
const unit = Math.min(phone.width / 1280, phone.height / 720);
function onScreen(fx, fy, offsetX = 0, offsetY = 0, width = 0, height = 0) {
  const x = fx * phone.width + offsetX * unit - fx * width * unit + width * unit / 2;
  const y = fy * phone.height - offsetY * unit - fy * height * unit + height * unit / 2;
  return {x, y};
}
// The on-screen controls, from the bottom corners in the same layout.
const stickCentre = {x: 180 * unit, y: phone.height - 180 * unit};
const jumpButton = {x: phone.width - 150 * unit, y: phone.height - 150 * unit};

// Fingers through the DevTools protocol, so that two can be down at once.
const fingers = new Map();
// A start or a move names every finger down; an end names the fingers that lift.
async function touch(type, lifted = []) {
  const list = type === 'touchEnd' ? lifted : [...fingers.entries()];
  const touchPoints = list.map(([id, p]) => ({x: p.x, y: p.y, id}));
  await cdp.send('Input.dispatchTouchEvent', {type, touchPoints});
}
async function fingerDown(id, p) {
  fingers.set(id, p);
  await touch('touchStart');
}
async function fingerMove(id, p) {
  fingers.set(id, p);
  await touch('touchMove');
}
async function fingerUp(id) {
  const p = fingers.get(id);
  fingers.delete(id);
  await touch('touchEnd', [[id, p]]);
}
async function tap(p) {
  await fingerDown(99, p);
  await frames(3);
  await fingerUp(99);
  await frames(3);
}

function logHas(text) {
  return page.evaluate(t => orbit.log.some(l => l.includes(t)), text);
}

const storeReader = `(() => {
  try { return new TextDecoder().decode(FS.readFile(${JSON.stringify(storeFile)})); }
  catch (e) { return null; }
})()`;

function storeValues(text) {
  const values = {};
  for (const line of (text || '').split('\n').slice(1)) {
    const eq = line.indexOf('=');
    if (eq > 0) values[line.slice(0, eq)] = Number(line.slice(eq + 1));
  }
  return values;
}

// The files IndexedDB holds for the progress folder: path -> text.
function keptFiles() {
  return page.evaluate(folder => new Promise((resolve, reject) => {
    const open = indexedDB.open(folder);
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) {
        resolve({});
        return;
      }
      const all = {};
      const cursor = db.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
      cursor.onsuccess = () => {
        const c = cursor.result;
        if (!c) {
          resolve(all);
          return;
        }
        if (c.value.contents) all[c.key] = new TextDecoder().decode(c.value.contents);
        c.continue();
      };
      cursor.onerror = () => reject(cursor.error);
    };
  }), storeFolder);
}

// --- Playing ---------------------------------------------------------------------------------

// The game's log of every page load so far.
const log = [];
async function keepLog() {
  log.push(...await page.evaluate(() => (window.orbit ? orbit.log : [])).catch(() => []));
}

async function loadTitle(label) {
  const started = Date.now();
  if (page.url() !== 'about:blank') await keepLog();
  await page.goto(url);
  if (!await waitScene('Menu', 60)) return false;
  const shown = await page.evaluate(() => orbit.titleShownAt);
  console.log(`     ${label}: the title drew ${shown.toFixed(0)} ms after the page started ` +
              `loading (${Date.now() - started} ms by the clock here)`);
  return shown;
}

async function play() {
  // The title.
  const titleMs = await loadTitle('first load');
  if (!titleMs) return;
  figures.title_ms = Math.round(titleMs);
  await frames(30);
  const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  check(canvas[0] === phone.width * phone.ratio && canvas[1] === phone.height * phone.ratio,
        `the canvas fills the screen at the pixel ratio (${canvas.join(' x ')} pixels)`);
  check(await logHas('drawing with the opengles2 renderer'), 'the game draws with WebGL');
  // Headless Chromium lets any page play sound; a phone's browser holds it until a tap, which
  // is played here by holding it back first.
  await page.evaluate(() => Module.SDL2.audioContext.suspend());
  await frames(10);
  check(await page.evaluate(() => !document.getElementById('sound').classList.contains('off')),
        'while the sound waits, the page asks for a tap');
  await shot('title');

  // How long each copy of the progress folder into IndexedDB holds the game up (the store
  // waits for its fsyncs).
  await page.evaluate(() => {
    orbit.syncs = [];
    const sync = IDBFS.syncfs;
    IDBFS.syncfs = (mount, populate, done) => {
      const start = performance.now();
      sync(mount, populate, error => {
        orbit.syncs.push(performance.now() - start);
        done(error);
      });
    };
  });

  // A tap opens the main menu, and starts the sound.
  await tap(onScreen(0.5, 0.5));
  await frames(30);
  const soundAfter = await page.evaluate(() => Module.SDL2?.audioContext?.state);
  check(soundAfter === 'running', `the first tap starts the sound (${soundAfter})`);
  check(await page.evaluate(() => document.getElementById('sound').classList.contains('off')),
        'and the page stops asking');
  // The menu's music, decoded from Ogg Vorbis and mixed by the game, reaches the speakers.
  const loudness = await page.evaluate(async () => {
    const ctx = Module.SDL2.audioContext;
    const analyser = ctx.createAnalyser();
    analyser.fftSize = 2048;
    Module.SDL2.audio.scriptProcessorNode.connect(analyser);
    const samples = new Float32Array(analyser.fftSize);
    let loudest = 0;
    for (let i = 0; i < 20; i++) {
      await new Promise(resolve => setTimeout(resolve, 50));
      analyser.getFloatTimeDomainData(samples);
      let sum = 0;
      for (const v of samples) sum += v * v;
      loudest = Math.max(loudest, Math.sqrt(sum / samples.length));
    }
    Module.SDL2.audio.scriptProcessorNode.disconnect(analyser);
    return loudest;
  });
  check(loudness > 0.001, `the music plays (loudest ${loudness.toFixed(4)} RMS in a second)`);
  await shot('menu');

  // New Game leads to the planet map and fills in the progress.
  await tap(onScreen(0.5, 0.5, -170, -60, 320, 70));  // New Game
  if (!await waitScene('Level-Select')) return;
  await frames(60);
  await shot('map');
  const afterNewGame = storeValues(await page.evaluate(storeReader));
  check(afterNewGame.PlayerCurrentLives === 3 && afterNewGame.Level1 === 1,
        `New Game wrote the progress store (${JSON.stringify(afterNewGame)})`);

  // Start: the title card, then the first level.
  await tap(onScreen(0.5, 1, 0, 40, 260, 70));  // Start
  if (!await waitScene('Level_Screen_1-1')) return;
  await frames(20);
  await shot('card');
  if (!await waitScene('main')) return;
  await frames(90);
  await page.waitForTimeout(3000);
  await shot('main');

  // The joystick held right, with a jump now and then, for eight seconds; the frames are timed
  // by the game itself from the fifth second.
  await fingerDown(1, stickCentre);
  await fingerMove(1, {x: stickCentre.x + 110 * unit, y: stickCentre.y});
  const startFrame = await page.evaluate(() => orbit.frameCount);
  let measured = null;
  for (let second = 0; second < 8; second++) {
    if (second === 4) {
      measured = await page.evaluate(() => [orbit.frameCount, performance.now()]);
    }
    if (second === 3) await shot('main_running');
    await fingerDown(2, jumpButton);
    await page.waitForTimeout(120);
    await fingerUp(2);
    await page.waitForTimeout(880);
  }
  const end = await page.evaluate(() => ({count: orbit.frameCount, now: performance.now()}));
  await fingerUp(1);
  const [count0, time0] = measured;
  const frameList = await page.evaluate(n => orbit.frames.slice(-n), end.count - count0);
  const seconds = (end.now - time0) / 1000;
  const fps = (end.count - count0) / seconds;
  const sorted = [...frameList].sort((a, b) => a - b);
  const slow = frameList.filter(s => s > 1.5 / 60).length;
  figures.main_fps = Number(fps.toFixed(1));
  figures.main_frame_ms_median = Number((sorted[sorted.length >> 1] * 1000).toFixed(2));
  figures.main_frame_ms_worst = Number((sorted[sorted.length - 1] * 1000).toFixed(2));
  figures.main_frames_over_25ms = slow;
  console.log(`     main: ${fps.toFixed(1)} frames a second over ${seconds.toFixed(1)} s ` +
              `(median frame ${figures.main_frame_ms_median} ms, worst ` +
              `${figures.main_frame_ms_worst} ms, ${slow} of ${frameList.length} over 25 ms)`);
  check(end.count - startFrame > 60, 'the game ran while played');
  check(await page.evaluate(() => orbit.scene) === 'main', 'still in main after the run');
  await shot('main_after_run');

  // The progress reached IndexedDB, whole, by the time each write returned.
  const played = await page.evaluate(storeReader);
  const kept = await keptFiles();
  check(kept[storeFile] === played,
        `IndexedDB holds the store as the game last wrote it (${JSON.stringify(storeValues(played))})`);
  const syncs = (await page.evaluate(() => orbit.syncs)).sort((a, b) => a - b);
  figures.store_syncs = syncs.length;
  figures.store_sync_ms_median = Number((syncs[syncs.length >> 1] || 0).toFixed(1));
  figures.store_sync_ms_worst = Number((syncs[syncs.length - 1] || 0).toFixed(1));
  console.log(`     the store copied its folder to IndexedDB ${syncs.length} times, holding the ` +
              `game ${figures.store_sync_ms_median} ms (median), ${figures.store_sync_ms_worst} ms ` +
              `at worst`);
  check(storeValues(played).CurrentPlayerScore > 0, 'the run in main scored');
  for (const [file, text] of Object.entries(kept)) {
    if (!/progress\.store(\.bak)?$/.test(file)) continue;
    const lines = text.split('\n');
    check(lines[0] === 'orbit-hop-store 1' && /^crc32 [0-9a-f]{8}$/.test(lines[lines.length - 2]),
          `${path.basename(file)} in IndexedDB is a complete store file`);
  }

  // A reload brings the same progress back before the game starts.
  check(await page.evaluate(() => !orbit.log.some(l => /progress store|progress:/.test(l))),
        'the store said nothing went wrong');
  if (!await loadTitle('after a reload')) return;
  await frames(30);
  const reloaded = await page.evaluate(storeReader);
  check(reloaded === played, `the progress survived the reload (${JSON.stringify(storeValues(reloaded))})`);
  check(!await page.evaluate(() => orbit.log.some(l => /progress store|progress:/.test(l))),
        'the reloaded store opened without a word from the store');
  await shot('title_after_reload');

  // A drag and a pinch move nothing on the page; held upright, the page asks to be turned.
  await fingerDown(1, onScreen(0.3, 0.5));
  await fingerDown(2, onScreen(0.6, 0.5));
  for (let i = 1; i <= 5; i++) {
    await fingerMove(1, onScreen(0.3 - i * 0.04, 0.5 - i * 0.06));
    await fingerMove(2, onScreen(0.6 + i * 0.04, 0.5 + i * 0.06));
  }
  await fingerUp(2);
  await fingerUp(1);
  await frames(10);
  const view = await page.evaluate(() => ({
    x: scrollX, y: scrollY, scale: visualViewport.scale,
    wide: document.documentElement.scrollWidth, high: document.documentElement.scrollHeight,
  }));
  check(view.x === 0 && view.y === 0 && view.scale === 1 && view.wide <= phone.width &&
        view.high <= phone.height, `the page neither scrolls nor zooms (${JSON.stringify(view)})`);
  check(!await page.isVisible('#turn'), 'held sideways, the page shows the game');
  await page.setViewportSize({width: phone.height, height: phone.width});
  await frames(10);
  check(await page.isVisible('#turn'), 'held upright, the page asks to be turned');
  await shot('upright');
  await page.setViewportSize({width: phone.width, height: phone.height});

  // What "add to home screen" reads.
  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel=manifest]');
    const m = await (await fetch(link.href)).json();
    const icons = [];
    for (const icon of m.icons) {
      const r = await fetch(new URL(icon.src, link.href));
      const bitmap = await createImageBitmap(await r.blob());
      icons.push(`${icon.sizes}:${bitmap.width}x${bitmap.height}`);
    }
    return {name: m.name, orientation: m.orientation, display: m.display, icons};
  });
  check(manifest.name === 'Orbit-Hop' && manifest.orientation === 'landscape' &&
        manifest.icons.includes('192x192:192x192') && manifest.icons.includes('512x512:512x512'),
        `the web app manifest names the game and its icons (${JSON.stringify(manifest)})`);
}

try {
  await play();
} catch (e) {
  check(false, 'the run went through: ' + (e.stack || e));
}
await keepLog();
fs.writeFileSync(path.join(outDir, 'game.log'), log.join('\n') + '\n');
// A game that plays as it should says little: which renderer draws, how far a level has loaded,
// a checkpoint reached, the character back at one. Anything else (a file it cannot read, a
// sound it cannot play, a store problem) is a fault here.
const expected = [/^drawing with the \S+ renderer$/, /^[0-9.]+$/, /^Activated Chekpoint \(.*\)$/,
                  /^Player Respawn$/];
const unexpected = log.filter(line => !expected.some(e => e.test(line)));
check(unexpected.length === 0,
      `the game's log holds nothing unexpected${unexpected.length ? ': ' + unexpected.join(' | ') : ''}`);
check(pageErrors.length === 0, `no errors on the page${pageErrors.length ? ': ' + pageErrors.join('; ') : ''}`);
fs.writeFileSync(path.join(outDir, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
await browser.close();
server.close();
console.log(`web_check: ${passes} passed, ${failures} failed`);
process.exit(failures ? 1 : 0);
