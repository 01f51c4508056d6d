// Where the sandbox's servers listen, as it tells its clients.
#pragma once

#include <string>

#include "sandbox/transport/web_server.h"

namespace sandbox {

inline constexpr char kGatePath[] = "/gate/";
inline constexpr char kGamePath[] = "/game/";
inline constexpr char kChatPath[] = "/chat/";
inline constexpr char kContentPath[] = "/resources/Live/";
inline constexpr char kReplayPath[] = "/replays/";
inline constexpr char kBannerPath[] = "/banners/";
inline constexpr char kControlPath[] = "/control/";

/// Set once the ports are open.
struct Addresses {
    static inline int web_port = 0;
    static inline int battle_port = 0;

    static std::string Url(std::string_view path = {}) {
        return std::string("http://") + kLoopback + ":" + std::to_string(web_port) +
               std::string(path);
    }
};

}  // namespace sandbox
