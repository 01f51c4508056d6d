// Sends the demonstration screen's HTTP requests and reports each finished one to its subscribers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/objects/component.h"
#include "engine/services/http.h"
#include "platform/sdk/json_writer.h"

/// It ends with the scene that first used it, and so do its subscriptions and requests.
class WWWHelper : public engine::Component {
public:
    /// `id` is the one that the request was made with.
    using HttpRequestDelegate = std::function<void(int id, const engine::HttpResponse& response)>;

    static WWWHelper* Instance();

    void get(int id, const std::string& url);
    /// Sends the entries as a URL-encoded form.
    void post(int id, const std::string& url, const VPA::TextMap& data);

    std::vector<HttpRequestDelegate> OnHttpRequest;

private:
    engine::Routine WaitForRequest(int id, engine::HttpRequest::Ptr request);
};
