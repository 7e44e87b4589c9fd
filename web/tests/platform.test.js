// Storage, the network, sound and page calls, tried from the C++ side through probe.cpp.

import assert from 'node:assert/strict';
import {createHmac} from 'node:crypto';
import {once} from 'node:events';
import fs from 'node:fs';
import http from 'node:http';
import {test} from 'node:test';
import {gunzipSync, gzipSync} from 'node:zlib';

import {Player, PROBE_SITE} from './player.js';

const PROBE = {site: PROBE_SITE, scene: 'Probe', device: {viewport: {width: 640, height: 360}}};

function probe(player, name, ...values) {
    return player.page.evaluate(([name, values]) => countySeat.engine[name](...values), [name, values]);
}

test('preferences outlast a reload, under a prefix of their own', async t => {
    const player = await Player.start(t, PROBE);
    assert.equal(await probe(player, 'store', 'anon', '{"county": "Peña"}'), true);
    await player.open();
    assert.equal(await probe(player, 'load', 'anon', ''), '{"county": "Peña"}');
    assert.deepEqual(await player.page.evaluate(() => Object.keys(localStorage)), ['county-seat/anon']);

    assert.equal(await probe(player, 'store', 'anon', 'x'.repeat(6e6)), false, 'more than the browser allows');
    assert.equal(await probe(player, 'load', 'anon', ''), '{"county": "Peña"}');
});

test('a request carries the cookie that the game gives it, and never any other', async t => {
    const service = http.createServer(async (request, response) => {
        if (request.url.endsWith('stall')) return;
        const [body] = await once(request, 'data');
        if (request.url.endsWith('login')) response.setHeader('Set-Cookie', 'SESS=server; Path=/; HttpOnly');
        response.statusCode = request.url.endsWith('refuse') ? 403 : 200;
        response.end(`${request.headers.cookie} ${body.toString('hex')}`);
    });
    await once(service.listen(0, '127.0.0.1'), 'listening');
    t.after(() => service.close().closeAllConnections());
    const serviceUrl = `http://127.0.0.1:${service.address().port}`;
    const player = await Player.start(t, {...PROBE, service: {serviceUrl}});
    const post = (name, {cookie = '', limit = 1000, timeout = 60} = {}) => player.page.evaluate(
        values => new Promise(resolve => countySeat.engine.post(...values, (...reply) => resolve(reply))),
        [new URL(`/services/${name}`, player.url).href, cookie, limit, timeout]);

    assert.deepEqual(await post('login'), [200, 'undefined 00c3a9', '']);
    assert.deepEqual(await post('connect', {cookie: 'SESS=stored'}), [200, 'SESS=stored 00c3a9', '']);
    assert.deepEqual(await post('connect'), [200, 'undefined 00c3a9', '']);
    assert.deepEqual(await player.page.context().cookies(), []);

    assert.equal((await post('refuse'))[2], 'HTTP 403');
    assert.deepEqual(await post('connect', {limit: 5}), [0, '', 'The reply is too large']);
    assert.deepEqual(await post('stall', {timeout: 0.1}), [0, '', 'Timeout was reached']);
});

test('calls cross between the game and a page that frames it, as data', async t => {
    const player = await Player.prepare(t, PROBE);
    const {page} = player;
    const partnerUrl = new URL('/partner.html', player.url).href;
    const body = `<iframe src="${player.url}"></iframe>`;
    await page.route(partnerUrl, route => route.fulfill({contentType: 'text/html', body}));
    await page.goto(partnerUrl);
    await page.waitForFunction(() => frames[0].countySeat);

    await page.evaluate(() => {
        frames[0].countySeat.engine.echoPageCalls();
        frames[0].countySeat.call('Probe', 'Echo', 'nobody listens');
    });
    await player.until(() => player.warnings.some(line => line.includes("'partner.hear'")));

    const text = '"); throw 1; // ñ </script>';
    const heard = await page.evaluate(text => new Promise(resolve => {
        window.partner = {hear: resolve};
        frames[0].countySeat.call('Probe', 'Destroy', 'not exposed');
        frames[0].countySeat.call('Probe', 'Echo', text);
    }), text);
    assert.equal(heard, text);
    assert.deepEqual(player.errors.filter(line => !line.includes('404')), []);  // The partner's page has no icon.
});

