// Plays the browser build in headless Chromium as a phone would: a 390 x 844 touch screen, the
// first route climbed with real touch events, then a reload that must find the progress kept;
// then a friend's route opened from a "#route=CODE" address and climbed by touch too.
// Usage: node play.mjs URL OUT_DIR   (the page already served at URL; screenshots go to OUT_DIR)
import { chromium } from 'playwright-core';
import fs from 'node:fs';
import path from 'node:path';
import { phoneFinger } from './touch.mjs';

const url = process.argv[2] || 'http://127.0.0.1:8080/';
const out = process.argv[3] || 'web-shots';
fs.mkdirSync(out, { recursive: true });

// The optimal climb of the first route, as the route solver gives it.
const firstRoute = 'right_left_right';
const moves = ['hands right', 'hands up', 'feet up', 'hands up', 'hands left', 'feet right', 'feet up', 'hands up',
               'feet up', 'hands up', 'hands right', 'feet left', 'feet up', 'hands up', 'feet up', 'hands up'];

// A friend's route as a share code: a ladder of three holds between the start and the top
// (`topout route code` of it), with its optimal climb; and the code with one character changed.
const sharedCode = 'BHhAVg8YMGDgGCx';
const sharedMoves = ['hands up', 'feet up', 'hands up', 'feet up', 'hands up', 'feet up', 'hands up'];
const alteredCode = sharedCode.slice(0, 6) + (sharedCode[6] === 'A' ? 'B' : 'A') + sharedCode.slice(7);

