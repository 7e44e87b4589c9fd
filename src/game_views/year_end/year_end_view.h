/// The county newsletter that closes each year: how the population moved, what residents say, and two articles.
#pragma once

#include "engine/data/template.h"
#include "framework/views/base_view.h"

class ActorPart;
class Animator;
class Button;
class Fader;
class Label;
class LineGraph;
struct ContentArticle;

class YearEndView : public BaseView {
public:
    void Show() override;
    void Hide() override;

    void Describe(Fields& fields) override;

private:
    // One place for a resident's story. The number of these set up in the data decides how many
    // stories are chosen.
    struct ResidentFeedback {
        Handle<Node> mountHead;
        Handle<LocalizedText> textContent;
        // Borrowed from the actor factory's pool while the view is shown, and empty when the story
        // has no face.
        Handle<ActorPart> head;

        void Describe(Fields& fields);
    };

    // Both texts are switched on or off together, depending on whether an article is left for
    // them.
    struct Article {
        Handle<LocalizedText> textHeader;
        Handle<LocalizedText> textContent;

        void Describe(Fields& fields);
    };

    void OnCreate() override;

    // Must run before the texts are refreshed, since it sets the population fields that they
    // print.
    void ShowPopulation();
    void ShowStories();
    void ShowArticles();
    void RecycleHeads();
    void SetPicturesVisible(bool visible);
    void HandleOff();

    Handle<Animator> _animator;
    Handle<Button> _buttonLeave;
    Handle<LineGraph> _lineGraph;
    Handle<LocalizedText> _textMinLabel;
    Handle<LocalizedText> _textMaxLabel;
    Handle<LocalizedText> _textApproval;
    Handle<LocalizedText> _textRequests;
    Handle<LocalizedText> _textPopFeedback;
    Handle<LocalizedText> _textPopChange;
    Handle<LocalizedText> _textYear;
    Handle<Label> _textName;
    std::vector<ResidentFeedback> _residentFeedback;
    std::vector<Article> _articles;
    TemplatePtr _prefabFader;

    /// Those not printed lately, next first.
    std::vector<const ContentArticle*> _availableArticles;
    Handle<Fader> _fader;
    // Holds -1 until the first Show has counted.
    int m_completedRequests = -1;
    // The first and the last recorded month, which need not be the lowest and the highest.
    int m_oldPop = 0;
    int m_newPop = 0;
    // The ends of the graph's axis. The upper one can lie above the highest month, to keep a
    // minimum span.
    float m_maxPop = 100;
    float m_minPop = 0;
};
