// Web requests through fetch.

const SITE_FILE_LIMITS = {timeoutSeconds: 120, maxReplyBytes: 32 << 20};

// SITE_VERSION is filled in by pack.js.
export const siteUrl = path => `${path.split('/').map(encodeURIComponent).join('/')}?v=${SITE_VERSION}`;

// Reads a response's body piece by piece, reporting how much has arrived. onProgress may throw to give up.
export async function readBody(response, onProgress) {
    const pieces = [];
    const reader = response.body?.getReader();
    for (let size = 0, step; reader && !(step = await reader.read()).done;) {
        pieces.push(step.value);
        onProgress(size += step.value.length);
    }
    return new Uint8Array(await new Blob(pieces).arrayBuffer());
}

// A script may not set the Cookie header. So the cookie is put in the browser's jar for as long as the request takes,
// and every other request leaves the jar alone: the game's stored login is then the only login there is.
function lendCookie(cookie, seconds) {
    const sharing = window !== top && isSecureContext ? 'SameSite=None; Secure; Partitioned' : 'SameSite=Strict';
    document.cookie = `${cookie.split(';')[0]}; Path=/; Max-Age=${Math.ceil(seconds)}; ${sharing}`;
}

async function exchange(request, signal) {
    const headers = new Headers(request.headers.filter(([name]) => name.toLowerCase() !== 'cookie'));
    const isLocal = new URL(request.url, location.href).origin === location.origin;
    const cookie = isLocal && request.headers.find(([name]) => name.toLowerCase() === 'cookie')?.[1];
    if (cookie) lendCookie(cookie, request.timeoutSeconds);
    try {
        const credentials = cookie || request.isSiteFile ? 'same-origin' : 'omit';
        const redirect = request.isSiteFile ? 'follow' : 'error';
        const {url, method, body} = request;
        const response = await fetch(url, {method, headers, body, signal, credentials, redirect});
        const reply = await readBody(response, size => {
            if (size > request.maxReplyBytes) throw new Error('The reply is too large');
        });
        return {status: response.status, body: reply};
    } finally {
        if (cookie) lendCookie(cookie, 0);
    }
}

// Returns an object that the game watches: `done` turns true once it has a status and body, or an error.
export function send(request) {
    const transfer = {done: false, status: 0, body: new Uint8Array(), error: ''};
    const abort = new AbortController();
    const timer = setTimeout(() => abort.abort(), request.timeoutSeconds * 1000);
    exchange({...request, body: request.body?.slice()}, abort.signal)
        .then(reply => Object.assign(transfer, reply))
        .catch(error => transfer.error = abort.signal.aborted ? 'Timeout was reached' : error.message || error.name)
        .finally(() => {
            clearTimeout(timer);
            if (transfer.error) abort.abort();
            transfer.done = true;
        });
    return transfer;
}

export const fetchSiteFile = path => send({url: siteUrl(path), headers: [], isSiteFile: true, ...SITE_FILE_LIMITS});
