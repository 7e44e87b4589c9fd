// Opens the built site in Chromium and plays it as a person would: by real mouse, touch and key events.

import fs from 'node:fs';
import path from 'node:path';
import {after, before} from 'node:test';
import {fileURLToPath} from 'node:url';

import {unzipSync, zipSync} from 'fflate';
import {chromium} from 'playwright-core';

import {serve} from '../serve.js';

export const ROOT = path.resolve(fileURLToPath(import.meta.url), '../../..');
export const SITE = path.join(ROOT, 'build/web/site');
export const PROBE_SITE = path.join(ROOT, 'build/web/probe-site');

export const LAPTOP = {viewport: {width: 1366, height: 768}};
export const PHONE = {viewport: {width: 844, height: 390}, deviceScaleFactor: 3, hasTouch: true, isMobile: true};

const PATIENCE_MS = 120_000;
const TEST_SCENES = {Gallery: 'tests/engine/ui/data/Scenes/Gallery.xml', Probe: 'web/tests/Probe.xml'};

let browser;
before(async () => {
    browser = await chromium.launch({executablePath: '/usr/bin/chromium', args: ['--enable-unsafe-swiftshader']});
});
after(() => browser.close());

function withTestScene(site, scene) {
    const files = unzipSync(fs.readFileSync(path.join(site, 'resources.zip')));
    files[`Scenes/${scene}.xml`] = fs.readFileSync(path.join(ROOT, TEST_SCENES[scene]));
    return Buffer.from(zipSync(files, {level: 0}));
}

export class Player {
    errors = [];
    warnings = [];
    requests = [];

    // Serves the site under a sub-path and makes a page, which is not yet opened. Both end with the test.
    // `service` is {serviceUrl, apiKey}, for a service that is passed through under the page's origin.
    // A `stepped` game runs only while the test waits for it, which spares drawing every frame in software.
    static async prepare(test, {device = LAPTOP, site = SITE, scene = 'Game', service, stepped = false} = {}) {
        const server = await serve(site, {prefix: '/games/county/', ...service});
        const context = await browser.newContext(device);
        test.after(async () => {
            await context.close();
            server.closeAllConnections();
            server.close();
        });
        context.setDefaultTimeout(PATIENCE_MS);
        if (scene in TEST_SCENES) {
            await context.route('**/resources.zip*', route => route.fulfill({body: withTestScene(site, scene)}));
        }
        const url = `${server.url}?test&scene=${scene}${stepped ? '&stepped' : ''}`;
        return new Player(await context.newPage(), url, Boolean(device.hasTouch), stepped);
    }

    static async start(test, options) {
        const player = await Player.prepare(test, options);
        await player.open();
        return player;
    }

    constructor(page, url, hasTouch, isStepped) {
        Object.assign(this, {page, url, hasTouch, isStepped});
        const lines = {error: this.errors, warning: this.warnings};
        page.on('console', message => lines[message.type()]?.push(message.text()));
        page.on('pageerror', error => this.errors.push(String(error)));
        page.on('request', request => this.requests.push(request.url()));
    }

    // Resolves to the page's status once it has stopped loading.
    async load() {
        await this.page.goto(this.url);
        const body = await this.page.waitForSelector('body:not([data-status=loading])', {state: 'attached'});
        return body.getAttribute('data-status');
    }

    // Also reloads.
    async open() {
        if (await this.load() !== 'playing') throw new Error(`The game did not start: ${this.errors}`);
        await this.page.waitForSelector('#cover', {state: 'hidden'});
    }

    // The answer of `playtest drive` to `look`, in canvas pixels from the top left.
    look() {
        return this.page.evaluate(() => countySeat.look());
    }

    fastForward(seconds) {
        return this.page.evaluate(seconds => countySeat.fastForward(seconds), seconds);
    }

    drawFrame() {
        return this.page.evaluate(() => countySeat.drawFrame());
    }

    // Resolves to the first truthy answer of the check.
    async until(check) {
        for (const deadline = Date.now() + PATIENCE_MS; Date.now() < deadline; await this.page.waitForTimeout(50)) {
            if (this.isStepped) await this.fastForward(0.3);
            const answer = await check();
            if (answer) return answer;
        }
        throw new Error(`Gave up waiting for ${check}. Errors: ${this.errors}`);
    }

    // The topmost widget with that text or that end of a path, one that can be tapped first.
    async find(name) {
        const {widgets} = await this.look();
        const matches = widgets.filter(({path, text}) => text === name || `/${path}`.endsWith(`/${name}`));
        return matches.findLast(widget => widget.enabled) ?? matches.at(-1);
    }

    toPage(x, y) {
        return this.page.evaluate(([x, y]) => {
            const box = canvas.getBoundingClientRect();
            return [box.x + x * box.width / canvas.width, box.y + y * box.height / canvas.height];
        }, [x, y]);
    }

    async tapAt(x, y) {
        const point = await this.toPage(x, y);
        await (this.hasTouch ? this.page.touchscreen.tap(...point) : this.page.mouse.click(...point));
    }

    // Waits until the widget is enabled and at rest.
    async tap(name) {
        let before;
        const {rect: [x, y, width, height]} = await this.until(async () => {
            const widget = await this.find(name);
            const atRest = widget?.enabled && String(widget.rect) === before;
            before = String(widget?.rect);
            return atRest && widget;
        }).catch(() => Promise.reject(new Error(`'${name}' cannot be tapped. Errors: ${this.errors}`)));
        await this.tapAt(x + width / 2, y + height / 2);
    }

    async typeInto(field, text) {
        await this.tap(field);
        await this.fastForward(0.2);
        await this.page.keyboard.type(text);
        await this.fastForward(0.2);
    }

    // What the screen shows at a point of the canvas, as [red, green, blue].
    async colourAt(x, y) {
        const [left, top] = await this.toPage(x, y);
        const png = await this.page.screenshot({clip: {x: left, y: top, width: 1, height: 1}});
        return this.page.evaluate(async bytes => {
            const context = new OffscreenCanvas(1, 1).getContext('2d');
            context.drawImage(await createImageBitmap(new Blob([new Uint8Array(bytes)])), 0, 0);
            return [...context.getImageData(0, 0, 1, 1).data.slice(0, 3)];
        }, [...png]);
    }
}
