// Puts the static site together: node pack.js <the compiled engine's script> <baked assets> <site folder>

import {createHash} from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {buildSync} from 'esbuild';
import {zipSync} from 'fflate';

const LONGEST_PACKED_SOUND = 64 * 1024;

const here = path.dirname(fileURLToPath(import.meta.url));
const [engineScript, assetFolder, siteFolder] = process.argv.slice(2).map(name => path.resolve(name));
const read = (...parts) => fs.readFileSync(path.join(...parts));

function filesUnder(folder, prefix = '') {
    return fs.readdirSync(path.join(folder, prefix), {withFileTypes: true}).flatMap(entry => {
        const name = prefix + entry.name;
        return entry.isDirectory() ? filesUnder(folder, `${name}/`) : [[name, read(folder, name)]];
    });
}

// One archive holds what the game needs to start. High-definition pictures and music are fetched when first used.
function splitResources() {
    const [packed, late] = [{}, {}];
    for (const [name, bytes] of filesUnder(path.join(assetFolder, 'resources'))) {
        const isLongSound = name.startsWith('Sounds/') && bytes.length > LONGEST_PACKED_SOUND;
        if (isLongSound || name.startsWith('Sprites/hd/')) late[`resources/${name}`] = bytes;
        else packed[name] = [bytes, {level: /\.(png|mp3)$/.test(name) ? 0 : 9}];
        if (isLongSound) packed[name] = Buffer.from(`deferred:resources/${name}`);
    }
    return [zipSync(packed, {mtime: '2000-01-01T12:00'}), late];
}

const [archive, lateResources] = splitResources();
const startingFiles = {'county-seat.wasm': read(engineScript.replace(/js$/, 'wasm')), 'resources.zip': archive};
const site = {...startingFiles, ...lateResources, 'icon.svg': read(here, 'icon.svg')};
for (const [name, bytes] of filesUnder(path.join(assetFolder, 'streaming'))) site[`streaming/${name}`] = bytes;

// Every address carries the version, so that a browser never mixes cached files of an older site with new ones.
const hash = createHash('sha256').update(read(engineScript));
for (const bytes of [...Object.values(site), ...filesUnder(path.join(here, 'src')).flat()]) hash.update(bytes);
const version = hash.digest('hex').slice(0, 12);

const sizes = Object.fromEntries(Object.entries(startingFiles).map(([name, bytes]) => [name, bytes.length]));
site['county-seat.js'] = buildSync({
    entryPoints: [path.join(here, 'src/main.js')],
    alias: {engine: engineScript},
    define: {SITE_FILES: JSON.stringify(sizes), SITE_VERSION: JSON.stringify(version)},
    target: 'es2017',  // Old enough for a browser that cannot run the game to be able to say so.
    bundle: true,
    minify: true,
    write: false,
}).outputFiles[0].contents;
site['index.html'] = read(here, 'index.html').toString().replace('SITE_VERSION', version);

const hasSettings = fs.existsSync(path.join(siteFolder, 'settings.json'));
site['settings.json'] = read(hasSettings ? siteFolder : here, 'settings.json');

fs.rmSync(siteFolder, {recursive: true, force: true});
for (const [name, bytes] of Object.entries(site)) {
    fs.mkdirSync(path.dirname(path.join(siteFolder, name)), {recursive: true});
    fs.writeFileSync(path.join(siteFolder, name), bytes);
}
