/// How requests, crises and the duties that answer them are written, wherever they are shown.
#pragma once

#include <string>
#include <vector>

#include "engine/util/object.h"
#include "framework/names.h"

class Image;

/// Writes over a localised label's text, and styles the glossary links in it.
void WriteGlossed(LocalizedText& label, std::string text);

/// "$12,500", or the word for free.
std::string RequestCostText(int cost);

/// Lights as many icons as the impact is large, whatever its sign, and dims the rest.
void ShowImpact(const std::vector<Handle<Image>>& icons, int impact);

/// Sets a department's bullet string out with one duty to a line, where a long one may wrap.
std::string DutyList(std::string_view bullets);
