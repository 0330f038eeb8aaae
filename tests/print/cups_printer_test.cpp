// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Printing through CUPS to a print server that takes the connection and never answers.
#include "platform/print/destination.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/cp437.h"

namespace dumo::platform {
namespace {

// A listening socket on a port of the system's choosing that accepts nothing: the
// connection is made by the kernel, and no reply ever comes.
class SilentServer {
  public:
    SilentServer() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(fd_, 8);
        socklen_t size = sizeof address;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
    }
    ~SilentServer() { close(fd_); }
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

  private:
    int fd_ = -1;
    int port_ = 0;
};

struct ServeCalled {};

constexpr auto kFiveSeconds = std::chrono::seconds(5);
const std::string kJob = "AMICO - Ciao\r\n";

void useSilentServer(const SilentServer& server) {
    setenv("CUPS_SERVER", server.address().c_str(), 1);
    setenv("PRINTER", "dumo-test", 1);
}

// The wait lasted the whole limit, and no time handed to the caller lay past the deadline:
// the limit after the start, which lies between `before` and the first time handed. (The
// last time handed is not always the deadline: a sleep that overshoots it ends the wait.)
void expectGivenUpAtTheLimit(std::chrono::steady_clock::time_point before,
                             std::chrono::steady_clock::time_point after,
                             const std::vector<std::chrono::steady_clock::time_point>& untils,
                             std::chrono::steady_clock::duration limit) {
    EXPECT_GE(after, before + limit);
    for (const auto until : untils) EXPECT_LE(until - limit, untils.front());
}

// The job is given up with the notice of a refused one five seconds after it went out:
// meanwhile the caller is handed the time again and again, the last time the deadline itself.
TEST(Printer, AServerThatNeverAnswersIsGivenUpAfterFiveSecondsAndTheCallerKeepsServing) {
    SilentServer server;
    useSilentServer(server);
    std::vector<std::chrono::steady_clock::time_point> untils;
    const auto before = std::chrono::steady_clock::now();
    const PrintResult result = printOnDefaultDestination(kJob, [&](auto until) {
        untils.push_back(until);
        std::this_thread::sleep_until(until);
    });
    EXPECT_FALSE(result.printed);
    EXPECT_EQ(result.message, "La stampante non accetta il dialogo: non è stampato."_cp);
    ASSERT_GT(untils.size(), 10u);
    expectGivenUpAtTheLimit(before, std::chrono::steady_clock::now(), untils, kFiveSeconds);
}

// A limit passed in: the same ending, sooner; what the caller throws ends the wait at once.
TEST(Printer, TheTimeLimitIsTheCallersAndAThrowEndsTheWait) {
    SilentServer server;
    useSilentServer(server);
    const auto limit = std::chrono::milliseconds(200);
    std::vector<std::chrono::steady_clock::time_point> untils;
    const auto before = std::chrono::steady_clock::now();
    const PrintResult result = printOnDefaultDestination(
        kJob,
        [&](auto until) {
            untils.push_back(until);
            std::this_thread::sleep_until(until);
        },
        limit);
    EXPECT_FALSE(result.printed);
    EXPECT_EQ(result.message, "La stampante non accetta il dialogo: non è stampato."_cp);
    ASSERT_FALSE(untils.empty());
    expectGivenUpAtTheLimit(before, std::chrono::steady_clock::now(), untils, limit);
    EXPECT_THROW(printOnDefaultDestination(kJob, [](auto) { throw ServeCalled{}; }), ServeCalled);
}

}  // namespace
}  // namespace dumo::platform
