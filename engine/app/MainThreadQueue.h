#pragma once
// Hands work back to the main thread: post a callable from any thread; the frame loop runs what was
// posted at the next frame's input phase, in the order posted. Work posted while the queue is being
// run waits for the frame after. Used by threads and by the outside-service stand-ins to deliver
// their results where game code may touch scene objects.

#include <cstddef>
#include <functional>

namespace engine {

class MainThreadQueue {
public:
    using Job = std::function<void()>;

    // Any thread.
    static void post(Job job);
    static std::size_t pending();

    // Main thread: makes sure the running engine drains the queue each frame (posting from the main
    // thread does this by itself). Call it before handing the queue to a worker thread; work posted
    // before then waits for the first frame that drains it.
    static void ensureRunning();
    static bool isMainThread();

    // Runs everything posted so far (the frame loop calls this). A job that throws is logged and the
    // others still run.
    static void drain();
    // Forgets what is waiting (engine teardown).
    static void clear();
};

}  // namespace engine
