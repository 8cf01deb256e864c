#pragma once

namespace CoreFramework::CommonBehaviourModule::FPS {

// A measurement of frames per second with its statistics.
class ICounterBehaviour {
public:
    virtual ~ICounterBehaviour() = default;
    virtual void Begin() = 0;
    virtual void End() = 0;
    virtual int GetCurrent() = 0;
    virtual int GetMin() = 0;
    virtual int GetMax() = 0;
    virtual float GetAverage() = 0;
};

}  // namespace CoreFramework::CommonBehaviourModule::FPS
