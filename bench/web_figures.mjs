// The browser build's figures, measured in headless Chromium on a 390 x 844 touch screen: the
// memory from the title on through a climb of the first route, the first drawn frame after the
// download, and the longest frame while the sound bank is being made. Not part of CI.
//
// Usage: tools/web.sh --build-only && node bench/web_figures.mjs [SITE_DIR] [RUNS]
// (SITE_DIR defaults to build-web/site; each run is a fresh browser; the medians close the report).
// It needs the npm packages of tests/web (`npm ci` there) and chromium.
import { createRequire } from 'node:module';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { phoneFinger } from '../tests/web/touch.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(here, '..', 'tests', 'web', 'package.json'));
const { chromium } = require('playwright-core');

const site = path.resolve(process.argv[2] || path.join(here, '..', 'build-web', 'site'));
const runs = Number(process.argv[3] || 3);
if (!fs.existsSync(path.join(site, 'topout.wasm'))) {
  console.error(`web figures: no topout.wasm in ${site} (build it with tools/web.sh --build-only)`);
  process.exit(2);
}

// A plain server on the loopback address, with the lengths the loading bar reads.
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.json': 'application/json',
                '.webmanifest': 'application/manifest+json', '.png': 'image/png' };
const server = http.createServer((request, response) => {
  const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
  const file = path.join(site, name === '/' ? 'index.html' : name);
  if (!file.startsWith(site) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    response.writeHead(404).end();
    return;
  }
  const body = fs.readFileSync(file);
  response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                            'Content-Length': body.length, 'Cache-Control': 'no-store' });
  response.end(body);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const url = `http://127.0.0.1:${server.address().port}/`;

// The optimal climb of the first route.
const moves = ['hands right', 'hands up', 'feet up', 'hands up', 'hands left', 'feet right', 'feet up', 'hands up',
               'feet up', 'hands up', 'hands right', 'feet left', 'feet up', 'hands up', 'feet up', 'hands up'];
const mb = (bytes) => bytes / (1024 * 1024);

