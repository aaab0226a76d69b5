/*
 * Downloads the remote configuration, picks the ad mode for this game version and player, and
 * answers typed lookups with a default for what is absent or of the wrong kind. initConfig stores
 * the launch query, then requestADConfig fetches the text, and ApplyConfigText parses it into
 * config_ and lets ChooseAdMode copy one mode into adConf_. getConfig reads config_, while
 * getAdConfig and getAdConfigPairs read adConf_. requestCommonConfig has to end before getCurArea,
 * which takes its address from the common file.
 */
#include "publisher/platform/RemoteConfig.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/json/JsonReader.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/text/LogExcerpt.h"
#include "publisher/platform/PlatformManager.h"

namespace publisher {

namespace {

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// An empty indentation puts the value on one line, and emitUTF8 keeps non-ASCII text readable
// instead of as Unicode escapes.
std::string Compact(const Json::Value& value) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    return Json::writeString(writer, value);
}

// Accepts the text only when all of it, blanks at the ends aside, is a number that fits I: " 42 "
// is taken, while "42a", "4.0" and "" are not. from_chars refuses a leading plus sign, so one is
// removed first.
template <class I>
std::optional<I> ParseInteger(const std::string& raw) {
    std::string text = Trim(raw);
    if (!text.empty() && text[0] == '+') text.erase(0, 1);
    I value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Takes whole numbers however the file writes them: 3, 3.0 and "3" all give 3, while 3.5 gives
// nothing. The range is tested before the cast, so 3000000000 read as int is refused instead of
// wrapping.
template <class I>
std::optional<I> ToInteger(const Json::Value& v) {
    if (v.isString()) return ParseInteger<I>(v.asString());
    if (v.isIntegral() || v.isDouble()) {
        const double d = v.asDouble();
        if (!std::isfinite(d) || std::floor(d) != d) return std::nullopt;
        if (d < static_cast<double>(std::numeric_limits<I>::min()) ||
            d > static_cast<double>(std::numeric_limits<I>::max()))
            return std::nullopt;
        // A double holds every whole number exactly only up to 2^53, so larger ones such as
        // 9007199254740993 are taken from the integer itself and not from d.
        if (v.isInt64()) return static_cast<I>(v.asInt64());
        return static_cast<I>(d);
    }
    return std::nullopt;
}

// Text is matched without regard to case and, failing that, read as a whole number: " TRUE " and
// "2" give true, "0" gives false, "yes" gives nothing. The number 0.5 gives nothing either.
std::optional<bool> ToBool(const Json::Value& v) {
    if (v.isBool()) return v.asBool();
    if (v.isString()) {
        std::string text = Trim(v.asString());
        for (char& c : text)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (text == "true") return true;
        if (text == "false") return false;
        if (auto n = ParseInteger<std::int64_t>(text)) return *n != 0;
        return std::nullopt;
    }
    if (v.isIntegral()) return v.asInt64() != 0;
    return std::nullopt;
}

std::optional<double> ToDouble(const Json::Value& v) {
    if (v.isNumeric() && !v.isBool()) return v.asDouble();
    if (v.isString()) {
        const std::string text = Trim(v.asString());
        double d = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), d);
        // from_chars also reads "inf" and "nan", so the finite test is what keeps them out.
        if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(d))
            return std::nullopt;
        return d;
    }
    return std::nullopt;
}

std::optional<std::string> ToText(const Json::Value& v) {
    if (v.isString()) return v.asString();
    if (v.isBool() || v.isNumeric()) return Compact(v);
    return std::nullopt;
}

// Has no general body, so a new value type needs its own specialisation here, a fitting KindName
// and instantiations of the two getters below.
template <class T>
std::optional<T> Convert(const Json::Value& v);
template <>
std::optional<int> Convert<int>(const Json::Value& v) {
    return ToInteger<int>(v);
}
template <>
std::optional<std::int64_t> Convert<std::int64_t>(const Json::Value& v) {
    return ToInteger<std::int64_t>(v);
}
template <>
std::optional<bool> Convert<bool>(const Json::Value& v) {
    return ToBool(v);
}
template <>
std::optional<double> Convert<double>(const Json::Value& v) {
    return ToDouble(v);
}
template <>
std::optional<std::string> Convert<std::string>(const Json::Value& v) {
    return ToText(v);
}

