/*
 * Runs the save from end to end on a store in a temporary folder: a package loads its records,
 * changes go through the records into the store, and Restart drops what is in memory so that the
 * next Start sees only what was stored. The PlayerPrefs tests cover the stored form, the Package
 * tests defaults, damage and load order, and the Wallet tests balances and timed periods. Records
 * reached through Start or Default belong to the world before a Restart, so they are fetched again
 * after it.
 */
#include "foundation/save/SavePackage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/core/BuildSettings.h"
#include "engine/data/Base64.h"
#include "engine/data/Guid.h"
#include "foundation/save/AesCbcAlgorithm.h"
#include "foundation/save/SaveCipherFixture.h"
#include "foundation/save/SaveHooks.h"
#include "foundation/save/SaveWorld.h"

namespace lf {
namespace {

// The keys a first start must store. Their number is compared with the package's own records, so a
// new record needs its key here too. DailyQuestData is left out because it is made only on demand.
const char* const RecordKeys[] = {
    "UserData",      "PlayData",        "TrackingData",        "ResourceData", "PropertyData",
    "ProgressData",  "ResourceInfData", "ResourceUnclaimData", "UpgradeData",  "FreeGemShop",
    "BonusCoinData", "BuffData",        "DailyRewardData_New",
};

std::string Decipher(const std::string& stored) {
    // The plain cipher throws DataError on a text it cannot decipher, so a test given a bad one
    // fails with that exception.
    return *AesCbcAlgorithm(BuildSetting("SAVE_KEY"), BuildSetting("SAVE_IV")).Decrypt(stored);
}

using PlayerPrefs = SaveWorld;

// PlayerPrefs, Package and Wallet are aliases of one fixture, which gives three suite names
// without three classes.
TEST_F(PlayerPrefs, StoresARecordAsBase64OfWholeBlocksThatReadsBackEqual) {
    // No package is started in this test, so the save handler is set by hand before the first
    // Save.
    InstallService();
    ResourceData wallet;
    wallet.resouces[ResourceType::CoinToken] = BigInt("123456789012345678901234567890", 10);
    ASSERT_TRUE(SaveUtility::Save(wallet, "wallet"));
    const std::string stored = Store().GetString("wallet");
    EXPECT_EQ(Base64Decode(stored).size() % 16, 0u);
    // The key "resouces" is part of the stored form. Unknown members are skipped on reading, so
    // under another spelling old wallets would load without their balances.
    EXPECT_EQ(Decipher(stored), "{\"resouces\":{\"CoinToken\":123456789012345678901234567890}}");

    SaveUtility::Save(wallet, "again");
    EXPECT_EQ(Store().GetString("again"), stored);  // the IV is fixed
    const auto loaded = SaveUtility::LoadFile<ResourceData>("wallet");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->resouces, wallet.resouces);
}

TEST_F(PlayerPrefs, ReportsAKeyNeverSavedAsNoRecord) {
    InstallService();
    std::unique_ptr<ResourceData> loaded;
    const auto lines = Logged([&] { loaded = SaveUtility::LoadFile<ResourceData>("Nowhere"); });
    EXPECT_EQ(loaded, nullptr);
    // Comparing the whole list also shows that nothing else was logged.
    EXPECT_EQ(lines, std::vector<std::string>{"Dont has key Nowhere"});
}

TEST_F(PlayerPrefs, LoadsTheEnvelopeOfAnIndependentImplementationExactly) {
    // The text must be in the store before Start, since loading happens there.
    Store().SetString("ResourceData", OpensslWalletText);
    SavePackage& package = Start();
    EXPECT_EQ(package.resourceData->Get(ResourceType::CoinToken).ToString(), FourHundredDigits());
    EXPECT_EQ(package.resourceData->Get(ResourceType::DiamondToken), BigInt(7));
    EXPECT_EQ(Decipher(Store().GetString("ResourceData")), WalletJson());
}

using Package = SaveWorld;

TEST_F(Package, FirstStartMakesAndStoresEveryRecordWithItsDefaults) {
    SavePackage& package = Start();
    for (const char* key : RecordKeys) EXPECT_TRUE(Store().HasKey(key)) << key;
    // This record first appears when EnsureDailyQuestData is called.
    EXPECT_FALSE(Store().HasKey("DailyQuestData"));
    EXPECT_EQ(package.Records().size(), std::size(RecordKeys));
    EXPECT_EQ(package.playData->CurrentLevel(), 1);
    EXPECT_EQ(package.playData->CurrentLevelAds(), 1);
    EXPECT_EQ(package.playData->CurrentStreak(), 0);
    EXPECT_TRUE(package.resourceData->resouces.empty());
    // A type without an entry reads as zero, so the empty map needs no defaults.
    EXPECT_EQ(package.resourceData->Get(ResourceType::CoinToken), BigInt(0));
    EXPECT_EQ(package.trackingData->StartDate().Kind(), DateTimeKind::Local);
    EXPECT_EQ(package.trackingData->StartDate().Hour(), 19);
    EXPECT_EQ(package.trackingData->StartDate().ToUniversalTime(), DateTime::FromUnixMilliseconds(StartUtcMs));

    const auto guid = Guid::Parse(package.userData->id);
    ASSERT_TRUE(guid);
    EXPECT_EQ(guid->Version(), 4);
    // Printing the parsed id gives the same text only if it was stored in the standard hyphenated
    // form.
    EXPECT_EQ(guid->ToStringD(), package.userData->id);
    const std::string& name = package.userData->userName;
    // "Player" and four digits make ten characters, so small numbers are padded: 7 gives
    // Player0007.
    ASSERT_EQ(name.size(), 10u);
    EXPECT_EQ(name.substr(0, 6), "Player");
    const int number = std::stoi(name.substr(6));
    EXPECT_TRUE(number >= 1 && number <= 9998) << name;
    // Only the id is stored; the user name made beside it is not in the text.
    EXPECT_EQ(Decipher(Store().GetString("UserData")), "{\"id\":\"" + package.userData->id + "\"}");
}

TEST_F(Package, AStartAfterTheFirstReadsWhatWasStored) {
    {
        // Nothing calls Save here: what SetCurrentLevel and Add change outlives the restart
        // without it, unlike coins added with AddDeferredSave.
        SavePackage& package = Start();
        package.playData->SetCurrentLevel(7);
        package.resourceData->Add(ResourceType::CoinToken, BigInt::Pow(BigInt(10), 30));
    }
    // Copied as a string, because the record it comes from does not outlast the restart.
    const std::string id = SavePackage::Default().userData->id;
    Restart();
    SavePackage& package = Start();
    EXPECT_EQ(package.playData->CurrentLevel(), 7);
    EXPECT_EQ(package.resourceData->Get(ResourceType::CoinToken), BigInt::Pow(BigInt(10), 30));
    EXPECT_EQ(package.userData->id, id);
}

TEST_F(Package, EachDamagedRecordIsKeptAsideAndStartsAfreshWhileTheOthersStay) {
    // Level 5 and 40 coins differ from the defaults of 1 and 0, so a record that was kept can be
    // told from one made afresh.
    Start().playData->SetCurrentLevel(5);
    SavePackage::Default().resourceData->Set(ResourceType::CoinToken, BigInt(40));
    Restart();
    std::map<std::string, std::string> good;
    for (const char* key : RecordKeys) good[key] = Store().GetString(key);

    // Each text fails at a later stage than the one before: it is not base64, it is one whole
    // block that does not decipher, or it deciphers to JSON that is an array and not a record.
    const std::string damages[] = {"not base64!", Base64Encode(AsBytes("sixteen bytes!!!")),
                                   AesCbcAlgorithm(BuildSetting("SAVE_KEY"), BuildSetting("SAVE_IV")).Encrypt("[1]")};
    for (const char* damagedKey : RecordKeys) {
        // The length of the key picks the damage, which spreads all three over the records: 12 for
        // ResourceData gives the first, 19 for ResourceUnclaimData the second, 8 for PlayData the
        // third.
        const std::string damage = damages[std::string(damagedKey).size() % std::size(damages)];
        // The pass before left a fresh record under its damaged key, so all the texts are put back
        // first.
        for (const auto& [key, text] : good) Store().SetString(key, text);
        Store().SetString(damagedKey, damage);
        // A copy already under this name would send the new one to a numbered name.
        Store().DeleteKey(std::string(damagedKey) + ".damaged");
        Restart();
        SavePackage& package = Start();

        EXPECT_EQ(Store().GetString(std::string(damagedKey) + ".damaged"), damage) << damagedKey;
        // The damaged text has been replaced in the store already, not just in memory.
        EXPECT_NO_THROW(Json::Parse(Decipher(Store().GetString(damagedKey)))) << damagedKey;
        // The other records must be the same to the last character. The fixed IV makes that hold
        // even for a record written again with equal content.
        for (const auto& [key, text] : good)
            if (key != damagedKey) EXPECT_EQ(Store().GetString(key), text) << damagedKey << " " << key;
        const bool playDamaged = std::string(damagedKey) == "PlayData";
        EXPECT_EQ(package.playData->CurrentLevel(), playDamaged ? 1 : 5) << damagedKey;
        const bool walletDamaged = std::string(damagedKey) == "ResourceData";
        EXPECT_EQ(package.resourceData->Get(ResourceType::CoinToken), BigInt(walletDamaged ? 0 : 40)) << damagedKey;
    }
}

TEST_F(Package, DamageNeverReplacesAnEarlierDamagedCopy) {
    Start();
    // Neither "first" nor "second" is base64 of whole blocks, so both count as damage.
    Store().SetString("ResourceData", "first");
    Restart();
    Start();
    Store().SetString("ResourceData", "second");
    Restart();
    // Only the last start is recorded, so the line found below is about the second copy.
    const auto lines = Logged([&] { Start(); });
    EXPECT_EQ(Store().GetString("ResourceData.damaged"), "first");
    EXPECT_EQ(Store().GetString("ResourceData.damaged-2"), "second");
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("ResourceData.damaged-2") != std::string::npos;
    }));
}

