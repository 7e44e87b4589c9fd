/// The department guide, beside the tab of a request or a crisis. While it is open the clock stands still, and a tap
/// on a building lists that department's duties.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "framework/names.h"
#include "game/game_types.h"

class Animator;
class Building;
class Button;
class Image;
struct ContentService;
namespace Varnel {
struct GlossedTextStyle;
}

class DecisionSupportUI : public Component {
public:
    bool isOpen() const { return _isOpen; }
    void Open();
    /// Lets the clock run again, if the guide was open.
    void Close();

    /// Shakes the guide's button, now or when it is next shown, until the guide is opened.
    void Callout();
    void StopCallout();
    /// Takes up a call-out that talking to a resident interrupted.
    void ResumeCallout();

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnDestroy() override { ForgetHint(); }
    void OnEnable() override { ResumeCallout(); }

    void HandleGuideClick();
    void HandleHintClick();
    void HandleBuildingSelected(Building& building);
    void AnimateOpenOrClose();
    void ShowDepartment(bool isShown);
    void WriteDuties();
    static void ResetHintForNewErrand();
    /// The next game, in this process or after the views are loaded again, starts with no hint asked for.
    static void ForgetHint();

    // All guides share the hint, which lasts for as long as the request or crisis that it was asked for.
    static inline std::string lastOpenedRequestId;
    static inline std::optional<CrisisType> lastOpenedCrisisType;
    static inline bool hintMode = false;

    Handle<Button> _departmentGuideButton;
    Handle<Button> _hintButton;
    Handle<Node> _selectADepartmentMessage;
    Handle<LocalizedText> _departmentNameText;
    Handle<LocalizedText> _departmentBulletsText;
    Handle<Image> _departmentIconBackground;
    Handle<Image> _departmentIconImage;
    std::shared_ptr<const Varnel::GlossedTextStyle> _linkStyle;
    Handle<Animator> _infoPanelAnimator;
    std::string _infoPanelOpenTriggerName = "open";
    Handle<Animator> _guideAnimator;
    std::string _guideOpenTriggerName = "openClose";
    std::string _guideCalloutBoolName = "guideCallout";
    /// For this long after one tap on the guide's button, another is ignored.
    float _animationMaxOnOffTime = 0.8f;

    bool _isOpen = false;
    bool _shouldShakeOnEnable = false;
    std::optional<double> _timeOfLastStateChange;
    const ContentService* _activeService = nullptr;
};