template <class T>
const char* KindName() {
    if constexpr (std::is_same_v<T, bool>) return "true or false";
    else if constexpr (std::is_same_v<T, std::string>) return "text";
    else if constexpr (std::is_same_v<T, double>) return "number";
    else return "whole number";
}

// A missing key gives the default silently, while a present value that does not convert, null
// included, is logged first. In the built-in configuration "TrackVideoCount" holds the text "3",
// which reads as the int 3.
template <class T>
T Lookup(const Json::Value& object, const std::string& key, T defaultValue, const char* where) {
    if (!object.isObject() || !object.isMember(key)) return defaultValue;
    const Json::Value& v = object[key];
    if (std::optional<T> converted = Convert<T>(v)) return *converted;
    engine::Log::Error(std::string("remote configuration: ") + where + " \"" + key + "\" is not a " + KindName<T>() +
                       " (" + engine::LogExcerpt(Compact(v)) + "); the default is used");
    return defaultValue;
}

// Waits for a request's answer; the call outlives the wait in the caller's frame.
struct CallDone {
    const HttpCall* call;
    bool operator()() const { return call->done; }
};

}  // namespace

RemoteSettings& RemoteConfig::Settings() {
    static RemoteSettings settings;
    return settings;
}

RemoteConfig& RemoteConfig::Instance() { return PlatformManager::Instance()->remoteConfig(); }

// Starts from the built-in configuration with an empty ad mode. The common and area files start as
// JSON null, so getCurArea can tell that no common file is loaded.
RemoteConfig::RemoteConfig(HttpClient::Poster post)
    : http_(std::move(post)),
      config_(std::make_unique<Json::Value>(BuiltInDefault())),
      adConf_(std::make_unique<Json::Value>(Json::objectValue)),
      query_(std::make_unique<Json::Value>(Json::objectValue)),
      commonConf_(std::make_unique<Json::Value>()),
      areaConfig_(std::make_unique<Json::Value>()) {}

RemoteConfig::~RemoteConfig() = default;

// The configuration in force until a download replaces it. The code here reads none of the "!!"
// keys; they hold explanations of other entries. Both version entries are empty and match no game
// version, so ChooseAdMode arrives at ADMode_Demo, while ADMode_Normal is an empty object and
// gives the scenes no ads.
Json::Value RemoteConfig::BuiltInDefault() {
    Json::Value c(Json::objectValue);
    c["!!TrackVideoCount"] = "第几个激励视频时上报安装归因";
    c["TrackVideoCount"] = "3";
    c["!!TrackPlayerCount"] = "每几个买量用户上报一次";
    c["TrackPlayerCount"] = "4";
    c["!!Check_version"] = "审核中的版本号,等于游戏版本号时使用ADMode_Check";
    c["Check_version"] = "";
    c["ADMode_Check"] = Json::Value(Json::objectValue);
    c["!!Test_version"] = "测试版本号,等于游戏版本号时使用ADMode_Test";
    c["Test_version"] = "";
    c["ADMode_Test"] = Json::Value(Json::objectValue);
    c["Max_version"] = "99.99.99";
    c["!!ADMode"] = "普通用户使用的广告模式";
    c["ADMode"] = "ADMode_Demo";
    c["!!ADModeMaiLiang"] = "买量用户使用的广告模式";
    c["ADModeMaiLiang"] = "ADMode_Demo";
    c["!!ADMode_Normal"] = "下载配置失败时使用";
    c["ADMode_Normal"] = Json::Value(Json::objectValue);
    Json::Value demo(Json::objectValue);
    demo["home"] = "customAd,rewardedAd,启动进入游戏广告";
    demo["interstitial"] = "customAd,原项目自带原生广告";
    demo["func_open"] = "customAd,界面开启广告";
    demo["func_close"] = "customAd,界面关闭广告";
    auto pairs = [](std::initializer_list<std::pair<int, const char*>> list) {
        Json::Value array(Json::arrayValue);
        for (const auto& [k, text] : list) {
            Json::Value pair(Json::arrayValue);
            pair.append(k);
            pair.append(text);
            array.append(pair);
        }
        return array;
    };
    demo["Interval"] = pairs({{30, "customAd,30秒定时广告"}, {60, "customAd,60秒定时广告"}});
    demo["Click"] = pairs({{5, "customAd,点击5次广告"}, {6, "customAd,点击6次广告"}});
    c["ADMode_Demo"] = demo;
    return c;
}