TEST_F(Package, HandsTheBuffRecordOverBeforeTheCheckInRecordLoads) {
    // Starts as true so that the test also fails if the hook is never called.
    bool checkInLoaded = true;
    auto package = std::make_unique<SavePackage>(Store());
    // Init takes ownership of the package, but the hook runs inside Init and still needs to look
    // at it.
    SavePackage* raw = package.get();
    // Has to be set before Init, which is when the records load.
    SaveHooks::Current().onBuffDataLoaded = [&](BuffData& buff) {
        EXPECT_EQ(&buff, raw->buffData.get());
        checkInLoaded = raw->dailyRewardData != nullptr;
    };
    PlayerDataManager::Instance().Init(std::move(package));
    EXPECT_FALSE(checkInLoaded);
}

TEST_F(Package, SavesTheDailyQuestsOnlyWhileTheyAreUnlocked) {
    SavePackage& package = Start();
    DailyQuestData& quests = package.EnsureDailyQuestData();
    EXPECT_EQ(&package.EnsureDailyQuestData(), &quests);
    const std::string stored = Store().GetString("DailyQuestData");  // saved at once when made
    ASSERT_FALSE(stored.empty());

    // The first Save must leave this change out, as the quests are still locked, so the stored
    // text stays the one written when the record was made. The second Save, after the hook reports
    // them unlocked, writes it.
    quests.quests.push_back({"kill", 3.5f, false});
    package.Save();
    EXPECT_EQ(Store().GetString("DailyQuestData"), stored);
    SaveHooks::Current().areDailyQuestsUnlocked = [] { return true; };
    package.Save();
    EXPECT_EQ(Decipher(Store().GetString("DailyQuestData")),
              "{\"firstPeriod\":\"0001-01-01T00:00:00\",\"currentPeriod\":\"0001-01-01T00:00:00\","
              "\"quests\":[{\"id\":\"kill\",\"amount\":3.5,\"claimed\":false}]}");
}

