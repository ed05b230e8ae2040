/*
 * Builds and sends the first-open report, checks the network and splits a link's query into pairs.
 * A report runs from the device identifier through ReportParams and SignedQuery into a GET
 * request, whose answer is judged by status code and by Accepted before the callback hears of it.
 * The network check leaves its word in the shared mState, which GetNetstate prefers to a fresh
 * reading, and hands it to StatisticsController with the time it took.
 */
#include "services/NetworkUtils.h"

#include <openssl/evp.h>

#include <array>
#include <cstdio>
#include <random>
#include <utility>

#include "engine/io/Clock.h"
#include "engine/io/Device.h"
#include "engine/io/Log.h"
#include "engine/io/SettingsStore.h"
#include "engine/io/Web.h"
#include "engine/time/MainThread.h"
#include "services/StatisticsController.h"

namespace {

// The map's sorted keys fix the order of the text, so the same parameters give the same string to
// hash: a=1 and b=2 become "a=1&b=2".
std::string Joined(const std::map<std::string, std::string>& params) {
    std::string text;
    for (const auto& [key, value] : params) {
        if (!text.empty()) text += '&';
        text += key + "=" + value;
    }
    return text;
}

// The random "rd": at least 0, below the largest 32-bit signed value.
std::string RandomRd() {
    std::random_device entropy;
    return std::to_string(std::uniform_int_distribution<int>(0, 2147483646)(entropy));
}

std::string Setting(const char* key) { return engine::SettingsStore::Instance().GetString(key); }

// The endpoint answers with {"status": 0 when accepted, "msg": ...}; anything else is a refusal.
bool Accepted(const std::string& body) {
    // With exceptions turned off, malformed text gives a discarded value instead of a throw, and
    // the test below turns that away along with a missing or non-integer status.
    const auto reply = nlohmann::json::parse(body, nullptr, false);
    if (reply.is_discarded() || !reply.is_object() || !reply.contains("status") || !reply["status"].is_number_integer()) {
        engine::Log::Warn("first-open report: the answer is not a status object");
        return false;
    }
    return reply["status"].get<long long>() == 0;
}

// Appends the non-empty pieces only, so "a&&b" gives "a" and "b". The pieces are views into the
// text, which must outlive them.
void Split(std::string_view text, std::string_view separators, std::vector<std::string_view>& pieces) {
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace

std::string NetworkUtils::Md5Sum(std::string_view strToEncrypt) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(strToEncrypt.data(), strToEncrypt.size(), digest.data(), &length, EVP_md5(), nullptr);
    std::string hex;
    // EVP_Digest sets the length: MD5 fills 16 bytes of the larger buffer, which makes 32
    // lowercase hex digits.
    for (unsigned int i = 0; i < length; ++i) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

std::map<std::string, std::string> NetworkUtils::ReportParams(const std::string& deviceId, bool appleATT,
                                                              const std::string& rd) {
    std::map<std::string, std::string> params{{"device_id", deviceId},
                                              {"platform", "ANDROID"},
                                              {"version", engine::Device::appVersion()},
                                              {"country", engine::Device::countryCode()},
                                              {"device_model", engine::Device::deviceModel()},
                                              {"os_version", engine::Device::operatingSystem()},
                                              {"rd", rd}};
    // Added before the signing, so the signature covers it; other reports leave the key out
    // altogether.
    if (appleATT) params["track_type"] = "ATT";
    return params;
}

std::string NetworkUtils::SignedQuery(const std::string& appId, std::map<std::string, std::string> params) {
    const std::string extraKey = appId.substr(0, 5);
    // This entry exists only while the hash is taken. With app id "abcdefg" and rd "7", the hashed
    // text holds "abcde=7" at its sorted place, and the query sent does not.
    params[extraKey] = params["rd"];
    const std::string sign = Md5Sum(Joined(params));
    params.erase(extraKey);
    params["sign"] = sign;
    return Joined(params);
}

void NetworkUtils::ReportTarnFirstOpen(const std::string& appId, Callback callback) {
    engine::Log::Info("will request adid/idfa async");
    // The advertising-identifier service answers later, as a device's would.
    engine::MainThread::Get().Post([appId, callback = std::move(callback)] {
        const std::string id = engine::Device::advertisingId();
        engine::Log::Info("adid is :" + id);
        // An identifier with four zeros in a row ends the report here: nothing is requested and
        // the callback is not called.
        if (id.find("0000") != std::string::npos) {
            engine::Log::Error("illegal adid :" + id);
            return;
        }
        reportTarnFirstOpenWithParams(appId, id, false, callback);
    });
}

void NetworkUtils::ReportTarnFirstOpenATT(const std::string& appId, const std::string& deviceId, Callback callback) {
    engine::Log::Info("report tarn first open att");
    reportTarnFirstOpenWithParams(appId, deviceId, true, std::move(callback));
}

void NetworkUtils::reportTarnFirstOpenWithParams(const std::string& appId, const std::string& deviceId, bool appleATT,
                                                 Callback callback) {
    // Trailing slashes come off next because the path added below starts with its own.
    std::string endpoint = Setting(TrackingEndpointKey);
    while (!endpoint.empty() && endpoint.back() == '/') endpoint.pop_back();
    const std::string url =
        endpoint + "/tracker/firstopen/" + appId + "?" + SignedQuery(appId, ReportParams(deviceId, appleATT, RandomRd()));
    engine::Log::Info("will request " + url);
    engine::WebRequests::Get(url)->OnComplete([callback](engine::WebRequest& request) {
        // A server's error page is no acceptance, whatever its body says.
        if (request.isError || request.responseCode < 200 || request.responseCode >= 300) {
            // Calling an empty std::function throws, so a caller may pass none.
            if (callback) callback(false);
            return;
        }
        engine::Log::Info("responeStr is :" + request.text);
        if (callback) callback(Accepted(request.text));
    });
}

std::string NetworkUtils::NetState() {
    switch (engine::Device::internetReachability()) {
        case engine::NetworkReachability::NotReachable: return "notReachable";
        case engine::NetworkReachability::ReachableViaCarrierDataNetwork: return "cellular";
        case engine::NetworkReachability::ReachableViaLocalAreaNetwork: return "wifi";
    }
    // Reached only by a value outside the three enumerators.
    return "unknow";
}

void NetworkUtils::ReportNetState() {
    const double start = engine::Clock::Get().RealtimeSinceStartup();
    const std::string site = Setting(CheckSiteKey);
    // Holds the start time by value, because it runs after this method has returned.
    const auto finish = [start](bool connecting) {
        mState = NetState();
        // A device that has a link but got no answer is a "neterror"; one without a link keeps
        // "notReachable".
        if (!connecting && mState != "notReachable") mState = "neterror";
        const double seconds = engine::Clock::Get().RealtimeSinceStartup() - start;
        StatisticsController::Instance()->LogAdNetstate(mState, static_cast<float>(seconds));
    };
    // Without a site only the reachability word is stored, and no ad_netstate event is logged. The
    // notice appears once per run, since the exchange returns false the first time only.
    if (site.empty()) {
        static bool told = false;
        if (!std::exchange(told, true)) engine::Log::Info("network check skipped: no connectivity-check site is set");
        mState = NetState();
        return;
    }
    // Only isError decides here; the response code is not looked at.
    engine::WebRequests::Get(site)->OnComplete([finish](engine::WebRequest& request) { finish(!request.isError); });
}

// Once a check has set mState, that word is returned until the next check, even if the connection
// has changed since.
std::string NetworkUtils::GetNetstate() { return mState.empty() ? NetState() : mState; }

// Repeated keys are merged with commas: "x?a=1&b=2;a=3#t" gives a as "1,3" and b as "2". A link
// without a question mark gives an empty list.
NetworkUtils::QueryParameters NetworkUtils::ParseQueryParameters(std::string_view url) {
    const std::size_t mark = url.find('?');
    if (mark == std::string_view::npos) return {};
    std::string_view query = url.substr(mark);
    query = query.substr(0, query.find('#'));
    while (!query.empty() && query.front() == '?') query.remove_prefix(1);
    std::vector<std::string_view> pieces;
    Split(query, "&;", pieces);
    QueryParameters grouped;
    for (std::string_view piece : pieces) {
        std::vector<std::string_view> parts;
        Split(piece, "=", parts);
        // A piece made up of nothing but equals signs has no key and is dropped.
        if (parts.empty()) continue;
        std::string value;
        // Puts back the equals signs inside a value, so "k=a=b" gives k the value "a=b"; a lone
        // "k" gets an empty value.
        for (std::size_t i = 1; i < parts.size(); ++i) value += (i > 1 ? "=" : "") + std::string(parts[i]);
        const std::string key(parts.front());
        auto found = std::find_if(grouped.begin(), grouped.end(), [&key](const auto& entry) { return entry.first == key; });
        if (found == grouped.end())
            grouped.emplace_back(key, value);
        else
            found->second += "," + value;
    }
    return grouped;
}
