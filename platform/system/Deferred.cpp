// SPDX-License-Identifier: GPL-3.0-or-later
#include "Deferred.h"

#include <deque>

namespace platform {

namespace {

// Hands each task to the current poster, which by default appends it to a first-in, first-out
// queue that runPendingTasks() empties.
std::deque<Task>& queue() {
    static std::deque<Task> q;
    return q;
}

void enqueue(Task task) { queue().push_back(std::move(task)); }

TaskPoster& poster() {
    static TaskPoster p = enqueue;
    return p;
}

}  // namespace

void runLater(Task task) { poster()(std::move(task)); }

void setTaskPoster(TaskPoster p) { poster() = p ? std::move(p) : TaskPoster(enqueue); }

void runPendingTasks() {
    while (!queue().empty()) {
        // Taken off the queue before it runs, because the task may queue more itself.
        Task task = std::move(queue().front());
        queue().pop_front();
        if (task) task();
    }
}

}  // namespace platform
