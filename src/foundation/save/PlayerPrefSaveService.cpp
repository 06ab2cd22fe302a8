/*
 * Writes a record by dumping its JSON, enciphering that text and putting it in the key-value
 * store; LoadJson runs the same steps backwards. Both directions share one cipher, so text must be
 * read with the secret and salt it was written with. Save does not flush the store; that is a
 * separate call.
 */
#include "foundation/save/PlayerPrefSaveService.h"

#include "engine/core/BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/data/Bytes.h"
#include "engine/data/KeyValueStore.h"
#include "foundation/save/EncryptionService.h"
#include "foundation/save/SaveData.h"

namespace lf {

PlayerPrefSaveService::PlayerPrefSaveService(KeyValueStore& store)
    : PlayerPrefSaveService(store, BuildSetting("SAVE_KEY"), BuildSetting("SAVE_IV")) {}

PlayerPrefSaveService::PlayerPrefSaveService(KeyValueStore& store, std::string secret, std::string salt)
    : _store(store), _secret(std::move(secret)), _salt(std::move(salt)) {}

EncryptAlgorithm& PlayerPrefSaveService::Encryptor() {
    if (!_encryptor) _encryptor = EncryptionService::CreateEncryptAlgorithm(EncryptionType::AES_CBC, _secret, _salt);
    return *_encryptor;
}

void PlayerPrefSaveService::Flush() { _store.Flush(); }

void PlayerPrefSaveService::ClearSave(const std::string& key) { _store.DeleteKey(key); }

bool PlayerPrefSaveService::Save(const SaveData& data, const std::string& key) {
    _store.SetString(key, Encryptor().Encrypt(data.ToJson().Dump()));
    return true;
}

std::optional<Json> PlayerPrefSaveService::LoadJson(const std::string& key) {
    if (!_store.HasKey(key)) {
        Log::Info("Dont has key {}", key);
        return std::nullopt;
    }
    const std::optional<std::string> text = Encryptor().Decrypt(_store.GetString(key));
    // Throwing keeps a damaged record apart from a missing one, for which none is returned above.
    if (!text) throw DataError("The stored text under " + key + " does not decipher.");
    return Json::Parse(*text);
}

std::string PlayerPrefSaveService::SetAsideDamaged(const std::string& key) {
    std::string asideKey = key + ".damaged";
    // Probes for a free key so that earlier copies survive: with PlayData.damaged taken, the next
    // is PlayData.damaged-2.
    for (int n = 2; _store.HasKey(asideKey); ++n) asideKey = key + ".damaged-" + std::to_string(n);
    _store.SetString(asideKey, _store.GetString(key));
    // Deleted only after the copy is written. The copy is the stored text as it was, still
    // enciphered.
    _store.DeleteKey(key);
    return asideKey;
}

}  // namespace lf
