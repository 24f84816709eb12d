#pragma once

#include "engine/core/Component.h"

#include <string>

namespace game {

// A button target that opens a link in the browser. Only `url` is read on this platform.
class OpenURLBtn : public engine::Behaviour {
public:
    std::string url;
    bool useSeparateIOSUrl = false;
    std::string urlIOS;

    void Tap();
};

} // namespace game