std::string RemoteConfig::ConfigStr() const { return Compact(*config_); }

// Drops each remark from '#' to the end of its line but keeps the line break, so the text keeps
// its line count and the next line is read normally.
std::string RemoteConfig::StripComments(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    bool inRemark = false;
    for (char c : text) {
        if (c == '\n' || c == '\r') inRemark = false;
        else if (c == '#') inRemark = true;
        if (!inRemark) out.push_back(c);
    }
    return out;
}

VersionNumber RemoteConfig::GetVersion(const std::string& version) {
    VersionNumber v;
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = version.find('.', start);
        parts.push_back(version.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    const auto major = ParseInteger<int>(parts[0]);
    if (!major) return v;
    v.major = *major;
    if (parts.size() == 1) {
        v.success = true;
        return v;
    }
    const auto minor = ParseInteger<int>(parts[1]);
    if (!minor) return v;
    v.minor = *minor;
    if (parts.size() == 2) {
        v.success = true;
        return v;
    }
    const auto patch = ParseInteger<int>(parts[2]);
    if (!patch) return v;
    v.patch = *patch;
    v.success = true;
    return v;
}

// Compares the parts as numbers, so 1.10.0 is newer than 1.9.0. An unreadable version on either
// side also gives -1, so -1 alone does not prove that version1 is older.
int RemoteConfig::CompareVersion(const std::string& version1, const std::string& version2) {
    const VersionNumber a = GetVersion(version1);
    const VersionNumber b = GetVersion(version2);
    if (!a.success || !b.success) return -1;
    if (a.major != b.major) return a.major > b.major ? 1 : -1;
    if (a.minor != b.minor) return a.minor > b.minor ? 1 : -1;
    if (a.patch != b.patch) return a.patch > b.patch ? 1 : -1;
    return 0;
}

// Changes only the working copy in adConf_; config_ stays as it is, and the next choice of a mode
// overwrites the entry.
void RemoteConfig::SetAdValue(const std::string& key, const std::string& value) { (*adConf_)[key] = value; }

bool RemoteConfig::QueryHas(const std::string& key) const { return query_->isObject() && query_->isMember(key); }

// The first match wins: with game version 1.2.0 and Check_version "1.2.0", ADMode_Check is used
// even if Test_version is equal and the query has "mailiang". An empty or unreadable version entry
// compares as -1 and so never matches.
void RemoteConfig::ChooseAdMode(const std::string& gameVersion) {
    std::string key;
    if (CompareVersion(getConfig<std::string>("Check_version", ""), gameVersion) == 0) key = "ADMode_Check";
    else if (CompareVersion(getConfig<std::string>("Test_version", ""), gameVersion) == 0) key = "ADMode_Test";
    else if (QueryHas("mailiang")) key = getConfig<std::string>("ADModeMaiLiang", "");
    else key = getConfig<std::string>("ADMode", "");
    adModeKey_ = key;
    // find returns null for an absent key and inserts nothing. A mode that is absent or not an
    // object becomes an empty object, so later lookups yield their defaults and isMember stays
    // valid.
    const Json::Value* mode = config_->isObject() ? config_->find(key.data(), key.data() + key.size()) : nullptr;
    *adConf_ = mode && mode->isObject() ? *mode : Json::Value(Json::objectValue);
}

// Ignores the version and the launch query. The mode is looked up in the configuration held at
// that moment, the built-in one unless a download was applied before.
void RemoteConfig::ChooseFailedMode() {
    adModeKey_ = "ADMode_Normal";
    const std::string key = adModeKey_;
    const Json::Value* mode = config_->find(key.data(), key.data() + key.size());
    *adConf_ = mode && mode->isObject() ? *mode : Json::Value(Json::objectValue);
}

// Returns whether the text was taken over. A good text replaces config_ as a whole and is not
// merged with the built-in one, so keys it lacks fall to each caller's default. A bad one leaves
// config_ untouched.
bool RemoteConfig::ApplyConfigText(const std::string& text, const std::string& gameVersion) {
    std::vector<engine::Problem> problems;
    std::optional<Json::Value> parsed = engine::JsonReader::Read(StripComments(text), "remote configuration", problems,
                                                                 engine::JsonReader::Mode::Lenient);
    bool applied = false;
    if (parsed && parsed->isObject()) {
        *config_ = std::move(*parsed);
        applied = true;
    } else {
        const std::string reason = !problems.empty() ? problems.front().ToString() : "the file is not one JSON object";
        engine::Log::Error("conf Error:" + reason);
    }
    // Runs after a failed parse too, on the configuration kept, so a mode is chosen either way.
    ChooseAdMode(gameVersion);
    return applied;
}

template <class T>
T RemoteConfig::getConfig(const std::string& key, T defaultValue) const {
    return Lookup<T>(*config_, key, std::move(defaultValue), "the value");
}

template <class T>
T RemoteConfig::getAdConfig(const std::string& key, T defaultValue) const {
    return Lookup<T>(*adConf_, key, std::move(defaultValue), "the ad mode's value");
}

template int RemoteConfig::getConfig<int>(const std::string&, int) const;
template std::int64_t RemoteConfig::getConfig<std::int64_t>(const std::string&, std::int64_t) const;
template bool RemoteConfig::getConfig<bool>(const std::string&, bool) const;
template double RemoteConfig::getConfig<double>(const std::string&, double) const;
template std::string RemoteConfig::getConfig<std::string>(const std::string&, std::string) const;
template int RemoteConfig::getAdConfig<int>(const std::string&, int) const;
template std::int64_t RemoteConfig::getAdConfig<std::int64_t>(const std::string&, std::int64_t) const;
template bool RemoteConfig::getAdConfig<bool>(const std::string&, bool) const;
template double RemoteConfig::getAdConfig<double>(const std::string&, double) const;
template std::string RemoteConfig::getAdConfig<std::string>(const std::string&, std::string) const;

// Keeps the order and repeated numbers and drops only entries that do not fit: [["30", "a"], [60],
// [30, "b"]] gives (30, "a") and (30, "b"), with one error for index 1. A missing key gives an
// empty list without an error.
std::vector<std::pair<int, std::string>> RemoteConfig::getAdConfigPairs(const std::string& key) const {
    std::vector<std::pair<int, std::string>> out;
    if (!adConf_->isMember(key)) return out;
    const Json::Value& array = (*adConf_)[key];
    if (!array.isArray()) {
        engine::Log::Error("remote configuration: the ad mode's \"" + key + "\" is not a list of [number, text] (" +
                           engine::LogExcerpt(Compact(array)) + "); it is left out");
        return out;
    }
    for (Json::ArrayIndex i = 0; i < array.size(); ++i) {
        const Json::Value& pair = array[i];
        std::optional<int> k;
        std::optional<std::string> text;
        if (pair.isArray() && pair.size() == 2) {
            k = ToInteger<int>(pair[0]);
            text = ToText(pair[1]);
        }
        if (!k || !text) {
            engine::Log::Error("remote configuration: the ad mode's \"" + key + "\"[" + std::to_string(i) +
                               "] is not [number, text] (" + engine::LogExcerpt(Compact(pair)) + "); it is left out");
            continue;
        }
        out.emplace_back(*k, *text);
    }
    return out;
}

HttpRequest RemoteConfig::MakeRequest(std::string url) {
    const RemoteSettings& settings = Settings();
    HttpRequest request;
    request.url = std::move(url);
    request.headers = {{"Content-Type", "text/plain"}};
    request.connectTimeoutMs = settings.connectTimeoutMs;
    request.totalTimeoutMs = settings.totalTimeoutMs;
    request.maxBodyBytes = settings.maxBodyBytes;
    return request;
}

// insert reports true only for a name not seen before, so an empty setting is logged once however
// often it is asked for.
bool RemoteConfig::Configured(const std::string& value, const char* setting) {
    if (!value.empty()) return true;
    if (reportedUnset_.insert(setting).second)
        engine::Log::Info(std::string("remote configuration: the setting ") + setting +
                          " is empty, so no request is made to it");
    return false;
}

// Takes its strings by value, because reference parameters of a coroutine could dangle after a
// wait. Unreadable launch options are logged, and the download goes on with the query unchanged.
engine::Routine RemoteConfig::initConfig(std::string configFileUrl, std::string launchOptions,
                                         std::string gameVersion) {
    // Information, not an error: a clean start logs no errors.
    engine::Log::Info("当前游戏版本号:" + gameVersion);
    std::vector<engine::Problem> problems;
    std::optional<Json::Value> options =
        engine::JsonReader::Read(launchOptions, "launch options", problems, engine::JsonReader::Mode::Lenient);
    engine::Log::Info("LaunchOptions string:" + launchOptions);
    if (!options) {
        engine::Log::Error("the launch options do not parse: " +
                           (problems.empty() ? std::string("not JSON") : problems.front().ToString()));
    } else if (options->isObject() && options->isMember("query")) {
        // Stored before the download, since ChooseAdMode looks in it: {"query": {"mailiang": 1}}
        // leads to the mode named by ADModeMaiLiang if neither version entry matches. A query that
        // is not an object becomes null, and QueryHas then answers false.
        const Json::Value& q = (*options)["query"];
        *query_ = q.isObject() ? q : Json::Value();
        engine::Log::Info("启动参数query:" + Compact(*query_));
    }
    co_await requestADConfig(std::move(configFileUrl), std::move(gameVersion));
}

engine::Routine RemoteConfig::requestADConfig(std::string configFileUrl, std::string gameVersion) {
    if (!Configured(Settings().configUrl, "ConfigUrl")) {
        ChooseFailedMode();
        co_return;
    }
    std::shared_ptr<HttpCall> call = http_.Get(MakeRequest(std::move(configFileUrl)));
    co_await engine::WaitUntil(CallDone{call.get()});
    if (!call->response.ok) {
        engine::Log::Error("conf Error:" + call->response.error);
        ChooseFailedMode();
        co_return;
    }
    // A body that does not parse does not lead to ADMode_Normal: the kept configuration goes
    // through the usual choice, which gives ADMode_Demo while the built-in one is in force.
    ApplyConfigText(call->response.body, gameVersion);
}

// Works in two requests: the first fetches a count, and only when that count is due does the
// second send the track id. A missing piece or a failed request ends the routine, and nothing is
// retried.
engine::Routine RemoteConfig::trackUCEvent(int type) {
    if (!QueryHas("uctrackid")) {
        engine::Log::Error("当前用户来源不是UC");
        co_return;
    }
    const std::string trackId = ToText((*query_)["uctrackid"]).value_or("");
    if (!Configured(Settings().publisherHost, "PublisherHost")) co_return;
    std::shared_ptr<HttpCall> count = http_.Get(MakeRequest(Settings().publisherHost + "/api/launchEventUctrackCount"));
    co_await engine::WaitUntil(CallDone{count.get()});
    if (!count->response.ok) {
        engine::Log::Error("请求失败：" + count->response.error);
        co_return;
    }
    engine::Log::Info("响应内容:" + count->response.body);
    std::vector<engine::Problem> problems;
    std::optional<Json::Value> body = engine::JsonReader::Read(count->response.body, "launch-event count", problems,
                                                               engine::JsonReader::Mode::Lenient);
    if (!body || !body->isObject() || !body->isMember("uctrack_count")) co_return;
    const std::optional<std::int64_t> c = ToInteger<std::int64_t>((*body)["uctrack_count"]);
    if (!c) co_return;
    const std::int64_t d = getAdConfig<std::int64_t>("TrackPlayerCount", 4);
    // With d = 4 the counts 0, 4 and 8 are due and 5 is not. Zero is handled apart because a
    // remainder by zero is undefined; then only a count of 0 is due.
    const bool due = d == 0 ? *c == 0 : *c % d == 0;
    if (!due) co_return;
    if (!Configured(Settings().attributionHost, "AttributionHost")) co_return;
    engine::Engine* engine = engine::Engine::Current();
    const std::int64_t now = engine ? engine->clock().UtcMilliseconds() : 0;
    // The id comes from the launch options, so it is escaped to keep characters such as & from
    // splitting the query. Without a current engine, event_time is 0.
    const std::string url = Settings().attributionHost + "/callback/appapi?uctrackid=" + UrlEscape(trackId) +
                            "&type=" + std::to_string(type) + "&event_time=" + std::to_string(now);
    engine::Log::Info("trackUCEvent url:" + url);
    std::shared_ptr<HttpCall> report = http_.Get(MakeRequest(url));
    co_await engine::WaitUntil(CallDone{report.get()});
    if (report->response.ok) engine::Log::Info("响应内容:" + report->response.body);
    else engine::Log::Error("请求失败：" + report->response.error);
}

// On failure commonConf_ keeps its former value, so a later call that fails does not lose a file
// loaded earlier.
engine::Routine RemoteConfig::requestCommonConfig(std::string commonUrl) {
    if (!Configured(Settings().configUrl, "ConfigUrl")) co_return;
    std::shared_ptr<HttpCall> call = http_.Get(MakeRequest(std::move(commonUrl)));
    co_await engine::WaitUntil(CallDone{call.get()});
    if (!call->response.ok) {
        engine::Log::Error("commonConf Error:" + call->response.error);
        co_return;
    }
    std::vector<engine::Problem> problems;
    std::optional<Json::Value> parsed = engine::JsonReader::Read(StripComments(call->response.body), "common file",
                                                                 problems, engine::JsonReader::Mode::Lenient);
    if (!parsed || !parsed->isObject()) {
        engine::Log::Error("commonConf Error:" +
                           (problems.empty() ? std::string("not one JSON object") : problems.front().ToString()));
        co_return;
    }
    *commonConf_ = std::move(*parsed);
}

// Until requestCommonConfig has loaded a file that names a "searchAddress", this ends at once
// without a request. areaConfig_ is replaced only by an answer that parses to an object.
engine::Routine RemoteConfig::getCurArea() {
    if (!commonConf_->isObject() || !commonConf_->isMember("searchAddress")) co_return;
    const std::string address = ToText((*commonConf_)["searchAddress"]).value_or("");
    std::shared_ptr<HttpCall> call = http_.Get(MakeRequest(address));
    co_await engine::WaitUntil(CallDone{call.get()});
    if (!call->response.ok) {
        engine::Log::Error("areaConfig Error:" + call->response.error);
        co_return;
    }
    std::vector<engine::Problem> problems;
    std::optional<Json::Value> parsed = engine::JsonReader::Read(StripComments(call->response.body), "area file",
                                                                 problems, engine::JsonReader::Mode::Lenient);
    if (!parsed || !parsed->isObject()) {
        engine::Log::Error("areaConfig Error:" +
                           (problems.empty() ? std::string("not one JSON object") : problems.front().ToString()));
        co_return;
    }
    *areaConfig_ = std::move(*parsed);
}

}  // namespace publisher
