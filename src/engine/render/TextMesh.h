#pragma once
// Text in the world at its object's place: gate numbers, hit points, floating gains. White with a navy outline
// unless told otherwise; read from behind its object's forward axis, or turned to the camera.
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderRegistry.h"
#include "engine/scene/Component.h"

#include <string>

namespace lf {

class TextMesh : public Component {
public:
    std::string text;
    Font* font = nullptr;  // none: the renderer's default face
    float fontSize = 1;    // metres an em
    Color color;
    Color outlineColor = Color::Rgb(0x1B2A4A);
    float outlineWidth = 0.12f;  // part of the font size
    TextAlign align = TextAlign::Center;
    bool billboard = false;

    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

private:
    friend class RegisteredList<TextMesh>;

    void OnEnable() override;
    void OnDisable() override;

    int32_t registryIndex = -1;
};

}  // namespace lf
