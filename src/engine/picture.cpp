/*
 * Flattens a scene into lists of things to draw: one pass for each camera from the lowest up, then
 * the screen canvases on top. Each canvas goes through layout and yields its widgets from back to
 * front, while lights, meshes and particle systems are listed as pointers. The result points back
 * into the scene instead of copying its components.
 */
#include "engine/picture.h"

#include "engine/engine.h"
#include "engine/layout.h"
#include "engine/live_components.h"

namespace tessavel::engine {
namespace {

void AddImage(const Image& image, const PlacedNode& place, std::vector<DrawnWidget>& widgets) {
  // The button is looked up on the image's own node, so a button on a parent does not tint it.
  const Button* button = place.node->GetComponent<Button>();
  const Color tint = button ? button->Tint() : Color{};
  widgets.push_back({.area = place.area,
                     .angle = place.angle,
                     .color = image.GetColor() * tint,
                     .sprite = image.GetSprite() ? &image.GetSprite() : nullptr,
                     .radius = image.Radius(),
                     .border = image.Border(),
                     .border_color = image.BorderColor() * tint});
}

void AddSlider(const Slider& slider, const Area& area, std::vector<DrawnWidget>& widgets) {
  const auto add_pill = [&](Area pill, Color color) {
    widgets.push_back({.area = pill, .color = color, .radius = std::min(pill.Size().x, pill.Size().y) / 2});
  };
  const float middle = area.Center().y;
  const float half = slider.Thickness() / 2;
  // An interactive slider moves its knob within KnobTravel, while a plain bar uses the full width:
  // from x 0 to 200, a value of 0.25 ends the fill at 50.
  const Area travel = slider.IsInteractive() ? KnobTravel(area) : area;
  const Vec2 knob(std::lerp(travel.min.x, travel.max.x, slider.Value()), middle);

  add_pill({{area.min.x, middle - half}, {area.max.x, middle + half}}, slider.TrackColor());
  // At the left end the fill would have no width, so it is left out.
  if (knob.x > area.min.x) add_pill({{area.min.x, middle - half}, {knob.x, middle + half}}, slider.FillColor());
  // The knob is a square as high as the area, which the pill radius turns into a circle. It is
  // added last to lie over track and fill.
  if (slider.IsInteractive()) add_pill({knob - area.Size().y / 2, knob + area.Size().y / 2}, slider.KnobColor());
}

DrawnCanvas Drawn(const Canvas& canvas) {
  DrawnCanvas drawn{&canvas, canvas.Size()};
  for (const PlacedNode& place : LayOut(canvas)) {
    // Within one node images come first and labels last, so text lies over its own background.
    for (const Image* image : LiveComponents<Image>(*place.node)) AddImage(*image, place, drawn.widgets);
    for (const Slider* slider : LiveComponents<Slider>(*place.node)) AddSlider(*slider, place.area, drawn.widgets);
    for (const Label* label : LiveComponents<Label>(*place.node)) {
      if (!label->Text().empty()) drawn.widgets.push_back({place.area, place.angle, label->GetColor(), label});
    }
  }
  return drawn;
}

template <class T>
std::vector<const T*> SeenBy(const Camera& camera) {
  std::vector<const T*> seen;
  for (const T* component : camera.GetScene().FindLive<T>()) {
    if (camera.Sees(component->GetNode())) seen.push_back(component);
  }
  return seen;
}

}  // namespace

Picture TakePicture(const Scene& scene) {
  Picture picture{scene.Id(), scene.GetEngine().ScreenSize()};
  const std::vector<Canvas*> canvases = CanvasesInOrder(scene);
  for (const Camera* camera : Camera::InDepthOrder(scene)) {
    // Only the lowest camera sets the background. Without a camera the default black stays.
    if (picture.passes.empty()) picture.background = camera->Background();
    CameraPass& pass = picture.passes.emplace_back();
    pass.camera = camera;
    pass.lights = SeenBy<Light>(*camera);
    pass.meshes = SeenBy<Mesh>(*camera);
    pass.particles = SeenBy<ParticleSystem>(*camera);
    for (const Canvas* canvas : canvases) {
      if (canvas->Mode() == CanvasMode::World && camera->Sees(canvas->GetNode())) {
        // A world canvas is repeated in the pass of each camera that sees it, whereas a backdrop
        // goes only to its own camera.
        pass.world_canvases.push_back(Drawn(*canvas));
      } else if (canvas->Mode() == CanvasMode::Backdrop && canvas->WorldCamera() == camera) {
        pass.backdrops.push_back(Drawn(*canvas));
      }
    }
  }
  for (const Canvas* canvas : canvases) {
    if (canvas->Mode() == CanvasMode::Screen) picture.overlays.push_back(Drawn(*canvas));
  }
  return picture;
}

}  // namespace tessavel::engine
