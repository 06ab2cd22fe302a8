#pragma once
// A world with one canvas on a screen of a chosen size, and helpers to build UI trees and drive the pointer.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace lf::test {

class UiFixture : public ::testing::Test {
protected:
    explicit UiFixture(Vec2 screen = {540, 960}) { engine.SetScreenSize(screen); }

    static RectTransform& Node(const std::string& name, Transform& parent, Vec2 size = {100, 100}) {
        auto& rect = dynamic_cast<RectTransform&>(SceneObject::CreateWith<RectTransform>(name, &parent).Tf());
        rect.SetSizeDelta(size);
        return rect;
    }

    Canvas& MakeCanvas(const std::string& name = "Canvas", int sortOrder = 0) {
        auto& canvas = SceneObject::CreateWith<RectTransform>(name).Add<Canvas>();
        canvas.SetSortOrder(sortOrder);
        return canvas;
    }

    void Frame() { engine.Frame(1.0 / 60); }
    void Push(PointerEvent::Kind kind, Vec2 screen) { engine.Pointer().Push({kind, screen}); }
    void Tap(Vec2 screen) {
        Push(PointerEvent::Kind::Down, screen);
        Push(PointerEvent::Kind::Up, screen);
        Frame();
    }
    // The screen point of a canvas point of the first canvas.
    Vec2 Screen(Vec2 canvasPoint) { return canvas.CanvasToScreen(canvasPoint); }
    Vec2 CenterOf(const RectTransform& rect) { return Screen(rect.CanvasBounds().Center()); }

    Engine engine{3};
    Canvas& canvas = MakeCanvas();
    RectTransform& root = canvas.RootRect();
};

}  // namespace lf::test
