/*
 * Takes a snapshot of the game's state name, its visible widgets and the colliders on screen, and
 * writes it as JSON. ToJson works only from the stored copy, so it may run later than Take.
 * Positions arrive with y counted from the bottom and are flipped while the lists are built.
 */
#include "app/screen_report.h"

#include <nlohmann/json.hpp>

#include "app/game_probe.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/scene/world.h"
#include "engine/ui/inspection.h"
#include "engine/util/enum_names.h"
#include "map/buildings/building.h"
#include "map/residents/resident.h"

namespace {

Vec2 FromTop(Vec2 pixel) { return {pixel.x, Screen::size().y - pixel.y}; }

std::vector<ScreenReport::Widget> VisibleWidgets() {
    std::vector<ScreenReport::Widget> widgets;
    for (const auto& [node, path, kind, text, rect, enabled] : ListVisibleWidgets()) {
        // The upper edge becomes the y of the flipped box: on a screen 720 high, a box from 100 to
        // 140 gets y 580 and keeps its height of 40.
        widgets.push_back({path, kind, text, {rect.x, FromTop(rect.max()).y, rect.width, rect.height}, enabled});
    }
    return widgets;
}

std::string TargetName(const Node& node) {
    // The collider may sit below the node that holds the Building or Resident, hence the search
    // through parents.
    if (const auto* building = node.GetComponentInParent<Building>()) return std::string(EnumName(building->service()));
    const auto* resident = node.GetComponentInParent<Resident>();
    return resident && resident->requestId() ? *resident->requestId() : node.path();
}

std::vector<ScreenReport::Target> VisibleTargets() {
    const Camera* camera = Camera::main();
    if (!camera) return {};
    std::vector<ScreenReport::Target> targets;
    for (const Collider* collider : World::Get().FindComponents<Collider>()) {
        // Only the centre is tested, so a collider whose edge alone reaches into the viewport is
        // left out.
        const Vec2 pixel = camera->WorldToScreen({collider->worldCenter(), 0});
        if (collider->isActiveAndEnabled() && camera->viewport().Contains(pixel))
            targets.push_back({collider->node().tag, TargetName(collider->node()), FromTop(pixel)});
    }
    return targets;
}

}  // namespace

ScreenReport ScreenReport::Take() { return {CurrentStateName(), VisibleWidgets(), VisibleTargets()}; }

std::string ScreenReport::ToJson(const std::vector<std::string>& errors) const {
    using Json = nlohmann::ordered_json;
    Json report{{"state", state}, {"widgets", Json::array()}, {"targets", Json::array()}, {"errors", errors}};
    for (const auto& [path, kind, text, rect, enabled] : widgets) {
        const Json box{RoundToInt(rect.x), RoundToInt(rect.y), RoundToInt(rect.width), RoundToInt(rect.height)};
        report["widgets"].push_back(
            {{"path", path}, {"kind", kind}, {"text", text}, {"rect", box}, {"enabled", enabled}});
    }
    for (const auto& [tag, name, position] : targets) {
        report["targets"].push_back(
            {{"tag", tag}, {"name", name}, {"x", RoundToInt(position.x)}, {"y", RoundToInt(position.y)}});
    }
    // An indent of -1 keeps the text on one line, and replace substitutes invalid UTF-8 where the
    // default handler would throw.
    return report.dump(-1, ' ', false, Json::error_handler_t::replace);
}
