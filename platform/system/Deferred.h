// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>

namespace platform {

// Work that must wait until the command running now is over: it runs from
// the event loop, after the handler that asked for it has returned.
using Task = std::function<void()>;
void runLater(Task task);

// Who runs the tasks: the toolkit's event loop once the desktop services are
// installed. Without one (null restores that) the tasks wait in a queue of
// their own until runPendingTasks(), which the headless runners call after
// every command.
using TaskPoster = std::function<void(Task)>;
void setTaskPoster(TaskPoster poster);

// Runs the queued tasks, those they queue in turn included.
void runPendingTasks();

}  // namespace platform
