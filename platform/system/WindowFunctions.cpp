// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFunctions.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>

#include "InstanceChannel.h"
#include "Programs.h"
#include "platform/system/Identity.h"
#include "platform/toolkit/Window.h"

namespace platform {

namespace {

// Lets a later start of a program find and raise the windows of the running one, through text
// requests over the installed InstanceChannel. The instance that claims a class replies from
// InstanceGuard::answer. On the asking side FindWindowA must come first: it notes which class a
// handle belongs to, and IsIconic, ShowWindow and SetForegroundWindow use that note to reach the
// same server. The channel pointer and both maps are process-wide statics without locking.
InstanceChannel*& channel() {
    static InstanceChannel* c = nullptr;
    return c;
}

std::map<const Window*, std::string>& classes() {
    static std::map<const Window*, std::string> m;
    return m;
}

// Which instance serves a window handle: the handle's class is kept so that
// the later calls reach the same server.
std::map<WindowHandle, std::string>& handleClasses() {
    static std::map<WindowHandle, std::string> m;
    return m;
}

// Without a channel the reply is empty, which the callers take as no window or false.
std::string ask(const std::string& className, const std::string& request) {
    return channel() ? channel()->ask(className, request) : std::string();
}

std::string askAbout(WindowHandle h, const std::string& verb) {
    // Only handles that FindWindowA returned in this process are known; for others no request is
    // sent.
    auto it = handleClasses().find(h);
    if (h == 0 || it == handleClasses().end()) return {};
    return ask(it->second, verb + " " + std::to_string(h));
}

}  // namespace

InstanceChannel* instanceChannel() { return channel(); }

void setInstanceChannel(InstanceChannel* c) { channel() = c; }

std::string instanceSocketPath(const std::string& className) {
    const std::string folder = userRuntimeFolder();
    return (folder.empty() ? "" : folder + "/") + identity::kId + "." + className + ".instance";
}

InstanceGuard::InstanceGuard(std::string className) : className_(std::move(className)) {}

InstanceGuard::~InstanceGuard() = default;

bool InstanceGuard::anotherInstanceRunning() {
    // The claim is made once; -1 means undecided, and later calls repeat the first result.
    if (decided_ >= 0) return decided_ == 1;
    InstanceChannel::Claim claim;
    // The handler captures this, so the guard must stay at one address while it serves.
    if (channel()) claim = channel()->claim(className_, [this](const std::string& request) { return answer(request); });
    serving_ = std::move(claim.serving);
    decided_ = claim.anotherRunning ? 1 : 0;
    return claim.anotherRunning;
}

std::string InstanceGuard::answer(const std::string& line) {
    const auto space = line.find(' ');
    const std::string verb = line.substr(0, space);
    const std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
    if (verb == "ALIVE") return "1";
    if (verb == "OPEN") return !rest.empty() && onOpenFile && onOpenFile(rest) ? "1" : "0";
    if (verb == "FIND") {
        std::string reply = "0";
        for (std::size_t i = 0; i < windows_.size(); ++i)
            if (windows_[i]->loaded() && windows_[i]->caption() == rest) reply = std::to_string(i + 1);
        return reply;
    }
    const std::size_t index = std::strtoull(rest.substr(0, rest.find(' ')).c_str(), nullptr, 10);
    Window* w = index >= 1 && index <= windows_.size() ? windows_[index - 1] : nullptr;
    if (!w) return "0";
    if (verb == "ISICONIC") return w->state() == WindowState::Minimized ? "1" : "0";
    if (verb == "RESTORE") {
        if (w->state() == WindowState::Minimized) w->setState(WindowState::Normal);
        return "1";
    }
    if (verb == "FOREGROUND") {
        w->activate();
        return "1";
    }
    return "0";
}

void InstanceGuard::registerWindow(Window& w) {
    setWindowClass(w, className_);
    // Stored as a plain pointer without ownership; its position is its handle, so the order must
    // not change.
    windows_.push_back(&w);
}

std::string windowClassOf(const Window& w) {
    auto it = classes().find(&w);
    return it == classes().end() ? std::string() : it->second;
}

void setWindowClass(Window& w, std::string className) { classes()[&w] = std::move(className); }

int GetClassNameA(const Window* handle, char* buffer, int size) {
    if (!handle || !buffer || size <= 0) return 0;
    const std::string name = windowClassOf(*handle);
    if (name.empty()) return 0;
    // One character is kept for the NUL: with size 5, an eight-letter name is cut to 4.
    const int n = std::min<int>(static_cast<int>(name.size()), size - 1);
    std::memcpy(buffer, name.data(), static_cast<std::size_t>(n));
    buffer[n] = '\0';
    return n;
}

WindowHandle FindWindowA(const std::string& className, const std::string& caption) {
    const std::string reply = ask(className, "FIND " + caption);
    const WindowHandle h = reply.empty() ? 0 : std::strtoll(reply.c_str(), nullptr, 10);
    if (h != 0) handleClasses()[h] = className;
    return h;
}

bool HandFileToInstance(const std::string& className, const std::string& path) {
    if (path.empty() || path.find_first_of("\r\n") != std::string::npos) return false;
    return ask(className, "OPEN " + path) == "1";
}

bool IsIconic(WindowHandle h) { return askAbout(h, "ISICONIC") == "1"; }

bool ShowWindow(WindowHandle h, int command) { return command == SW_RESTORE && askAbout(h, "RESTORE") == "1"; }

bool SetForegroundWindow(WindowHandle h) { return askAbout(h, "FOREGROUND") == "1"; }

}  // namespace platform
