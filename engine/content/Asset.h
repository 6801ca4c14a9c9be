#pragma once
// Base of every loaded or created resource: data assets, text assets, textures, clips,
// materials, templates. One shared instance per resource path.

#include <string>

#include "engine/scene/Object.h"

namespace engine {

struct ReadContext;

class Asset : public Object {
public:
    // The resource path it was loaded from (no extension); empty for assets made at run time.
    const std::string& resourcePath() const { return resourcePath_; }
    void setResourcePath(std::string p) { resourcePath_ = std::move(p); }

    // Runs after a data asset's authored fields were read: checks that need every field
    // (references between entries) go here. False, with an error on ctx, and the asset loads
    // as none.
    virtual bool afterRead(ReadContext& ctx) { return true; }
    // True for assets whose fields stand alone (switches): a bad or unknown field is reported and
    // keeps its default, and the asset loads with the rest. Otherwise one bad field refuses it.
    virtual bool fieldsStandAlone() const { return false; }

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
