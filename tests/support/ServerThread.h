#pragma once
// Runs a test's HTTP or HTTPS server on a free port of 127.0.0.1 from its own thread, from
// construction until destruction. The server's routes are set before it is handed over.
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

class ServerThread {
public:
    explicit ServerThread(httplib::Server& server) : server_(server), port_(server.bind_to_any_port("127.0.0.1")) {
        // The socket listens from bind on, so requests made before the loop runs just queue.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop before the loop runs would be missed and the loop would never end.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ServerThread() {
        server_.stop();
        thread_.join();
    }
    ServerThread(const ServerThread&) = delete;
    ServerThread& operator=(const ServerThread&) = delete;

    [[nodiscard]] int port() const { return port_; }

private:
    httplib::Server& server_;
    int port_;
    std::thread thread_;
};
