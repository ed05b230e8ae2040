#pragma once
// A tiny scene for the front-end tests: boxes placed by canvas rectangle, a recorder of the
// pointer events that reach an object, and a two-sprite atlas written to a temporary folder.
#include <filesystem>
#include <string>
#include <vector>

#include "app/SdlLibraries.h"
#include "engine/core/EventSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Image.h"
#include "engine/core/Math.h"
#include "engine/io/TempFolder.h"

namespace apptest {

// SDL's video part on the offscreen driver, which needs no display (picked before it starts).
app::SdlParts OffscreenVideo();

// A fresh engine for the test and nothing left behind for the next one.
class FreshEngine {
public:
    FreshEngine();
    ~FreshEngine();
};

// Lays the object out over a canvas rectangle (origin top left, y down) of its parent, turning
// and scaling about `pivot` (0..1 of the rect, y up).
void Place(engine::GameObject& object, const engine::Rect& rect, engine::Vec2 pivot = {0, 1});
// A root without a picture that fills the whole canvas, to hold other objects.
engine::GameObject* AddLayer(const std::string& name);
// A root (or a child of parent) with an Image of the colour over the rectangle.
engine::Image& AddBox(const std::string& name, const engine::Rect& rect, engine::Color color,
                      engine::GameObject* parent = nullptr);

struct PointerRecord {
    std::string kind;  // "down", "up", "click", "begin-drag", "drag", "end-drag"
    engine::Vec2 position;
    int pointerId = 0;
};

class PointerRecorder : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    std::vector<PointerRecord> records;
    [[nodiscard]] std::vector<std::string> Kinds() const;

    void OnPointerDown(engine::PointerEventData& e) override { Record("down", e); }
    void OnPointerUp(engine::PointerEventData& e) override { Record("up", e); }
    void OnPointerClick(engine::PointerEventData& e) override { Record("click", e); }
    void OnBeginDrag(engine::PointerEventData& e) override { Record("begin-drag", e); }
    void OnDrag(engine::PointerEventData& e) override { Record("drag", e); }
    void OnEndDrag(engine::PointerEventData& e) override { Record("end-drag", e); }

private:
    void Record(const char* kind, const engine::PointerEventData& e) {
        records.push_back({kind, e.position, e.pointerId});
    }
};

// Atlas "demo", 32 x 16 pixels: sprite "quad" (16 x 16, blue top left, yellow top right, magenta
// bottom left, cyan bottom right) and sprite "green" (16 x 16) beside it. Loaded into the sprite
// index and required while the object lives.
class DemoAtlas {
public:
    DemoAtlas();
    ~DemoAtlas();
    [[nodiscard]] const std::filesystem::path& folder() const { return folder_.path(); }

private:
    engine::TempFolder folder_;
};

}  // namespace apptest
