#include "frontend/panels/loader.h"

#include "engine/data/fields.h"
#include "engine/routines/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/localization/localized_text.h"
#include "framework/toolkit/util.h"

namespace Varnel::UI {

void Loader::Describe(Fields& fields) {
    UIRoot::Describe(fields);
    fields("fadeDuration", fadeDuration);
    fields.Require("progressBar", progressBar);
    fields.Require("progressPercent", progressPercent);
    fields.Require("message", message);
    fields.Require("group", group);
    fields("loadingMessages", loadingMessages);
}

void Loader::OnEnable() {
    std::vector<std::string> candidates = loadingMessages;
    std::erase(candidates, message->GetTextComponent().text());
    Utils::Util::ShuffleList(candidates);
    if (!candidates.empty()) ShowPlainText(candidates.front());
}

void Loader::HandleOpen() {
    group->SetAlpha(0);
    UIRoot::HandleOpen();
    _fadeIn.Replace(this, Fade(0, 1));
}

void Loader::HandleClose() {
    _fadeIn.Stop();
    CloseAfter(Fade(1, 0));
}

Routine Loader::Fade(float from, float to) {
    return Tween(from, to, fadeDuration, [this](float alpha) { group->SetAlpha(alpha); });
}

void Loader::SetProgress(const LocalizationKey& key, float progress) {
    message->SetKey(key);
    ShowProgress(progress);
}

void Loader::SetProgress(const std::string& text, float progress) {
    if (loadingMessages.empty()) ShowPlainText(text);
    ShowProgress(progress);
}

void Loader::ShowPlainText(const std::string& text) {
    message->SetKey(LocalizationKey::Empty);
    message->GetTextComponent().SetText(text);
}

void Loader::ShowProgress(float progress) {
    progressBar->SetFillAmount(progress);
    progressPercent->SetText(std::to_string(RoundToInt(progress * 100)) + "%");
}

}  // namespace Varnel::UI
