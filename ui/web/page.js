'use strict';
// The page: lays out the forms the core describes, hands the entries' texts
// to the core's calculator and shows what it gives back; opens schedules
// from files, drops and pastes; keeps the inputs in the address.

// Dialog units to CSS pixels: a quarter of the font's average character
// width and an eighth of its height, for a 9 pt dialog font at 2× (the page
// is read at arm's length, not on a 96 dpi screen).
const kUnitX = 2;
const kUnitY = 2;
const kExitId = 2;           // the dialog's 退出: a page is closed with its tab
const kEntryIds = {flow: 1000, diameter: 1004, roughness: 1005, viscosity: 1006};
const kTextIds = [1000, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1001];
const kMemoryKey = 'vendrel.userFiles'; // the user's own series and materials

let core = null;
let dlg = null;
let texts = null;
let forms = null;
let lastRun = null; // the schedule last calculated: its CSV and its file name
// What the aids last wrote, for the address: kept while the entry still
// shows it.
let chosenFluid = null;
let chosenMaterial = null;
let chosenSeries = null;

const $ = (id) => document.getElementById(id);

function element(tag, attributes = {}, text = '') {
  const e = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes))
    e.setAttribute(name, value);
  if (text)
    e.textContent = text;
  return e;
}

// Each control at its place in dialog units; a narrow screen stacks them
// in rows of label and control instead (page.css).
function place(e, c) {
  e.style.setProperty('--x', `${c.x * kUnitX}px`);
  e.style.setProperty('--y', `${c.y * kUnitY}px`);
  e.style.setProperty('--w', `${c.width * kUnitX}px`);
  e.style.setProperty('--h', `${c.height * kUnitY}px`);
  e.classList.add('placed');
}

// Lays out a form: returns the element made for each control id. Labels
// share a row with the control on their line, for the stacked layout.
function buildForm(container, form, make) {
  container.replaceChildren();
  container.style.setProperty('--form-width', `${form.width * kUnitX}px`);
  container.style.setProperty('--form-height', `${form.height * kUnitY}px`);
  const made = new Map();
  const rows = [];
  const rowOf = (c) => {
    let row = rows.find((r) => Math.abs(r.y - c.y) <= 3 && c.kind !== 'default' && c.kind !== 'button' && !r.buttons);
    if (!row) {
      const buttons = c.kind === 'default' || c.kind === 'button';
      row = {y: c.y, buttons, e: element('div', {class: buttons ? 'row buttons' : 'row'})};
      rows.push(row);
    }
    return row;
  };
  for (const c of form.controls) {
    const e = make(c);
    if (!e)
      continue;
    place(e, c);
    e.dataset.kind = c.kind;
    rowOf(c).e.append(e);
    if (c.id !== -1)
      made.set(c.id, e);
  }
  rows.sort((a, b) => a.y - b.y);
  // A label before its control in the row, whatever the tab order.
  for (const row of rows) {
    const labels = [...row.e.children].filter((e) => e.dataset.kind === 'label');
    row.e.prepend(...labels);
    container.append(row.e);
  }
  return made;
}

function control(c, idPrefix) {
  switch (c.kind) {
  case 'label': {
    const e = element(c.labelFor !== -1 ? 'label' : 'span', c.id !== -1 ? {id: `${idPrefix}${c.id}`} : {}, c.text);
    if (c.labelFor !== -1)
      e.htmlFor = `${idPrefix}${c.labelFor}`;
    return e;
  }
  case 'entry':
    return element('input', {type: 'text', id: `${idPrefix}${c.id}`, spellcheck: 'false', autocapitalize: 'off'});
  case 'result':
  case 'status': {
    const e = element('output', {id: `${idPrefix}${c.id}`});
    if (c.alignRight)
      e.classList.add('right');
    if (c.staticEdge || c.kind === 'result')
      e.classList.add('edge');
    return e;
  }
  case 'default':
    return element('button', {type: 'submit', id: `${idPrefix}${c.id}`, value: 'default'}, c.text);
  case 'button':
    return element('button', {type: 'button', id: `${idPrefix}${c.id}`}, c.text);
  case 'choice':
    return element('select', {id: `${idPrefix}${c.id}`});
  case 'list':
    return element('div', {id: `${idPrefix}${c.id}`, class: 'list', tabindex: '0', role: 'listbox'});
  }
  return null;
}

// ---- The calculator

function entry(id) {
  return $(`c${id}`);
}

function pushEntries() {
  for (const id of Object.values(kEntryIds))
    dlg.setText(id, entry(id).value);
}