using Wallet = SaveWorld;

TEST_F(Wallet, NeverGoesBelowZeroButReportsTheChangeAsAsked) {
    ResourceData& wallet = *Start().resourceData;
    std::vector<std::string> updates;
    wallet.onUpdated.Connect([&](ResourceType type, const BigInt& change) { updates.push_back(change.ToString()); });
    wallet.Set(ResourceType::CoinToken, BigInt(30));
    wallet.Add(ResourceType::CoinToken, BigInt(-100));
    EXPECT_EQ(wallet.Get(ResourceType::CoinToken), BigInt(0));
    wallet.Set(ResourceType::DiamondToken, BigInt(-5));
    EXPECT_EQ(wallet.Get(ResourceType::DiamondToken), BigInt(0));
    // The balance fell by only 30, yet the listener is told the -100 that was asked for. The calls
    // to Set report nothing, which is why there is a single entry.
    EXPECT_EQ(updates, std::vector<std::string>{"-100"});
}

TEST_F(Wallet, DeferredCoinsReachTheStoreOnlyWithTheNextSave) {
    // Both passes start with 10 stored and add 3 times 5, so memory holds 25. After a restart the
    // store gives 10 without the flush and 25 with it.
    for (const bool flush : {false, true}) {
        Store().DeleteAll();
        Restart();
        Start().resourceData->Set(ResourceType::CoinToken, BigInt(10));
        ResourceData& wallet = *SavePackage::Default().resourceData;
        for (int i = 0; i < 3; ++i) wallet.AddDeferredSave(ResourceType::CoinToken, BigInt(5));
        EXPECT_EQ(wallet.Get(ResourceType::CoinToken), BigInt(25));
        EXPECT_TRUE(wallet.HasPendingSave());
        if (flush) wallet.FlushPendingSave();
        EXPECT_EQ(wallet.HasPendingSave(), !flush);
        // Quitting does not write the pending coins, which is what the pass without a flush shows.
        Restart();
        EXPECT_EQ(Start().resourceData->Get(ResourceType::CoinToken), BigInt(flush ? 25 : 10)) << flush;
    }
}

