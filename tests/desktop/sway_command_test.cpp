// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A command for sway goes to the socket named in SWAYSOCK as sway's messages are framed, and
// counts as run only where sway's answer says each of its commands succeeded.
#include "desktop/window/sway_command.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

namespace {

// The message as sway frames it: magic, payload length, kind, payload.
std::string framed(std::uint32_t kind, const std::string& payload, const char* magic = "i3-ipc") {
    // Six bytes are taken, so the literal's closing zero stays out of the frame.
    std::string data(magic, 6);
    const auto length = static_cast<std::uint32_t>(payload.size());
    // Length and kind are copied as four raw bytes each in the machine's own byte order, which
    // makes the header 6 + 4 + 4 = 14 bytes.
    data.append(reinterpret_cast<const char*>(&length), sizeof length);
    data.append(reinterpret_cast<const char*>(&kind), sizeof kind);
    return data + payload;
}

// A sway of one client: takes its message whole, answers it with answer (none if empty) and
// hangs up.
class FakeSway {
public:
    // The socket is bound and listening before the thread starts, so a client may connect as soon
    // as the constructor returns; the connection waits in the queue until accept takes it.
    explicit FakeSway(std::string answer) : answer_(std::move(answer)) {
        // A writable array, because mkdtemp replaces the X characters in place.
        char folder[] = "/tmp/sway-command-test-XXXXXX";
        folder_ = ::mkdtemp(folder);
        path_ = folder_ + "/sway.sock";
        listener_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Copying at most one byte less than the field's size leaves the last zero of the cleared
        // address as terminator.
        std::strncpy(address.sun_path, path_.c_str(), sizeof address.sun_path - 1);
        EXPECT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::listen(listener_, 1), 0);
        server_ = std::thread([this] { serve(); });
    }
    ~FakeSway() {
        // Waits for serve to finish before the listener is closed. Since serve blocks in accept, a
        // test that creates a FakeSway has to connect to it, or this join does not return.
        server_.join();
        ::close(listener_);
        std::filesystem::remove_all(folder_);
    }
    // The server thread holds this object's address, so the object must not be copied.
    FakeSway(const FakeSway&) = delete;
    FakeSway& operator=(const FakeSway&) = delete;

    [[nodiscard]] const std::string& path() const { return path_; }
    // What the client sent, once the server is done.
    std::string heard() {
        // The join must come before heard_ is read, since the server thread appends to it without
        // a lock.
        server_.join();
        // An empty thread takes the finished one's place, because joining a thread twice throws;
        // the destructor, or another call to heard, can then join as usual.
        server_ = std::thread([] {});
        return heard_;
    }

private:
    void serve() {
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) {
            return;
        }
        char chunk[4096];
        std::uint32_t length = 0;
        // The first condition keeps reading until the header is whole, while length is still 0.
        // The second then waits for the payload: a 33-byte command ends the loop at 47 bytes.
        while (heard_.size() < 14 || heard_.size() < 14 + length) {
            const ssize_t got = ::recv(client, chunk, sizeof chunk, 0);
            if (got <= 0) {
                break;
            }
            heard_.append(chunk, static_cast<std::size_t>(got));
            if (heard_.size() >= 14) {
                std::memcpy(&length, heard_.data() + 6, sizeof length);
            }
        }
        if (!answer_.empty()) {
            // MSG_NOSIGNAL turns a client that has already hung up into a failed send rather than
            // a SIGPIPE that would kill the test program.
            EXPECT_EQ(::send(client, answer_.data(), answer_.size(), MSG_NOSIGNAL),
                      static_cast<ssize_t>(answer_.size()));
        }
        ::close(client);
    }

    std::string answer_;
    std::string folder_;
    std::string path_;
    int listener_ = -1;
    std::string heard_;
    std::thread server_;
};

// The answer holds the raw bytes to send, header included, so a case can break the framing as well
// as the JSON.
struct AnswerCase {
    const char* name;
    std::string answer;
    bool ran;
};

class SwayAnswer : public testing::TestWithParam<AnswerCase> {};

TEST_P(SwayAnswer, RanOnlyWhereEachCommandSucceeded) {
    const AnswerCase& c = GetParam();
    FakeSway sway(c.answer);
    ::setenv("SWAYSOCK", sway.path().c_str(), 1);
    const std::string command = "[pid=42 con_id=__focused__] focus";
    EXPECT_EQ(desktop::runOnSway(command), c.ran);
    // The whole frame is compared, so a wrong length, kind or magic fails even where the command
    // text is right.
    EXPECT_EQ(sway.heard(), framed(0, command));
    ::unsetenv("SWAYSOCK");
}

// In cut_short the header promises 18 payload bytes, but the cut at 20 leaves only 20 - 14 = 6 of
// them before the connection closes.
INSTANTIATE_TEST_SUITE_P(
    Answers, SwayAnswer,
    testing::Values(
        AnswerCase{"success", framed(0, R"([{"success":true}])"), true},
        AnswerCase{"two_successes", framed(0, R"([{"success":true},{"success":true}])"), true},
        AnswerCase{"no_match", framed(0, R"([{"success":false,"error":"No matching node."}])"),
                   false},
        AnswerCase{"one_failed", framed(0, R"([{"success":true},{"success":false}])"), false},
        AnswerCase{"no_results", framed(0, "[]"), false},
        AnswerCase{"not_json", framed(0, "success"), false},
        AnswerCase{"cut_short", framed(0, R"([{"success":true}])").substr(0, 20), false},
        AnswerCase{"other_magic", framed(0, R"([{"success":true}])", "i4-ipc"), false},
        AnswerCase{"hung_up", "", false},
        // Well formed, but longer than any answer of sway's to one command.
        AnswerCase{"too_long",
                   framed(0, R"([{"success":true}])" + std::string(std::size_t{64} * 1024, ' ')),
                   false}),
    [](const testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

// Three ways to have no sway to talk to: no variable, a path where no socket listens, and a
// 200-character path, which does not fit the 108 bytes Linux gives a socket address.
TEST(SwayCommand, NotRunOffSway) {
    ::unsetenv("SWAYSOCK");
    EXPECT_FALSE(desktop::runOnSway("focus"));
    ::setenv("SWAYSOCK", "/nonexistent/sway.sock", 1);
    EXPECT_FALSE(desktop::runOnSway("focus"));
    ::setenv("SWAYSOCK", std::string(200, 'x').c_str(), 1);
    EXPECT_FALSE(desktop::runOnSway("focus"));
    ::unsetenv("SWAYSOCK");
}

}  // namespace
