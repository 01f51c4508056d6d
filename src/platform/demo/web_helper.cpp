/*
 * Keeps one shared helper component and runs each request as a routine on it, passing the response
 * to all subscribers when it finishes.
 */
#include "platform/demo/web_helper.h"

#include "engine/engine.h"

WWWHelper* WWWHelper::Instance() {
    static engine::Ref<WWWHelper> instace;
    // Tested on every call, so a new helper is made whenever the Ref reads empty.
    if (!instace) instace = engine::Object::Create("WWWHelper").Add<WWWHelper>();
    return instace.get();
}

void WWWHelper::get(int id, const std::string& url) {
    StartRoutine(WaitForRequest(id, engine::HttpRequest::Get(url)));
}

void WWWHelper::post(int id, const std::string& url, const VPA::TextMap& data) {
    StartRoutine(WaitForRequest(
        id, engine::HttpRequest::PostForm(url, core::UrlFields(data.begin(), data.end()))));
}

engine::Routine WWWHelper::WaitForRequest(int id, engine::HttpRequest::Ptr request) {
    // Subscribers are told of failures too, since the response is not checked here.
    co_await request->Finished();
    // A copy, because a subscriber may change the list.
    for (const HttpRequestDelegate& subscriber : std::vector(OnHttpRequest)) {
        subscriber(id, request->Response());
    }
}
