'use strict';
// The page in Debian's Chromium, as a user works it: a link, typing and
// Enter, each aid, a schedule opened, pasted and downloaded, the phone's
// width. Any message on the console fails the test.
//   node check-page.js VENDREL_HTML VENDREL_CALC EXAMPLES SCREENSHOT_DIR
const assert = require('node:assert/strict');
const {spawnSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const [pagePath, calc, examples, shots] = process.argv.slice(2);
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'vendrel-page-'));
const pageUrl = `file://${path.resolve(pagePath)}`;
const ids = {flow: 1000, diameter: 1004, roughness: 1005, viscosity: 1006, velocity: 1007, lambda: 1008,
             frictionRate: 1009, reynolds: 1010, roughReynolds: 1011, status: 1001};

// What vendrel-calc --csv gives for one row, by its column names.
function linuxRow(inputs) {
  const file = path.join(work, 'row.csv');
  fs.writeFileSync(file, `flow,diameter,roughness,viscosity\n${inputs.join(',')}\n`);
  const run = spawnSync(calc, ['--csv', file], {env: {...process.env, XDG_DATA_HOME: '/nonexistent'}});
  const [head, row] = run.stdout.toString().trim().split('\n').map((line) => line.split(','));
  return Object.fromEntries(head.map((name, i) => [name, row[i]]));
}

async function texts(page) {
  return page.evaluate((ids) => Object.fromEntries(Object.entries(ids).map(([name, id]) => {
    const e = document.getElementById(`c${id}`);
    return [name, e.tagName === 'INPUT' ? e.value : e.textContent];
  })), ids);
}

async function open(browser, query = '', width = 1280) {
  const page = await browser.newPage();
  page.problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warn')
      page.problems.push(`console ${message.type()}: ${message.text()}`);
  });
  page.on('pageerror', (error) => page.problems.push(`uncaught: ${error.message}`));
  page.on('request', (request) => {
    if (!request.url().startsWith('file:') && !request.url().startsWith('data:') &&
        !request.url().startsWith('blob:'))
      page.problems.push(`request: ${request.url()}`);
  });
  await page.setViewport({width, height: 900});
  await page.goto(`${pageUrl}${query}`);
  await page.waitForSelector('html[data-ready="true"]');
  return page;
}

// Types over an entry of the calculator (c), the fluid prompt (f) or the
// size window (s).
async function retype(page, id, text, form = 'c') {
  await page.click(`#${form}${id}`, {clickCount: 3});
  await page.keyboard.press('Backspace');
  await page.type(`#${form}${id}`, text);
}

