#pragma once
// Anything a controller state can play: a clip or a blend tree.
#include <string>

namespace Engine {

class Motion {
public:
    virtual ~Motion() = default;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

protected:
    Motion() = default;
    Motion(const Motion&) = default;
    Motion& operator=(const Motion&) = default;

private:
    std::string name_;
};

}  // namespace Engine