const measureSeconds = 3;
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox', '--autoplay-policy=no-user-gesture-required'],
});
let failed = false;
const fail = (why) => { throw new Error(why); };
try {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
  // Counts the game's vibrations (the headless browser has no motor to show them).
  await context.addInitScript(() => {
    window.topoutVibrations = 0;
    navigator.vibrate = () => { window.topoutVibrations++; return true; };
  });
  const page = await context.newPage();
  const log = [];
  page.on('console', (message) => log.push(message.text()));
  page.on('pageerror', (error) => log.push('page error: ' + error.message));
  const cdp = await context.newCDPSession(page);

  const started = async () => {
    await page.waitForFunction(() => window.Module && Module.topoutFrames && Module.topoutFrames.length > 10, null, { timeout: 90000 });
  };
  const dump = () => page.evaluate(() => {
    Module.ccall('topout_dump', 'number', ['string'], ['/tmp/screen.json']);
    return JSON.parse(FS.readFile('/tmp/screen.json', { encoding: 'utf8' }));
  });
  const controlAt = (name) => page.evaluate((n) => Module.ccall('topout_control_at', 'string', ['string'], [n]), name);
  const until = async (what, test, seconds = 20) => {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      const value = await test();
      if (value) return value;
      if (Date.now() > end) fail('timed out waiting for ' + what);
      await page.waitForTimeout(100);
    }
  };
  const { tap, swipe } = phoneFinger(page, cdp, controlAt, until);
  const shot = (name) => page.screenshot({ path: path.join(out, name) });

  await page.goto(url);
  await started();
  await page.waitForTimeout(1500);
  await shot('title.png');
  await tap('playButton');
  await tap('touchChoiceBtn');
  // Browsers let sound start only inside a gesture: the first touches have started it.
  const audio = await page.evaluate(() => ({ state: Module.topoutAudio.context?.state, scheduled: Module.topoutAudio.next }));
  if (audio.state !== 'running' || !(audio.scheduled > 0)) fail('no sound after the first touch: ' + JSON.stringify(audio));
  await until('the climb to start', async () => (await dump()).wall?.route === firstRoute);
  // A swipe to no hold is refused, and the phone vibrates.
  const vibrated = () => page.evaluate(() => window.topoutVibrations > 0);
  await until('the refused move to vibrate', async () => {
    if (await vibrated()) return true;
    await swipe('hands left');
    await page.waitForTimeout(700);
    return vibrated();
  });
  if ((await dump()).wall.moves !== 0) fail('a refused move was counted');
  // Taps on the climb's buttons are presses, never swipes: the pause button, the pause page's
  // Resume (gone by the time the finger lifts) and the hint move nothing, not even a refusal.
  await page.waitForTimeout(1000);
  const vibrationsBefore = await page.evaluate(() => window.topoutVibrations);
  await tap('pauseBtn');
  await tap('PauseMenu/unpauseBtn');
  await page.waitForTimeout(700);
  await tap('hintBtn');
  await page.waitForTimeout(1000);
  if ((await dump()).wall.moves !== 0) fail('a tap on a button was counted as a move');
  if ((await page.evaluate(() => window.topoutVibrations)) !== vibrationsBefore) fail('a tap on a button was taken for a swipe');
  let frameTimes = [];
  for (let i = 0; i < moves.length; i++) {
    const before = (await dump()).wall.moves;
    await until(`move ${i + 1} (${moves[i]}) to count`, async () => {
      const now = (await dump()).wall;
      if (now.moves > before) return true;
      await swipe(moves[i]);
      await page.waitForTimeout(700);
      return (await dump()).wall.moves > before;
    }, 30);
    if (i === 7) {
      await shot('climbing.png');
      await page.evaluate(() => { Module.topoutFrames.length = 0; });
      await page.waitForTimeout(measureSeconds * 1000);
      frameTimes = await page.evaluate(() => Module.topoutFrames.slice());
    }
  }
  await until('the success page', () => controlAt('SUCCESS_MENU/nextBtn'), 30);
  // The page counts the moves up and fills the stars one by one.
  await page.waitForTimeout(9000);
  await shot('top.png');
  await until('the progress to be stored', () => page.evaluate(() => Module.topoutStore.rounds > 0 && !Module.topoutStore.busy));

  await page.reload();
  await started();
  await page.waitForTimeout(1500);
  await shot('reloaded.png');
  await tap('playButton');
  const next = await until('the next climb', async () => {
    const wall = (await dump()).wall;
    return wall && wall.route;
  });
  if (next === firstRoute) fail('after the reload Play climbs ' + firstRoute + ' again: the progress was lost');
  await page.waitForTimeout(4000);
  await shot('next-route.png');
  await page.setViewportSize({ width: 844, height: 390 });
  await page.waitForTimeout(1500);
  await shot('landscape.png');

  // The tab hidden in the middle of the climb: it pauses and the sound stops; back again, the
  // sound plays on and the climb waits on its pause page until the player resumes it.
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  const soundState = () => page.evaluate(() => Module.topoutAudio.context?.state);
  await until('the climb to be under way', () => controlAt('pauseBtn'));
  await setHidden(true);
  await until('the sound to stop while hidden', async () => (await soundState()) === 'suspended', 5);
  // The pause page is up at once and can be pressed once its fade has begun.
  await until('hiding the page to pause the climb', () => controlAt('unpauseBtn'), 5);
  if (!log.some((line) => line.includes('page hidden: sound off'))) fail('the page did not say it went quiet');
  await setHidden(false);
  await until('the sound to come back', async () => (await soundState()) === 'running', 5);
  await page.waitForTimeout(1000);
  if (!(await controlAt('unpauseBtn'))) fail('the climb did not wait on its pause page after the page came back');
  await shot('back-from-hidden.png');
  await tap('unpauseBtn');

  // A reload in the middle of a save: the settings file is written as the switch flips and the
  // page goes at once; whatever the browser kept must be a whole file, old or new.
  await tap('pauseBtn');
  await tap('PauseMenu/soundToggle');
  await page.reload();
  await started();
  const stored = await page.evaluate(() => FS.readdir('/data').filter((name) => name.endsWith('.json'))
    .map((name) => [name, FS.readFile('/data/' + name, { encoding: 'utf8' })]));
  for (const [name, text] of stored) {
    try { JSON.parse(text); } catch (error) { fail(`${name} was torn by the reload: ${error.message}`); }
  }
  if (!stored.length) fail('nothing was kept in the data folder');

  // Offline after the first visit: the service worker serves the kept files.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  await page.reload();
  await started();
  await context.setOffline(false);

  await context.close();

  // A friend's route: the address ending in "#route=CODE" keeps it among the player's routes and
  // climbs it at once, by touch; the menu after the top is the list of the player's routes.
  const friend = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
  const friendPage = await friend.newPage();
  friendPage.on('console', (message) => log.push(message.text()));
  friendPage.on('pageerror', (error) => log.push('page error: ' + error.message));
  const friendCdp = await friend.newCDPSession(friendPage);
  const friendDump = () => friendPage.evaluate(() => {
    Module.ccall('topout_dump', 'number', ['string'], ['/tmp/screen.json']);
    return JSON.parse(FS.readFile('/tmp/screen.json', { encoding: 'utf8' }));
  });
  const friendControl = (name) => friendPage.evaluate((n) => Module.ccall('topout_control_at', 'string', ['string'], [n]), name);
  const friendTouch = (type, points) => friendCdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  const friendTap = async (name) => {
    const end = Date.now() + 20000;
    let at = '';
    while (!(at = await friendControl(name))) {
      if (Date.now() > end) fail('timed out waiting for ' + name + ' on the shared route\'s page');
      await friendPage.waitForTimeout(100);
    }
    const [x, y] = at.split(' ').map(Number);
    await friendTouch('touchStart', [{ x, y, id: 1 }]);
    await friendPage.waitForTimeout(60);
    await friendTouch('touchEnd', []);
    await friendPage.waitForTimeout(60);
  };
  const friendSwipe = async (move) => {
    const [part, direction] = move.split(' ');
    const x = part === 'hands' ? 390 * 0.75 : 390 * 0.25, y = 844 * 0.55;
    const [dx, dy] = { up: [0, -1], down: [0, 1], left: [-1, 0], right: [1, 0] }[direction];
    await friendTouch('touchStart', [{ x, y, id: 7 }]);
    for (let step = 1; step <= 5; step++) {
      await friendPage.waitForTimeout(20);
      await friendTouch('touchMove', [{ x: x + dx * 28 * step, y: y + dy * 28 * step, id: 7 }]);
    }
    await friendPage.waitForTimeout(20);
    await friendTouch('touchEnd', []);
  };
  const friendStarted = () => friendPage.waitForFunction(() => window.Module && Module.topoutFrames && Module.topoutFrames.length > 10, null, { timeout: 90000 });
  // A code with one character changed is refused on the title, and nothing is kept.
  await friendPage.goto(url + '#route=' + alteredCode);
  await friendStarted();
  await friendPage.waitForTimeout(1000);
  const refusal = (await friendDump()).controls.find((c) => c.name === 'messageTxt' && c.alpha > 0.5);
  if (!refusal || !/cannot be opened/.test(refusal.text.replace(/\s+/g, ' '))) fail('an altered code was not refused on the page: ' + JSON.stringify(refusal));
  if (await friendPage.evaluate(() => FS.analyzePath('/data/routes').exists && FS.readdir('/data/routes').length > 2))
    fail('an altered code left a route behind');
  await friendPage.screenshot({ path: path.join(out, 'shared-refused.png') });
  // Another address ending in a code, loaded afresh (from the same page it would only move the hash).
  await friendPage.goto('about:blank');
  await friendPage.goto(url + '#route=' + sharedCode);
  await friendStarted();
  await friendTap('touchChoiceBtn');
  const sharedRoute = 'shared_' + sharedCode.slice(-6);
  const endClimb = Date.now() + 30000;
  while ((await friendDump()).wall?.route !== sharedRoute) {
    if (Date.now() > endClimb) fail('the address #route=CODE did not open the shared route');
    await friendPage.waitForTimeout(200);
  }
  await friendPage.waitForTimeout(1000);
  await friendPage.screenshot({ path: path.join(out, 'shared-climb.png') });
  for (let i = 0; i < sharedMoves.length; i++) {
    const before = (await friendDump()).wall.moves;
    const end = Date.now() + 30000;
    for (;;) {
      await friendSwipe(sharedMoves[i]);
      await friendPage.waitForTimeout(700);
      if ((await friendDump()).wall.moves > before) break;
      if (Date.now() > end) fail(`shared route: move ${i + 1} (${sharedMoves[i]}) never counted`);
    }
  }
  await friendTap('SUCCESS_MENU/menuBtn');
  const listed = Date.now() + 20000;
  for (;;) {
    const row = (await friendDump()).controls.find((c) => c.name === 'ownRouteName' && c.alpha > 0.5);
    if (row && row.text === sharedRoute) break;
    if (Date.now() > listed) fail('after its top the shared route is not in the player\'s routes');
    await friendPage.waitForTimeout(200);
  }
  await friendPage.screenshot({ path: path.join(out, 'shared-your-routes.png') });
  await friend.close();

  // A desktop browser: no touch screen, so the game takes the mouse and the keys; the title
  // and the first climb at a landscape 1920 x 1080 and a portrait 1080 x 1920 and 540 x 960.
  for (const [width, height] of [[1920, 1080], [1080, 1920], [540, 960]]) {
    const desk = await browser.newContext({ viewport: { width, height } });
    const deskPage = await desk.newPage();
    deskPage.on('pageerror', (error) => log.push('page error: ' + error.message));
    await deskPage.goto(url);
    await deskPage.waitForFunction(() => window.Module && Module.topoutFrames && Module.topoutFrames.length > 10, null, { timeout: 90000 });
    await deskPage.waitForTimeout(1500);
    await deskPage.screenshot({ path: path.join(out, `desktop-${width}x${height}-title.png`) });
    const end = Date.now() + 20000;
    let play = '';
    while (!play && Date.now() < end) {
      play = await deskPage.evaluate(() => Module.ccall('topout_control_at', 'string', ['string'], ['playButton']));
      if (!play) await deskPage.waitForTimeout(100);
    }
    if (!play) fail('the desktop page shows no Play button');
    const [px, py] = play.split(' ').map(Number);
    await deskPage.mouse.click(px, py);
    // The climb has begun once the first-climb question can be answered.
    const asked = Date.now() + 30000;
    while (!(await deskPage.evaluate(() => Module.ccall('topout_control_at', 'string', ['string'], ['touchChoiceBtn'])))) {
      if (Date.now() > asked) fail('the desktop page never asked how to climb');
      await deskPage.waitForTimeout(100);
    }
    await deskPage.waitForTimeout(1000);
    const wall = await deskPage.evaluate(() => {
      Module.ccall('topout_dump', 'number', ['string'], ['/tmp/screen.json']);
      return JSON.parse(FS.readFile('/tmp/screen.json', { encoding: 'utf8' })).wall;
    });
    if (!wall || wall.route !== firstRoute) fail('a click on Play did not start the first climb on the desktop page');
    await deskPage.screenshot({ path: path.join(out, `desktop-${width}x${height}-climb.png`) });
    await desk.close();
  }

  // A browser without WebGL: the page says so instead of hanging on its loading bar.
  const plain = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: ['--disable-3d-apis', '--no-sandbox'] });
  try {
    const plainPage = await plain.newPage();
    await plainPage.goto(url);
    await plainPage.waitForFunction(() => /cannot start/.test(document.getElementById('status').textContent), null, { timeout: 60000 })
      .catch(() => fail('without WebGL the page does not say that the game cannot start'));
  } finally {
    await plain.close();
  }

  const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)] || 0;
  const p99 = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length * 0.99)] || 0;
  const frames = frameTimes.map((f) => f[0]), draws = frameTimes.map((f) => f[1]);
  console.log(`web test: ${firstRoute} climbed by touch in ${moves.length} moves; after the reload Play opens ${next}`);
  console.log('web test: a refused move vibrated; the page started again offline from its service worker');
  console.log(`web test: #route=${sharedCode} opened the shared route, climbed by touch in ${sharedMoves.length} moves; an altered code was refused`);
  console.log('web test: a hidden page paused the climb and stopped the sound; shown again, the sound came back');
  console.log(`web test: kept whole across a reload during a save: ${stored.map(([name]) => name).join(', ')}`);
  console.log(`web test: climbing frame ${median(frames).toFixed(2)} ms median, ${p99(frames).toFixed(2)} ms p99; ` +
              `drawing ${median(draws).toFixed(2)} ms median; ${(frames.length / measureSeconds).toFixed(1)} frames a second ` +
              `shown at 1170x2532`);
  const problems = log.filter((line) => /page error|Aborted|RuntimeError/.test(line));
  if (problems.length) fail('the page reported: ' + problems.join('; '));
  fs.writeFileSync(path.join(out, 'console.txt'), log.join('\n') + '\n');
} catch (error) {
  failed = true;
  console.error('web test failed: ' + error.message);
} finally {
  await browser.close();
}
process.exit(failed ? 1 : 0);