TEST_F(Wallet, HoldsEndlessCoinsBackFromDisplayUntilRevealed) {
    ResourceData& wallet = *Start().resourceData;
    std::vector<std::string> updates;
    wallet.onUpdated.Connect([&](ResourceType type, const BigInt& change) {
        if (type == ResourceType::EndlessCoinToken) updates.push_back(change.ToString());
    });
    wallet.Set(ResourceType::EndlessCoinToken, BigInt(40));
    wallet.DeferCoinDisplay(BigInt(50));
    // 40 owned less 50 held back would be -10, and the display stops at 0.
    EXPECT_EQ(wallet.GetDisplayValue(ResourceType::EndlessCoinToken), BigInt(0));
    wallet.RevealCoinDisplay(BigInt(20));
    // Revealing 20 leaves 30 held back, so 10 of the 40 show.
    EXPECT_EQ(wallet.GetDisplayValue(ResourceType::EndlessCoinToken), BigInt(10));
    wallet.RevealCoinDisplay(BigInt(-3));
    // A reveal reports its amount as an update, but a negative one reports nothing.
    EXPECT_EQ(updates, std::vector<std::string>{"20"});
    EXPECT_EQ(wallet.GetDisplayValue(ResourceType::CoinToken), BigInt(0));
}

TEST_F(Wallet, PlaysCoinsIntoTheEndlessBalanceOnlyInEndlessMode) {
    // With no hook set, the game counts as not being in endless mode.
    EXPECT_EQ(ResourceData::GameplayCoinType(), ResourceType::CoinToken);
    SaveHooks::Current().isEndlessMode = [] { return true; };
    EXPECT_EQ(ResourceData::GameplayCoinType(), ResourceType::EndlessCoinToken);
}

TEST_F(Wallet, PromisedAmountsStayAtOrAboveZero) {
    ResourceUnclaimData& promised = *Start().resourceUnclaimData;
    promised.Set(ResourceType::CoinToken, 5);
    promised.Add(ResourceType::CoinToken, -8);
    // 5 - 8 would be -3, which is held at 0.
    EXPECT_EQ(promised.Get(ResourceType::CoinToken), 0);
    EXPECT_EQ(promised.Get(ResourceType::LifeToken, 3), 3);
    // The last argument stands in for an amount not yet there: 3 + 2 gives the 5 below.
    promised.Add(ResourceType::LifeToken, 2, 3);
    EXPECT_EQ(promised.Get(ResourceType::LifeToken), 5);
}

TEST_F(Wallet, UnlimitedPeriodsExtendFromTheirEndWhileTheyRun) {
    ResourceInfData& unlimited = *Start().resourceInfData;
    const auto minutesFromNow = [&](const DateTime& end) { return (end - SaveClock::LocalNow()).TotalMinutes(); };
    unlimited.AddTimeInf(ResourceType::LifeTokenInf, 30);
    GameHost().MoveClock(20 * 60);  // 10 minutes left
    EXPECT_TRUE(unlimited.IsTimeInf(ResourceType::LifeTokenInf));
    unlimited.AddTimeInf(ResourceType::LifeTokenInf, 30);
    // The 10 minutes left and the new 30 add up to 40.
    EXPECT_DOUBLE_EQ(minutesFromNow(unlimited.timeInfRes.at(ResourceType::LifeTokenInf)), 40);

    // One minute past the end of those 40. A new period then counts from now, giving 30 and not
    // 29.
    GameHost().MoveClock(41 * 60);
    EXPECT_FALSE(unlimited.IsTimeInf(ResourceType::LifeTokenInf));
    unlimited.AddTimeInf(ResourceType::LifeTokenInf, 30);
    EXPECT_DOUBLE_EQ(minutesFromNow(unlimited.timeInfRes.at(ResourceType::LifeTokenInf)), 30);

    const DateTime later = SaveClock::LocalNow().AddHours(2);
    // The period ends in 30 minutes, before the time passed in, so that later time is returned. A
    // type with no period gives it back as well.
    EXPECT_EQ(unlimited.GetTimeInf(ResourceType::LifeTokenInf, later), later);
    EXPECT_EQ(unlimited.GetTimeInf(ResourceType::CoinToken, later), later);
    EXPECT_FALSE(unlimited.IsTimeInf(ResourceType::CoinToken));
}

}  // namespace
}  // namespace lf
