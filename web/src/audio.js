// Sound through Web Audio. Browsers allow none before the first tap; until then voices run on the game's clock.

import {siteUrl} from './network.js';

const DEFERRED_MARK = 'deferred:';  // pack.js leaves this and a path in place of a long sound.
const KEEP_DECODED_SECONDS = 10;  // Decoded music is too large to keep once it has stopped.
const GAIN_SMOOTHING_SECONDS = 0.008;

class Sound {
    #speakers;
    #bytes;
    #decoding = null;
    length = 0;

    constructor(speakers, bytes) {
        this.#speakers = speakers;
        this.#bytes = bytes;
    }

    createVoice(start) {
        this.#decoding ??= this.#decode();
        return new Voice(this.#speakers, this.#decoding, start);
    }

    async #decode() {
        try {
            const text = new TextDecoder().decode(this.#bytes.subarray(0, 256));
            if (text.startsWith(DEFERRED_MARK)) {
                const response = await fetch(siteUrl(text.slice(DEFERRED_MARK.length)));
                if (!response.ok) throw new Error(`HTTP ${response.status} for ${response.url}`);
                this.#bytes = new Uint8Array(await response.arrayBuffer());
            }
            const buffer = await this.#speakers.decode(this.#bytes);
            this.length = buffer.duration;
            if (this.length > KEEP_DECODED_SECONDS) this.#decoding = null;
            return buffer;
        } catch (error) {
            console.warn(`[Audio] A sound could not be played: ${error.message}`);
            this.#decoding = null;
            return null;
        }
    }
}

class Voice {
    #speakers;
    #buffer = null;
    #source = null;
    #amplifier = null;
    #startedAt = 0;
    #gain = 1;
    #looping = false;
    #paused = true;
    finished = false;

    constructor(speakers, decoding, start) {
        this.#speakers = speakers;
        this.position = start;
        speakers.voices.add(this);
        decoding.then(buffer => {
            this.#buffer = buffer;
            this.finished ||= !buffer;
            this.advance(0);
        });
    }

    setGain(gain) {
        this.#gain = gain;
        this.#amplifier?.gain.setTargetAtTime(gain, this.#speakers.context.currentTime, GAIN_SMOOTHING_SECONDS);
    }

    setLooping(looping) {
        this.#looping = looping;
        if (this.#source) this.#source.loop = looping;
    }

    setPaused(paused) {
        this.advance(0);
        this.#paused = paused;
        if (paused) this.#disconnect();
    }

    dispose() {
        this.finished = true;
        this.#disconnect();
        this.#speakers.voices.delete(this);
    }

    advance(seconds) {
        if (this.#paused || this.finished || !this.#buffer) return;
        const {context} = this.#speakers;
        const audible = context?.state === 'running';
        if (!audible) this.#disconnect();
        const now = this.#source ? context.currentTime : 0;
        this.position += this.#source ? now - this.#startedAt : audible ? 0 : seconds;
        this.#startedAt = now;
        if (this.#looping) this.position %= this.#buffer.duration;
        this.finished = this.position >= this.#buffer.duration;
        if (audible && !this.#source && !this.finished) this.#connect(context);
    }

    #connect(context) {
        this.#amplifier = context.createGain();
        this.#amplifier.gain.value = this.#gain;
        this.#source = context.createBufferSource();
        this.#source.buffer = this.#buffer;
        this.#source.loop = this.#looping;
        this.#source.connect(this.#amplifier).connect(context.destination);
        this.#source.start(0, this.position);
        this.#startedAt = context.currentTime;
    }

    #disconnect() {
        this.#source?.stop();
        this.#amplifier?.disconnect();
        this.#source = this.#amplifier = null;
    }
}

export class Speakers {
    #decoder = new OfflineAudioContext(2, 1, 44100);
    context = null;
    voices = new Set();

    constructor() {
        const wake = () => {
            this.context ??= new AudioContext();
            this.context.resume();
        };
        for (const gesture of ['mousedown', 'touchend', 'keydown']) addEventListener(gesture, wake, true);
        document.addEventListener('visibilitychange', () => {
            if (document.hidden) this.context?.suspend();
            else this.context?.resume();
        });
    }

    open(bytes) {
        return new Sound(this, bytes.slice());
    }

    decode(bytes) {
        return this.#decoder.decodeAudioData(bytes.slice().buffer);
    }

    silence() {
        for (const voice of this.voices) voice.dispose();
    }

    advance(seconds) {
        for (const voice of this.voices) voice.advance(seconds);
    }
}
