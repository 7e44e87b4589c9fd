// Loads the game and starts it.

import createEngine from 'engine';  // The compiled C++, which pack.js points at.
import {unzipSync} from 'fflate';

import {FrameLoop} from './frame_loop.js';
import {Host} from './host.js';
import {showProgress, showStatus} from './messages.js';
import {readBody, siteUrl} from './network.js';
import {printImage} from './page_calls.js';

const options = new URLSearchParams(location.search);
const isUnderTest = options.has('test');

function hasWebGl2() {
    const context = document.createElement('canvas').getContext('webgl2');
    context?.getExtension('WEBGL_lose_context')?.loseContext();
    return Boolean(context);
}

// SITE_FILES, the size of each file that the game needs to start, is filled in by pack.js.
function downloadStartingFiles() {
    const sum = sizes => Object.values(sizes).reduce((total, size) => total + size, 0);
    const arrived = {};
    return Promise.all(Object.keys(SITE_FILES).map(async name => {
        const response = await fetch(siteUrl(name));
        if (!response.ok) throw new Error(`HTTP ${response.status} for ${name}`);
        return readBody(response, size => {
            arrived[name] = size;
            showProgress(sum(arrived) / sum(SITE_FILES));
        });
    }));
}

async function downloadSettings() {
    try {
        return {...await (await fetch('settings.json', {cache: 'no-cache'})).json()};
    } catch (error) {
        console.warn(`settings.json could not be read, so the game is offline: ${error.message}`);
        return {};
    }
}

// The engine's log arrives as lines of text, marked with their level.
function printLog(line) {
    console[line.startsWith('error: ') ? 'error' : line.startsWith('warning: ') ? 'warn' : 'log'](line);
}

function fail(status, error) {
    showStatus(status);
    console.error(error);
}

async function start(wasmBinary, resources, settings) {
    const canvas = document.getElementById('canvas');
    const host = new Host(canvas, settings);
    const engine = await createEngine({host, wasmBinary, printErr: printLog});
    host.fileSystem = engine.FS;
    for (const [path, bytes] of Object.entries(resources)) host.addResource(path, bytes);

    const game = new engine.Game();
    const error = game.start((isUnderTest && options.get('scene')) || 'Game');
    if (error) throw new Error(error);
    const loop = new FrameLoop(game, host, crash => {
        host.speakers.silence();
        fail('crashed', crash);
    });
    if (!(isUnderTest && options.has('stepped'))) loop.start();
    canvas.addEventListener('mousedown', () => host.keyboard.takeFocus());
    canvas.addEventListener('touchend', () => {
        loop.catchUp();
        host.keyboard.takeFocus();
    });

    window.printImage ??= printImage;
    window.countySeat = {
        call(object, method, text = '') {
            host.report({type: 'call', object: String(object), method: String(method), text: String(text)});
        },
        ...isUnderTest && {
            engine,
            look: () => JSON.parse(game.look()),
            session: () => JSON.parse(game.session() || 'null'),
            fastForward: seconds => loop.fastForward(seconds),
            drawFrame: () => loop.drawFrame(),
        },
    };
    requestAnimationFrame(() => showStatus('playing'));
}

async function main() {
    if (!hasWebGl2() || !window.WebAssembly?.Exception) return showStatus('no-webgl');
    let files;
    try {
        const [[wasm, archive], settings] = await Promise.all([downloadStartingFiles(), downloadSettings()]);
        files = [wasm, unzipSync(archive), settings];
    } catch (error) {
        return fail('no-download', error);
    }
    await start(...files).catch(error => fail('crashed', error));
}

main();
