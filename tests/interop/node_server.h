// A server script of tests/interop/peers, run as a child process.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "core/build_info.h"
#include "core/error.h"
#include "core/files.h"

/// The test owns the listening socket and lends it to the script. So the port is known at once,
/// connections wait while the script starts, and a restarted script has the same port.
class NodeServer {
public:
    /// With a `link_rate`, what the server sends passes a link of that many bytes a second, which
    /// all connections share.
    NodeServer(const std::string& script, std::vector<std::string> arguments, size_t link_rate = 0)
        : command_(std::move(arguments)),
          listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const auto peers = core::SourceFolder() / "tests/interop/peers";
        if (!exists(peers / "node_modules")) throw core::Error("run scripts/setup --tests first");
        command_.insert(command_.begin(), {"node", peers / script});
        for (char** variable = environ; *variable; ++variable) environment_.emplace_back(*variable);
        if (link_rate > 0) environment_.push_back("LINK_RATE=" + std::to_string(link_rate));

        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* any_address = reinterpret_cast<sockaddr*>(&address);
        if (bind(listener_, any_address, size) || listen(listener_, SOMAXCONN) ||
            getsockname(listener_, any_address, &size)) {
            throw core::Error("cannot listen on loopback");
        }
        port_ = ntohs(address.sin_port);
        Start();
    }
    ~NodeServer() {
        Kill();
        close(listener_);
    }
    NodeServer(const NodeServer&) = delete;
    NodeServer& operator=(const NodeServer&) = delete;

    std::string Url(const std::string& origin = "http://127.0.0.1") const {
        return origin + ":" + std::to_string(port_);
    }

    void Start() {
        constexpr int kLentDescriptor = 3;
        const auto pointers_to = [](std::vector<std::string>& texts) {
            std::vector<char*> pointers;
            for (std::string& text : texts) pointers.push_back(text.data());
            pointers.push_back(nullptr);
            return pointers;
        };
        const std::vector<char*> words = pointers_to(command_),
                                 variables = pointers_to(environment_);
        if ((process_ = fork()) != 0) return;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(listener_, kLentDescriptor);
        fcntl(kLentDescriptor, F_SETFD, 0);
        execvpe(words[0], words.data(), variables.data());
        _exit(1);
    }
    void Kill() {
        if (process_ <= 0) return;
        kill(process_, SIGKILL);
        waitpid(std::exchange(process_, 0), nullptr, 0);
    }
    /// Its connections stay open and fall silent.
    void Freeze() { kill(process_, SIGSTOP); }
    void RefuseConnections() { shutdown(listener_, SHUT_RDWR); }

private:
    std::vector<std::string> command_;
    std::vector<std::string> environment_;
    int listener_;
    int port_ = 0;
    pid_t process_ = 0;
};

/// A certificate and its key for "localhost", which nothing trusts unless told to.
struct LocalCertificate {
    LocalCertificate() {
        const std::string make =
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes "
            "-subj /CN=localhost -out " +
            certificate + " -keyout " + key + " 2>/dev/null";
        if (std::system(make.c_str()) != 0) throw core::Error("openssl cannot make a certificate");
    }

    const core::TemporaryFolder folder;
    const std::string certificate = folder.Path() / "certificate.pem",
                      key = folder.Path() / "key.pem";
};
