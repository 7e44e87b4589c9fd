/*
 * Fills the registry with the engine's components, which makes them available to data files by
 * name. Add takes the name from the class, AddAs takes a given one, and AddNodeElement fills a
 * separate table of elements that stand for a whole node.
 */
#include "engine/components.h"

#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio_source.h"
#include "engine/data/component_registry.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Add<Animator, Timeline>();
    registry.Add<Camera, SpriteRenderer, LineRenderer, ParticleSystem>();
    // SpriteRenderer is in both tables: as a component under its own name, and as the node element
    // "Sprite".
    registry.AddNodeElement<SpriteRenderer>("Sprite");
    registry.Add<BoxCollider, CircleCollider, PolygonCollider>();
    registry.Add<AudioSource>();
    registry.AddNodeElement<RectTransform>("Widget");
    registry.Add<Canvas, WorldCanvas, CanvasGroup, ClipRect, Image, Label>();
    registry.Add<Button, Toggle, ToggleGroup, Slider, ScrollView, Scrollbar, InputField>();
    // The layouts go by these short names only; their class names are not registered here.
    registry.AddAs<RowLayout>("Row");
    registry.AddAs<ColumnLayout>("Column");
    registry.AddAs<GridLayout>("Grid");
}
