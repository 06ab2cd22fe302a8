#pragma once
// A toast that closes itself after 2.5 s of game time ("Error! Please try again later" after a failed video).
#include <string>

#include "engine/core/DelayedCall.h"
#include "engine/core/Ref.h"
#include "shell/ui/panels/Panel.h"

namespace lf {

class Text;

class QuickMessagePanel : public Panel {
public:
    static constexpr Seconds ShowTime{2.5};
    // The key of the failed-video message: a backslash and an n inside it, not a line break.
    static constexpr const char* AdErrorKey = "Error!\\nPlease try again later";

    Ref<Text> _text;

    void SetUp(const std::string& message);
    void Close() override;

private:
    DelayedCall _autoClose;
};

// A plain message; nothing in the game opens one yet.
class MessagePanel : public Panel {
public:
    Ref<Text> _text;

    void SetUp(const std::string& message);
};

}  // namespace lf
