#pragma once
// A world with a canvas whose root carries the panel manager, and panel templates registered by key.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "shell/ui/panels/Panel.h"
#include "shell/ui/panels/PanelManager.h"
#include "templates/ui/UiKit.h"

namespace lf::test {

inline void RegisterPanel(const std::string& key, std::function<void(SceneObject&)> build) {
    RegisterPanelTemplate(key, std::move(build));
}

template <typename T>
void RegisterPanel(const std::string& key) {
    RegisterPanel(key, [](SceneObject& root) { root.Add<T>(); });
}

class PanelFixture : public ::testing::Test {
protected:
    PanelFixture() {
        Panel::PublishAnimationEvents();
        canvasObject.Add<Canvas>();
        Frame();
    }

    void Frame(double seconds = 1.0 / 60) { engine.Frame(seconds); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    // Runs frames until the task ends; its result, or its failure rethrown.
    template <typename T>
    T Await(Task<T> task, int maxFrames = 120) {
        for (int i = 0; i < maxFrames && !task.IsDone(); ++i) Frame();
        if (!task.IsDone()) throw std::runtime_error("the task did not end");
        return task.await_resume();
    }

    template <typename T>
    Ref<T> Create(const std::string& key) {
        return Await(PanelManager::CreateAsync<T>(key));
    }

    Engine engine{7};
    SceneObject& canvasObject = SceneObject::CreateWith<RectTransform>("Panels");
    PanelManager& manager = canvasObject.Add<PanelManager>();
};

}  // namespace lf::test
