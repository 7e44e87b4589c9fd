// Keys and typed text. Text comes through an invisible <input> laid over the game's field, which is what raises a
// phone's keyboard and gives accents, suggestions and pasting.

// KeyboardEvent.key, and the game's name for it.
const KEYS = {
    Enter: 'Return', Escape: 'Escape', Tab: 'Tab', Backspace: 'Backspace', Delete: 'Delete', Home: 'Home', End: 'End',
    ArrowLeft: 'Left', ArrowRight: 'Right', ArrowUp: 'Up', ArrowDown: 'Down',
};
const TYPING_KEYS = {' ': 'Space', '`': 'BackQuote', a: 'A', A: 'A'};

// Phone keyboards report no Backspace, only that text went away, so there must always be some to take.
const PADDING = ' '.repeat(32);
const MARGIN_ABOVE_KEYBOARD = 12;

export class Keyboard {
    #stage;
    #canvas;
    #input;
    #report;
    #known = PADDING;
    #field = null;
    #isComposing = false;

    constructor(stage, canvas, input, report) {
        this.#stage = stage;
        this.#canvas = canvas;
        this.#input = input;
        this.#report = report;
        addEventListener('keydown', event => this.#handleKey(event));
        input.addEventListener('input', event => this.#handleInput(event));
        input.addEventListener('compositionstart', () => this.#isComposing = true);
        input.addEventListener('compositionend', () => this.#isComposing = false);
        document.addEventListener('selectionchange', () => this.#keepCaretAtEnd());
        visualViewport.addEventListener('resize', () => this.#keepFieldVisible());
        visualViewport.addEventListener('scroll', () => this.#keepFieldVisible());
    }

    // The field is in CSS pixels from the canvas's top left.
    show(field, isPassword) {
        this.#field = field;
        this.#input.type = isPassword ? 'password' : 'text';
        for (const [side, length] of Object.entries(field)) this.#input.style[side] = `${length}px`;
        this.takeFocus();
        this.#keepFieldVisible();
    }

    hide() {
        this.#field = null;
        this.takeFocus();
        this.#keepFieldVisible();
    }

    // Phones raise their keyboard only if this happens during a tap.
    takeFocus() {
        this.#reset();
        (this.#field ? this.#input : this.#canvas).focus({preventScroll: true});
    }

    #handleKey(event) {
        if (event.isComposing || event.key === 'Unidentified') return;
        const control = event.ctrlKey || event.metaKey;
        const key = KEYS[event.key] ?? TYPING_KEYS[event.key] ?? 'Other';
        this.#report({type: 'key', key, control, shift: event.shiftKey, repeat: event.repeat});
        if (this.#field && (event.key in KEYS || (control && key === 'A'))) {
            event.preventDefault();
            this.#reset();
        }
    }

    // Whatever the keyboard did to the text is passed on as so many deletions and then an addition.
    #handleInput(event) {
        const [before, after] = [[...this.#known], [...this.#input.value]];
        let same = 0;
        while (same < before.length && before[same] === after[same]) ++same;
        for (let count = before.length - same; count > 0; --count) this.#report({type: 'key', key: 'Backspace'});
        this.#report({type: 'text', text: after.slice(same).join('')});
        this.#known = this.#input.value;
        if (!event.isComposing && !this.#known.startsWith(PADDING)) this.#reset();
    }

    #reset() {
        this.#known = this.#input.value = PADDING;
        this.#isComposing = false;
    }

    // Some keyboards slide the caret. Typing in the midst of the padding would read as a long run of deletions.
    #keepCaretAtEnd() {
        const end = this.#input.value.length;
        const hasStrayed = document.activeElement === this.#input && this.#input.selectionStart !== end;
        if (hasStrayed && !this.#isComposing) this.#input.setSelectionRange(end, end);
    }

    #keepFieldVisible() {
        const visibleBottom = visualViewport.offsetTop + visualViewport.height;
        const isCovered = this.#field && visualViewport.height < this.#canvas.clientHeight - 1;
        const overlap = isCovered ? this.#field.top + this.#field.height + MARGIN_ABOVE_KEYBOARD - visibleBottom : 0;
        this.#stage.style.transform = overlap > 0 ? `translateY(${-Math.ceil(overlap)}px)` : '';
    }
}
