/// Pages through the structures that may be built on an empty plot. Whoever shows it also hides it.
#pragma once

#include "engine/data/template.h"
#include "framework/views/base_view.h"

// Keeps a list of structure records and one index into it, and selected() turns the two into the
// record on display. The list comes in through the Show overload that takes a vector, so
// selected() has nothing to return until that has run. The player's answer goes out through two
// events, one of which carries a reference to a record.
class Animator;
class Button;
class CanvasGroup;
class Fader;
class Image;
class Sprite;
struct ContentConstruction;

namespace Pellam::VO {
class VOWidget;
}

class ConstructionView : public BaseView {
public:
    /// Only for a structure that the county can afford.
    Event<const ContentConstruction&> onAcceptClick;
    Event<> onCancelClick;

    using BaseView::Show;
    /// Throws for an empty list.
    void Show(std::vector<const ContentConstruction*> available);

    void Describe(Fields& fields) override;

private:
    struct PerkLine {
        Handle<Node> row;
        Handle<LocalizedText> text;
        Handle<Image> icon;
        int value = 0;
        bool isMoney = false;

        void Describe(Fields& fields);
    };

    void OnCreate() override;
    // at() checks the index, so an empty list or an index past its end throws std::out_of_range
    // instead of reading outside the vector.
    const ContentConstruction& selected() const { return *_availableConstructions.at(_currentConstruction); }
    bool CanAfford() const;
    void HandleAccept();
    void HandleNext();
    void HandlePrevious();
    void Select(size_t index);
    void ShowPerks();
    Routine FadeAffordability(bool affordable);

    Handle<Animator> _animator;
    Handle<CanvasGroup> _cantAffordGroup;
    std::vector<Handle<Image>> _tintImages;
    Color _colorAfford;
    Color _colorCantBuy;
    Handle<Button> _buttonAccept;
    Handle<Button> _buttonCancel;
    Handle<Button> _buttonNext;
    Handle<Button> _buttonPrevious;
    std::vector<Handle<Node>> _structures;  // By StructureType, without None.
    Handle<LocalizedText> _textCost;
    Handle<LocalizedText> _textTitle;
    Handle<LocalizedText> _textDescription;
    Handle<Pellam::VO::VOWidget> _descriptionVoWidget;
    std::vector<PerkLine> _perkLines;
    std::shared_ptr<const Sprite> _populationIcon;
    std::shared_ptr<const Sprite> _fundsIcon;
    std::shared_ptr<const Sprite> _approvalIcon;
    TemplatePtr _prefabFader;

    Handle<Fader> _fader;
    // Plain pointers that own nothing, so the records must outlive their use here.
    std::vector<const ContentConstruction*> _availableConstructions;
    // Unsigned: taking 1 from 0 gives a huge number, not -1, so a step backwards must add the
    // list's size first.
    size_t _currentConstruction = 0;
    int _constructionCost = 0;
    RoutineHandle _cantAffordCR;
};
