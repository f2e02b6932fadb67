// Plays Halvo's browser build in Debian's chromium as a phone would: a portrait 412x915
// viewport at a device pixel ratio of 2.625, touch only. The whole first start is done with
// real touches (the privacy notice, the how-to-play pages, the tutorial match with drags of
// the dock, the mode list, a first Basic stage, its pause panel and the way back to the menu);
// then the page is reloaded and the progress must still be there; the back key's quit question
// ends the game and the page says the tab can be closed. Pictures of the menu and of a match
// go to OUT_DIR; any error on the page's console fails the run.
//
//   node first-start.js URL OUT_DIR
'use strict';

const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [url, outDir] = process.argv.slice(2);
if (!url || !outDir) {
  console.error('usage: node first-start.js URL OUT_DIR');
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });

const consoleLines = [];
const problems = [];
let page;
// While the network is away on purpose, the browser's own reports of failed requests (the
// day check) are expected; nothing else is.
let offline = false;
const offlineNoise = /Failed to load resource|ERR_INTERNET_DISCONNECTED|net::ERR_/;

function step(text) {
  console.log(`web-test: ${text}`);
}

async function widget(name, timeoutMs = 30000) {
  const until = Date.now() + timeoutMs;
  for (;;) {
    const point = await page.evaluate((n) => window.halvo && window.halvo.started && !window.halvo.quit
      ? window.halvo.widgetPoint(n) : null, name);
    if (point) return point;
    if (Date.now() > until) throw new Error(`no pressable widget '${name}' after ${timeoutMs} ms`);
    await sleep(100);
  }
}

function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

// A finger's tap: down and up at the widget's centre, a few frames apart.
async function tap(name, timeoutMs) {
  const p = await widget(name, timeoutMs);
  const touch = await page.touchscreen.touchStart(p.x, p.y);
  await sleep(80);
  await touch.end();
  step(`tapped ${name} at ${p.x.toFixed(0)},${p.y.toFixed(0)}`);
  await sleep(300);
}

// One finger drags across the lower half of the board; halfway a second finger lands and
// lifts again, which must not end or move the first one's drag.
async function dragDock(fromX, toX, y) {
  const finger = await page.touchscreen.touchStart(fromX, y);
  const steps = 12;
  for (let i = 1; i <= steps; ++i) {
    await finger.move(fromX + ((toX - fromX) * i) / steps, y);
    await sleep(30);
    if (i === steps / 2) {
      const second = await page.touchscreen.touchStart(60, 200);
      await sleep(60);
      await second.end();
    }
  }
  await finger.end();
}

// The end of the tutorial and the rewards it unlocks each show a dialog with Continue; they
// are answered until `name` can be pressed.
async function answerDialogsUntil(name, timeoutMs) {
  const until = Date.now() + timeoutMs;
  while (Date.now() < until) {
    const ready = await page.evaluate((n) => window.halvo.widgetPoint(n), name);
    if (ready) return ready;
    const dialog = await page.evaluate(() => window.halvo.widgetPoint('ConfirmBox/Continue'));
    if (dialog) await tap('ConfirmBox/Continue');
    else await sleep(200);
  }
  throw new Error(`no pressable widget '${name}' after ${timeoutMs} ms`);
}

async function shoot(name) {
  const file = path.join(outDir, name);
  await page.screenshot({ path: file });
  step(`picture ${file}`);
}

async function saveState() {
  return page.evaluate(() => {
    const doc = window.halvo.exportSave();
    if (!doc) return null;
    const s = doc.GameSettings || {};
    const flag = (key) => {
      const i = (s.BoolsKeys || []).indexOf(key);
      return i >= 0 ? s.BoolsValues[i] : null;
    };
    return {
      xp: doc.XpManager ? doc.XpManager.xp : null,
      stars: doc.IapMoney ? doc.IapMoney.Value : null,
      tutorialDone: flag('HasUserFinishedTutorial'),
    };
  });
}

// The game writes its save within a frame or two of a change; the page then copies the data
// folder to the browser's storage.
async function waitStored(timeoutMs = 15000) {
  await sleep(1000);
  await page.waitForFunction(() => !window.halvo.storing(), { timeout: timeoutMs });
}

async function loadPage(label) {
  const started = Date.now();
  await page.goto(url, { waitUntil: 'load', timeout: 60000 });
  await page.waitForFunction(() => window.halvo && window.halvo.firstFrameMs, { timeout: 60000 });
  const firstFrameMs = await page.evaluate(() => window.halvo.firstFrameMs);
  step(`${label}: first frame ${firstFrameMs.toFixed(0)} ms after the page started loading ` +
       `(${Date.now() - started} ms by the test's clock)`);
  return firstFrameMs;
}

