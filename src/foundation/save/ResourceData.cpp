/*
 * Changes balances in memory, clamps them at 0 and saves at once or later. Add signals after
 * saving, AddDeferredSave signals with the save still pending, and Set on its own does not signal.
 * The amount held back from display is counted apart and does not alter the stored balance.
 */
#include "foundation/save/ResourceData.h"

#include "foundation/save/SaveHooks.h"

namespace lf {

namespace {

BigInt NotBelowZero(const BigInt& value) { return value.Sign() < 0 ? BigInt() : value; }

}  // namespace

void ResourceData::Save() {
    // A save covers the whole map, deferred additions included, so nothing is left pending.
    _pendingSave = false;
    SaveRecord::Save();
}

BigInt ResourceData::Get(ResourceType type) const {
    const auto found = resouces.find(type);
    return found == resouces.end() ? BigInt() : found->second;
}

void ResourceData::Set(ResourceType type, const BigInt& total, std::string_view source) {
    resouces[type] = NotBelowZero(total);
    Save();
}

void ResourceData::Add(ResourceType type, const BigInt& delta, std::string_view source) {
    Set(type, Get(type) + delta, source);
    onUpdated(type, delta);
}

void ResourceData::AddDeferredSave(ResourceType type, const BigInt& amount) {
    resouces[type] = NotBelowZero(Get(type) + amount);
    _pendingSave = true;
    onUpdated(type, amount);
}

void ResourceData::FlushPendingSave() {
    if (_pendingSave) Save();
}

ResourceType ResourceData::GameplayCoinType() {
    return SaveHooks::IsEndlessMode() ? ResourceType::EndlessCoinToken : ResourceType::CoinToken;
}

BigInt ResourceData::GetDisplayValue(ResourceType type) const {
    if (type != ResourceType::EndlessCoinToken) return Get(type);
    // The balance can drop below what is held back: 20 with 50 held back shows 0.
    return NotBelowZero(Get(type) - _deferredDisplay);
}

// A negative amount counts as 0 and so cannot shrink what is held back.
void ResourceData::DeferCoinDisplay(const BigInt& amount) { _deferredDisplay += NotBelowZero(amount); }

void ResourceData::RevealCoinDisplay(const BigInt& amount) {
    // Reveals no more than is held back: with 30 held and 50 asked for, 30 is revealed and
    // signalled.
    const BigInt revealed = BigInt::Min(_deferredDisplay, NotBelowZero(amount));
    _deferredDisplay -= revealed;
    if (revealed.Sign() > 0) onUpdated(ResourceType::EndlessCoinToken, revealed);
}

}  // namespace lf