test('a partner page logs its user in and keeps the save', async t => {
    const player = await Player.start(t, PROBE);
    const {outcomes, gameId} = await player.page.evaluate(async () => {
        const answer = (method, text) => countySeat.call('PlexaConnector', method, text);
        window.plexa = {
            init(id) { this.gameId = id; answer('Init_Success', 'true'); },
            login() { answer('Login_Success'); },
            save(text) { this.kept = text; answer('Save_Success'); },
            getSaves() { answer('GetSaves_Success', this.kept); },
            newGame() { answer('NewGame_Failure'); },
        };
        const outcomes = [];
        const requests = {Init: 'QS', Login: '', Save: '{"a":"ñ"}', GetSaves: '', NewGame: ''};
        for (const request of Object.entries(requests)) {
            outcomes.push(await new Promise(done => countySeat.engine.askPartner(...request, (...all) => done(all))));
        }
        return {outcomes, gameId: plexa.gameId};
    });
    assert.equal(gameId, '862');
    assert.deepEqual(outcomes.map(([succeeded]) => succeeded), [true, true, true, true, false]);
    assert.equal(outcomes[3][1], '{"a":"ñ"}');
    assert.deepEqual(player.errors, []);
});

test('sound waits for the first tap, is fetched when needed, and rests with the game in a hidden tab', async t => {
    const player = await Player.prepare(t, PROBE);
    const {page} = player;
    await page.addInitScript(() => {
        const {start} = AudioBufferSourceNode.prototype;
        window.started = [];
        AudioBufferSourceNode.prototype.start = function (...values) {
            started.push(this);
            start.apply(this, values);
        };
    });
    await player.open();
    const fetchedSounds = () => player.requests.filter(url => url.includes('.mp3')).length;

    await probe(player, 'playResource', 'Sounds/click', false);
    await player.until(async () => !await probe(player, 'isPlaying'));
    assert.equal(fetchedSounds(), 0);
    await probe(player, 'playResource', 'Sounds/music1', true);
    await player.until(() => fetchedSounds() === 1);
    assert.equal(await page.evaluate(() => started.length), 0);
    await player.tapAt(10, 10);
    await page.waitForFunction(() => started[0]?.loop && started[0].buffer.duration > 10);

    const setHidden = hidden => page.evaluate(value => {
        Object.defineProperty(document, 'hidden', {value, configurable: true});
        document.dispatchEvent(new Event('visibilitychange'));
        return countySeat.engine.gameTime();
    }, hidden);
    const timeWhenHidden = await setHidden(true);
    await page.waitForFunction(() => started[0].context.state === 'suspended');
    await page.waitForTimeout(300);
    assert.equal(await setHidden(false), timeWhenHidden);
    await page.waitForFunction(() => started[0].context.state === 'running');

    await probe(player, 'playStreamed', `VO/${fs.readdirSync(`${PROBE_SITE}/streaming/VO`)[0]}`);
    await page.waitForFunction(() => started.at(-1).buffer.numberOfChannels === 1);
    assert.deepEqual(player.errors, []);
});

test('gzip and HMAC agree with the usual libraries, and damage is refused', async t => {
    const player = await Player.start(t, PROBE);
    const text = 'Peña '.repeat(1000);
    const size = Buffer.byteLength(text);
    const gunzip = (stream, limit) => probe(player, 'gunzip', stream.toString('base64'), limit);
    assert.equal(gunzipSync(Buffer.from(await probe(player, 'gzip', text), 'base64')).toString(), text);
    assert.equal(await gunzip(gzipSync(text), size), text);

    const understated = gzipSync(text);
    understated.writeUInt32LE(10, understated.length - 4);
    const wrongChecksum = gzipSync(text);
    wrongChecksum[wrongChecksum.length - 6] ^= 1;
    assert.equal(await gunzip(gzipSync(text), size - 1), 'refused');
    for (const stream of [understated, wrongChecksum, gzipSync(text).subarray(0, 30), Buffer.from('x')]) {
        assert.equal(await gunzip(stream, size), 'refused');
    }
    assert.equal(await probe(player, 'hmac', 'key', text), createHmac('sha256', 'key').update(text).digest('hex'));
});
