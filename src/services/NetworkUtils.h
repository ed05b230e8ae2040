#pragma once
// The signed first-open report to the tracking endpoint, the device's network state for the ad
// events, and the query parameters of an incoming link. The endpoint, the connectivity-check site
// and the app id are settings with no built-in host; requests run on the web worker and their
// answers are handled on the main thread.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class NetworkUtils {
public:
    // Settings-store keys.
    static constexpr const char* TrackingEndpointKey = "first_open_endpoint";
    static constexpr const char* CheckSiteKey = "connectivity_check_url";
    static constexpr const char* AppIdKey = "app_id";

    using Callback = std::function<void(bool)>;
    // Keys in the order they first appear.
    using QueryParameters = std::vector<std::pair<std::string, std::string>>;

    // The last network state checked: "notReachable", "cellular", "wifi", "unknow" or "neterror".
    static inline std::string mState;

    [[nodiscard]] static std::string Md5Sum(std::string_view strToEncrypt);
    static void ReportTarnFirstOpen(const std::string& appId, Callback callback);
    static void ReportTarnFirstOpenATT(const std::string& appId, const std::string& deviceId, Callback callback);
    static void ReportNetState();
    [[nodiscard]] static std::string GetNetstate();
    [[nodiscard]] static QueryParameters ParseQueryParameters(std::string_view url);

    // The report's query, signed: keys sorted, "sign" in its place, the signing entry left out.
    [[nodiscard]] static std::string SignedQuery(const std::string& appId, std::map<std::string, std::string> params);
    // The report's parameters for this device, with the random "rd" given.
    [[nodiscard]] static std::map<std::string, std::string> ReportParams(const std::string& deviceId, bool appleATT,
                                                                         const std::string& rd);
    // The reachability word alone.
    [[nodiscard]] static std::string NetState();

private:
    static void reportTarnFirstOpenWithParams(const std::string& appId, const std::string& deviceId, bool appleATT,
                                              Callback callback);
};
