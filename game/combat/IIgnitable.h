#pragma once

namespace game {

// Something with a fuse that fire or a hit lights.
class IIgnitable {
public:
    virtual ~IIgnitable() = default;
    virtual void Ignite() = 0;
};

} // namespace game
