#pragma once
// The one inbox of the main thread: post a callable from any thread; the frame loop runs what was
// posted in its inbox phase (right after input), in the order posted. Work posted while the inbox is
// being run waits for the frame after. Worker threads (the database) and the outside-service
// stand-ins deliver their results through it, where game code may touch scene objects.

#include <cstddef>
#include <functional>

namespace engine {

class MainThreadQueue {
public:
    using Job = std::function<void()>;

    // Any thread.
    static void post(Job job);
    static std::size_t pending();

    // Main thread: records it as the main thread. Call it before handing the inbox to a worker.
    static void ensureRunning();
    static bool isMainThread();

    // Runs everything posted so far (the frame loop's inbox phase). A job that throws is logged and
    // the others still run.
    static void drain();
    // Forgets what is waiting (engine teardown).
    static void clear();
};

}  // namespace engine