async function measure() {
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox',
           '--autoplay-policy=no-user-gesture-required', '--enable-precise-memory-info'],
  });
  try {
    const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3,
                                               hasTouch: true, isMobile: true });
    // Every gap between two animation frames the browser gave the page, from its first script on.
    await context.addInitScript(() => {
      window.figureFrames = [];
      const tick = (now) => { window.figureFrames.push(now); requestAnimationFrame(tick); };
      requestAnimationFrame(tick);
    });
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await page.goto(url);
    await page.waitForFunction(() => window.Module && Module.topoutFirstFrameMs > 0, null, { timeout: 90000 });

    const memory = () => page.evaluate(() => {
      const wasm = (Module.HEAP8 && Module.HEAP8.length) || (Module.asm && Module.asm.memory && Module.asm.memory.buffer.byteLength) || 0;
      const js = performance.memory ? performance.memory.usedJSHeapSize : 0;
      return { wasm, js };
    });
    const peak = { wasm: 0, js: 0, both: 0 };
    const sample = async () => {
      const now = await memory();
      peak.wasm = Math.max(peak.wasm, now.wasm);
      peak.js = Math.max(peak.js, now.js);
      peak.both = Math.max(peak.both, now.wasm + now.js);
      return now;
    };
    const title = await sample();

    // The first frame after the last byte of the program and its files arrived.
    const start = await page.evaluate(() => {
      const ends = performance.getEntriesByType('resource')
        .filter((entry) => /topout\.(wasm|data|js)$/.test(entry.name)).map((entry) => entry.responseEnd);
      return { firstFrame: Module.topoutFirstFrameMs, downloaded: Math.max(...ends) };
    });

    // The longest frame until the sound bank has made every clip of the title's place.
    await page.waitForFunction(() => Module.topoutSoundsMadeMs > 0, null, { timeout: 60000 });
    const sounds = await page.evaluate(() => {
      const from = Module.topoutFirstFrameMs, to = Module.topoutSoundsMadeMs;
      let gap = 0;
      for (let i = 1; i < window.figureFrames.length; i++)
        if (window.figureFrames[i] > from && window.figureFrames[i - 1] <= to)
          gap = Math.max(gap, window.figureFrames[i] - window.figureFrames[i - 1]);
      return { gap, madeIn: to - from, gameFrame: Module.topoutSoundFrameMs || 0 };
    });

    // Through a climb: Play, the touch controls, the first route's moves.
    const dump = () => page.evaluate(() => {
      Module.ccall('topout_dump', 'number', ['string'], ['/tmp/screen.json']);
      return JSON.parse(FS.readFile('/tmp/screen.json', { encoding: 'utf8' }));
    });
    const controlAt = (name) => page.evaluate((n) => Module.ccall('topout_control_at', 'string', ['string'], [n]), name);
    const until = async (what, test, seconds = 30) => {
      const end = Date.now() + seconds * 1000;
      for (;;) {
        await sample();
        const value = await test();
        if (value) return value;
        if (Date.now() > end) throw new Error('timed out waiting for ' + what);
        await page.waitForTimeout(100);
      }
    };
    const { tap, swipe } = phoneFinger(page, cdp, controlAt, until);
    await tap('playButton');
    await tap('touchChoiceBtn');
    await until('the climb to start', async () => (await dump()).wall?.route === 'right_left_right');
    await until('the climb to be under way', () => controlAt('pauseBtn'));
    for (const move of moves) {
      const before = (await dump()).wall.moves;
      await until(`${move} to count`, async () => {
        if ((await dump()).wall.moves > before) return true;
        await swipe(move);
        await page.waitForTimeout(700);
        return (await dump()).wall.moves > before;
      });
    }
    await until('the success page', () => controlAt('SUCCESS_MENU/nextBtn'));
    await page.waitForTimeout(2000);
    await sample();
    // Each batch the sound bank made: the title's, then the climb's place.
    const batches = await page.evaluate(() => Module.topoutSoundBatches || []);
    await context.close();
    return { title, peak, firstFrameAfterDownload: start.firstFrame - start.downloaded, firstFrame: start.firstFrame, sounds, batches };
  } finally {
    await browser.close();
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const results = [];
try {
  for (let run = 1; run <= runs; run++) {
    const r = await measure();
    results.push(r);
    console.log(`run ${run}: title wasm ${mb(r.title.wasm).toFixed(1)} MB js ${mb(r.title.js).toFixed(1)} MB; ` +
                `peak wasm ${mb(r.peak.wasm).toFixed(1)} MB js ${mb(r.peak.js).toFixed(1)} MB both ${mb(r.peak.both).toFixed(1)} MB; ` +
                `first frame ${r.firstFrameAfterDownload.toFixed(0)} ms after the download (${r.firstFrame.toFixed(0)} ms from navigation); ` +
                `sounds made in ${r.sounds.madeIn.toFixed(0)} ms, longest frame then ${r.sounds.gap.toFixed(1)} ms ` +
                `(the game's own longest frame then ${r.sounds.gameFrame.toFixed(1)} ms); ` +
                `game's longest frame by batch: ${r.batches.map((b) => `${b.place || 'title'} ${b.longestFrameMs.toFixed(1)} ms`).join(', ')}`);
  }
} finally {
  server.close();
}
console.log(`median: heap peak ${mb(median(results.map((r) => r.peak.both))).toFixed(1)} MB ` +
            `(wasm ${mb(median(results.map((r) => r.peak.wasm))).toFixed(1)} MB, js ${mb(median(results.map((r) => r.peak.js))).toFixed(1)} MB), ` +
            `first frame after download ${median(results.map((r) => r.firstFrameAfterDownload)).toFixed(0)} ms, ` +
            `longest frame while making the title's sounds ${median(results.map((r) => r.sounds.gap)).toFixed(1)} ms ` +
            `(the game's own ${median(results.map((r) => r.sounds.gameFrame)).toFixed(1)} ms; ` +
            `any batch ${median(results.map((r) => Math.max(...r.batches.map((b) => b.longestFrameMs)))).toFixed(1)} ms)`);