// Shows the ten texts the core holds; an unchanged entry is left alone, so
// that its cursor and undo stay.
function pullTexts() {
  for (const id of kTextIds) {
    const e = entry(id);
    const text = dlg.text(id);
    if (e.tagName === 'INPUT' ? e.value !== text : e.textContent !== text) {
      if (e.tagName === 'INPUT')
        e.value = text;
      else
        e.textContent = text;
    }
  }
  updateAddress();
}

function calculate() {
  pushEntries();
  dlg.onOK();
  pullTexts();
}

function buildCalculator() {
  const form = forms.friction;
  document.title = form.caption;
  $('caption').textContent = form.caption;
  const container = $('friction');
  buildForm(container, form, (c) => {
    if (c.id === kExitId)
      return null;
    const e = control(c, 'c');
    if (c.kind === 'entry' && c.aid) {
      // The entry and its aid's button share the entry's room.
      const wrap = element('span', {class: 'with-aid'});
      const button = element('button', {type: 'button', class: 'aid', title: aidTitle(c.aid),
                                        'aria-label': aidTitle(c.aid), 'data-aid': c.aid}, texts.aidButton);
      button.addEventListener('click', () => openAid(c.aid));
      wrap.append(e, button);
      return wrap;
    }
    return e;
  });
  container.addEventListener('submit', (event) => {
    event.preventDefault();
    calculate();
  });
}

function aidTitle(aid) {
  return aid === 'fluid' ? texts.fluidItem : aid === 'materials' ? texts.materialMenu : texts.standardSizeItem;
}

function openAid(aid) {
  pushEntries();
  if (aid === 'fluid')
    openFluidAid();
  else if (aid === 'materials')
    openMaterials();
  else
    openSizes();
}

// ---- The aids

function openFluidAid() {
  const dialog = $('fluid-aid');
  const form = dialog.querySelector('form');
  const made = buildForm(form, forms.fluid, (c) => control(c, 'f'));
  const fluid = made.get(1027);
  texts.fluids.forEach((name, i) => fluid.append(element('option', {value: String(i)}, name)));
  const concentration = made.get(1028);
  const temperature = made.get(1020);
  const properties = made.get(1029);
  if (chosenFluid) {
    fluid.value = String(chosenFluid.fluid);
    concentration.value = chosenFluid.concentration;
    temperature.value = chosenFluid.temperature;
  }
  const preview = () => {
    concentration.disabled = fluid.value === '0';
    const aid = core.previewFluid(Number(fluid.value), concentration.value, temperature.value);
    properties.textContent = aid.error || aid.properties;
    properties.classList.toggle('error', Boolean(aid.error));
  };
  for (const e of [fluid, concentration, temperature])
    e.addEventListener('input', preview);
  preview();
  made.get(2).addEventListener('click', () => dialog.close());
  form.onsubmit = (event) => {
    event.preventDefault();
    if (applyFluid(Number(fluid.value), concentration.value, temperature.value, properties, made))
      dialog.close();
  };
  dialog.showModal();
  temperature.focus();
  temperature.select();
}

// Writes the viscosity of the fluid and calculates; false, saying why, where
// the texts cannot be used.
function applyFluid(fluid, concentration, temperature, properties = null, made = null) {
  const aid = dlg.applyFluid(fluid, concentration, temperature);
  if (aid.error) {
    if (properties) {
      properties.textContent = aid.error;
      properties.classList.add('error');
      made.get(aid.wrong)?.focus();
    }
    return false;
  }
  chosenFluid = {fluid, concentration: fluid === 0 ? '' : concentration, temperature, viscosity: aid.viscosity};
  pullTexts();
  return true;
}

function openMaterials() {
  const dialog = $('materials-aid');
  const menu = dialog.querySelector('form');
  menu.replaceChildren(element('h2', {}, texts.materialMenu));
  dlg.materials().forEach((item, i) => {
    const button = element('button', {type: 'button'}, item);
    button.addEventListener('click', () => {
      applyMaterial(i);
      dialog.close();
    });
    menu.append(button);
  });
  const cancel = element('button', {type: 'button', class: 'cancel'}, texts.cancelButton);
  cancel.addEventListener('click', () => dialog.close());
  menu.append(cancel);
  dialog.showModal();
}

function applyMaterial(index) {
  dlg.applyMaterial(index);
  pullTexts();
  chosenMaterial = {index, roughness: dlg.text(kEntryIds.roughness)};
  updateAddress();
}

