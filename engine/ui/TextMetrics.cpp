/*
 * Keeps the current metrics in a function-local static, built on first use, so current() has an
 * object to return before any setCurrent.
 */
#include "engine/ui/TextMetrics.h"

namespace engine {

namespace {
std::shared_ptr<TextMetrics>& slot() {
    static std::shared_ptr<TextMetrics> m = std::make_shared<FixedAdvanceMetrics>();
    return m;
}
} // namespace

const TextMetrics& TextMetrics::current() { return *slot(); }

void TextMetrics::setCurrent(std::shared_ptr<TextMetrics> metrics) {
    slot() = metrics ? std::move(metrics) : std::make_shared<FixedAdvanceMetrics>();
}

} // namespace engine
