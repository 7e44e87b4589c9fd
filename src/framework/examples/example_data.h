/// Shows how a component takes its values from data files.
#pragma once

#include "engine/scene/component.h"
#include "framework/toolkit/probability_list.h"

namespace Ostrand::Examples::ProbabilityList {

/// Logs two probabilities of its list when it is created: one found by position, and one by name.
class ProbabilityListExample : public Component {
public:
    std::string someString;
    Math::ProbabilityList animalProbability;
    int someInt = 0;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
};

}  // namespace Ostrand::Examples::ProbabilityList

namespace Ostrand::Examples::StringSearch {

class StringSearchExample : public Component {
public:
    std::string levelName;

    void Describe(Fields& fields) override;
};

}  // namespace Ostrand::Examples::StringSearch

namespace Zo::Utilities {

/// A remark on a node. Unlike a comment in the file, it is still there while the game runs.
class Note : public Component {
public:
    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    void Describe(Fields& fields) override;

private:
    std::string _text = "This is an editable note.";
};

}  // namespace Zo::Utilities
