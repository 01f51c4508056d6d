// What a platform has to provide as its account SDK.
#pragma once

#include <functional>
#include <string>

#include "platform/sdk/enums.h"
#include "platform/sdk/regions.h"

namespace VPA {

class NativeSdk {
public:
    /// A query's method fills its field before `ExecuteMethod` returns.
    struct QueryFields {
        VPLoginType loginType = VPLoginType::VPLoginTypeDefault;
        VPCountry country = VPCountry::UnitedStatesofAmerica;
        VPLocale locale = VPLocale::EN_US;
        bool isEnableGamePlatform = false;
        std::string countryLetterCode = "US";
        std::string uuid;
        std::string getTallyFieldDefaultValues;
        std::string tallyVantorDeviceId;
        std::string tallyJsonClientMetadata;
        std::string vpOptionJsonStr;
    };
    using MessageSink = std::function<void(std::string handler, std::string message)>;

    virtual ~NativeSdk() = default;

    /// `call_id` is empty when nobody waits for an answer.
    virtual void ExecuteMethod(const std::string& method, const std::string& args,
                               const std::string& call_id) = 0;

    const QueryFields& Fields() const { return fields_; }
    void SetMessageSink(MessageSink sink) { sink_ = std::move(sink); }

protected:
    /// Queues a message for one of `VPAccountReceiver`'s handlers, from any thread.
    void Send(std::string handler, std::string message) const {
        if (sink_) sink_(std::move(handler), std::move(message));
    }

    QueryFields fields_;

private:
    MessageSink sink_;
};

}  // namespace VPA
