/*
 * Answers each question from a shared set of overrides first and looks at the system only where
 * none is set. The setters fill that set and Reset empties it; nothing else is cached here, so
 * system facts are read again on each call. The advertising id is the exception that lasts: once
 * made, it is written to the settings store.
 */
#include "engine/io/Device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>

#include "engine/io/EngineResets.h"
#include "engine/io/SettingsStore.h"

namespace engine {

[[maybe_unused]] const bool resetRegistered = RegisterReset(&Device::Reset);

namespace {

// An optional tells "not set" from "set to empty": an empty string given to a setter is still
// returned as the answer.
struct Overrides {
    std::optional<NetworkReachability> reachability;
    std::optional<std::string> model, os, version, advertisingId, country;
};

// Made on first use, so it is ready even if a setter runs while static objects are still being
// made.
Overrides& Overridden() {
    static Overrides overrides;
    return overrides;
}

constexpr const char* AdvertisingIdKey = "advertising_id";

bool HasLiveInterface() {
    ifaddrs* list = nullptr;
    // A failed listing counts as having no network.
    if (getifaddrs(&list) != 0) return false;
    bool live = false;
    // The list has an entry per address, and an entry's address may be null. The loop ends at the
    // first match instead of returning, so the list is still freed.
    for (const ifaddrs* entry = list; entry != nullptr && !live; entry = entry->ifa_next)
        live = entry->ifa_addr != nullptr && (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING) &&
               !(entry->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(list);
    return live;
}

std::string FirmwareProductName() {
    // If the file cannot be read, the name stays empty and deviceModel falls back to "Desktop".
    std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
    std::string name;
    std::getline(in, name);
    return name;
}

std::string RandomIdentifier() {
    std::random_device entropy;
    std::uniform_int_distribution<int> nibble(0, 15);
    std::string id;
    // 32 random digits and four dashes make 36 characters; no digit is fixed to mark a UUID
    // version.
    for (int length : {8, 4, 4, 4, 12}) {
        if (!id.empty()) id += '-';
        for (int i = 0; i < length; ++i) id += "0123456789abcdef"[nibble(entropy)];
    }
    return id;
}

std::string LocaleFromEnvironment() {
    // A variable that is set but empty is passed over, so an empty LC_ALL still lets LANG decide.
    for (const char* name : {"LC_ALL", "LANG"})
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0') return value;
    return {};
}

}  // namespace

NetworkReachability Device::internetReachability() {
    if (Overridden().reachability) return *Overridden().reachability;
    // The carrier network is reported only through SetReachability.
    return HasLiveInterface() ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

std::string Device::deviceModel() {
    if (Overridden().model) return *Overridden().model;
    auto name = FirmwareProductName();
    return name.empty() ? "Desktop" : name;
}

std::string Device::operatingSystem() {
    if (Overridden().os) return *Overridden().os;
    utsname system{};
    if (uname(&system) != 0) return "Unknown";
    return std::string(system.sysname) + " " + system.release + " " + system.machine;
}

std::string Device::appVersion() { return Overridden().version.value_or("1.0.0"); }

std::string Device::advertisingId() {
    // An override is not stored, so the saved id comes back after Reset.
    if (Overridden().advertisingId) return *Overridden().advertisingId;
    auto& settings = SettingsStore::Instance();
    auto id = settings.GetString(AdvertisingIdKey);
    if (id.empty()) {
        id = RandomIdentifier();
        settings.SetString(AdvertisingIdKey, id);
    }
    return id;
}

std::string Device::countryCode() {
    if (Overridden().country) return *Overridden().country;
    // "C" and "C.UTF-8" have no underscore, so they give "ZZ".
    return CountryOfLocale(LocaleFromEnvironment()).value_or("ZZ");
}

std::optional<std::string> Device::CountryOfLocale(const std::string& locale) {
    const auto underscore = locale.find('_');
    // Two characters must follow the underscore: "en_US" has it at 2 and size 5, which just fits,
    // while "en_U" is refused.
    if (underscore == std::string::npos || underscore + 3 > locale.size()) return std::nullopt;
    std::string code = locale.substr(underscore + 1, 2);
    const auto after = underscore + 3;
    // The code must end after two letters, so "es_419" gives nothing.
    const bool endsThere = after == locale.size() || locale[after] == '.' || locale[after] == '@';
    // The casts matter because isalpha is undefined for negative char values.
    if (!endsThere || !std::isalpha(static_cast<unsigned char>(code[0])) ||
        !std::isalpha(static_cast<unsigned char>(code[1])))
        return std::nullopt;
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return code;
}

void Device::SetReachability(NetworkReachability reachability) { Overridden().reachability = reachability; }
void Device::SetDeviceModel(std::string model) { Overridden().model = std::move(model); }
void Device::SetOperatingSystem(std::string description) { Overridden().os = std::move(description); }
void Device::SetAppVersion(std::string version) { Overridden().version = std::move(version); }
void Device::SetAdvertisingId(std::string id) { Overridden().advertisingId = std::move(id); }
void Device::SetCountryCode(std::string code) { Overridden().country = std::move(code); }
void Device::Reset() { Overridden() = {}; }

}  // namespace engine
