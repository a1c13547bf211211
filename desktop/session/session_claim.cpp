// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/session/session_claim.h"

#include <dbus/dbus.h>

#include <optional>
#include <thread>
#include <utility>

namespace desktop {
namespace {

// Questions to the bus itself or to another copy; whether one went unanswered. Of the bus
// daemon, that means the bus is hung; of another copy, that it is, or that it ended while asked.
class BoundedBus {
public:
    explicit BoundedBus(DBusConnection& bus) : bus_(bus) {}

    BusMessage call(DBusMessage& message) {
        BusAnswer answer = callWithin(bus_, message, kBusAnswerLimit);
        silent_ = silent_ || answer.silent;
        return std::move(answer.reply);
    }
    [[nodiscard]] bool silent() const { return silent_; }
    void forgive() { silent_ = false; }

private:
    DBusConnection& bus_;
    bool silent_ = false;
};

BusMessage busCall(const char* method) {
    return BusMessage(dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS,
                                                   DBUS_INTERFACE_DBUS, method));
}

std::optional<dbus_uint32_t> requestName(BoundedBus& bus, const std::string& name,
                                         dbus_uint32_t flags) {
    const BusMessage message = busCall("RequestName");
    const char* text = name.c_str();
    dbus_message_append_args(message.get(), DBUS_TYPE_STRING, &text, DBUS_TYPE_UINT32, &flags,
                             DBUS_TYPE_INVALID);
    const BusMessage reply = bus.call(*message);
    dbus_uint32_t answer = 0;
    if (!reply || dbus_message_get_args(reply.get(), nullptr, DBUS_TYPE_UINT32, &answer,
                                        DBUS_TYPE_INVALID) == 0) {
        return std::nullopt;
    }
    return answer;
}

// The unique name of the copy that holds the name; empty where none does.
std::string holder(BoundedBus& bus, const std::string& name) {
    const BusMessage message = busCall("GetNameOwner");
    const char* text = name.c_str();
    dbus_message_append_args(message.get(), DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID);
    const BusMessage reply = bus.call(*message);
    const char* owner = nullptr;
    if (!reply || dbus_message_get_args(reply.get(), nullptr, DBUS_TYPE_STRING, &owner,
                                        DBUS_TYPE_INVALID) == 0) {
        return {};
    }
    return owner;
}

// The launch as Activate's platform data, a{sv}, each id a string where there is one. The ids
// are printable ASCII, as the bus library requires its strings to be valid UTF-8.
void appendPlatformData(DBusMessage& message, const LaunchContext& launch) {
    DBusMessageIter arguments;
    DBusMessageIter data;
    dbus_message_iter_init_append(&message, &arguments);
    dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, "{sv}", &data);
    for (const auto& [key, id] : {std::pair{kStartupIdKey, &launch.startupId},
                                  std::pair{kActivationTokenKey, &launch.activationToken}}) {
        if (id->empty()) {
            continue;
        }
        DBusMessageIter entry;
        DBusMessageIter value;
        const char* keyText = key;
        const char* idText = id->c_str();
        dbus_message_iter_open_container(&data, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
        dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &keyText);
        dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "s", &value);
        dbus_message_iter_append_basic(&value, DBUS_TYPE_STRING, &idText);
        dbus_message_iter_close_container(&entry, &value);
        dbus_message_iter_close_container(&data, &entry);
    }
    dbus_message_iter_close_container(&arguments, &data);
}

// Claims the name on the connection, or hands the launch over to the copy that holds it, by
// calling Activate on its object at `objectPath`. Every question waits at most the bus's limit.
Claim claimName(DBusConnection& connection, const std::string& name, const std::string& objectPath,
                const LaunchContext& launch) {
    BoundedBus bus(connection);
    bool holderEnded = false;
    // A copy that is just ending, or ends while it is asked, lets the name go: then try again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::optional<dbus_uint32_t> claim =
            requestName(bus, name, DBUS_NAME_FLAG_ALLOW_REPLACEMENT | DBUS_NAME_FLAG_DO_NOT_QUEUE);
        if (claim && (*claim == DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER ||
                      *claim == DBUS_REQUEST_NAME_REPLY_ALREADY_OWNER)) {
            return holderEnded ? Claim::HolderEnded : Claim::First;
        }
        const std::string running = claim ? holder(bus, name) : std::string();
        if (bus.silent()) {
            return Claim::BusSilent;
        }
        if (running.empty()) {
            continue;
        }
        // Asked by its unique name: a copy that ends meanwhile is not mistaken for its successor.
        const BusMessage activate(dbus_message_new_method_call(running.c_str(), objectPath.c_str(),
                                                               kApplicationInterface, "Activate"));
        appendPlatformData(*activate, launch);
        if (bus.call(*activate)) {
            return Claim::HandedOver;
        }
        bus.forgive();
        if (holder(bus, name) != running) {
            holderEnded = true;
            continue;
        }
        if (bus.silent()) {
            return Claim::BusSilent;
        }
        // Still there and silent (stopped, or hung): this copy takes the name over, so that later
        // starts come to a copy that answers.
        (void)requestName(bus, name,
                          DBUS_NAME_FLAG_REPLACE_EXISTING | DBUS_NAME_FLAG_ALLOW_REPLACEMENT |
                              DBUS_NAME_FLAG_DO_NOT_QUEUE);
        return Claim::HolderSilent;
    }
    return bus.silent() ? Claim::BusSilent : Claim::HolderSilent;
}

}  // namespace

SessionClaim::SessionClaim(std::string busName, std::string objectPath, LaunchContext launch,
                           std::function<void()> onceGreeted)
    : deadline_(std::chrono::steady_clock::now() + kBusAnswerLimit) {
    std::promise<SessionBus> greeted;
    std::promise<Result> claimed;
    greeted_ = greeted.get_future().share();
    claimed_ = claimed.get_future();
    // Detached: a connect() that blocks (a full backlog) must not hold the program's exit. It
    // owns copies of all it uses, and claims nothing once the program has stopped waiting.
    std::thread([greeted = std::move(greeted), claimed = std::move(claimed),
                 address = sessionBusAddress(), busName = std::move(busName),
                 objectPath = std::move(objectPath), launch = std::move(launch),
                 onceGreeted = std::move(onceGreeted), deadline = deadline_]() mutable {
        SessionBusGreeting greeting = greetSessionBus(address, kBusAnswerLimit);
        greeted.set_value(greeting.bus);
        if (!greeting.connection || std::chrono::steady_clock::now() > deadline) {
            claimed.set_value({});
            return;
        }
        if (onceGreeted) {
            onceGreeted();
        }
        const Claim claim = claimName(*greeting.connection, busName, objectPath, launch);
        claimed.set_value(
            {claim, claim == Claim::HandedOver ? nullptr : std::move(greeting.connection)});
    }).detach();
}

SessionBus SessionClaim::sessionBus() const {
    // A copy for each caller, as a shared future is safe to wait on from many threads.
    const std::shared_future<SessionBus> greeted = greeted_;
    // A moment past the bus's own limit, for the thread to report it.
    constexpr auto kReportMargin = std::chrono::milliseconds(200);
    return greeted.wait_until(deadline_ + kReportMargin) == std::future_status::ready
               ? greeted.get()
               : SessionBus::Silent;
}

SessionClaim::Result SessionClaim::result() {
    // Each of the claim's questions has its limit; a bus that never greeted gets none.
    if (sessionBus() != SessionBus::Answers) {
        return {};
    }
    return claimed_.get();
}

}  // namespace desktop
