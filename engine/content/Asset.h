#pragma once
// Base of every loaded or created resource: data assets, text assets, textures, clips,
// materials, templates. One shared instance per resource path.

#include <string>

#include "engine/scene/Object.h"

namespace engine {

class Asset : public Object {
public:
    // The resource path it was loaded from (no extension); empty for assets made at run time.
    const std::string& resourcePath() const { return resourcePath_; }
    void setResourcePath(std::string p) { resourcePath_ = std::move(p); }

private:
    std::string resourcePath_;
};

// A text resource (.txt, .tsv, .json, .csv, .bytes).
class TextAsset : public Asset {
public:
    std::string text;
    const std::string& bytes() const { return text; }
};

} // namespace engine
