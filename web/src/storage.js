// The game's preferences, in the browser's local storage.

const PREFIX = 'county-seat/';

export class PreferenceStorage {
    read(key) {
        try {
            return localStorage.getItem(PREFIX + key);
        } catch {
            return null;  // Blocked storage holds nothing. The game tells the player when it cannot save.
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
            return error.name;
        }
    }
}
