// Plays the game through a Player, knowing only what is on the screen and which department each request belongs to.

import fs from 'node:fs';
import path from 'node:path';

import {ROOT} from './player.js';

const REQUESTS = JSON.parse(fs.readFileSync(path.join(ROOT, 'build/assets/resources/GameData/Request.json'))).record;
const MOST_MOVES = 3000;

// The buttons that move the game along, as a view and a name, the most pressing first.
const WAYS_ON = [
    ['GenericMessageView', 'Okay'], ['GlossaryView', 'Close'], ['TutorialView', 'Continue'],
    ['GameVersionSelectView', 'Ambrel'], ['TitleView', 'NewGame'],
    ['CreationView', 'Continue'], ['CreationView', 'Random'],
    ['FinanceView', 'Confirm'], ['FinanceView', 'Continue'], ['CrisisView', 'Continue'],
    ['NewspaperView', 'Continue'], ['ConstructionView', 'Cancel'], ['YearEndView', 'Leave'],
    ['GameEndView', 'Continue'], ['GameEndView', 'Certificate'],
];

const isNamed = ({path}, view, name) => path.includes(view) && path.endsWith(`/${name}`);

export class Governor {
    #player;
    #request = null;
    #statesDrawn = new Set();

    constructor(player) {
        this.#player = player;
    }

    async fulfilledRequests() {
        const session = await this.#player.page.evaluate(() => countySeat.session());
        return session?.requests.filter(({json}) => JSON.parse(json).state === 'Complete').length ?? 0;
    }

    // `isDone` is given each look at the screen.
    async playUntil(isDone) {
        let screen;
        for (let moves = 0; moves < MOST_MOVES; ++moves) {
            screen = await this.#player.look();
            if (!this.#statesDrawn.has(screen.state)) await this.#player.drawFrame();
            this.#statesDrawn.add(screen.state);
            if (await isDone(screen)) return;
            await this.#player.fastForward(await this.#move(screen));
        }
        throw new Error(`Stuck in ${screen.state}. Errors: ${this.#player.errors}`);
    }

    // Returns how many seconds to let pass.
    async #move({state, widgets, targets}) {
        const errand = state === 'StateResident' ? [['Request', 'Accept']] : [];
        if (this.#request) errand.push(['ServicesView', 'Assign']);
        for (const [view, name] of [...WAYS_ON, ...errand, ['ServicesView', 'Leave']]) {
            const button = widgets.find(widget => widget.enabled && isNamed(widget, view, name));
            if (!button) continue;
            const [x, y, width, height] = button.rect;
            await this.#player.tapAt(x + width / 2, y + height / 2);
            if (name === 'Assign') this.#request = null;
            return 1.5;
        }
        if (state !== 'StateMap') return 1;

        const isFollowed = widgets.some(widget => isNamed(widget, 'Request', 'Maximize'));
        const requestOf = target => REQUESTS.find(({id}) => id === target.name);
        const target = isFollowed && this.#request
            ? targets.find(({tag, name}) => tag === 'Building' && name === this.#request.serviceBullet.ambrelServiceId)
            : targets.find(target => target.tag === 'Resident' && requestOf(target));
        if (!target) return 2;
        this.#request = requestOf(target) ?? this.#request;
        await this.#player.tapAt(target.x, target.y);
        return 5;
    }
}
