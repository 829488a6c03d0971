// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Window;

// The operating-system window functions that the single-instance check uses,
// over a per-user local socket: the first instance of a program serves its
// windows; a later instance finds, restores and raises them through it.

// Whether another instance of the program with this window class runs; the
// first caller becomes that instance and starts serving its windows.
class InstanceGuard {
public:
    explicit InstanceGuard(std::string className);
    ~InstanceGuard();
    InstanceGuard(const InstanceGuard&) = delete;
    InstanceGuard& operator=(const InstanceGuard&) = delete;

    // True when an earlier instance runs and answers. A lock file that no
    // running copy holds is taken over; when the lock cannot be had at all
    // (a folder in its place, no folder that can be written) the program runs
    // without it. Either is said on standard error. The lock and the channel
    // are those of instanceChannel().
    bool anotherInstanceRunning();
    // Windows that later instances may find (first instance only).
    void registerWindow(Window& w);

    // The reply to one request of a later instance: "ALIVE", "FIND CAPTION",
    // "ISICONIC N", "RESTORE N" or "FOREGROUND N", N being a window handle,
    // or "OPEN PATH", a file the later instance was given (onOpenFile).
    std::string answer(const std::string& request);
    // What the first instance does with a file a later one hands on; true
    // when it takes it. The reply must not wait: the work is left for later.
    std::function<bool(const std::string& path)> onOpenFile;

private:
    std::string className_;
    std::shared_ptr<void> serving_;
    std::vector<Window*> windows_;
    int decided_ = -1;
};

// Hands a file to the running instance of `className` ("OPEN PATH"): true
// when it took it. A path with a line end cannot be handed on.
bool HandFileToInstance(const std::string& className, const std::string& path);

// A window of another instance: 0 when none was found.
using WindowHandle = int64_t;

// The window class a program gives its windows, as the system reports it.
std::string windowClassOf(const Window& w);
void setWindowClass(Window& w, std::string className);

// GetClassNameA: copies the class name into `buffer` of `size` characters
// (NUL-terminated) and returns its length, 0 on failure.
int GetClassNameA(const Window* handle, char* buffer, int size);
// FindWindowA: the top-level window of that class and caption, in the
// instance that serves the class; 0 when there is none.
WindowHandle FindWindowA(const std::string& className, const std::string& caption);
bool IsIconic(WindowHandle h);
inline constexpr int SW_RESTORE = 9;
bool ShowWindow(WindowHandle h, int command);
bool SetForegroundWindow(WindowHandle h);

}  // namespace platform
