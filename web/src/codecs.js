// What the desktop gets from zlib and OpenSSL.

import {hmac} from '@noble/hashes/hmac';
import {sha256} from '@noble/hashes/sha256';
import {bytesToHex} from '@noble/hashes/utils';
import {gunzipSync, gzipSync} from 'fflate';

export const gzip = bytes => gzipSync(bytes, {mtime: 0});

// fflate skips the checksum when it reads, but works it out when it writes.
const sameTrailer = (a, b) => String(a.subarray(-8)) === String(b.subarray(-8));

// Null for a damaged stream, or one that would grow beyond the limit.
export function gunzip(stream, limit) {
    try {
        const size = new DataView(stream.slice(-4).buffer).getUint32(0, true);
        if (size > limit) return null;
        // The spare byte shows up a stream that is longer than its trailer says.
        const bytes = gunzipSync(stream, {out: new Uint8Array(size + 1)});
        return bytes.length === size && sameTrailer(stream, gzipSync(bytes, {level: 0})) ? bytes : null;
    } catch {
        return null;
    }
}

export const hmacSha256 = (key, message) => bytesToHex(hmac(sha256, key, message));
