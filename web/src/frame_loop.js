// Runs the game's frames in step with the display. A hidden tab gets none, and its time away is not counted.

const SLACK_MS = 4;  // The display's ticks are never quite on time.
const SHORTEST_FRAME_MS = 1;
const SIMULATED_FRAME_RATE = 30;

export class FrameLoop {
    #game;
    #host;
    #onCrash;
    #last = performance.now();
    #hasCrashed = false;

    constructor(game, host, onCrash) {
        this.#game = game;
        this.#host = host;
        this.#onCrash = onCrash;
        document.addEventListener('visibilitychange', () => this.#last = performance.now());
    }

    start() {
        requestAnimationFrame(now => this.#tick(now));
    }

    // Lets the game take in a tap while the browser still counts it as being handled: press, release, and response.
    catchUp() {
        this.#runUnseen(3, SHORTEST_FRAME_MS / 1000);
    }

    fastForward(seconds) {
        this.#runUnseen(Math.round(seconds * SIMULATED_FRAME_RATE), 1 / SIMULATED_FRAME_RATE);
    }

    drawFrame(seconds = 1 / SIMULATED_FRAME_RATE) {
        this.#host.surface.fit();
        this.#run(seconds);
    }

    #tick(now) {
        if (this.#hasCrashed) return;
        requestAnimationFrame(next => this.#tick(next));
        const rate = this.#game.targetFrameRate();
        const elapsed = now - this.#last;
        if (document.hidden || elapsed < (rate > 0 ? 1000 / rate - SLACK_MS : SHORTEST_FRAME_MS)) return;
        this.#last = now;
        this.drawFrame(elapsed / 1000);
    }

    #runUnseen(frames, seconds) {
        this.#host.isDrawing = false;
        for (let i = 0; i < frames && !this.#hasCrashed; ++i) this.#run(seconds);
        this.#host.isDrawing = true;
    }

    #run(seconds) {
        try {
            this.#game.frame(seconds);
        } catch (error) {
            this.#hasCrashed = true;
            this.#onCrash(error);
        }
    }
}
