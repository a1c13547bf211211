// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/window/sway_command.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>

namespace desktop {
namespace {

// sway's messages (i3's): a magic word, the payload's length and the message's kind, in the
// machine's own byte order, then the payload.
constexpr std::array<char, 6> kMagic = {'i', '3', '-', 'i', 'p', 'c'};
constexpr std::uint32_t kRunCommand = 0;
constexpr std::size_t kHeader = kMagic.size() + 2 * sizeof(std::uint32_t);
// sway answers at once; a sway that does not is not waited for longer.
constexpr std::chrono::milliseconds kAnswerDeadline{500};
// The answer to one command is a line of JSON; a longer one is no answer of sway's.
constexpr std::uint32_t kLongestAnswer = 64 * 1024;

class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    [[nodiscard]] int fd() const { return fd_; }

private:
    int fd_;
};

bool sendAll(int fd, const QByteArray& data) {
    qsizetype sent = 0;
    while (sent < data.size()) {
        const ssize_t now = ::send(fd, data.constData() + sent,
                                   static_cast<std::size_t>(data.size() - sent), MSG_NOSIGNAL);
        if (now <= 0) {
            return false;
        }
        sent += now;
    }
    return true;
}

// Reads size bytes, each within what is left of the deadline.
bool receive(int fd, QByteArray& into, std::size_t size,
             std::chrono::steady_clock::time_point deadline) {
    while (static_cast<std::size_t>(into.size()) < size) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{fd, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
            return false;
        }
        std::array<char, 4096> chunk{};
        const ssize_t got =
            ::recv(fd, chunk.data(),
                   std::min(chunk.size(), size - static_cast<std::size_t>(into.size())), 0);
        if (got <= 0) {
            return false;
        }
        into.append(chunk.data(), got);
    }
    return true;
}

QByteArray message(std::uint32_t kind, const QByteArray& payload) {
    QByteArray data(kMagic.data(), kMagic.size());
    const auto length = static_cast<std::uint32_t>(payload.size());
    data.append(reinterpret_cast<const char*>(&length), sizeof length);
    data.append(reinterpret_cast<const char*>(&kind), sizeof kind);
    return data + payload;
}

// The answer to a command: one result for each command run, each with its success.
bool allRan(const QByteArray& answer) {
    const QJsonArray results = QJsonDocument::fromJson(answer).array();
    return !results.isEmpty() && std::ranges::all_of(results, [](const QJsonValue& result) {
        return result.toObject().value(QStringLiteral("success")).toBool();
    });
}

}  // namespace

bool runOnSway(const std::string& command) {
    const QByteArray path = qgetenv("SWAYSOCK");
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const Socket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (socket.fd() < 0 ||
        ::connect(socket.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        !sendAll(socket.fd(), message(kRunCommand, QByteArray::fromStdString(command)))) {
        return false;
    }
    // sway drops a client that has gone before it has read its message: its answer is awaited.
    const auto deadline = std::chrono::steady_clock::now() + kAnswerDeadline;
    QByteArray header;
    if (!receive(socket.fd(), header, kHeader, deadline) ||
        std::memcmp(header.constData(), kMagic.data(), kMagic.size()) != 0) {
        return false;
    }
    std::uint32_t length = 0;
    std::memcpy(&length, header.constData() + kMagic.size(), sizeof length);
    QByteArray answer;
    return length <= kLongestAnswer && receive(socket.fd(), answer, length, deadline) &&
           allRan(answer);
}

}  // namespace desktop
