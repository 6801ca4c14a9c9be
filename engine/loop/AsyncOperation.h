#pragma once
// Work that completes over several frames (background resource and scene loads, releasing
// unused resources). The frame loop advances every pending operation once per frame.

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return done_; }
    float progress() const { return progress_; }
    // Scene loads stop at progress 0.9 until activation is allowed.
    bool allowSceneActivation = true;
    int priority = 0;

    // Runs when the operation completes (at once if it already has).
    void onCompleted(std::function<void(AsyncOperation&)> fn);

    // Queues the operation with the frame loop.
    static void schedule(const std::shared_ptr<AsyncOperation>& op);
    // Advances every queued operation (frame phase "async").
    static void advanceAll();
    static void clearAll();

protected:
    // One step of work per frame; call complete() when finished.
    virtual void advance() = 0;
    void setProgress(float p) { progress_ = p; }
    void complete();

private:
    bool done_ = false;
    float progress_ = 0;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

} // namespace engine
