/*
 * Runs an ImGui context of its own and turns its output into engine quads. Create builds the root
 * object, the context and the font texture. On an update while visible, Feed passes in pointer and
 * keys, DrawOptions lays out the widgets and calls the options they trigger, and Collect converts
 * ImGui's triangles into _items. The view then emits those items and answers hit tests from
 * _windows, so both reflect the last built frame. ImGui's current context is global, so Create and
 * Update restore the previous one after their work.
 */
#include "shell/debug/DebugConsole.h"

#include <imgui.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/save/EnumNames.h"
#include "shell/debug/CustomDebugOption.h"

namespace lf {
namespace {

constexpr float kFontScale = 2.6f;
constexpr Vec2 kWindowPosition{30, 110};
constexpr Vec2 kWindowSize{1020, 1500};
constexpr int kBackspace = 8, kTab = 9, kEnter = 13, kEscape = 27, kDelete = 127;
constexpr int32_t kArrowLeft = 0x40000050, kArrowRight = 0x4000004F, kArrowUp = 0x40000052, kArrowDown = 0x40000051;
// Where keys that are not characters sit in the GUI's key table.
constexpr int kLeftSlot = 300, kRightSlot = 301, kUpSlot = 302, kDownSlot = 303;

// Reads red from the lowest byte up to alpha in the highest: 0x80FF0000 gives red 0, green 0, blue
// 1 and alpha 128/255, about 0.5.
Color ColorOf(ImU32 packed) {
    return {static_cast<float>(packed & 0xFF) / 255.0f, static_cast<float>((packed >> 8) & 0xFF) / 255.0f,
            static_cast<float>((packed >> 16) & 0xFF) / 255.0f, static_cast<float>((packed >> 24) & 0xFF) / 255.0f};
}

// The arrow codes lie far beyond the 512 entries of KeysDown, so they are moved to slots 300 to
// 303. Other codes within the table keep their value (65 stays 65), and -1 tells Feed to skip the
// key.
int KeySlot(int32_t key) {
    switch (key) {
        case kArrowLeft:
            return kLeftSlot;
        case kArrowRight:
            return kRightSlot;
        case kArrowUp:
            return kUpSlot;
        case kArrowDown:
            return kDownSlot;
        default:
            return key >= 0 && key < 512 ? key : -1;
    }
}

// GetStyle returns the style of the current context, so the console's context must be current when
// this runs.
void Style() {
    ImGuiStyle& style = ImGui::GetStyle();
    ImGui::StyleColorsDark(&style);
    // Everything square and without smoothing fringes, so that the geometry is axis-aligned quads.
    style.AntiAliasedLines = false;
    style.AntiAliasedLinesUseTex = false;
    style.AntiAliasedFill = false;
    // A rounded fill is a polygon that fails the quad test in Collect, so any rounding here would
    // leave that fill undrawn.
    style.WindowRounding = style.FrameRounding = style.GrabRounding = style.ScrollbarRounding = 0;
    style.ChildRounding = style.PopupRounding = style.TabRounding = 0;
    style.WindowBorderSize = 0;
    style.ScrollbarSize = 40;
    style.FramePadding = {10, 8};
    style.ItemSpacing = {10, 10};
    style.Colors[ImGuiCol_WindowBg] = {0.106f, 0.165f, 0.29f, 0.96f};
    style.Colors[ImGuiCol_Header] = {0.184f, 0.549f, 1.0f, 0.55f};
    style.Colors[ImGuiCol_Button] = {0.184f, 0.549f, 1.0f, 0.8f};
}

// An int entry that goes through the option's setter, so that its clamp applies.
template <typename Get, typename Set>
void IntEntry(const char* label, Get get, Set set) {
    // The value is read afresh every frame: typing 0 for DailyGiftDay stores 1 through the setter,
    // and the next get returns 1.
    int value = get();
    if (ImGui::InputInt(label, &value)) set(value);
}

void TextEntry(const char* label, const std::string& text, const std::function<void(std::string)>& set) {
    // Holds 4095 bytes and the terminator, which bounds both the text shown and the text an edit
    // hands back.
    char buffer[4096];
    std::snprintf(buffer, sizeof buffer, "%s", text.c_str());
    if (ImGui::InputText(label, buffer, sizeof buffer)) set(buffer);
}

template <typename E>
void EnumEntry(const char* label, E value, const std::function<void(E)>& set) {
    // A value without a name in the table shows as "?" and can still be replaced from the list.
    const std::string current(EnumName(value).value_or("?"));
    if (!ImGui::BeginCombo(label, current.c_str())) return;
    for (const auto& [entry, name] : EnumNames<E>::Table()) {
        const std::string text(name);
        if (ImGui::Selectable(text.c_str(), entry == value)) set(entry);
    }
    // ImGui wants EndCombo only after a BeginCombo that returned true, hence the early return for
    // a closed list.
    ImGui::EndCombo();
}

// The list index is the enum value, so the names must follow the order of BgType and number at
// least kBgTypeCount. Choosing "Sewer", index 2, stores static_cast<BgType>(2).
void BgEntry(CustomDebugOption& options) {
    const int current = static_cast<int>(options.BgType());
    static const char* const names[] = {"Bridge", "City",  "Sewer",    "Desert", "Winter",
                                        "Park",   "Field", "Desert_2", "Aqua",   "Hospital"};
    int chosen = current;
    if (ImGui::Combo("BgType", &chosen, names, kBgTypeCount) && chosen != current)
        options.SetBgType(static_cast<BgType>(chosen));
}

// A negative width stretches the button to the window's right edge; a height of 0 takes the
// default.
bool Button(const char* label) { return ImGui::Button(label, {-1, 0}); }

}  // namespace

// The scene object owns the returned console, and the console owns the options. The view holds
// only a Ref, which Emit and HitTest check before use.
DebugConsole& DebugConsole::Create(std::unique_ptr<DebugOption> options) {
    SceneObject& root = SceneObject::CreateWith<RectTransform>("DebugConsole");
    root.Add<Canvas>().SetSortOrder(kCanvasOrder);
    root.KeepAcrossLoads();
    auto& console = root.Add<DebugConsole>();
    console._options = std::move(options);
    SceneObject& viewObject = SceneObject::CreateWith<RectTransform>("View", &root.Tf());
    static_cast<RectTransform&>(viewObject.Tf()).Stretch();
    viewObject.Add<DebugConsoleView>().console = Ref<DebugConsole>(console);

    // Read before CreateContext, which makes the new context current when there was none; read
    // later, it could restore the console's own context.
    ImGuiContext* previous = ImGui::GetCurrentContext();
    console._context = ImGui::CreateContext();
    ImGui::SetCurrentContext(console._context);
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name ImGui writes no window layout to disk, so position and size start from
    // the constants above in every run.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.FontGlobalScale = kFontScale;
    // ImGui looks these slots up in KeysDown, so they must match what KeySlot returns: character
    // codes map to themselves, arrows to their special slots.
    io.KeyMap[ImGuiKey_Backspace] = kBackspace;
    io.KeyMap[ImGuiKey_Tab] = kTab;
    io.KeyMap[ImGuiKey_Enter] = kEnter;
    io.KeyMap[ImGuiKey_Escape] = kEscape;
    io.KeyMap[ImGuiKey_Delete] = kDelete;
    io.KeyMap[ImGuiKey_LeftArrow] = kLeftSlot;
    io.KeyMap[ImGuiKey_RightArrow] = kRightSlot;
    io.KeyMap[ImGuiKey_UpArrow] = kUpSlot;
    io.KeyMap[ImGuiKey_DownArrow] = kDownSlot;
    Style();
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    Image atlas(width, height);
    // The pixels belong to ImGui's font atlas, so they are copied, at 4 bytes per pixel, into an
    // image the texture can take over.
    std::memcpy(atlas.pixels.data(), pixels, static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    console._fontTexture = Texture::FromImage(std::move(atlas), false);
    // ImGui keeps just this raw pointer and hands it back as TextureId in Collect; _fontTexture
    // keeps the texture alive behind it.
    io.Fonts->SetTexID(console._fontTexture.get());
    ImGui::SetCurrentContext(previous);
    return console;
}

DebugConsole::~DebugConsole() {
    // Members are destroyed after this body, so the font texture outlives the context that points
    // to it.
    if (_context) ImGui::DestroyContext(_context);
}

bool DebugConsole::Covers(Vec2 pointYDown) const {
    // Needed because _windows can still hold the last frame's rectangle when SetVisible or the
    // close button has just hidden the console.
    if (!_visible) return false;
    for (const Rect2& window : _windows)
        if (pointYDown.x >= window.x && pointYDown.x <= window.x + window.width && pointYDown.y >= window.y &&
            pointYDown.y <= window.y + window.height)
            return true;
    return false;
}

void DebugConsole::Update() {
    // Polled before the visibility check, so a sheet download goes on while the console is hidden.
    if (auto* options = dynamic_cast<CustomDebugOption*>(_options.get())) options->Poll();
    if (Input::World().KeyDownThisFrame(Input::kKeyF1)) _visible = !_visible;
    if (!_visible) {
        _items.clear();
        _windows.clear();
        return;
    }
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(_context);
    BuildFrame();
    ImGui::SetCurrentContext(previous);
}

void DebugConsole::Feed() {
    ImGuiIO& io = ImGui::GetIO();
    if (const Canvas* canvas = Owner().Get<Canvas>()) _canvasSize = canvas->Size();
    // The display is measured in canvas units, so window positions, clips and quads come out in
    // the units the view draws in.
    io.DisplaySize = {_canvasSize.x, _canvasSize.y};
    // ImGui requires a positive time step after its first frame; unscaled time keeps the GUI
    // running when game time is slowed or stopped.
    io.DeltaTime = std::max(Time::UnscaledDeltaTime(), 1.0f / 1000.0f);
    const Input& input = Input::World();
    const Canvas* canvas = Owner().Get<Canvas>();
    // The fallback of 1 avoids dividing by zero. With a scale of 0.5, a pointer at (540, 960)
    // becomes (1080, 1920).
    const float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
    const Vec2 pointer = input.PointerPosition() / scale;
    io.MousePos = {pointer.x, pointer.y};
    // The second test lets a press count even in a frame where the pointer is no longer held.
    io.MouseDown[0] = input.PointerHeld() || input.PointerDownThisFrame();
    for (const KeyEvent& key : input.Keys()) {
        // KeysDown keeps its state between frames, so releases must be passed on as well as
        // presses.
        if (const int slot = KeySlot(key.key); slot >= 0) io.KeysDown[slot] = key.down;
        // Only presses of printable ASCII, 32 to 126, become text; Backspace, Enter and Delete act
        // through KeysDown alone.
        if (key.down && key.key >= 32 && key.key < 127) io.AddInputCharacter(static_cast<unsigned>(key.key));
    }
}

void DebugConsole::BuildFrame() {
    // Has to come before NewFrame, which reads the display size, time step and input for the
    // frame.
    Feed();
    ImGui::NewFrame();
    // ImGuiCond_Once applies position and size the first time only, so a window moved or resized
    // by the user stays that way.
    ImGui::SetNextWindowPos({kWindowPosition.x, kWindowPosition.y}, ImGuiCond_Once);
    ImGui::SetNextWindowSize({kWindowSize.x, kWindowSize.y}, ImGuiCond_Once);
    _windows.clear();
    if (ImGui::Begin(kWindowTitle, &_visible, ImGuiWindowFlags_NoCollapse)) {
        DrawOptions();
        const ImVec2 position = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
        _windows.push_back({position.x, position.y, size.x, size.y});
    }
    // End must follow Begin whatever it returned. Render then completes the draw data that Collect
    // reads.
    ImGui::End();
    ImGui::Render();
    Collect();
}

// A button returns true in the frame it is clicked, so the option's action runs right here, in the
// middle of building the GUI frame. Options of another type get just the four actions of the base
// interface.
void DebugConsole::DrawOptions() {
    auto* options = dynamic_cast<CustomDebugOption*>(_options.get());
    if (!options) {
        if (Button("GrantReward")) _options->GrantReward();
        if (Button("FinishLevel")) _options->FinishLevel();
        if (Button("SetLevel")) _options->SetLevel();
        if (Button("PlayLevel")) _options->PlayLevel();
        return;
    }
    CustomDebugOption& o = *options;
    if (ImGui::CollapsingHeader("Daily Gift")) {
        IntEntry("DailyGiftDay", [&] { return o.DailyGiftDay(); }, [&](int v) { o.SetDailyGiftDay(v); });
        if (Button("ResetDailyGiftClaim")) o.ResetDailyGiftClaim();
        if (Button("SetDailyGiftDay")) o.SetDailyGiftDayNow();
        IntEntry("DayCheckin", [&] { return o.DayCheckin(); }, [&](int v) { o.SetDayCheckin(v); });
        ImGui::TextWrapped("Day number to apply. SetDayCheckin resets all daily and check-in claims.");
        if (Button("SetDayCheckin")) o.SetDayCheckinNow();
    }
    // The && draws the button only while its header is open; the other one-button sections work
    // the same way.
    if (ImGui::CollapsingHeader("AdWarning") && Button("ShowAdWarning")) o.ShowAdWarning();
    if (ImGui::CollapsingHeader("Buff")) {
        IntEntry("DpsBuffMinutes", [&] { return o.DpsBuffMinutes(); }, [&](int v) { o.SetDpsBuffMinutes(v); });
        IntEntry(
            "RevenueBuffMinutes", [&] { return o.RevenueBuffMinutes(); }, [&](int v) { o.SetRevenueBuffMinutes(v); });
        if (Button("AddDpsBuffTime")) o.AddDpsBuffTime();
        if (Button("AddRevenueBuffTime")) o.AddRevenueBuffTime();
    }
    // No button here: these setters call SetUpgradeLevel directly instead of filling a field for a
    // later action.
    if (ImGui::CollapsingHeader("Upgrade")) {
        IntEntry("DamageLevel", [&] { return o.DamageLevel(); }, [&](int v) { o.SetDamageLevel(v); });
        IntEntry("FireRateLevel", [&] { return o.FireRateLevel(); }, [&](int v) { o.SetFireRateLevel(v); });
        IntEntry("RevenueLevel", [&] { return o.RevenueLevel(); }, [&](int v) { o.SetRevenueLevel(v); });
    }
    if (ImGui::CollapsingHeader("Theme")) {
        IntEntry("BlockTheme", [&] { return o.BlockTheme(); }, [&](int v) { o.SetBlockTheme(v); });
        if (Button("SetTheme")) o.SetTheme();
    }
    if (ImGui::CollapsingHeader("Resource")) {
        TextEntry("ResourceValue", o.ResourceValue(), [&](std::string v) { o.SetResourceValue(std::move(v)); });
        // The enum type is spelled out because it cannot be deduced from a lambda passed as a
        // std::function.
        EnumEntry<ResourceType>("ResourceType", o.ResourceType(), [&](ResourceType v) { o.SetResourceType(v); });
        if (Button("GrantReward")) o.GrantReward();
    }
    if (ImGui::CollapsingHeader("Background")) {
        BgEntry(o);
        if (Button("SetBackGround")) o.SetBackGround();
    }
    if (ImGui::CollapsingHeader("UI") && Button("HideUI")) o.HideUI();
    if (ImGui::CollapsingHeader("Level", ImGuiTreeNodeFlags_DefaultOpen)) {
        // Unlike the day and minute entries, SetLevelNumber does not clamp, so zero and negative
        // numbers are stored as typed.
        IntEntry("Level", [&] { return o.Level(); }, [&](int v) { o.SetLevelNumber(v); });
        TextEntry("LevelData", o.LevelData(), [&](std::string v) { o.SetLevelData(std::move(v)); });
        if (Button("PlayLevel")) o.PlayLevel();
        if (Button("SetLevel")) o.SetLevel();
        if (Button("FinishLevel")) o.FinishLevel();
        if (Button("PlaySheet")) o.PlaySheet();
    }
    if (ImGui::CollapsingHeader("Log") && Button("EnableLog")) o.EnableLog();
    if (ImGui::CollapsingHeader("AdjustPellmoor") && Button("EnableAdjustPellmoor")) o.EnableAdjustPellmoor();
    if (ImGui::CollapsingHeader("AD", ImGuiTreeNodeFlags_DefaultOpen)) {
        if (Button("ShowBanner")) o.ShowBanner();
        if (Button("ShowInter")) o.ShowInter();
        if (Button("ShowREWARD")) o.ShowREWARD();
    }
    if (ImGui::CollapsingHeader("Test") && Button("DisableSkinMesh")) o.DisableSkinMesh();
    // ImGui derives a widget's identity from its label, case included, so "test" and "Test" open
    // and close separately.
    if (ImGui::CollapsingHeader("test") && Button("TestOnConversionDataSuccess")) o.TestOnConversionDataSuccess();
}

// The GUI draws axis-aligned quads (text, frames, fills) as two triangles over four corners; those become the
// engine's quads. Anything else (the small arrows) is left out.
void DebugConsole::Collect() {
    _items.clear();
    const ImDrawData* data = ImGui::GetDrawData();
    if (!data) return;
    for (int list = 0; list < data->CmdListsCount; ++list) {
        const ImDrawList& commands = *data->CmdLists[list];
        for (const ImDrawCmd& command : commands.CmdBuffer) {
            if (command.UserCallback) continue;
            const Rect2 clip =
                Rect2::FromMinMax({command.ClipRect.x, command.ClipRect.y}, {command.ClipRect.z, command.ClipRect.w});
            const unsigned end = command.IdxOffset + command.ElemCount;
            // Six indices are needed for a quad, so a single triangle left at the end is dropped.
            for (unsigned i = command.IdxOffset; i + 6 <= end;) {
                const ImDrawIdx* idx = &commands.IdxBuffer[static_cast<int>(i)];
                // Indices count from the command's own vertex offset, not from the start of the
                // vertex buffer.
                const unsigned base = command.VtxOffset;
                const ImDrawVert& a = commands.VtxBuffer[static_cast<int>(base + idx[0])];
                const ImDrawVert& b = commands.VtxBuffer[static_cast<int>(base + idx[1])];
                const ImDrawVert& c = commands.VtxBuffer[static_cast<int>(base + idx[2])];
                const ImDrawVert& d = commands.VtxBuffer[static_cast<int>(base + idx[5])];
                // A quad has the index pattern 0,1,2,0,2,3, with a and c as opposite corners. The
                // position checks then reject slanted shapes, as the engine's item holds only an
                // upright rectangle.
                const bool quad = idx[3] == idx[0] && idx[4] == idx[2] && a.pos.y == b.pos.y && b.pos.x == c.pos.x &&
                                  c.pos.y == d.pos.y && d.pos.x == a.pos.x;
                if (!quad) {
                    // Advances by one triangle, so a quad right after an arrow is still found:
                    // with 9 indices, the test fails at 0 and succeeds at 3.
                    i += 3;
                    continue;
                }
                i += 6;
                UiDrawItem item;
                item.kind = UiDrawItem::Kind::Quad;
                const float x0 = std::min(a.pos.x, c.pos.x), x1 = std::max(a.pos.x, c.pos.x);
                const float y0 = std::min(a.pos.y, c.pos.y), y1 = std::max(a.pos.y, c.pos.y);
                item.rect = Rect2::FromMinMax({x0, y0}, {x1, y1});
                // The rectangle is sorted to min and max, so the texture coordinates are swapped
                // along with it. If a.x is 50 and c.x is 20, the left edge takes c's u and the
                // image keeps its orientation.
                const bool flipX = a.pos.x > c.pos.x, flipY = a.pos.y > c.pos.y;
                item.uv = {flipX ? c.uv.x : a.uv.x, flipY ? c.uv.y : a.uv.y, flipX ? a.uv.x : c.uv.x,
                           flipY ? a.uv.y : c.uv.y};
                item.color = ColorOf(a.col);
                item.texture = static_cast<const Texture*>(command.TextureId);
                item.clip = clip;
                item.clipped = true;
                _items.push_back(item);
            }
        }
    }
}

void DebugConsoleView::Emit(UiDrawList& list, const UiDrawState& state) const {
    (void)state;
    const DebugConsole* owner = console.Get();
    if (!owner || !owner->Visible()) return;
    // Items go out in ImGui's own order, which puts later widgets over earlier ones.
    for (const UiDrawItem& item : owner->Items()) {
        list.PushClip(item.clip);
        UiDrawItem copy = item;
        // The clip is already pushed on the list, so the copy does not carry it a second time.
        copy.clipped = false;
        copy.source = this;
        list.Add(copy);
        list.PopClip();
    }
}

bool DebugConsoleView::HitTest(Vec2 canvasPoint) const {
    const DebugConsole* owner = console.Get();
    if (!owner) return false;
    const RectTransform& rect = RectTf();
    const float height = rect.Size().y;
    // Canvas points have y up, while the windows have y down: with a height of 1920, y 1800
    // becomes 120.
    return owner->Covers({canvasPoint.x, height - canvasPoint.y});
}

}  // namespace lf
