// The game itself, from a cold start.

import assert from 'node:assert/strict';
import {spawn} from 'node:child_process';
import {randomUUID} from 'node:crypto';
import {once} from 'node:events';
import path from 'node:path';
import {test} from 'node:test';

import {Governor} from './governor.js';
import {LAPTOP, PHONE, Player, PROBE_SITE, ROOT} from './player.js';

const SMALL_WINDOW = {viewport: {width: 640, height: 360}};  // Quicker to draw.
const SERVICE = process.env.COUNTY_SERVICE_PROGRAM ?? path.join(ROOT, 'build/sanitize/bin/county-service');

const inState = name => ({state}) => state === name;
const sessionOf = player => player.page.evaluate(() => countySeat.session());
const reaches = (player, state) => player.until(async () => (await player.look()).state === state);

for (const [name, device] of Object.entries({'by mouse on a laptop': LAPTOP, 'by touch on a phone': PHONE})) {
    test(`${name}, a new game gets as far as a fulfilled request, and continues after a reload`, async t => {
        const player = await Player.start(t, {device, stepped: true});
        const governor = new Governor(player);
        await governor.playUntil(inState('StateSetup'));
        await player.typeInto('Name/Field', 'Peña');
        await player.page.keyboard.press('Enter');
        await governor.playUntil(async () => await governor.fulfilledRequests() > 0);

        await player.open();
        await player.tap('Ambrel');
        await player.tap('Continue');
        await reaches(player, 'StateMap');
        assert.equal((await sessionOf(player)).general.countyName.toUpperCase(), 'PEÑA');
        assert.deepEqual(player.errors, []);
    });
}

test('a stored login resumes after a reload, and after a logout it does not', async t => {
    const apiKey = randomUUID();
    const service = spawn(SERVICE, ['--user', 'ana:añejo'], {env: {COUNTY_API_KEY: apiKey}});
    t.after(() => service.kill());
    const [greeting] = await once(service.stdout, 'data');
    const serviceUrl = /http\S+/.exec(greeting)[0];
    const player = await Player.start(t, {device: SMALL_WINDOW, service: {serviceUrl, apiKey}, stepped: true});

    await player.tap('Ambrel');
    await player.tap('LogIn');
    await player.typeInto('User', 'ana');
    await player.typeInto('Password', 'añejo');
    await player.tap('Continue');
    await reaches(player, 'StateTitle');

    await player.open();
    await player.tap('Ambrel');
    await player.until(async () => (await player.look()).widgets.some(({text}) => /\bana\b/.test(text)));
    await player.tap('No');
    await player.until(() => player.find('LogIn'));

    await player.open();
    await player.tap('Ambrel');
    await player.until(() => player.find('LogIn'));
    assert.deepEqual(player.errors, []);
});

test('with storage blocked the game runs on, and says once that it cannot save', async t => {
    const player = await Player.prepare(t, {device: SMALL_WINDOW, stepped: true});
    await player.page.addInitScript(() => Object.defineProperty(window, 'localStorage', {
        get() { throw new DOMException('', 'SecurityError'); },
    }));
    await player.open();
    const governor = new Governor(player);
    let noticesShown = 0;
    let wasShown = false;
    // The county's creation and the start of its second year both save.
    await governor.playUntil(async ({state, widgets}) => {
        const isShown = widgets.some(({text}) => text === 'Your game wasn\'t saved');
        noticesShown += isShown && !wasShown;
        wasShown = isShown;
        return state === 'StateMap' && Number((await sessionOf(player)).general.year) === 1;
    });
    assert.equal(noticesShown, 1);
    assert.deepEqual(player.errors, Array(2).fill('error: [Preferences] Could not store \'anon\': SecurityError'));
});

test('a whole term is played to its certificate, which the page gets as a picture', async t => {
    const player = await Player.start(t, {device: SMALL_WINDOW, site: PROBE_SITE, stepped: true});
    const governor = new Governor(player);
    await governor.playUntil(({widgets}) => widgets.some(({path}) => path.includes('CertificateView')));
    t.diagnostic(`${await governor.fulfilledRequests()} requests fulfilled`);

    const picture = await player.page.evaluate(async () => {
        await new Promise(printed => {
            window.print = printed;
            countySeat.engine.printCertificate();
            countySeat.fastForward(1);
        });
        const {naturalWidth: width, naturalHeight: height} = printout;
        const context = new OffscreenCanvas(width, height).getContext('2d');
        context.drawImage(printout, 0, 0);
        const pixels = new Uint32Array(context.getImageData(0, 0, width, height).data.buffer);
        return {width, height, colours: new Set(pixels).size};
    });
    assert.deepEqual([picture.width, picture.height], [1024, 768]);
    assert.ok(picture.colours > 100, 'the picture is blank');
    assert.deepEqual(player.errors, []);
});

test('on a 10 Mbit/s line, even a dense screen fetches at most 8 MB before the title', async t => {
    const player = await Player.prepare(t, {device: PHONE});
    const devtools = await player.page.context().newCDPSession(player.page);
    let bytes = 0;
    devtools.on('Network.loadingFinished', event => bytes += event.encodedDataLength);
    await devtools.send('Network.enable');
    await devtools.send('Network.emulateNetworkConditions',
        {offline: false, latency: 20, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8});

    const start = performance.now();
    await player.open();
    await player.until(async () => (await player.find('Ambrel'))?.enabled);
    t.diagnostic(`${((performance.now() - start) / 1000).toFixed(1)} s to the choice of edition`);
    await player.tap('Ambrel');
    await reaches(player, 'StateTitle');
    await player.page.waitForLoadState('networkidle');
    t.diagnostic(`${bytes} bytes by the title`);
    assert.ok(bytes <= 8e6);
});
