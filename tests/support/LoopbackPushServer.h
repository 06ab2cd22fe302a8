/*
 * MakeIdentity leaves a signed certificate and its key on disk, and PushServer loads that pair and
 * answers /push from a background thread. The handler and the test's thread share the received
 * requests, the reply and the hang flag, all under one mutex. Reply and Hang act on requests
 * answered after them, and ReceivedSoFar hands out a copy, so a test can read it while more
 * arrive.
 */
#pragma once
// An HTTPS server on 127.0.0.1 for the event client's uploads, with a throwaway authority made for the test by
// the openssl command.
#include <httplib.h>

#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace lf::test {

// A certificate authority and a server identity for 127.0.0.1 signed by it, made with the openssl command.
struct Identity {
    // Paths of files, not their contents: the server loads the last two, and a client needs the
    // first to trust it.
    std::string authority, certificate, key;
};

Identity MakeIdentity(const std::filesystem::path& folder, const std::string& name) {
    std::string f = (folder / name).string();
    // TLS clients match an IP address against subjectAltName, so the signing step adds it from the
    // .ext file. The && chain stops at the first command that fails.
    std::string commands =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj /CN=" + name +
        "-authority -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign -keyout " + f +
        "-ca.key -out " + f +
        "-ca.crt && openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj "
        "/CN=127.0.0.1 -keyout " +
        f + ".key -out " + f + ".csr && printf 'subjectAltName=IP:127.0.0.1\\n' > " + f +
        ".ext && openssl x509 -req -in " + f + ".csr -CA " + f + "-ca.crt -CAkey " + f +
        "-ca.key -CAcreateserial -days 2 "
        "-extfile " +
        f + ".ext -out " + f + ".crt";
    // The parentheses make the redirection cover the whole chain, not just its last command.
    if (std::system(("(" + commands + ") >/dev/null 2>&1").c_str()) != 0)
        throw std::runtime_error("openssl could not make the test certificates");
    return {f + "-ca.crt", f + ".crt", f + ".key"};
}

// An HTTPS server whose /push replies as the test says and keeps what it received.
class PushServer {
public:
    struct Received {
        std::string target, contentType, apiKey, body;
    };

    explicit PushServer(const Identity& identity) : _server(identity.certificate.c_str(), identity.key.c_str()) {
        if (!_server.is_valid()) throw std::runtime_error("the test server refused its certificate");
        _server.Post("/push", [this](const httplib::Request& request, httplib::Response& response) {
            // The request is recorded before the wait, so a test can see one that hangs. Waiting
            // gives up the lock, which lets Release and Reply in; the status is read afterwards,
            // so a Reply made during the hang decides the answer.
            std::unique_lock lock(_gate);
            _received.push_back({request.target, request.get_header_value("Content-Type"),
                                 request.get_header_value("X-API-Key"), request.body});
            _changed.notify_all();
            if (_hang) _changed.wait(lock, [&] { return !_hang; });
            response.status = _status;
            response.set_content(_reply, "text/plain");
        });
        // Binding comes before the thread starts, so the port is known by the time Endpoint is
        // called.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // Stopping a server that has not begun to listen would leave it listening.
        while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~PushServer() {
        // A handler still waiting would keep the server's thread from ending, and the join below
        // would block.
        Release();
        _server.stop();
        _thread.join();
    }

    std::string Endpoint() const { return "https://127.0.0.1:" + std::to_string(_port) + "/push?app=lanefire"; }
    void Reply(int status, std::string body = {}) {
        std::lock_guard lock(_gate);
        _status = status;
        _reply = std::move(body);
    }
    void Hang() {
        std::lock_guard lock(_gate);
        _hang = true;
    }
    void Release() {
        {
            std::lock_guard lock(_gate);
            _hang = false;
        }
        _changed.notify_all();
    }
    std::vector<Received> ReceivedSoFar() {
        std::lock_guard lock(_gate);
        return _received;
    }

private:
    httplib::SSLServer _server;
    int _port = 0;
    std::thread _thread;
    std::mutex _gate;
    std::condition_variable _changed;
    std::vector<Received> _received;
    int _status = 200;
    std::string _reply;
    bool _hang = false;
};

}  // namespace lf::test
