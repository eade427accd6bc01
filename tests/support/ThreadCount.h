#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace vindeka::testing {

// The threads of this process that carry the process's own name, as Linux lists them under
// /proc/self/task: the main thread and every std::thread it starts, such as a series'
// workers. Qt's threads are left out, as they name themselves ("Thread (pooled)" of its
// thread pool, which stays idle half a minute before it ends).
inline int ThreadsRunning() {
    const auto name = [](const std::filesystem::path& task) {
        std::string comm;
        std::getline(std::ifstream(task / "comm"), comm);
        return comm;
    };
    const std::string own = name("/proc/self");
    int threads = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        threads += name(task.path()) == own ? 1 : 0;
    }
    return threads;
}

// Waits until the process has at most `threads` such threads, up to a generous limit (a
// joined thread may linger a moment in the list); says whether it came to that.
inline bool ThreadsFallTo(int threads) {
    constexpr int kPolls = 600; // of 50 ms: half a minute
    for (int i = 0; i < kPolls && ThreadsRunning() > threads; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return ThreadsRunning() <= threads;
}

} // namespace vindeka::testing