async function main() {
  // Sound waits for a gesture, as on a phone (headless chromium would allow it at once).
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio',
                '--autoplay-policy=user-gesture-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: process.env.HALVO_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args,
    userDataDir: path.join(outDir, 'profile'),
  });
  const result = { ok: false };
  try {
    page = await browser.newPage();
    page.on('console', (m) => {
      const line = `[${m.type()}] ${m.text()}`;
      consoleLines.push(line);
      if (m.type() === 'error' && !(offline && offlineNoise.test(line))) problems.push(line);
    });
    page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
    await page.emulate({
      viewport: { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true },
      userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
                 'Chrome/156.0.0.0 Mobile Safari/537.36',
    });

    result.firstFrameMs = await loadPage('first load');
    result.canvas = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return { width: c.width, height: c.height, cssWidth: c.clientWidth, cssHeight: c.clientHeight,
               scrollable: document.scrollingElement.scrollHeight > window.innerHeight };
    });
    step(`canvas ${JSON.stringify(result.canvas)}`);

    result.soundBeforeTouch = await page.evaluate(() => window.halvo.soundState());
    await tap('GdprConsentOk', 30000);
    result.soundAfterTouch = await page.evaluate(() => window.halvo.soundState());
    step(`sound ${result.soundBeforeTouch} before the first touch, ${result.soundAfterTouch} after it`);
    if (result.soundAfterTouch !== 'running') problems.push('the sound did not start at the first touch');
    // Next until the last page offers Play (a touch during a page's slide may not count).
    await widget('HowToPlay/Next', 15000);
    for (let i = 0; i < 12 && !(await page.evaluate(() => window.halvo.widgetPoint('HowToPlay/Play'))); ++i)
      await tap('HowToPlay/Next');
    await tap('HowToPlay/Play');
    // The tutorial match: the dock dragged left and right by one finger, a second finger
    // landing in the middle of each drag.
    await sleep(1500);
    await shoot('tutorial.png');
    for (let i = 0; i < 3; ++i) {
      await dragDock(120, 300, 700);
      await dragDock(300, 120, 700);
    }
    step('tutorial dragged');
    await answerDialogsUntil('Menu/Play', 300000);
    await sleep(500);
    await shoot('menu.png');
    await tap('Menu/Play');
    await tap('ModeList/BasicStage/Play');
    await widget('Hud/Pause', 30000);
    await sleep(1500);
    await dragDock(150, 260, 700);
    await shoot('match.png');
    await tap('Hud/Pause');
    await tap('Hud/Quit');
    await tap('Hud/QuitYes');
    await widget('Menu/Play', 30000);
    await waitStored();
    result.before = await saveState();
    step(`progress before the reload: ${JSON.stringify(result.before)}`);

    result.reloadFirstFrameMs = await loadPage('reload');
    // A returning player: no privacy notice, no pages, straight to the menu.
    await widget('Menu/Play', 30000);
    const noticeAgain = await page.evaluate(() => window.halvo.widgetPoint('GdprConsentOk'));
    result.after = await saveState();
    step(`progress after the reload: ${JSON.stringify(result.after)}`);
    if (noticeAgain) problems.push('the privacy notice came again after the reload');
    if (!result.before || JSON.stringify(result.before) !== JSON.stringify(result.after))
      problems.push('the progress changed across the reload');
    if (!result.before || result.before.tutorialDone !== true)
      problems.push('the tutorial is not marked finished');
    if (!result.before || !(result.before.xp > 0)) problems.push('no experience was earned');

    // The offline copy: with the network gone the page still loads and plays from it.
    result.offlineCopy = await page.evaluate(() => !!navigator.serviceWorker.controller);
    offline = true;
    await page.setOfflineMode(true);
    result.offlineFirstFrameMs = await loadPage('reload without a network');
    await widget('Menu/Play', 30000);
    await page.setOfflineMode(false);
    offline = false;
    if (!result.offlineCopy) problems.push('no service worker controls the page');

    // A turn of the phone: the canvas follows the screen both ways, at the same pixel ratio.
    const phone = { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };
    for (const view of [{ ...phone, width: 915, height: 412, isLandscape: true }, phone]) {
      await page.setViewport(view);
      await sleep(1000);
      const size = await page.evaluate(() => [document.getElementById('canvas').width,
                                              document.getElementById('canvas').height]);
      const want = [Math.round(view.width * 2.625), Math.round(view.height * 2.625)];
      step(`turned to ${view.width}x${view.height}: canvas ${size.join('x')}`);
      if (Math.abs(size[0] - want[0]) > 2 || Math.abs(size[1] - want[1]) > 2)
        problems.push(`the canvas is ${size.join('x')} on a ${view.width}x${view.height} screen`);
    }
    await widget('Menu/Play', 15000);

    // The browser's Back button is the back key: the quit question, answered no; the page
    // stays. Then Escape, the other back key: the question again, yes, the page's closing word.
    await page.goBack();
    await tap('ConfirmBox/No', 15000);
    if (!page.url().startsWith(url)) problems.push(`Back left the game for ${page.url()}`);
    await widget('Menu/Play', 15000);
    await page.keyboard.press('Escape');
    await tap('ConfirmBox/Yes', 15000);
    await page.waitForFunction(() => window.halvo.quit, { timeout: 15000 });
    result.quitText = await page.evaluate(() => document.getElementById('status').textContent);
    step(`after quitting the page says: ${result.quitText}`);
    if (!/close this tab/.test(result.quitText)) problems.push('the page does not say the tab can be closed');
    result.ok = problems.length === 0;
  } catch (e) {
    problems.push(`the flow stopped: ${e.message}`);
    if (page) {
      await shoot('failure.png').catch(() => {});
      result.events = await page.evaluate(() => window.halvo && window.halvo.events).catch(() => null);
    }
  } finally {
    await browser.close();
  }
  fs.writeFileSync(path.join(outDir, 'console.txt'), consoleLines.join('\n') + '\n');
  result.problems = problems;
  fs.writeFileSync(path.join(outDir, 'result.json'), JSON.stringify(result, null, 2) + '\n');
  for (const p of problems) console.error(`web-test: ${p}`);
  console.log(`web-test: ${result.ok ? 'passed' : 'FAILED'}; details in ${outDir}`);
  process.exit(result.ok ? 0 : 1);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
