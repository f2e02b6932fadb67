// The benchmark in the browser: opens the page with `?benchmark` in Debian's headless chromium
// at 540x960 (device pixel ratio 1, as the window's benchmark), waits for the game's report
// and prints one JSON line: the report's frame times, the first frame's time after the page
// started loading, and the bytes the page's files took on the wire.
//
//   node benchmark.js URL
'use strict';

const puppeteer = require('puppeteer-core');

async function main() {
  const url = process.argv[2];
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: process.env.HALVO_CHROMIUM || '/usr/bin/chromium', headless: true, args,
  });
  try {
    const page = await browser.newPage();
    const errors = [];
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    page.on('pageerror', (e) => errors.push(e.message));
    let wireBytes = 0;
    const client = await page.createCDPSession();
    await client.send('Network.enable');
    await client.send('Network.setCacheDisabled', { cacheDisabled: true });
    client.on('Network.loadingFinished', (e) => { wireBytes += e.encodedDataLength; });
    await page.setViewport({ width: 540, height: 960, deviceScaleFactor: 1 });
    const sep = url.includes('?') ? '&' : '?';
    await page.goto(`${url}${sep}benchmark`, { waitUntil: 'load', timeout: 60000 });
    await page.waitForFunction(() => window.halvo && window.halvo.firstFrameMs, { timeout: 60000 });
    await page.waitForFunction(() => window.halvo.benchmark, { timeout: 600000, polling: 500 });
    const out = await page.evaluate(() => ({
      firstFrameMs: window.halvo.firstFrameMs,
      report: window.halvo.benchmark,
    }));
    out.wireBytes = wireBytes;
    out.errors = errors;
    console.log(JSON.stringify(out));
  } finally {
    await browser.close();
  }
}

main().catch((e) => {
  console.error(`web-bench: ${e.message}`);
  process.exit(1);
});
