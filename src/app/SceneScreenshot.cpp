/*
 * Draws the current scene once into an offscreen target of the canvas size and saves it as a PNG,
 * returning any exception on the way as error text.
 */
#include "app/SceneScreenshot.h"

#include <cmath>
#include <exception>

#include "app/Screenshot.h"
#include "app/SdlLibraries.h"
#include "app/SdlRenderer.h"
#include "engine/core/Scene.h"

namespace app {

std::optional<std::string> SaveSceneScreenshot(const std::filesystem::path& file) {
    try {
        // Declared first so that it is destroyed last, after the target and renderer.
        SdlLibraries libraries({});
        auto& scene = engine::Scene::Get();
        OffscreenTarget target(static_cast<int>(std::lround(scene.canvasWidth())),
                               static_cast<int>(std::lround(scene.canvasHeight())));
        SdlRenderer renderer(target.renderer());
        scene.Draw(renderer);
        return SavePng(target.renderer(), file);
    } catch (const std::exception& error) {
        return "screenshot " + file.string() + ": " + error.what();
    }
}

}  // namespace app
