// Work shared out over a few threads, the calling one among them.
#pragma once

#include <thread>
#include <vector>

namespace kv {

// Runs work() on `threads` threads at once (at least one: this thread), and
// returns when every one of them has returned. work() takes its share itself
// (a counter of the items left, say) and must not throw.
template <class TWork> void RunOnThreads(int threads, TWork&& work) {
    std::vector<std::thread> others;
    for (int j = 1; j < threads; ++j)
        others.emplace_back(work);
    work();
    for (std::thread& t : others)
        t.join();
}

} // namespace kv
