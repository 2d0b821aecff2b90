// A tiny HTTP server on 127.0.0.1 for tests: fixed answers per path, served
// from a thread of its own until the object goes.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

// Answers HTTP requests on a loopback port, one connection after the other, from a thread that the
// constructor starts. Serve fills the table of answers and the thread looks paths up in it, both
// under one mutex, so answers can be added or changed while it runs. The system chooses the port,
// so a test builds its addresses with Url. The stop flag and the request counter are atomic
// because both threads use them.
class LocalHttpServer
{
public:
    LocalHttpServer()
    {
        m_listener = socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;  // any free port
        socklen_t length = sizeof address;
        // The order is fixed: only after bind can getsockname tell which port was given. If a step
        // fails, the port stays 0 and no thread starts, which the destructor allows for.
        if (bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(m_listener, 8) != 0 ||
            getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Loop(); });
    }

    ~LocalHttpServer()
    {
        // Flag, join, close, in this order: the thread must have left its loop before the socket
        // it polls is closed.
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        close(m_listener);
    }

    // Answers GET `path` with `status` and `body`; other paths get 404.
    void Serve(const std::string& path, const std::string& body, int status = 200)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answers[path] = {status, body};
    }

    int Port() const { return m_port; }
    std::string Url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }
    // Counts the requests whose header arrived complete, those answered with 404 included.
    int Requests() const { return m_requests; }

    // A port on 127.0.0.1 where nothing listens.
    static int ClosedPort()
    {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // Port 0 makes the system pick an unused number. The socket never listens and is closed
        // again, so a connection to that number is refused.
        bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        close(probe);
        return ntohs(address.sin_port);
    }

private:
    void Loop()
    {
        while (!m_stop)
        {
            pollfd waiting{m_listener, POLLIN, 0};
            // Waits at most 50 ms, so that the loop looks at the stop flag even when no client
            // comes.
            if (poll(&waiting, 1, 50) <= 0)
                continue;
            const int client = accept(m_listener, nullptr, nullptr);
            if (client < 0)
                continue;
            Answer(client);
            close(client);
        }
    }

    void Answer(int client)
    {
        std::string request;
        char block[1024];
        // The empty line ends the header; a body is not waited for. Searching the whole text each
        // time finds the mark even when two blocks split it, and the size limit ends a header that
        // never stops.
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536)
        {
            pollfd readable{client, POLLIN, 0};
            // A client that stays silent for two seconds is dropped, so it cannot hold up the
            // other requests or the destructor for good.
            if (poll(&readable, 1, 2000) <= 0)
                return;
            const ssize_t got = recv(client, block, sizeof block, 0);
            if (got <= 0)
                return;
            request.append(block, static_cast<size_t>(got));
        }
        ++m_requests;
        // For "GET /a HTTP/1.0" the first blank is at 3 and the next at 6, so the path is the 2
        // characters from 4: "/a". A query string would be part of it and has to be in the path
        // given to Serve.
        const size_t start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        std::pair<int, std::string> answer{404, "not here"};
        {
            // The answer is copied and the lock released before anything is sent, so a slow client
            // does not block Serve.
            std::lock_guard<std::mutex> lock(m_mutex);
            const auto found = m_answers.find(path);
            if (found != m_answers.end())
                answer = found->second;
        }
        const std::string reply = "HTTP/1.0 " + std::to_string(answer.first) + (answer.first == 200 ? " OK" : " Error") +
                                  "\r\nContent-Type: text/xml\r\nContent-Length: " +
                                  std::to_string(answer.second.size()) + "\r\nConnection: close\r\n\r\n" +
                                  answer.second;
        size_t sent = 0;
        while (sent < reply.size())
        {
            // send may take only a part, so the loop goes on from `sent`. MSG_NOSIGNAL turns a
            // client that has gone into an error return; the signal would end the whole test
            // program.
            const ssize_t n = send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return;
            sent += static_cast<size_t>(n);
        }
    }

    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_requests{0};
    std::mutex m_mutex;
    std::map<std::string, std::pair<int, std::string>> m_answers;
    std::thread m_thread;
};