function openSizes() {
  const dialog = $('sizes-aid');
  const form = dialog.querySelector('form');
  const made = buildForm(form, forms.sizes, (c) => control(c, 's'));
  const series = made.get(1021);
  dlg.seriesNames().forEach((name, i) => series.append(element('option', {value: String(i)}, name)));
  series.value = String(chosenSeries ?? dlg.lastSeries());
  const list = made.get(1023);
  let table = null;
  let selected = -1;
  const select = (row) => {
    selected = row;
    list.querySelectorAll('tbody tr').forEach((tr, i) => tr.setAttribute('aria-selected', String(i === row)));
  };
  const show = (sizes) => {
    table = sizes;
    made.get(1022).textContent = sizes.error || sizes.inputs;
    made.get(1022).classList.toggle('error', Boolean(sizes.error));
    made.get(1024).textContent = sizes.materialNote;
    const use = made.get(1025);
    use.textContent = sizes.roughnessButton;
    use.hidden = !sizes.seriesRoughness;
    made.get(1026).textContent = sizes.notes;
    const grid = element('table');
    const head = element('tr');
    for (const title of ['', ...sizes.titles])
      head.append(element('th', {}, title));
    grid.append(element('thead'));
    grid.tHead.append(head);
    const body = element('tbody');
    sizes.rows.forEach((row, i) => {
      const tr = element('tr', {role: 'option'});
      tr.append(element('td', {}, i === sizes.recommended ? '*' : ''));
      row.forEach((cell, column) => tr.append(element('td', column > 0 && column < 5 ? {class: 'number'} : {}, cell)));
      if (i === sizes.recommended)
        tr.classList.add('recommended');
      tr.addEventListener('click', () => select(i));
      tr.addEventListener('dblclick', () => apply());
      body.append(tr);
    });
    grid.append(body);
    list.replaceChildren(grid);
    select(sizes.recommended);
  };
  const apply = () => {
    if (!table || selected < 0 || selected >= table.diameters.length)
      return;
    dlg.applyStandardSize(table.diameters[selected]);
    pullTexts();
    dialog.close();
  };
  series.addEventListener('change', () => {
    chosenSeries = Number(series.value);
    show(dlg.standardSizes(chosenSeries));
    updateAddress();
  });
  made.get(1025).addEventListener('click', () => {
    show(dlg.useSeriesRoughness(Number(series.value)));
    pullTexts();
  });
  list.addEventListener('keydown', (event) => {
    if (!table || !table.rows.length)
      return;
    if (event.key === 'Enter') {
      event.preventDefault();
      apply();
    } else if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      event.preventDefault();
      select(Math.max(0, Math.min(table.rows.length - 1, selected + (event.key === 'ArrowDown' ? 1 : -1))));
    }
  });
  made.get(2).addEventListener('click', () => dialog.close());
  form.onsubmit = (event) => {
    event.preventDefault();
    apply();
  };
  show(dlg.standardSizes(Number(series.value)));
  dialog.showModal();
  list.focus();
}

// ---- The address: the inputs, so that a calculation can be sent as a link

function updateAddress() {
  const params = new URLSearchParams();
  for (const [name, id] of Object.entries(kEntryIds)) {
    const text = entry(id).value;
    if (text)
      params.set(name, text);
  }
  if (chosenFluid && chosenFluid.viscosity === entry(kEntryIds.viscosity).value) {
    params.set('fluid', core.fluidKey(chosenFluid.fluid));
    if (chosenFluid.concentration)
      params.set('concentration', chosenFluid.concentration);
    params.set('temperature', chosenFluid.temperature);
  }
  if (chosenMaterial && chosenMaterial.roughness === entry(kEntryIds.roughness).value)
    params.set('material', core.materialKey(dlg, chosenMaterial.index));
  if (chosenSeries !== null)
    params.set('series', core.seriesKey(dlg, chosenSeries));
  const query = params.toString().replace(/%2C/g, ',');
  try {
    history.replaceState(null, '', query ? `?${query}` : location.pathname);
  } catch (error) {
    // A page opened from disk in some browsers may not change its address.
  }
}

// Opens the calculation a link names: its entries, then its aids, which
// write viscosity and roughness and calculate once flow and diameter are
// there; the result shown at once.
function openLink() {
  const params = new URLSearchParams(location.search);
  pullTexts(); // the entries the form opens with, where the link names none
  for (const [name, id] of Object.entries(kEntryIds)) {
    if (params.has(name))
      entry(id).value = params.get(name);
  }
  pushEntries();
  if (params.has('series')) {
    const index = dlg.seriesIndex(params.get('series'));
    if (index >= 0) {
      chosenSeries = index;
      $('schedule-series').value = String(index);
    }
  }
  if (params.has('material')) {
    const index = dlg.materialIndex(params.get('material'));
    if (index >= 0)
      applyMaterial(index);
  }
  if (params.has('fluid') || params.has('temperature')) {
    const fluid = params.has('fluid') ? core.fluidIndex(params.get('fluid')) : 0;
    if (fluid >= 0)
      applyFluid(fluid, params.get('concentration') ?? '', params.get('temperature') ?? '');
  }
  if (params.has('flow') && params.has('diameter'))
    calculate();
  else
    pullTexts();
}

