// The game's preferences, in the browser's local storage.

const PREFIX = 'county-seat/';

export class PreferenceStorage {
    #onFirstFailure;

    constructor(onFirstFailure) {
        this.#onFirstFailure = onFirstFailure;
    }

    read(key) {
        try {
            return localStorage.getItem(PREFIX + key);
        } catch {
            return null;  // Blocked storage holds nothing. The player is told when there is something to save.
        }
    }

    // These two return why they failed, or an empty text.
    write(key, value) {
        return this.#attempt(() => localStorage.setItem(PREFIX + key, value));
    }

    remove(key) {
        return this.read(key) === null ? '' : this.#attempt(() => localStorage.removeItem(PREFIX + key));
    }

    #attempt(change) {
        try {
            change();
            return '';
        } catch (error) {
            this.#onFirstFailure?.();
            this.#onFirstFailure = null;
            return error.name;
        }
    }
}
