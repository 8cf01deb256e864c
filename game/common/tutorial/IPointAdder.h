#pragma once

namespace Curova::Tutorial {

// Takes the start and end points of hints as objects of type T.
template <class T>
class IPointAdder {
public:
    virtual ~IPointAdder() = default;
    virtual void AddStartPoint(T point) = 0;
    virtual void AddEndPoint(T point) = 0;
};

}  // namespace Curova::Tutorial
