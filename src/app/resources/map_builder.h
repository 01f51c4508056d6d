// Loads a map's scene from its bundle, in place of the loaded scenes, and collects its markers.
#pragma once

#include "app/constants.h"
#include "engine/engine.h"
#include "engine/services/http.h"

class TiTrigger;

/// The scene is the bundle's template of the map's name in lower case.
class CiMapBuilder {
public:
    /// The share of the loading bar that a build moves through.
    struct ProgressRange {
        float beginProgress = 0;
        float maxProgress = 1;
    };

    /// `State` then says how it ended. The routine's owner has to outlive the scene change.
    static engine::Routine Build(QD::ResourceExtType type, std::string mapName,
                                 std::optional<ProgressRange> range = {});
    /// From the listed file `path`, bypassing the download cache.
    static engine::Routine Build(std::string path, std::string mapName,
                                 std::optional<ProgressRange> range = {});
    /// From a download already begun, or answered at once by the cache; `address` names it in
    /// the log.
    static engine::Routine BuildFrom(engine::HttpRequest::Ptr download, std::string address,
                                     std::string mapName, std::optional<ProgressRange> range = {});
    static void Dispose();

    static inline QD::LoaderState State = QD::LoaderState::None;
    /// The active markers of the map just built.
    static inline std::vector<engine::Ref<TiTrigger>> Triggers;
};
