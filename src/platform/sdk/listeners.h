// The interfaces through which the account SDK's answers reach their callers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/records.h"

namespace VPA {

/// The base of every listener. An answer that comes after its listener is gone is dropped.
class IVPListenerType {
public:
    IVPListenerType() = default;
    virtual ~IVPListenerType() = default;
    IVPListenerType(const IVPListenerType&) = delete;
    IVPListenerType& operator=(const IVPListenerType&) = delete;

    std::weak_ptr<IVPListenerType> WeakListener() const { return self_; }

private:
    /// Owns nothing; it only expires with the listener.
    std::shared_ptr<IVPListenerType> self_{this, [](IVPListenerType*) {}};
};

struct IVPListener : virtual IVPListenerType {
    virtual void OnResult(const VPResult& result) = 0;
};

struct IVPRecvNotificationListener : virtual IVPListenerType {
    virtual void OnRecvNotification(const JsonValue& notification) = 0;
};

struct IVPGCMListener : virtual IVPListenerType {
    virtual void OnGCMResult(int error_code) = 0;
};

struct IVPBannerListener : virtual IVPListenerType {
    virtual void OnBannerClick(const std::string& land_info) = 0;
    virtual void OnBannerFailed(const VPResult& result) = 0;
    virtual void OnBannerDismiss() = 0;
};

struct IVPEndingBannerListener : virtual IVPListenerType {
    virtual void OnEndingBannerClick(const std::string& land_info) = 0;
    virtual void OnEndingBannerFailed(const VPResult& result) = 0;
    virtual void OnEndingBannerDismiss() = 0;
    virtual void OnEndingBannerExit() = 0;
};

struct IVPOnCloseListener : virtual IVPListenerType {
    virtual void OnClose(const VPCloseResult& result) = 0;
};

struct IVPPlateListener : virtual IVPListenerType {
    virtual void OnActionPerformedResult(const VPResult& result) = 0;
};

struct IVPRuntimePermissionListener : virtual IVPListenerType {
    virtual void OnRequestPermissionsResult(int request_code,
                                            const std::vector<std::string>& permissions,
                                            const std::vector<int>& grant_results) = 0;
};

}  // namespace VPA
