/// The help book: a tab of illustrated topics on how to play, and a tab of the edition's departments.
#pragma once

#include "engine/data/template.h"
#include "framework/localization/localization_key.h"
#include "framework/views/base_view.h"
#include "game/game_types.h"
#include "game_views/voiceover/vo_widget.h"

class Button;
class Image;
class Timeline;
class Toggle;
class UIActor;
struct ContentService;

class HelpView : public BaseView {
public:
    /// Opens at the first gameplay topic.
    void Show() override;
    /// Opens at that department's page, if the edition has it.
    void Show(ServiceType service);
    void Hide() override;

    void Describe(Fields& fields) override;

private:
    struct GameplayTopic {
        /// Its label holds the key of the topic's title.
        Handle<Toggle> toggle;
        LocalizationKey key;
        Handle<Node> image;
        bool useAltText = false;

        void Describe(Fields& fields);
    };

    struct DepartmentTopic {
        Handle<Toggle> toggle;
        LegacyServiceType legacyService = LegacyServiceType::Works;
        Handle<Image> icon;

        const ContentService& service() const;
        void Describe(Fields& fields);
    };

    template <class Topic>
    struct Tab {
        Handle<Toggle> mainToggle;
        Handle<Node> topicContainer;
        Handle<Node> contentContainer;
        std::vector<Topic> topics;

        void Describe(Fields& fields);
    };
    using Gameplay = Tab<GameplayTopic>;
    using Department = Tab<DepartmentTopic>;

    void OnCreate() override;
    template <class Topic>
    void Bind(const Tab<Topic>& tab, void (HelpView::*showTopic)(size_t));
    template <class Topic, class OtherTopic>
    void Select(const Tab<Topic>& tab, size_t index, const Tab<OtherTopic>& otherTab);

    void DressFigure();
    void ShowGameplayTopic(size_t index);
    void ShowDepartmentTopic(size_t index);
    void ShowText(const LocalizationKey& key, bool useAltText);
    void Turn(int pages);
    void HandleBulletsRefresh();
    bool isDepartmentTabOpen() const { return _department.contentContainer->activeSelf(); }

    Gameplay _gameplay;
    Department _department;
    Handle<LocalizedText> _textHeader;
    Handle<LocalizedText> _textContent;
    Handle<LocalizedText> _textContentAlt;
    Handle<LocalizedText> _textServiceBullets;
    Handle<Node> _dutyList;
    Handle<VOWidget> _textContentVOWidget;
    Handle<Image> _imageBuilding;
    Handle<Image> _imageIcon;
    Handle<Button> _buttonClose;
    Handle<Button> _buttonNext;
    Handle<Button> _buttonPrev;
    Handle<Timeline> _pageTurn;
    TemplatePtr _prefabActor;
    Handle<Node> _mountPlayer;

    Handle<UIActor> _uiActor;
    size_t _currentTopicIndex = 0;
};

/// Makes the button on its node open the help book.
class HelpButton : public Component {
private:
    void OnStart() override;
};
