// Friends, requests and recommendations.
#pragma once

#include "core/log.h"
#include "net/packet/object_id.h"
#include "ui/window.h"

class IH_Friend;

class LH_Friend : public Window<LH_Friend> {
public:
    void RefreshNew(bool) { NOT_BUILT(); }
    engine::Ref<IH_Friend> GetIHFriend(ObjectId) {
        NOT_BUILT();
        return nullptr;
    }
    void Show(const Args& = {}) override { NOT_BUILT(); }
};
