#pragma once
// An on/off setting stored as an integer in the key-value store, 1 = on, on when nothing is stored; each kind
// applies its new state where it matters. The factory makes the kind for a settings row.
#include <memory>
#include <string>

namespace lf {

enum class SettingOptionType : int32_t { Sound = 0, Music = 1, Vibration = 2, Notification = 3 };

class SettingOption {
public:
    virtual ~SettingOption() = default;
    // Flips the stored state, then applies it.
    virtual void Trigger();
    virtual bool IsTriggered();
    virtual std::string Key() = 0;

protected:
    virtual void Apply(bool on) { (void)on; }
};

class SoundSettingOption : public SettingOption {
public:
    std::string Key() override { return "Sound"; }

protected:
    void Apply(bool on) override;
};

class MusicSettingOption : public SettingOption {
public:
    std::string Key() override { return "Music"; }

protected:
    void Apply(bool on) override;
};

class VibrationSettingOption : public SettingOption {
public:
    std::string Key() override { return "Vibration"; }

protected:
    void Apply(bool on) override;
};

// The notification service reads the key when it starts.
class NotificationSettingOption : public SettingOption {
public:
    std::string Key() override { return "Notification"; }
};

class SettingOptionFactory {
public:
    // Null for a type outside the four.
    static std::unique_ptr<SettingOption> GetOption(SettingOptionType type);
};

}  // namespace lf
