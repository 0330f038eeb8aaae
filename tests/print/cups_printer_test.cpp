// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Printing through CUPS to a print server that takes the connection and never answers.
#include "platform/printer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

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

// The job is given up at the time limit with the notice of a refused one; meanwhile the
// caller is handed the time again and again, and what it throws ends the wait at once.
TEST(Printer, AServerThatNeverAnswersIsGivenUpAndTheCallerKeepsServing) {
    SilentServer server;
    setenv("CUPS_SERVER", server.address().c_str(), 1);
    setenv("PRINTER", "dumo-test", 1);
    int serves = 0;
    const PrintResult result = printText("AMICO - Ciao\r\n", std::nullopt, [&](auto) { ++serves; });
    EXPECT_FALSE(result.printed);
    EXPECT_EQ(result.message, "La stampante non accetta il dialogo: non è stampato."_cp);
    EXPECT_GT(serves, 10);
    EXPECT_THROW(printText("AMICO - Ciao\r\n", std::nullopt, [](auto) { throw ServeCalled{}; }),
                 ServeCalled);
}

}  // namespace
}  // namespace dumo::platform
