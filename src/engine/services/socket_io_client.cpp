/*
 * Keeps a named-event session with a server going across successive links. `Emit` sends at once or
 * queues, while a link's reports enter through `OnPacket`, which moves the state, settles awaited
 * answers and runs handlers. A loss goes through `OnLost`, which either starts a delayed new link
 * or closes for good. Handlers may re-enter the client, so the code updates its state before
 * running them and checks it again afterwards. The count of connecting clients and the table of
 * unanswered requests are shared by all clients.
 */
#include "engine/services/socket_io_client.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/log.h"
#include "core/numeric.h"
#include "core/random.h"
#include "engine/services/socket_io_link.h"

namespace engine {
namespace {

using core::SocketIoPacket;
using std::chrono::milliseconds;

constexpr milliseconds kShutdownLimit(1000);

// Clients now in `Opening` or `Reconnecting`. `SetState` keeps it, so assigning `state_` directly
// would leave `AnyConnecting` wrong.
int connecting_clients = 0;
/// Never destroyed, because a client may outlive other statics.
auto& unanswered = *new std::map<const SocketIoClient*, std::vector<std::string>>;

/// Servers answer in order. An event that answers no request by name counts for all of them.
void RetireAnswered(std::vector<std::string>& requests, std::string_view event) {
    const auto subject_of = SocketIoClient::SubjectOf;
    const auto answered = std::ranges::find(requests, subject_of(event), subject_of);
    // With requests `a_b_x`, `a_b_y`, `a_b_z`, the event `b_a_y` removes the first two. Without a
    // match, `answered` is the end and the list is emptied.
    requests.erase(requests.begin(), answered == requests.end() ? answered : answered + 1);
}

bool IsConnecting(SocketIoClient::State state) {
    return state == SocketIoClient::State::Opening || state == SocketIoClient::State::Reconnecting;
}

/// A server cannot pose as the connection by sending an event with one of these names.
bool IsConnectionEvent(const std::string& name) {
    static const std::set<std::string> names = {
        "connect",      "connecting",        "disconnect",       "reconnect",
        "reconnecting", "reconnect_attempt", "reconnect_failed",
    };
    return names.contains(name);
}

}  // namespace

SocketIoClient::SocketIoClient(std::string url, SocketIoOptions options)
    : url_(std::move(url)), options_(options) {}

// `OnPacket` calls `shared_from_this`, so a client has to be owned by a `shared_ptr`; the private
// constructor ensures that.
std::shared_ptr<SocketIoClient> SocketIoClient::Create(std::string url, SocketIoOptions options) {
    return std::shared_ptr<SocketIoClient>(new SocketIoClient(std::move(url), options));
}

SocketIoClient::~SocketIoClient() { Close(); }

void SocketIoClient::On(const std::string& event, Handler handler) {
    handlers_[event].push_back(std::move(handler));
}

void SocketIoClient::Open() {
    // A client opens once: neither a second call nor one after `Close` does anything.
    if (state_ != State::Initial) return;
    SetState(State::Opening);
    StartLink(milliseconds(0));
}

void SocketIoClient::Emit(std::string event, std::string argument,
                          std::function<void()> on_unanswered) {
    // Records the name before the next line moves `event` away.
    if (state_ != State::Closed) unanswered[this].push_back(event);
    auto packet = SocketIoPacket::Event(std::move(event), std::move(argument));
    if (state_ == State::Open) {
        Send(packet, std::move(on_unanswered), !answering_);
    } else if (state_ != State::Closed) {
        // `!answering_` is taken now, since by the time the held event is sent the handler that
        // emitted it has returned.
        held_.push_back({std::move(packet), std::move(on_unanswered), !answering_});
    }
}

// May be called repeatedly, and the destructor relies on it to take this client out of the shared
// count and table.
void SocketIoClient::Close() {
    SetState(State::Closed);
    DropLink();
    held_.clear();
    handlers_.clear();
}

std::string_view SocketIoClient::SubjectOf(std::string_view event) {
    // `a_b_info` gives `info`. With fewer than two underscores the last `find` returns `npos`, and
    // adding 1 wraps to 0, so the whole name is the subject.
    return event.substr(event.find('_', event.find('_') + 1) + 1);
}

bool SocketIoClient::AnyConnecting() { return connecting_clients > 0; }

std::vector<std::string> SocketIoClient::Unanswered() {
    std::vector<std::string> events;
    for (const auto& [client, requests] : unanswered)
        events.insert(events.end(), requests.begin(), requests.end());
    return events;
}

void SocketIoClient::Shutdown() { SocketThread::WaitForClosingSockets(kShutdownLimit); }

void SocketIoClient::StartLink(milliseconds delay) {
    DropLink();
    // The callback holds a plain `this`. The client owns the listener and the link refers to it
    // weakly, so once `DropLink` resets it, reports still queued find nothing to call.
    listener_ =
        std::make_shared<SocketIoLink::Listener>(std::bind_front(&SocketIoClient::OnPacket, this));
    link_ =
        SocketIoLink::Start({HandshakeUrl(), options_.engine_io_version, delay, options_.timeout,
                             options_.largest_backlog, options_.answer_timeout,
                             options_.slowest_rate, options_.event_work},
                            listener_);
}

void SocketIoClient::Send(const SocketIoPacket& packet, std::function<void()> on_unanswered,
                          bool asks) {
    link_->Send(packet);
    // Subjects are noted without duplicates, and only until the link has proved itself by one
    // answer.
    if (asks && !answered_ && !Answers(packet.text)) asked_.emplace_back(SubjectOf(packet.text));
    if (!on_unanswered) return;
    questions_.push_back({std::string(SubjectOf(packet.text)),
                          std::chrono::steady_clock::now() + options_.answer_timeout,
                          std::move(on_unanswered)});
    // Only the front question has a timer. A later one gets its own when it becomes the front.
    if (questions_.size() == 1) WatchOldestQuestion();
}

bool SocketIoClient::Answers(std::string_view event) const {
    return std::ranges::find(asked_, SubjectOf(event)) != asked_.end();
}

// Unlike `RetireAnswered`, this removes just the matching question; earlier ones stay and can
// still fall due.
void SocketIoClient::RetireQuestion(std::string_view answer) {
    const auto question = std::ranges::find(questions_, SubjectOf(answer), &Question::subject);
    if (question == questions_.end()) return;
    const bool was_oldest = question == questions_.begin();
    questions_.erase(question);
    if (!was_oldest) return;
    // The server answers in turn, so the next answer may only begin to come now.
    if (!questions_.empty()) {
        Question& next = questions_.front();
        // With a 30 s timeout, A sent at 0 s and B at 1 s, an answer to A at 20 s moves B's due
        // time from 31 s to 50 s.
        next.due = std::max(next.due, std::chrono::steady_clock::now() + options_.answer_timeout);
    }
    WatchOldestQuestion();
}

void SocketIoClient::WatchOldestQuestion() {
    if (questions_.empty()) return link_->ExpectAnswerWithin(std::nullopt);
    // Rounded up, so that the timer does not fire a fraction before the question is due.
    const auto left =
        std::chrono::ceil<milliseconds>(questions_.front().due - std::chrono::steady_clock::now());
    link_->ExpectAnswerWithin(std::max(left, milliseconds(0)), questions_.front().subject,
                              [this] { OnAnswerDue(); });
}

void SocketIoClient::OnAnswerDue() {
    if (state_ != State::Open || questions_.empty()) return;
    // This call may have been queued before an answer that put a later question in front, so the
    // due time is checked again.
    if (questions_.front().due > std::chrono::steady_clock::now()) return WatchOldestQuestion();
    // The next link replaces this one.
    OnLost(std::string(kNoAnswer));
}

void SocketIoClient::GiveUpOverdueQuestions() {
    // An answer may have come just before the link gave up, so only those due are given up.
    std::vector<std::function<void()>> overdue;
    const auto now = std::chrono::steady_clock::now();
    for (Question& question : questions_) {
        if (question.due <= now) overdue.push_back(std::move(question.on_unanswered));
    }
    // Cleared before the callbacks run, because they may emit or close the client. Questions not
    // yet due are forgotten without a call.
    questions_.clear();
    for (const auto& on_unanswered : overdue) {
        if (state_ == State::Closed) return;
        on_unanswered();
    }
}

void SocketIoClient::DropLink() {
    unanswered.erase(this);
    questions_.clear();
    listener_.reset();
    if (const auto link = std::exchange(link_, nullptr)) link->Close();
}

std::optional<core::Url> SocketIoClient::HandshakeUrl() const {
    auto url = core::Url::TryParse(url_);
    if (!url) return std::nullopt;
    // An empty path or `/` becomes `/socket.io/`, and `/chat` becomes `/chat/`.
    if (url->path.size() <= 1) url->path = "/socket.io/";
    if (!url->path.ends_with('/')) url->path += '/';

    core::UrlFields fields = core::DecodeQuery(url->query);
    fields.emplace_back("EIO", std::to_string(options_.engine_io_version));
    fields.emplace_back("transport", "websocket");
    fields.insert(fields.end(), query_.begin(), query_.end());
    url->query = core::EncodeQuery(fields);
    return url;
}

milliseconds SocketIoClient::NextDelay() const {
    const double spread = options_.randomisation * (2 * core::Random::Shared().NextDouble() - 1);
    // By default, and with no spread, the pauses are 1000, 2000 and 4000 ms for `attempts_` 0, 1
    // and 2. The cap comes after the spread: 4000 ms lengthened by half is 6000, cut to 5000.
    // Capping as a `double` also keeps a huge power from overflowing the conversion.
    const double delay = std::ldexp(options_.reconnection_delay.count(), attempts_) * (1 + spread);
    return milliseconds(
        core::Truncate(std::min<double>(delay, options_.reconnection_delay_max.count())));
}

void SocketIoClient::OnPacket(const SocketIoPacket& packet) {
    // A handler may drop the last outside reference, yet members are still used after it returns.
    const auto alive_until_return = shared_from_this();
    switch (packet.type) {
        case SocketIoPacket::Type::Open: return OnTryBegun();
        case SocketIoPacket::Type::Connect: return OnConnected();
        case SocketIoPacket::Type::Event: {
            if (IsConnectionEvent(packet.text)) return;
            if (!answered_ && Answers(packet.text)) {
                answered_ = true;
                asked_.clear();
            }
            // Both retirements precede the handlers, so that a request emitted by a handler is not
            // retired by the very event that prompted it.
            RetireAnswered(unanswered[this], packet.text);
            RetireQuestion(packet.text);
            // The former value is restored rather than set to false, so a nested call would not
            // end the outer one's mark.
            const bool outer = std::exchange(answering_, true);
            Raise(packet.text, packet.arguments.empty() ? "" : packet.arguments.front());
            answering_ = outer;
            return;
        }
        case SocketIoPacket::Type::Disconnect: return CloseWith("disconnect");
        default: return OnLost(packet.text);
    }
}

void SocketIoClient::OnTryBegun() {
    if (state_ == State::Opening) return Raise("connecting");
    Raise("reconnect_attempt", std::to_string(attempts_));
    Raise("reconnecting", std::to_string(attempts_));
}

void SocketIoClient::OnConnected() {
    // The tries start afresh only once this link has been of use (`OnLost`).
    connected_at_ = std::chrono::steady_clock::now();
    asked_.clear();
    answered_ = false;
    SetState(State::Open);
    // The state is already `Open`, and held events leave in their order before "connect" handlers
    // can emit more.
    for (auto& held : std::exchange(held_, {}))
        Send(held.packet, std::move(held.on_unanswered), held.asks);
    Raise("connect");
    if (attempts_ > 0) Raise("reconnect", std::to_string(attempts_));
}

void SocketIoClient::OnLost(const std::string& reason) {
    // Read before `SetState` overwrites it: it decides whether the tries may restart and whether
    // handlers hear "disconnect" or "error".
    const bool was_open = state_ == State::Open;
    // A link that answered the game, or stayed up, and was lost as any link may be, was of use: an
    // honest one on a weak network may drop every half minute. One that the game could not keep
    // up with never was, whatever it answered first.
    const bool of_use =
        answered_ || std::chrono::steady_clock::now() - connected_at_ >= options_.stays_up_after;
    if (was_open && of_use && reason != SocketIoLink::kFlooded) attempts_ = 0;
    // Set before any callback runs, so that `Emit` queues instead of sending on the lost link.
    SetState(State::Reconnecting);
    // What they emit waits for the next link.
    if (reason == kNoAnswer) GiveUpOverdueQuestions();
    if (state_ == State::Closed) return;
    Raise(was_open ? "disconnect" : "error", reason);
    if (state_ == State::Closed) return;
    // With 3 attempts, new links start at `attempts_` 0, 1 and 2, and the next failure gives up.
    // The pause is computed before the increment, so the first one is not doubled.
    if (attempts_ >= options_.reconnection_attempts) return CloseWith("reconnect_failed");
    StartLink(NextDelay());
    ++attempts_;
}

void SocketIoClient::CloseWith(const std::string& event) {
    // Copied first, because `Close` clears the handlers. `Raise` would not serve here, as it calls
    // nobody once the state is `Closed`.
    const std::vector<Handler> last_handlers = handlers_[event];
    Close();
    for (const Handler& handler : last_handlers) handler("");
}

void SocketIoClient::Raise(const std::string& event, const std::string& argument) {
    const auto found = handlers_.find(event);
    if (found == handlers_.end()) return;
    // A copy, because a handler may add handlers or close the client.
    for (const Handler& handler : std::vector(found->second)) {
        // Checked before each handler, since the one before may have closed the client. One that
        // throws a `std::exception` is logged and the rest still run.
        if (state_ == State::Closed) return;
        try {
            handler(argument);
        } catch (const std::exception& error) {
            core::LogError("[Error] : {} : {}", event, error.what());
        }
    }
}

void SocketIoClient::SetState(State state) {
    // The difference of two booleans is 1, 0 or -1: `Initial` to `Opening` adds one, `Opening` to
    // `Reconnecting` changes nothing, and `Reconnecting` to `Open` takes one away.
    connecting_clients += IsConnecting(state) - IsConnecting(state_);
    state_ = state;
}

}  // namespace engine
