#pragma once
// Facts about the device the reports and ad events need. Each has a desktop stand-in and a
// setter, so tests and the command line can pretend to be any device.
#include <optional>
#include <string>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Device {
public:
    // Desktop: via LAN when a network interface other than loopback is up, otherwise not
    // reachable.
    [[nodiscard]] static NetworkReachability internetReachability();
    // Desktop: the machine's product name from the firmware tables, else "Desktop".
    [[nodiscard]] static std::string deviceModel();
    // Desktop: kernel name, release and machine ("Linux 6.1.0-18-amd64 x86_64").
    [[nodiscard]] static std::string operatingSystem();
    // "1.0.0" unless set.
    [[nodiscard]] static std::string appVersion();
    // A random identifier (8-4-4-4-12 lowercase hexadecimal digits) made on first use and kept in
    // the settings store under "advertising_id", so it survives restarts. It is drawn from the
    // system's entropy, never from the game's seeded generator, so it does not disturb deals.
    [[nodiscard]] static std::string advertisingId();
    // Two upper-case letters from the locale (LC_ALL, else LANG: "en_US.UTF-8" gives "US"); "ZZ",
    // the code for an unknown region, when the locale names no country.
    [[nodiscard]] static std::string countryCode();

    static void SetReachability(NetworkReachability reachability);
    static void SetDeviceModel(std::string model);
    static void SetOperatingSystem(std::string description);
    static void SetAppVersion(std::string version);
    static void SetAdvertisingId(std::string id);
    static void SetCountryCode(std::string code);
    // Forgets every setter, back to the stand-ins.
    static void Reset();

    // The country part of a locale name ("de_AT.UTF-8@euro" gives "AT"), if it has one.
    [[nodiscard]] static std::optional<std::string> CountryOfLocale(const std::string& locale);
};

}  // namespace engine
