'use strict';
// The page's core under Node against the Linux vendrel-calc: the same
// schedules give the same bytes, the same messages (without the program's
// name, which the page does not show) and the same exit status.
//   node check-core.js VENDREL_CORE_JS VENDREL_CALC MAKE_SCHEDULE EXAMPLES
const assert = require('node:assert/strict');
const {execFileSync, spawnSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const [corePath, calc, makeSchedule, examples] = process.argv.slice(2);
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'vendrel-web-'));
process.on('exit', () => fs.rmSync(work, {recursive: true, force: true}));

// The command line in Chinese, as the page speaks it.
const chinese = {...process.env, LC_ALL: 'zh_CN.UTF-8', LANGUAGE: 'zh', XDG_DATA_HOME: '/nonexistent'};

function schedule(name, args) {
  const file = path.join(work, name);
  fs.writeFileSync(file, execFileSync(makeSchedule, args, {maxBuffer: 1 << 30}));
  return file;
}

function linux(file, extra) {
  const run = spawnSync(calc, ['--csv', file, ...extra], {env: chinese, maxBuffer: 1 << 30});
  return {out: run.stdout, err: run.stderr.toString().replace(/^vendrel-calc: /gm, ''), status: run.status};
}

// [what, file, --bom]: rows of every magnitude, the benchmark's schedule,
// and the examples, in their own encodings and with rows that fail.
const cases = [
  ['20,000 random rows of every magnitude', () => schedule('wide.csv', ['--wide', '20000', '25']), false],
  ['20,000 rows of the benchmark schedule', () => schedule('schedule.csv', ['20000']), false],
  ['the same for Excel', () => path.join(work, 'schedule.csv'), true],
];
for (const name of fs.readdirSync(examples).sort()) {
  if (/^schedule.*\.csv$/.test(name))
    cases.push([`res/examples/${name}`, () => path.join(examples, name), false]);
}
// Excel's other encodings: GB18030 (CSV saved on a Chinese Windows) and
// UTF-16 with its mark (Unicode text), which the core converts with
// emscripten's C library rather than the system's.
for (const [encoding, flag] of [['GB18030', 'GB18030'], ['UTF-16', 'UTF-16']]) {
  cases.push([`a Chinese schedule in ${encoding}`, () => {
    const file = path.join(work, `管道表-${encoding}.csv`);
    const text = '管段,流量,管径,管材,水温\nA1,10,50,镀锌钢管,7\nA2,12.5,65,无缝钢管,60\nA3,x,50,铜管,7\n';
    fs.writeFileSync(file, execFileSync('iconv', ['-f', 'UTF-8', '-t', flag], {input: text}));
    return file;
  }, false]);
}
cases.push(['a row that is not CSV', () => {
  const file = path.join(work, 'bad.csv');
  fs.writeFileSync(file, 'flow,diameter\n10,50\n"20,50\n');
  return file;
}, false]);

require(path.resolve(corePath))().then((core) => {
  const dlg = new core.CFrictionDlg();
  let failed = 0;
  for (const [what, make, bom] of cases) {
    const file = make();
    const expected = linux(file, bom ? ['--bom'] : []);
    const page = core.runSchedule(new Uint8Array(fs.readFileSync(file)), file, dlg, -1, bom);
    try {
      assert.equal(page.status, expected.status, `${what}: exit status`);
      assert.equal(page.err, expected.err, `${what}: messages`);
      assert.ok(Buffer.from(page.out).equals(expected.out), `${what}: results differ from Linux's`);
      console.log(`ok: ${what}: ${expected.out.toString().split('\n').length - 2} rows, status ${page.status}`);
    } catch (error) {
      ++failed;
      console.log(`FAILED: ${error.message}`);
      const a = Buffer.from(page.out).toString('latin1').split('\n');
      const b = expected.out.toString('latin1').split('\n');
      if (a.length !== b.length || a.some((line, i) => line !== b[i])) {
        const at = a.findIndex((line, i) => line !== b[i]);
        console.log(`  first difference at line ${at + 1}:\n  page:  ${a[at]}\n  linux: ${b[at]}`);
      }
    }
  }
  dlg.delete();
  process.exitCode = failed ? 1 : 0;
});
