#pragma once
// A fresh scene per test and one frame of the core phases, without the rest of the engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"

class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override { engine::Scene::Get().Reset(); }
    void TearDown() override { engine::Scene::Get().Reset(); }

    static engine::Scene& scene() { return engine::Scene::Get(); }

    static void Frame(float dt = 1.0f / 60) {
        engine::Input::Get().Dispatch();
        scene().UpdateComponents(dt);
        scene().RemoveDestroyed();
    }

    // An object of the given size centred at a canvas-space point (origin centre, y up).
    static engine::GameObject* Box(const std::string& name, engine::Vec2 at, engine::Vec2 size,
                                   engine::GameObject* parent = nullptr) {
        engine::GameObject* o = scene().Create(name, parent);
        o->rect()->SetAnchoredPosition(at);
        o->rect()->SetSizeDelta(size);
        return o;
    }
};

// Remembers what it was asked to draw, in order.
class RecordingRenderer final : public engine::Renderer {
public:
    void BeginFrame(engine::Vec2 size) override { canvas = size; }
    void DrawImage(const engine::ImageDraw& image) override {
        sprites.emplace_back(image.sprite);
        images.push_back(image);
    }
    void DrawText(const engine::TextDraw& text) override {
        std::string all;
        for (const auto& run : text.runs) all += run.text;
        sprites.push_back("text:" + all);
        texts.push_back(text);
    }
    void EndFrame() override {}

    engine::Vec2 canvas;
    std::vector<std::string> sprites;
    std::vector<engine::ImageDraw> images;
    std::vector<engine::TextDraw> texts;
};

// Screen point (origin top left, y down) of a canvas-space point on the default 1080 x 1920 canvas.
inline engine::Vec2 Screen(float cx, float cy) { return {cx + 540, 960 - cy}; }
