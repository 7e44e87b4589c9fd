#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/ui/inspection.h"
#include "engine/util/event.h"
#include "engine/util/random.h"
#include "game/game_types.h"
#include "playtest/pilot.h"

class Resident;
struct ContentRequest;

/// What a bot answers on its way into a game.
struct BotChoices {
    std::string edition = "AMB";
    DifficultyType difficulty = DifficultyType::Normal;
    std::string language = "en";
    std::string user;
    std::string password;
    /// Press Continue where it is offered and works.
    bool resume = false;
    /// The rate to set for both taxes, in per cent. Without one they are left alone.
    std::optional<int> tax;
};

/// Plays by taps and keys alone. It may read the game's state to decide, and never writes it. This base finds its way
/// through every menu and pop-up, from whatever is on the screen, and leaves the governing to its subclasses.
class Bot {
public:
    Bot(Pilot& pilot, BotChoices choices, int seed) : _pilot(pilot), _random(seed), _choices(std::move(choices)) {}
    virtual ~Bot() = default;

    /// Makes one move, or waits a moment.
    virtual void Act();

    /// Raised before each tap, while the screen is as the bot saw it.
    Event<> onAboutToTap;
    /// Whether it has opened the certificate since it last left the title screen.
    bool hasSeenCertificate() const { return _hasSeenCertificate; }

protected:
    enum class Answer { Accept, Reject, Wait };

    virtual void PlayMap() {}
    virtual Answer AnswerRequest(const Resident&, const ContentRequest&) { return Answer::Wait; }
    virtual bool WantsToAssign() const { return true; }
    /// How many places down the plot's list the construction to build is. Nothing builds nothing.
    virtual std::optional<int> ChooseConstruction() { return std::nullopt; }

    /// Taps the first of the named controls of that view that can be tapped. False if there is none.
    bool Press(std::string_view view, std::initializer_list<std::string_view> names);
    /// The same for a control under that node.
    bool Press(const Node& under, std::string_view name);
    /// Taps a spot of the map where the tap reaches this building, resident or plot. False if all of it is covered.
    bool TapOnMap(const Node& owner);
    void TapPixel(Vec2 fromBottom);

    Pilot& _pilot;
    RandomGenerator _random;

private:
    bool Move();
    bool DismissPopUp();
    bool LogIn();
    bool UseTitle();
    bool UseWizard();
    bool UseRequest();
    bool UseDepartment();
    bool UseFinance();
    bool UseConstruction();
    bool UseEndScene();
    bool TapWhenStill(VisibleWidget widget);
    const VisibleWidget* Find(std::string_view view, std::string_view name) const;

    BotChoices _choices;
    std::vector<VisibleWidget> _widgets;
    bool _hasTriedLogin = false;
    int _continuesTried = 0;
    int _retries = 0;
    bool _hasAssigned = false;
    bool _hasLookedAround = false;
    bool _hasSeenCertificate = false;
    int _constructionIndex = 0;
};
