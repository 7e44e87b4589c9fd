#pragma once

#include <set>

#include "playtest/bots/bot.h"

/// Takes the good requests it can afford to the right department, rejects unpopular ones, answers crises, buys and
/// builds.
class CarefulBot : public Bot {
public:
    using Bot::Bot;

private:
    void PlayMap() override;
    Answer AnswerRequest(const Resident& resident, const ContentRequest& request) override;
    bool WantsToAssign() const override;
    std::optional<int> ChooseConstruction() override;
    bool Invest();

    std::set<std::string> _unaffordable;
};

/// Accepts everything, and picks departments at random.
class GuesserBot : public Bot {
public:
    using Bot::Bot;

private:
    void PlayMap() override;
    Answer AnswerRequest(const Resident&, const ContentRequest&) override { return Answer::Accept; }
};

/// Taps and types at random, mostly on what can be tapped.
class MonkeyBot : public Bot {
public:
    using Bot::Bot;

    void Act() override;
};
