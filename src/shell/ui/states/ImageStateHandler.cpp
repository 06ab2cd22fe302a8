/*
 * SetState records the number, updates the image through SetSprite and SetColor, and last passes
 * the number on below. Sprites and colours are looked up separately, so a state may have one
 * without the other.
 */
#include "shell/ui/states/ImageStateHandler.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiImage.h"

namespace lf {
namespace {

bool Within(int index, size_t count) { return index >= 0 && static_cast<size_t>(index) < count; }

}  // namespace

UiImage* ImageStateHandler::Image() {
    if (!_image) _image = Ref<UiImage>(Get<UiImage>());
    return _image.Get();
}

void ImageStateHandler::SetState(int status) {
    if (status == _currentState) return;
    // Recorded before the image is looked up, so an object without an image still keeps the state
    // and passes it on. A repeated state returns above and does not reach the children either.
    _currentState = status;
    UiImage* image = Image();
    if (image) {
        if (Within(status, sprites.size())) {
            SetSprite(sprites[static_cast<size_t>(status)]);
            image->SetEnabled(true);
        } else {
            // With three sprites, state 3 hides the image if the flag is set; otherwise the image
            // is enabled with its previous sprite.
            image->SetEnabled(!_deactiveWhenOutOfArray);
        }
        if (Within(status, _colors.size())) SetColor(_colors[static_cast<size_t>(status)]);
    }
    if (!_withChildren) return;
    std::vector<StateHandler*> below;
    Owner().GetAllInChildren<StateHandler>(below, true);
    for (StateHandler* handler : below)
        if (handler != this) handler->SetState(status);
}

void ImageStateHandler::SetSprite(SpritePtr sprite) {
    UiImage* image = Image();
    if (!image) return;
    image->SetSprite(std::move(sprite));
    if (_setNativeSize) image->SetNativeSize();
}

void ImageStateHandler::SetColor(Color color) {
    if (UiImage* image = Image()) image->color = color;
}

Color ImageStateHandler::GetColor() {
    UiImage* image = Image();
    return image ? image->color : Color{};
}

}  // namespace lf
