#pragma once
// The popup layer: the root the popup manager builds its pages under, the pieces every page is
// made of (dimmed page, panel, labelled buttons), and the two plain pages that need no class of
// their own (the ad break and the magic wand introduction). Laid out for the 1080-unit canvas.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "flow/PopupManager.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class PopUpPage;
class Toast;

namespace PopupTemplates {

// Pages draw above the table and every card lifted off it.
inline constexpr int PopupSortingOrder = 1000;
inline constexpr float DimAlpha = 0.8f;
inline constexpr engine::Vec2 PanelSize{860, 900};
inline constexpr engine::Vec2 ButtonSize{640, 150};

// "PopupRoot" filling the parent, with the PopupManager that builds pages under it.
PopupManager* BuildPopupRoot(engine::GameObject* parent);

// A child picture of the given size at an anchored position.
engine::Image* AddImage(engine::GameObject* parent, std::string name, std::string sprite, engine::Vec2 size,
                        engine::Vec2 position = {});
engine::Text* AddText(engine::GameObject* parent, std::string name, std::string text, float fontSize,
                      engine::Vec2 size, engine::Vec2 position = {});
// A picture button with a centred label child "Label" (none when label is empty). A wide picture
// is a pill (SlicePill).
engine::Button* AddButton(engine::GameObject* parent, std::string name, std::string sprite, std::string label,
                          engine::Vec2 size, engine::Vec2 position = {});

// A wide picture with round ends: sliced so that its ends stay half circles at any width. Pictures
// that are not wide are left as they are.
void SlicePill(engine::Image* image, float height);

// A page object named `name` filling its parent, with its black dimming image; built inactive so
// that its first showing is what turns it on.
engine::GameObject* AddPage(engine::GameObject* parent, std::string name);
// The rounded panel picture on the object, its corners kept at their size however large it is.
engine::Image* AddPanelPicture(engine::GameObject* object);
// The page's panel "PopupBorder" with its picture and group opacity.
engine::RectTransform* AddPanel(engine::GameObject* page, engine::Vec2 size = PanelSize, engine::Vec2 position = {});

// Above the pages and the ads: a toast speaks of what a touch on them could not do.
inline constexpr int ToastSortingOrder = 2500;
// "Toast" over the lower part of the parent, hidden until something pops it; it takes no touches.
Toast* BuildToast(engine::GameObject* parent);
// The toast's text while it shows; null otherwise.
[[nodiscard]] nlohmann::json ToastSection();

// The ad break and the magic wand introduction.
[[nodiscard]] std::vector<Widget> Widgets();

// The names of the popup pages open now, in identifier order; empty when no manager exists.
[[nodiscard]] nlohmann::json PopupsSection();

}  // namespace PopupTemplates
