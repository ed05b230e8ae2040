/*
 * Checks the device facts the engine reports: the country taken from the locale, an advertising id
 * that is made once and stored, and values that setters can override. Device, Storage and
 * SettingsStore keep their state statically, so each test that changes it puts it back before it
 * ends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/Device.h"
#include "engine/io/SettingsStore.h"
#include "engine/io/Storage.h"
#include "engine/io/TempFolder.h"

using namespace engine;

namespace {

// The country is the two letters after the underscore, in upper case, with any encoding or
// modifier cut off. Three letters or a digit there give no country.
TEST(DeviceTest, CountryComesFromTheLocaleName) {
    const struct {
        const char* locale;
        std::optional<std::string> country;
    } cases[] = {
        {"en_US.UTF-8", "US"}, {"de_AT.UTF-8@euro", "AT"}, {"pt_br", "BR"}, {"fr_FR", "FR"},
        {"C", std::nullopt},   {"C.UTF-8", std::nullopt},  {"", std::nullopt}, {"en_USA", std::nullopt},
        {"en_1", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Device::CountryOfLocale(c.locale), c.country) << c.locale;

    const auto saved = std::getenv("LC_ALL");
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    EXPECT_EQ(Device::countryCode(), "JP");
    // A locale without a country makes countryCode fall back to ZZ, where CountryOfLocale gives
    // nothing.
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(Device::countryCode(), "ZZ");
    if (saved) setenv("LC_ALL", saved, 1); else unsetenv("LC_ALL");
}

TEST(DeviceTest, AdvertisingIdIsMadeOnceAndKeptInTheSettings) {
    TempFolder folder;
    Storage::SetFolder(folder.path());
    SettingsStore::Reset();
    const auto id = Device::advertisingId();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
    // The id has to outlive a reset of the store, and asking again must return it and not make a
    // new one.
    SettingsStore::Reset();
    EXPECT_EQ(SettingsStore::Instance().GetString("advertising_id"), id);
    EXPECT_EQ(Device::advertisingId(), id);
    // Both go back to their defaults before the temporary folder leaves scope.
    SettingsStore::Reset();
    Storage::ResetFolder();
}

TEST(DeviceTest, SettersOverrideTheStandInsUntilReset) {
    Device::SetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    Device::SetDeviceModel("Phone 1");
    Device::SetOperatingSystem("Android OS 14");
    Device::SetAppVersion("2.3.4");
    Device::SetAdvertisingId("00000000-0000-0000-0000-000000000000");
    Device::SetCountryCode("DE");
    EXPECT_EQ(Device::internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(Device::deviceModel(), "Phone 1");
    EXPECT_EQ(Device::operatingSystem(), "Android OS 14");
    EXPECT_EQ(Device::appVersion(), "2.3.4");
    EXPECT_EQ(Device::advertisingId(), "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(Device::countryCode(), "DE");

    // Reset drops the overrides and brings back the built-in values; the last check expects a
    // Linux host.
    Device::Reset();
    EXPECT_EQ(Device::appVersion(), "1.0.0");
    EXPECT_NE(Device::deviceModel(), "Phone 1");
    EXPECT_FALSE(Device::deviceModel().empty());
    EXPECT_THAT(Device::operatingSystem(), testing::StartsWith("Linux "));
}

}  // namespace
