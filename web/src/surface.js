// The canvas: one pixel of it for each pixel of the screen, and the pointer's place on it.

export class Surface {
    #canvas;
    #exactSize = null;
    #scale = 1;

    constructor(canvas, report) {
        this.#canvas = canvas;
        // At fractional pixel ratios only the browser knows how it rounded the canvas to the screen's pixels.
        if ('devicePixelContentBoxSize' in ResizeObserverEntry.prototype) {
            new ResizeObserver(([entry]) => this.#exactSize = entry.devicePixelContentBoxSize[0])
                .observe(canvas, {box: 'device-pixel-content-box'});
        }
        canvas.addEventListener('webglcontextlost', event => {
            event.preventDefault();  // Asks for the context back.
            report({type: 'contextLost'});
        });
        this.fit();
    }

    get width() {
        return this.#canvas.width;
    }

    get height() {
        return this.#canvas.height;
    }

    // Resizing clears the canvas, so this is done just before a frame is drawn.
    fit() {
        const box = this.#canvas.getBoundingClientRect();
        const pixels = (length, exact) => {
            const estimate = length * devicePixelRatio;
            return Math.max(1, Math.round((Math.abs(exact - estimate) <= 1 ? exact : estimate) * this.#scale));
        };
        const width = pixels(box.width, this.#exactSize?.inlineSize);
        const height = pixels(box.height, this.#exactSize?.blockSize);
        if (width !== this.width || height !== this.height) Object.assign(this.#canvas, {width, height});
    }

    // Weak devices draw fewer pixels, which the browser stretches over the page.
    reduceTo(height) {
        this.#scale = Math.min(1, this.#scale * height / this.height);
        this.fit();
    }

    // The game counts canvas pixels from the bottom left.
    toGame({clientX, clientY}) {
        const box = this.#canvas.getBoundingClientRect();
        return {x: (clientX - box.left) * this.width / box.width, y: (box.bottom - clientY) * this.height / box.height};
    }

    // From a rectangle of the game to CSS pixels from the canvas's top left.
    toPage({x, y, width, height}) {
        const scale = this.#canvas.clientHeight / this.height;
        return {left: x * scale, top: (this.height - y - height) * scale, width: width * scale, height: height * scale};
    }
}
