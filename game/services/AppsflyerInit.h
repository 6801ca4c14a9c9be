#pragma once
// Starts the install-attribution service. Sits on the start scene's plug-in holder; the start-up
// calls Init.

#include <string>

#include "engine/scene/Behaviour.h"

class AppsflyerInit : public engine::Behaviour {
public:
    // authored settings
    std::string devKey = "Tk3Vb9Wz1Hd5Mp0Ja6Yc2N";  // the service's developer key
    std::string appId = "com.Tarnix.Skidlark";      // the package identifier

    void Init();
};