// ---- Schedules: opened, dropped or pasted; the results as vendrel-calc --csv gives them

function csvCells(line) {
  const cells = [];
  let cell = '';
  let quoted = false;
  for (let i = 0; i < line.length; ++i) {
    const ch = line[i];
    if (quoted) {
      if (ch === '"' && line[i + 1] === '"') {
        cell += '"';
        ++i;
      } else if (ch === '"') {
        quoted = false;
      } else {
        cell += ch;
      }
    } else if (ch === '"') {
      quoted = true;
    } else if (ch === ',') {
      cells.push(cell);
      cell = '';
    } else {
      cell += ch;
    }
  }
  cells.push(cell);
  return cells;
}

// The result rows as a table; a CSV cell never holds a line end here, as
// the job writes none.
function showResults(csv) {
  const lines = csv.split('\n').filter((line) => line !== '');
  const results = $('results');
  if (!lines.length) {
    results.replaceChildren();
    return;
  }
  const table = element('table');
  const head = element('tr');
  for (const title of csvCells(lines[0]))
    head.append(element('th', {}, title));
  table.append(element('thead'));
  table.tHead.append(head);
  const body = element('tbody');
  const rows = [];
  for (const line of lines.slice(1)) {
    const tr = element('tr');
    for (const cell of csvCells(line)) {
      const td = element('td', {}, cell);
      if (/^-?[0-9.]+$/.test(cell))
        td.className = 'number';
      tr.append(td);
    }
    rows.push(tr);
  }
  body.append(...rows);
  table.append(body);
  results.replaceChildren(table);
}

function showMessages(text) {
  const box = $('messages');
  box.hidden = !text;
  box.querySelector('pre').textContent = text;
}

function runSchedule(bytes, name) {
  const series = Number($('schedule-series').value);
  const run = core.runSchedule(bytes, name, dlg, series, false);
  showResults(new TextDecoder().decode(run.out));
  showMessages(run.err);
  lastRun = {bytes, name};
  $('download').disabled = !run.out.length;
  return run;
}

async function openFile(file) {
  const bytes = new Uint8Array(await file.arrayBuffer());
  runSchedule(bytes, file.name);
}

// The download is the command line's --bom file, which Excel opens as
// UTF-8 with its columns.
function download() {
  if (!lastRun)
    return;
  const run = core.runSchedule(lastRun.bytes, lastRun.name, dlg, Number($('schedule-series').value), true);
  const blob = new Blob([run.out], {type: 'text/csv;charset=utf-8'});
  const link = element('a', {href: URL.createObjectURL(blob), download: resultName(lastRun.name)});
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
}

function resultName(name) {
  const stem = name.replace(/\.(csv|txt)$/i, '');
  return `${stem}-结果.csv`;
}

function buildFiles() {
  $('files-heading').textContent = texts.filesHeading;
  $('open-label').prepend(texts.openFile);
  $('series-label').querySelector('span').textContent = texts.scheduleSeries;
  const series = $('schedule-series');
  series.append(element('option', {value: '-1'}, texts.noSeries));
  dlg.seriesNames().forEach((name, i) => series.append(element('option', {value: String(i)}, name)));
  series.addEventListener('change', () => {
    if (lastRun)
      runSchedule(lastRun.bytes, lastRun.name);
  });
  $('download').textContent = texts.downloadCsv;
  $('download').addEventListener('click', download);
  $('drop').textContent = texts.dropHint;
  $('messages').querySelector('h3').textContent = texts.messagesHeading;
  $('open').addEventListener('change', (event) => {
    if (event.target.files.length)
      openFile(event.target.files[0]);
    event.target.value = '';
  });
  const drop = $('drop');
  drop.addEventListener('dragover', (event) => {
    event.preventDefault();
    drop.classList.add('over');
  });
  drop.addEventListener('dragleave', () => drop.classList.remove('over'));
  drop.addEventListener('drop', (event) => {
    event.preventDefault();
    drop.classList.remove('over');
    if (event.dataTransfer.files.length)
      openFile(event.dataTransfer.files[0]);
  });
  // Cells pasted anywhere but in an entry: Excel gives them tab-separated.
  document.addEventListener('paste', (event) => {
    if (event.target instanceof HTMLInputElement)
      return;
    const text = event.clipboardData.getData('text/plain');
    if (!text)
      return;
    event.preventDefault();
    runSchedule(new TextEncoder().encode(text), texts.pasteName);
  });
}

