/*
 * Fills in and animates the newspaper page that follows a crisis. Show chooses the story by how
 * the crisis ended, writes its texts and sets the animator's "On" flag; the continue button clears
 * that flag, and the view hides when the animator enters "Off". The date and the article are
 * completed in OnRefresh handlers, so the values are put in again after a refresh of those texts.
 */
#include "game_views/crisis/newspaper_view.h"

#include "engine/data/fields.h"
#include "engine/text/rich_text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/util/strings.h"
#include "engine/util/utf8.h"
#include "framework/audio/sound_manager.h"
#include "framework/behaviours/state_listener.h"
#include "framework/localization/language_manager.h"
#include "framework/localization/localized_text.h"
#include "game/game.h"
#include "game_views/common/fader.h"

namespace {

struct Story {
    LocalizationKey headline;
    LocalizationKey article;
    // StoryOf leaves the caption and picture out for an ignored or mismatched crisis, which then
    // gets these two.
    LocalizationKey caption = "Newspaper_ImageCaption_Negative";
    ContentCrisis::ArticleImage picture = ContentCrisis::ArticleImage::Mismanaged;
};

Story StoryOf(const ContentCrisis& crisis, CrisisResolutionType resolution) {
    if (resolution == CrisisResolutionType::Ignored) return {crisis.ignoredHeadlineKey, crisis.ignoredContentKey};
    if (resolution == CrisisResolutionType::Mismatched) {
        return {crisis.mismatchedHeadlineKey, crisis.mismatchedContentKey};
    }
    return {crisis.resolvedHeadlineKey, crisis.resolvedContentKey, crisis.captionKey, crisis.imagePositive};
}

}  // namespace

void NewspaperView::Describe(Fields& fields) {
    fields.Require("animator", _animator);
    fields.Require("textName", _textName);
    fields.Require("textHeader", _textHeader);
    fields.Require("textContent", _textContent);
    fields.Require("textDate", _textDate);
    fields.Require("textCaption", _textCaption);
    fields.Require("articleImages", _articleImages);
    fields.Require("buttonContinue", _buttonContinue);
    fields.Require("prefabFader", _prefabFader);
}

void NewspaperView::OnCreate() {
    _fader = &Fader::MountBehind(*_prefabFader, node());
    StateListener::Require(*_animator, "Off").onStateEnter.Add(this, &NewspaperView::Hide);
    _buttonContinue->onClick.Add(this, [this] { _animator->SetBool("On", false); });
    _textContent->OnRefresh.Add(this, &NewspaperView::NameDepartment);
    // Years count from 0, so the first one is written as 1.
    _textDate->OnRefresh.Add(this, [this] { _textDate->FillIn(Game::instance->session.year + 1); });
}

void NewspaperView::Show(const ContentCrisis& crisis, CrisisResolutionType resolution,
                         std::optional<ServiceType> department) {
    BaseView::Show();
    _fader->On();
    _textName->SetText(RichText::Escape(Utf8::ToUpper(Game::instance->session.countyName)));
    _textDate->Refresh();
    SoundManager::PlaySFX("news");

    const Story story = StoryOf(crisis, resolution);
    // Stored before the article's key is set, because NameDepartment reads it when that text
    // refreshes. An ignored crisis drops a department that was passed in.
    _department = resolution == CrisisResolutionType::Ignored ? std::nullopt : department;
    _textHeader->SetKey(story.headline);
    _textContent->SetKey(story.article);
    _textCaption->SetKey(story.caption);
    for (size_t i = 0; i < _articleImages.size(); ++i) {
        _articleImages[i]->SetActive(i == static_cast<size_t>(story.picture));
    }
    _animator->SetBool("On", true);
}

// Works on the label's finished text rather than on the key. With no department, or none found in
// the content, the article is left as it came.
void NewspaperView::NameDepartment() {
    const ContentService* service = _department ? Game::instance->content.GetService(*_department) : nullptr;
    if (!service) return;
    Label& article = _textContent->GetTextComponent();
    article.SetText(ReplaceAll(article.text(), "[assignedDept]", Localize(service->replacementTextKey)));
}