// The cells of a CSV line as vendrel-calc quotes them.
function cells(line) {
  return [...line.matchAll(/("(?:[^"]|"")*"|[^,]*)(,|$)/g)].slice(0, -1)
    .map(([, cell]) => cell.startsWith('"') ? cell.slice(1, -1).replace(/""/g, '"') : cell);
}

const checks = [
  ['a link shows the worked example at once', async (browser) => {
    const page = await open(browser, '?flow=10&diameter=50&roughness=0.2&viscosity=1.306');
    const shown = await texts(page);
    const linux = linuxRow([10, 50, 0.2, 1.306]);
    for (const name of ['velocity', 'reynolds', 'lambda', 'rough_reynolds', 'status'])
      assert.equal(shown[name === 'rough_reynolds' ? 'roughReynolds' : name], linux[name], name);
    assert.equal(shown.frictionRate, linux.friction_rate);
    assert.equal(shown.velocity, '1.414711');
    assert.equal(shown.reynolds, '54161');
    return page;
  }],
  ['typing and Enter calculate, and the address follows', async (browser) => {
    const page = await open(browser);
    await retype(page, ids.flow, '20');
    await retype(page, ids.diameter, '65');
    await page.keyboard.press('Enter');
    const shown = await texts(page);
    assert.equal(shown.velocity, linuxRow([20, 65, 0.2, 1.306]).velocity);
    const query = new URL(page.url()).searchParams;
    assert.equal(query.get('flow'), '20');
    assert.equal(query.get('diameter'), '65');
    // The form's lenient reading, as in the dialog: "10,5" is 10.
    await retype(page, ids.flow, '10,5');
    await page.click('#c1');
    assert.equal((await texts(page)).velocity, linuxRow([10, 65, 0.2, 1.306]).velocity);
    return page;
  }],
  ['the fluid aid writes the viscosity of water at 7 °C and calculates', async (browser) => {
    const page = await open(browser, '?flow=10&diameter=50');
    await page.click('button[data-aid="fluid"]');
    await page.waitForSelector('#fluid-aid[open]');
    await retype(page, 1020, '7', 'f');
    assert.match(await page.$eval('#f1029', (e) => e.textContent), /密度/);
    await page.keyboard.press('Enter');
    assert.equal(await page.$eval('#fluid-aid', (e) => e.open), false);
    const shown = await texts(page);
    assert.equal(shown.viscosity, '1.427');
    assert.equal(shown.velocity, linuxRow([10, 50, 0.2, 1.427]).velocity);
    assert.equal(new URL(page.url()).searchParams.get('temperature'), '7');
    // A temperature out of range is said in the prompt, which stays open.
    await page.click('button[data-aid="fluid"]');
    await retype(page, 1020, '150', 'f');
    await page.keyboard.press('Enter');
    assert.equal(await page.$eval('#fluid-aid', (e) => e.open), true);
    assert.equal(await page.$eval('#f1029', (e) => e.classList.contains('error')), true);
    await page.click('#f2');
    return page;
  }],
  ['the material aid writes its roughness', async (browser) => {
    const page = await open(browser, '?flow=10&diameter=50');
    await page.click('button[data-aid="materials"]');
    await page.waitForSelector('#materials-aid[open]');
    const items = await page.$$eval('#materials-aid button', (buttons) => buttons.map((b) => b.textContent));
    const galvanized = items.findIndex((item) => item.startsWith('镀锌钢管'));
    assert.ok(galvanized >= 0, items.join(' | '));
    await (await page.$$('#materials-aid button'))[galvanized].click();
    const shown = await texts(page);
    assert.equal(shown.roughness, '0.15');
    assert.equal(shown.velocity, linuxRow([10, 50, 0.15, 1.306]).velocity);
    assert.equal(new URL(page.url()).searchParams.get('material'), 'galvanized');
    return page;
  }],
  ['the size aid lists the series and takes the recommended bore', async (browser) => {
    const page = await open(browser, '?flow=40&diameter=50');
    await page.click('button[data-aid="sizes"]');
    await page.waitForSelector('#sizes-aid[open]');
    const recommended = await page.$eval('#s1023 tr.recommended', (tr) => [...tr.cells].map((td) => td.textContent));
    assert.equal(recommended[0], '*');
    assert.equal(recommended[1], 'DN100');
    await page.keyboard.press('Enter');
    const shown = await texts(page);
    assert.equal(shown.diameter, recommended[2]);
    assert.equal(shown.velocity, linuxRow([40, recommended[2], 0.2, 1.306]).velocity);
    return page;
  }],
  ['a schedule opened, shown and downloaded as --bom writes it', async (browser) => {
    const page = await open(browser);
    const schedule = path.join(examples, 'schedule.csv');
    await (await page.$('#open')).uploadFile(schedule);
    await page.waitForSelector('#results tbody tr');
    const linux = spawnSync(calc, ['--csv', schedule, '--bom'], {env: {...process.env, XDG_DATA_HOME: '/nonexistent'}});
    const rows = linux.stdout.toString().replace(/^\uFEFF/, '').trim().split('\r\n').slice(1).map(cells);
    const shownRows = await page.$$eval('#results tbody tr', (trs) => trs.map((tr) => [...tr.cells].map((td) => td.textContent)));
    assert.deepEqual(shownRows, rows);
    const client = await page.createCDPSession();
    await client.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: work, eventsEnabled: true});
    const done = new Promise((resolve) => client.on('Browser.downloadProgress', (e) => e.state === 'completed' && resolve()));
    await page.click('#download');
    await done;
    const downloaded = fs.readdirSync(work).find((name) => name.endsWith('-结果.csv'));
    assert.ok(downloaded, fs.readdirSync(work).join(' '));
    assert.ok(fs.readFileSync(path.join(work, downloaded)).equals(linux.stdout), 'the download is not --bom\'s file');
    return page;
  }],
  ['cells pasted from Excel are a schedule, their faults said', async (browser) => {
    const page = await open(browser);
    await page.evaluate(() => {
      const data = new DataTransfer();
      data.setData('text/plain', '流量\t管径\n10\t50\n12,5\t50\n');
      document.body.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true}));
    });
    await page.waitForSelector('#results tbody tr');
    assert.equal(await page.$$eval('#results tbody tr', (trs) => trs.length), 2);
    const said = await page.$eval('#messages pre', (e) => e.textContent);
    assert.match(said, /第 3 行/);
    assert.equal(await page.$eval('#messages', (e) => e.hidden), false);
    return page;
  }],
  ['a phone\'s width stacks the form without scrolling sideways', async (browser) => {
    const page = await open(browser, '?flow=10&diameter=50&roughness=0.2&viscosity=1.306', 360);
    await page.setViewport({width: 360, height: 740, isMobile: true, hasTouch: true});
    const width = await page.evaluate(() => document.documentElement.scrollWidth);
    assert.ok(width <= 360, `the page is ${width} px wide`);
    // Every control of the form within the screen, none on another.
    const boxes = await page.$$eval('#friction input, #friction output, #friction button',
      (es) => es.map((e) => e.getBoundingClientRect()).map((r) => [r.left, r.top, r.right, r.bottom]));
    for (const [left, , right] of boxes)
      assert.ok(left >= 0 && right <= 360, `a control at ${left}–${right} px`);
    for (let i = 0; i < boxes.length; ++i) {
      for (let j = i + 1; j < boxes.length; ++j) {
        const [a, b] = [boxes[i], boxes[j]];
        assert.ok(a[2] <= b[0] || b[2] <= a[0] || a[3] <= b[1] || b[3] <= a[1], 'two controls overlap');
      }
    }
    await page.screenshot({path: path.join(shots, 'web-phone.png'), fullPage: true});
    return page;
  }],
];

(async () => {
  fs.mkdirSync(shots, {recursive: true});
  const browser = await puppeteer.launch({
    executablePath: process.env.VENDREL_CHROMIUM || '/usr/bin/chromium',
    userDataDir: fs.mkdtempSync(path.join(os.tmpdir(), 'vendrel-chromium-')),
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
  let failed = 0;
  for (const [what, check] of checks) {
    let page = null;
    try {
      page = await check(browser);
      assert.deepEqual(page.problems, [], 'the console');
      if (what.startsWith('a link'))
        await page.screenshot({path: path.join(shots, 'web-desktop.png')});
      console.log(`ok: ${what}`);
    } catch (error) {
      ++failed;
      console.log(`FAILED: ${what}: ${error.message}`);
    }
    await page?.close();
  }
  await browser.close();
  fs.rmSync(work, {recursive: true, force: true});
  process.exitCode = failed ? 1 : 0;
})();
