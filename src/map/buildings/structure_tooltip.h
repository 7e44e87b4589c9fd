#pragma once

#include "engine/scene/component.h"
#include "engine/util/math.h"
#include "framework/localization/localization_key.h"
#include "framework/names.h"

class Animator;
class Image;

/// Names the structure on a plot and says what it brings in each month.
class StructureTooltip : public Component {
public:
    enum class PerkType { None, Population, Money, Approval };

    LocalizationKey fundsMonthKey{"ConstructionView/Perks/FundsMonth"};
    LocalizationKey popMonthKey{"ConstructionView/Perks/PopMonth"};

    void Show(const LocalizationKey& header, int displayNum, PerkType type);
    /// For a structure without a perk.
    void Show(const LocalizationKey& header);
    void Hide();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void Open(const LocalizationKey& header, bool hasPerk);

    Handle<Animator> _animator;
    Handle<LocalizedText> _textHeader;
    Handle<LocalizedText> _textContent;
    Handle<Image> _perkType;
    Color _colorPopulation;
    Color _colorMoney;
    Handle<Node> _content;
    Handle<Node> _noPerk;

    /// Fills in the amount after every refresh of the perk line, so that it survives a change of language.
    Action _localContentOnRefresh;
};