// ---- The user's own series and materials: files kept in the browser's storage

function rememberedFiles() {
  try {
    return JSON.parse(localStorage.getItem(kMemoryKey) || '[]');
  } catch (error) {
    return [];
  }
}

// Puts the remembered files where the core reads the user's own data, and
// starts the calculator over them, keeping what the entries hold.
function loadLibrary() {
  const paths = core.userDataPaths();
  const FS = core.FS;
  const makeFolder = (path) => {
    let at = '';
    for (const part of path.split('/').filter(Boolean)) {
      at += `/${part}`;
      if (!FS.analyzePath(at).exists)
        FS.mkdir(at);
    }
  };
  for (const path of [paths.series, paths.materials]) {
    if (FS.analyzePath(path).exists && FS.isDir(FS.stat(path).mode)) {
      for (const name of FS.readdir(path).filter((n) => n !== '.' && n !== '..'))
        FS.unlink(`${path}/${name}`);
    } else if (FS.analyzePath(path).exists) {
      FS.unlink(path);
    }
  }
  makeFolder(paths.series);
  const files = rememberedFiles();
  for (const file of files) {
    const bytes = Uint8Array.from(atob(file.bytes), (c) => c.charCodeAt(0));
    FS.writeFile(file.kind === 'materials' ? paths.materials : `${paths.series}/${file.name}`, bytes);
  }
  const entries = dlg ? Object.values(kEntryIds).map((id) => [id, entry(id).value]) : [];
  if (dlg)
    dlg.delete();
  dlg = new core.CFrictionDlg();
  for (const [id, text] of entries)
    dlg.setText(id, text);
  const loaded = $('user-files-loaded');
  loaded.hidden = !files.length;
  loaded.textContent = files.length ? `${texts.userFilesLoaded}${files.map((f) => f.name).join('，')}` : '';
  $('forget-user-files').hidden = !files.length;
  const warnings = dlg.libraryWarnings();
  if (warnings) {
    const dialog = $('library-warning');
    dialog.querySelector('h2').textContent = texts.libraryCaption;
    dialog.querySelector('pre').textContent = warnings;
    dialog.querySelector('button').textContent = texts.okButton;
    dialog.showModal();
  }
}

// A file is the user's materials where its header names key and roughness
// (代号, 粗糙度), else a series.
function fileKind(bytes) {
  const head = new TextDecoder().decode(bytes.slice(0, 4096)).toLowerCase();
  return /(^|[,\t\n])\s*"?(key|代号)"?\s*[,\t]/.test(head) && /(roughness|粗糙度)/.test(head) ? 'materials' : 'series';
}

async function addUserFiles(list) {
  const files = rememberedFiles();
  for (const file of list) {
    const bytes = new Uint8Array(await file.arrayBuffer());
    let binary = '';
    for (const byte of bytes)
      binary += String.fromCharCode(byte);
    const kind = fileKind(bytes);
    const kept = files.filter((f) => f.name !== file.name && !(kind === 'materials' && f.kind === 'materials'));
    kept.push({name: file.name, kind, bytes: btoa(binary)});
    files.length = 0;
    files.push(...kept);
  }
  localStorage.setItem(kMemoryKey, JSON.stringify(files));
  reloadLibrary();
}

function reloadLibrary() {
  loadLibrary();
  const series = $('schedule-series');
  const chosen = series.value;
  series.replaceChildren(element('option', {value: '-1'}, texts.noSeries));
  dlg.seriesNames().forEach((name, i) => series.append(element('option', {value: String(i)}, name)));
  series.value = [...series.options].some((o) => o.value === chosen) ? chosen : '-1';
  calculate();
}

function buildUserFiles() {
  $('user-files-label').prepend(texts.userFiles);
  $('user-files').addEventListener('change', (event) => {
    addUserFiles([...event.target.files]);
    event.target.value = '';
  });
  const forget = $('forget-user-files');
  forget.textContent = texts.forgetUserFiles;
  forget.addEventListener('click', () => {
    localStorage.removeItem(kMemoryKey);
    reloadLibrary();
  });
}

async function start() {
  core = await VendrelCore();
  texts = core.texts();
  forms = core.forms();
  loadLibrary();
  buildCalculator();
  buildFiles();
  buildUserFiles();
  openLink();
  document.documentElement.dataset.ready = 'true';
}

start();
