// Everything that the engine's web platform (src/engine/platform/web) asks of the page.

import {Speakers} from './audio.js';
import * as codecs from './codecs.js';
import {Keyboard} from './keyboard.js';
import {fetchSiteFile, send} from './network.js';
import {callPage} from './page_calls.js';
import {watchPointer} from './pointer.js';
import {PreferenceStorage} from './storage.js';
import {Surface} from './surface.js';

const RESOURCE_FOLDER = '/assets/resources';
const ASSUMED_MEMORY_GB = 4;  // Not every browser tells.

export class Host {
    #events = [];
    codecs = codecs;
    send = send;
    fetchSiteFile = fetchSiteFile;
    callPage = callPage;
    speakers = new Speakers();
    storage = new PreferenceStorage();
    device = {
        model: navigator.platform,
        processorCount: navigator.hardwareConcurrency ?? 1,
        memory: (navigator.deviceMemory ?? ASSUMED_MEMORY_GB) * 1024,
    };
    isDrawing = true;
    fileSystem = null;

    constructor(canvas, settings) {
        const report = event => this.report(event);
        const service = settings.COUNTY_SERVICE_URL;
        this.serviceUrl = service ? new URL(service, location.href).href.replace(/\/+$/, '') : '';
        this.apiKey = String(settings.COUNTY_API_KEY ?? '');
        this.surface = new Surface(canvas, report);
        this.keyboard = new Keyboard(canvas.parentElement, canvas, document.getElementById('typing'), report);
        watchPointer(canvas, this.surface, report);
    }

    report(event) {
        this.#events.push(event);
    }

    takeEvents() {
        return this.#events.splice(0);
    }

    addResource(path, bytes) {
        const file = `${RESOURCE_FOLDER}/${path}`;
        this.fileSystem.mkdirTree(file.slice(0, file.lastIndexOf('/')));
        this.fileSystem.writeFile(file, bytes);
    }

    showKeyboard(x, y, width, height, isPassword) {
        this.keyboard.show(this.surface.toPage({x, y, width, height}), isPassword);
    }

    hideKeyboard() {
        this.keyboard.hide();
    }
}
