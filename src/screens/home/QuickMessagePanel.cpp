/*
 * Shows a message; the quick kind schedules its own close, and Close cancels that timer so that an
 * early close leaves no call pending.
 */
#include "screens/home/QuickMessagePanel.h"

#include "screens/ScreenHelpers.h"

namespace lf {

void QuickMessagePanel::SetUp(const std::string& message) {
    SetLabel(_text, message);
    Show();
    _autoClose.Schedule(ShowTime, Clock::Scaled, [this] { Close(); });
}

void QuickMessagePanel::Close() {
    Panel::Close();
    _autoClose.Cancel();
}

void MessagePanel::SetUp(const std::string& message) {
    SetLabel(_text, message);
    Show();
}

}  // namespace lf
