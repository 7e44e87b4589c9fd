// The loading screen and the messages. Their words are in index.html.

const element = id => document.getElementById(id);

export function showProgress(fraction) {
    element('progress').value = fraction;
}

// One of 'loading', 'playing', 'no-webgl', 'no-download' and 'crashed'.
export function showStatus(status) {
    document.body.dataset.status = status;
}
