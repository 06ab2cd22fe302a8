#pragma once
// A state handler that gives the image on its object the sprite and the colour of each state; a state beyond the
// sprites hides the image when so set, else keeps the previous sprite. It can pass its state to every state
// handler below it.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "shell/ui/states/StateHandler.h"

namespace lf {

class UiImage;

class ImageStateHandler : public StateHandler {
public:
    std::vector<SpritePtr> sprites;

    ImageStateHandler() = default;
    ImageStateHandler(std::vector<SpritePtr> stateSprites, std::vector<Color> colors, bool withChildren = false,
                      bool deactiveWhenOutOfArray = false, bool setNativeSize = false)
        : sprites(std::move(stateSprites)),
          _colors(std::move(colors)),
          _withChildren(withChildren),
          _deactiveWhenOutOfArray(deactiveWhenOutOfArray),
          _setNativeSize(setNativeSize) {}

    // The image on the same object, looked up at first use.
    UiImage* Image();

    void SetState(int status) override;
    void SetSprite(SpritePtr sprite);
    void SetColor(Color color);
    Color GetColor();

private:
    Ref<UiImage> _image;
    std::vector<Color> _colors;
    bool _withChildren = false;
    bool _deactiveWhenOutOfArray = false;
    bool _setNativeSize = false;
};

}  // namespace lf
