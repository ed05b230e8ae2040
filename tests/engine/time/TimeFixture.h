#pragma once
// A fresh engine world per test, on the manual clock, with a way to step it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/FrameStep.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Log.h"
#include "support/LogCapture.h"

namespace engine::testing {

struct Probe : Component {};

class TimeTest : public ::testing::Test {
protected:
    void SetUp() override { ResetEngine(); }
    void TearDown() override { ResetEngine(); }

    static void Steps(int frames, float dt) {
        for (int i = 0; i < frames; ++i) Step(dt);
    }
    static Probe* MakeProbe(const std::string& name = "probe") {
        return Scene::Get().Create(name)->AddComponent<Probe>();
    }

    std::vector<std::string> log;
};

}  // namespace engine::testing
