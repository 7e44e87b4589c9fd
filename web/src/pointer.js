// Reports the mouse, or the first finger down, to the game.

const WHEEL_UNITS_PER_NOTCH = [100, 3, 1];  // By WheelEvent.deltaMode: pixels, lines, pages.

export function watchPointer(canvas, surface, report) {
    const forward = type => event => {
        if (event.isPrimary && (type === 'move' || event.button === 0)) {
            report({type, touch: event.pointerType !== 'mouse', ...surface.toGame(event)});
        }
    };
    canvas.addEventListener('pointerdown', event => canvas.setPointerCapture(event.pointerId));
    canvas.addEventListener('pointerdown', forward('press'));
    canvas.addEventListener('pointermove', forward('move'));
    canvas.addEventListener('pointerup', forward('release'));
    canvas.addEventListener('pointercancel', event => event.isPrimary && report({type: 'lose'}));
    canvas.addEventListener('pointerleave', event => event.pointerType === 'mouse' && report({type: 'lose'}));
    canvas.addEventListener('wheel', event => {
        const units = WHEEL_UNITS_PER_NOTCH[event.deltaMode];
        report({type: 'wheel', x: event.deltaX / units, y: -event.deltaY / units});
    }, {passive: true});

    // The page must not scroll, zoom, open a menu or move the focus under the player's finger.
    for (const type of ['mousedown', 'touchstart', 'wheel', 'contextmenu', 'gesturestart']) {
        canvas.addEventListener(type, event => event.cancelable && event.preventDefault(), {passive: false});
    }
}
