#pragma once
// The game's save back-end: each record as its JSON text, enciphered with AES-CBC and written as Base64,
// stored as one text in the engine's key-value store under the record's key. The store is not flushed here.
#include <memory>
#include <string>

#include "foundation/save/EncryptAlgorithm.h"
#include "foundation/save/ISaveHandler.h"

namespace lf {

class KeyValueStore;

class PlayerPrefSaveService : public ISaveHandler {
public:
    // The key and IV texts are settings of the build unless given.
    explicit PlayerPrefSaveService(KeyValueStore& store);
    PlayerPrefSaveService(KeyValueStore& store, std::string secret, std::string salt);

    void ClearSave(const std::string& key) override;
    bool Save(const SaveData& data, const std::string& key) override;
    // Logs "Dont has key " and the key when nothing is stored. Throws DataError for text that does not
    // decipher and JsonError for text that is not JSON.
    std::optional<Json> LoadJson(const std::string& key) override;
    // Copies the stored text to key + ".damaged" (then "-2", "-3" ... when taken) and deletes the key.
    std::string SetAsideDamaged(const std::string& key) override;
    // Flushes the key-value store.
    void Flush() override;

private:
    EncryptAlgorithm& Encryptor();

    KeyValueStore& _store;
    std::string _secret;
    std::string _salt;
    std::unique_ptr<EncryptAlgorithm> _encryptor;  // made on first use, then reused
};

}  // namespace lf
