// Calls from the game to functions of the hosting page, by dotted name. Texts are only ever passed, never evaluated.

function find(root, name) {
    try {
        const path = name.split('.');
        const last = path.pop();
        const owner = path.reduce((object, part) => object?.[part], root);
        return typeof owner?.[last] === 'function' ? owner[last].bind(owner) : null;
    } catch {
        return null;  // A parent page of another origin may not be looked into.
    }
}

// Returns why the call failed, or an empty text. A page that frames the game is asked before the game's own.
export function callPage(name, texts) {
    const target = find(parent, name) ?? find(window, name);
    if (!target) return 'the page has no such function';
    try {
        target(...texts);
        return '';
    } catch (error) {
        return String(error);
    }
}

// The page's own way of printing a certificate, given as base64 PNG text.
export function printImage(base64) {
    const image = document.getElementById('printout');
    image.onload = () => print();
    image.src = `data:image/png;base64,${base64}`;
}
