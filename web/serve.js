// Serves a site on this machine only, for trying it out: node serve.js <site folder>
// With COUNTY_SERVICE_URL and COUNTY_API_KEY set, that service is passed through under the page's own origin.

import fs from 'node:fs/promises';
import http from 'node:http';
import https from 'node:https';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {gzipSync} from 'node:zlib';

const USUAL_PORT = 8080;
const COMPRESSED_TYPES = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.json': 'application/json',
    '.svg': 'image/svg+xml', '.wasm': 'application/wasm',
};
const OTHER_TYPES = {'.png': 'image/png', '.mp3': 'audio/mpeg', '.zip': 'application/zip'};

function passThrough(request, response, url) {
    const headers = {...request.headers, host: url.host};
    const onward = (url.protocol === 'https:' ? https : http).request(url, {method: request.method, headers}, reply => {
        reply.pipe(response.writeHead(reply.statusCode, reply.headers));
    });
    request.pipe(onward.on('error', () => response.destroy()));
}

async function sendFile(request, response, folder, name) {
    const file = path.join(folder, path.normalize(`/${decodeURIComponent(name) || 'index.html'}`));
    const extension = path.extname(file);
    const bytes = await fs.readFile(file);
    const compress = extension in COMPRESSED_TYPES && /\bgzip\b/.test(request.headers['accept-encoding']);
    response.setHeader('Content-Type', COMPRESSED_TYPES[extension] ?? OTHER_TYPES[extension] ?? 'text/plain');
    if (compress) response.setHeader('Content-Encoding', 'gzip');
    response.end(compress ? gzipSync(bytes) : bytes);
}

// Resolves to the listening server, whose `url` is the page's address. Port 0 takes any that is free.
export function serve(folder, {port = 0, prefix = '/', serviceUrl, apiKey} = {}) {
    const server = http.createServer(async (request, response) => {
        try {
            const {pathname} = new URL(request.url, 'http://localhost');
            if (serviceUrl && pathname.startsWith('/services/')) {
                passThrough(request, response, new URL(pathname, serviceUrl));
            } else if (serviceUrl && pathname === `${prefix}settings.json`) {
                response.end(JSON.stringify({COUNTY_SERVICE_URL: '/', COUNTY_API_KEY: apiKey}));
            } else if (pathname.startsWith(prefix)) {
                await sendFile(request, response, folder, pathname.slice(prefix.length));
            } else {
                response.writeHead(404).end();
            }
        } catch {
            response.writeHead(404).end();
        }
    });
    return new Promise((resolve, reject) => server.on('error', reject).listen(port, '127.0.0.1', () => {
        resolve(Object.assign(server, {url: `http://localhost:${server.address().port}${prefix}`}));
    }));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
    const service = {serviceUrl: process.env.COUNTY_SERVICE_URL, apiKey: process.env.COUNTY_API_KEY};
    const folder = process.argv[2];
    const server = await serve(folder, {...service, port: USUAL_PORT}).catch(() => serve(folder, service));
    console.log(`County Seat is at ${server.url} (Ctrl+C stops it)`);
}
