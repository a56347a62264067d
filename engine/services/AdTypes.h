#pragma once
// The vocabulary of the ad network: requests, sizes, positions, errors, response facts, paid values and
// rewards, and the adapters' start-up report.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Engine {

// Extra facts a request may carry; the stand-in network only records them.
struct AdRequest {
    std::vector<std::string> keywords;
    std::map<std::string, std::string> extras;
};

enum class AdPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };

// A banner's size in density-independent pixels (160 per inch).
struct AdSize {
    enum class Type { Standard = 0, AnchoredAdaptive = 1 };

    int width = 0;
    int height = 0;
    Type type = Type::Standard;

    static const AdSize Banner;           // 320 x 50
    static const AdSize MediumRectangle;  // 300 x 250
    static const AdSize IABBanner;        // 468 x 60
    static const AdSize Leaderboard;      // 728 x 90

    // An anchored adaptive banner of `width` for the screen's current orientation: as wide as asked, and
    // 50 to 90 high in proportion to the width (320 wide: 50 high), never over 15 % of the screen's height
    // unless that is below 50.
    static AdSize CurrentOrientationAnchoredAdaptive(int width);

    friend bool operator==(const AdSize&, const AdSize&) = default;
};

// What the network reports about the ad that answered a request.
class ResponseInfo {
public:
    ResponseInfo() = default;
    ResponseInfo(std::string responseId, std::string adapterClassName, std::string adUnitId, bool testAd)
        : responseId_(std::move(responseId)), adapter_(std::move(adapterClassName)),
          adUnitId_(std::move(adUnitId)), testAd_(testAd) {}

    const std::string& GetResponseId() const { return responseId_; }
    const std::string& GetMediationAdapterClassName() const { return adapter_; }
    const std::string& adUnitId() const { return adUnitId_; }
    bool isTestAd() const { return testAd_; }
    bool empty() const { return responseId_.empty(); }
    // Printable, for the game's log lines.
    std::string ToString() const;

private:
    std::string responseId_;
    std::string adapter_;
    std::string adUnitId_;
    bool testAd_ = false;
};

class AdError {
public:
    // Codes as the network gives them.
    static constexpr int kInternalError = 0;
    static constexpr int kInvalidRequest = 1;
    static constexpr int kNetworkError = 2;
    static constexpr int kNoFill = 3;
    static constexpr int kAlreadyShown = 4;     // a full-screen ad shows once
    static constexpr int kNotReady = 5;
    static constexpr int kAnotherAdShowing = 6;

    AdError() = default;
    AdError(int code, std::string message, std::string domain = "stand-in ads")
        : code_(code), message_(std::move(message)), domain_(std::move(domain)) {}

    int GetCode() const { return code_; }
    const std::string& GetMessage() const { return message_; }
    const std::string& GetDomain() const { return domain_; }
    std::string ToString() const;

private:
    int code_ = kInternalError;
    std::string message_;
    std::string domain_;
};

class LoadAdError : public AdError {
public:
    LoadAdError() = default;
    LoadAdError(int code, std::string message, ResponseInfo response = {})
        : AdError(code, std::move(message)), response_(std::move(response)) {}
    const ResponseInfo& GetResponseInfo() const { return response_; }

private:
    ResponseInfo response_;
};

// What one impression earned.
struct AdValue {
    enum class PrecisionType { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };
    PrecisionType precision = PrecisionType::Estimated;
    std::int64_t valueMicros = 0;
    std::string currencyCode;
};

struct Reward {
    double amount = 0;
    std::string type;
};

enum class AdapterState { NotReady = 0, Ready = 1 };

struct AdapterStatus {
    AdapterState initializationState = AdapterState::NotReady;
    std::string description;
    int latencyMillis = 0;
};

// The start-up report: every adapter by name.
class InitializationStatus {
public:
    InitializationStatus() = default;
    explicit InitializationStatus(std::map<std::string, AdapterStatus> adapters) : adapters_(std::move(adapters)) {}
    const std::map<std::string, AdapterStatus>& getAdapterStatusMap() const { return adapters_; }

private:
    std::map<std::string, AdapterStatus> adapters_;
};

// Network-wide request settings the game may set at start-up.
struct RequestConfiguration {
    std::vector<std::string> testDeviceIds;
    bool tagForChildDirectedTreatment = false;
    bool tagForUnderAgeOfConsent = false;
};

struct AdInspectorError {
    int code = 0;
    std::string message;
};

}  // namespace Engine
