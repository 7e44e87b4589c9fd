// The page and the canvas, tried on the gallery of widgets.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';
import {gzipSync} from 'node:zlib';

import {LAPTOP, PHONE, Player, SITE} from './player.js';

const canvasSize = player => player.page.evaluate(() => `${canvas.width}x${canvas.height}`);
const fieldReads = (player, text) => player.until(async () => (await player.find('Name')).text === text);
const focusIs = (player, id) => player.page.waitForFunction(id => document.activeElement.id === id, id);

async function acceptButtonIsDrawn(player) {
    const {rect: [x, y, , height]} = await player.find('Accept');
    const [red, green, blue] = await player.colourAt(x + height / 8, y + height / 2);
    return green > Math.max(red, blue) + 30;
}

test('a laptop plays by mouse and keyboard, and fetches nothing foreign or high-definition', async t => {
    const player = await Player.start(t, {scene: 'Gallery'});
    const {keyboard, mouse} = player.page;
    await player.until(() => acceptButtonIsDrawn(player));

    await player.tap('Name');
    await focusIs(player, 'typing');
    await keyboard.type('Río Aill');
    for (const key of ['Backspace', 'ArrowLeft', 'ArrowLeft']) await keyboard.press(key);
    await keyboard.insertText('ñ');
    await fieldReads(player, 'Río Añil');

    const {rect: [x, y]} = await player.find('First');
    await mouse.move(...await player.toPage(x + 20, y + 20));
    await mouse.wheel(0, 1000);
    await player.until(() => player.find('Last'));

    const folder = new URL('.', player.url).href;
    assert.deepEqual(player.requests.filter(url => !url.startsWith(folder) || url.includes('/hd/')), []);
    assert.deepEqual(player.errors, []);
});

test('a phone plays by touch, raises its keyboard during the tap, and keeps the field above it', async t => {
    const player = await Player.start(t, {scene: 'Gallery', device: PHONE});
    const {page} = player;
    assert.equal(await canvasSize(player), '2532x1170');
    await player.until(() => player.requests.some(url => url.includes('/Sprites/hd/')));

    await page.evaluate(() => addEventListener('touchend', () => window.focusAtTap = document.activeElement.id));
    await player.tap('Name');
    assert.equal(await page.evaluate(() => focusAtTap), 'typing');

    // A phone's keyboard sends no keys: it composes a word, and may then put another in its place.
    const devtools = await page.context().newCDPSession(page);
    await devtools.send('Input.imeSetComposition', {text: 'Penn', selectionStart: 4, selectionEnd: 4});
    await fieldReads(player, 'Penn');
    await devtools.send('Input.insertText', {text: 'Peña'});
    await fieldReads(player, 'Peña');
    await page.evaluate(() => typing.setSelectionRange(3, 3));
    await page.waitForFunction(() => typing.selectionStart === typing.value.length);

    const field = await page.evaluate(() => {
        Object.defineProperty(visualViewport, 'height', {value: 120});
        visualViewport.dispatchEvent(new Event('resize'));
        return typing.getBoundingClientRect().toJSON();
    });
    assert.ok(field.top >= 0 && field.bottom <= 120, JSON.stringify(field));
    await page.keyboard.press('Enter');
    await focusIs(player, 'canvas');
    assert.equal((await page.inputValue('#typing')).trim(), '', 'what was typed may be a password');
    assert.equal((await page.locator('#canvas').boundingBox()).y, 0);
    assert.deepEqual(player.errors, []);
});

test('the canvas follows a rotation at a pixel ratio of 1.25, and taps still land', async t => {
    const device = {viewport: {width: 800, height: 1200}, deviceScaleFactor: 1.25, hasTouch: true};
    const player = await Player.start(t, {scene: 'Gallery', device});
    assert.equal(await canvasSize(player), '1000x1500');
    await player.page.setViewportSize({width: 1200, height: 800});
    await player.until(async () => await canvasSize(player) === '1500x1000');
    await player.tap('Password');
    await player.page.waitForSelector('#typing[type=password]:focus');
});

test('the picture comes back after the GL context is lost', async t => {
    const player = await Player.start(t, {scene: 'Gallery'});
    await player.page.evaluate(() => window.loser = canvas.getContext('webgl2').getExtension('WEBGL_lose_context'));
    await player.page.evaluate(() => loser.loseContext());
    await player.until(async () => !await acceptButtonIsDrawn(player));
    await player.page.evaluate(() => loser.restoreContext());
    await player.until(() => acceptButtonIsDrawn(player));
    assert.deepEqual(player.errors, []);
});

test('whatever keeps the game from starting is said in both languages', async t => {
    const obstacles = [
        ['no-webgl', page => page.addInitScript(() => HTMLCanvasElement.prototype.getContext = () => null)],
        ['no-download', page => page.route('**/county-seat.js*', route => route.abort())],
        ['no-download', page => page.route('**/county-seat.wasm*', route => route.fulfill({status: 404}))],
        ['no-download', page => page.route('**/resources.zip*', route => route.fulfill({body: 'Blocked'}))],
        ['crashed', () => {}],
    ];
    for (const [status, arrange] of obstacles) {
        const player = await Player.prepare(t, {scene: 'Nowhere', device: LAPTOP});
        await arrange(player.page);
        assert.equal(await player.load(), status);
        assert.deepEqual(await player.page.locator('p:visible').evaluateAll(all => all.map(p => p.lang)), ['', 'es']);
    }
});

test('the hooks for tests are not there for players', async t => {
    const player = await Player.prepare(t);
    player.url = new URL('.', player.url).href;
    await player.open();
    assert.deepEqual(await player.page.evaluate(() => Object.keys(countySeat)), ['call']);
});

test('the code is at most 1.5 MB, and all that is needed to start at most 8 MB', t => {
    const size = name => gzipSync(fs.readFileSync(path.join(SITE, name))).length;
    const code = size('index.html') + size('county-seat.js') + size('county-seat.wasm');
    const resources = size('resources.zip');
    t.diagnostic(`gzipped: code ${code} bytes, resources ${resources} bytes`);
    assert.ok(code <= 1.5e6 && code + resources <= 8e6);
});
