/*
 * Picks the year's newsletter stories from the state of the session. Requests completed this year
 * are shuffled and used up one per slot, and complaints take the slots that have no request left
 * or that a poor approval denies them. Each story is then given a face, if possible one that no
 * earlier story has. At the end a random story may give way to one about something built this
 * year.
 */
#include "game_views/year_end/resident_stories.h"

#include <algorithm>

#include "framework/toolkit/util.h"
#include "game/content/content_manager.h"
#include "game/election.h"

namespace {

constexpr const char* NEGATIVE_STORIES[] = {"Newsletter_Resident_Negative_A", "Newsletter_Resident_Negative_B",
                                            "Newsletter_Resident_Negative_C", "Newsletter_Resident_Negative_D",
                                            "Newsletter_Resident_Negative_E", "Newsletter_Resident_Negative_F"};
/// An official who would lose the election gets no more request stories than this.
constexpr int POSITIVE_BUDGET = 2;

// Returns an iterator, which for an empty list is the end and must not be dereferenced. Both
// callers rule out an empty list first.
template <class T, class Predicate>
auto FirstOrFront(const std::vector<T>& items, Predicate isWanted) {
    const auto found = std::find_if(items.begin(), items.end(), isWanted);
    return found != items.end() ? found : items.begin();
}

// When several were built this year, the order of the content decides, not the order of building.
const ContentConstruction* FirstBuiltThisYear(const Session& session, const ContentManager& content) {
    for (const ContentConstruction& construction : content.GetConstructions()) {
        for (const Session::StateConstruction& state : session.GetConstructions()) {
            if (state.id == construction.id && state.yearBuilt == session.year) return &construction;
        }
    }
    return nullptr;
}

}  // namespace

// The pointers lead to the session's own request states, so they must not outlive them.
std::vector<const Session::StateRequest*> RequestsCompletedThisYear(const Session& session) {
    std::vector<const Session::StateRequest*> completed;
    for (const Session::StateRequest& request : session.GetRequestStates()) {
        if (request.state == Session::StateRequest::State::Complete && request.yearCompleted == session.year) {
            completed.push_back(&request);
        }
    }
    return completed;
}

std::vector<ResidentStory> ChooseResidentStories(const Session& session, const ContentManager& content,
                                                 const std::vector<std::string>& headIds, int count) {
    auto candidates = RequestsCompletedThisYear(session);
    Utils::Util::ShuffleList(candidates);
    std::vector<const char*> complaints;
    std::vector<ResidentStory> stories;
    // Judges by the stories chosen so far, so its answer for a head changes as soon as a story
    // with it is added.
    const auto isFresh = [&](const std::string& headId) {
        return std::none_of(stories.begin(), stories.end(), [&](const auto& story) { return story.headId == headId; });
    };

    for (int slot = 0; slot < count; ++slot) {
        ResidentStory story;
        // With three slots and an election that would be lost, slots 0 and 1 can still be
        // requests, but slot 2 is a complaint even if requests remain.
        if (candidates.empty() || (slot >= POSITIVE_BUDGET && !IsReelected(session.approval))) {
            // Refilled only once it has run out, so no complaint is repeated before all six have
            // been used.
            if (complaints.empty()) complaints.assign(std::begin(NEGATIVE_STORIES), std::end(NEGATIVE_STORIES));
            const auto complaint = complaints.begin() + Random::Index(complaints);
            story.key = *complaint;
            complaints.erase(complaint);
        } else {
            // Prefers a request from a resident who has not spoken yet. If there is none, the
            // first is taken and a face may appear twice.
            const auto candidate = FirstOrFront(candidates, [&](const auto* state) { return isFresh(state->headId); });
            const ContentRequest& request = *content.GetRequest((*candidate)->id);
            story.key = request.newsletterKey;
            story.isPleased = request.impact >= 0;
            if (request.sameBobble) story.headId = (*candidate)->headId;
            candidates.erase(candidate);
        }
        // Complaints arrive here without a head, as do requests that did not pass theirs on. They
        // get the first face not yet used or, when all are used, the first of the list.
        if (std::find(headIds.begin(), headIds.end(), story.headId) == headIds.end()) {
            story.headId = headIds.empty() ? "" : *FirstOrFront(headIds, isFresh);
        }
        stories.push_back(std::move(story));
    }

    // Replaces the text and the mood but keeps the face, so the number of stories stays at
    // `count`.
    if (const ContentConstruction* built = FirstBuiltThisYear(session, content); built && !stories.empty()) {
        ResidentStory& story = stories[Random::Index(stories)];
        story.key = built->newsletterKey;
        story.isPleased = true;
    }
    return stories;
}
