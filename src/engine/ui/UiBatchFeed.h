#pragma once
// Turns the UI's draw list into the renderer's 2D batch. Texts laid out with a RendererFont draw with its face;
// others (measured with a stand-in) draw with the fallback face when one is given, else not at all.
namespace lf {

class DrawingSystem;
class Font;
class UiBatch;
class UiDrawList;

class UiBatchFeed {
public:
    static void Fill(const UiDrawList& list, UiBatch& batch, Font* fallback = nullptr);
    // Has `drawing` draw this world's canvases every frame it draws.
    static void Connect(DrawingSystem& drawing, Font* fallback = nullptr);
};

}  // namespace lf
