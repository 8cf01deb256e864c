#pragma once

#include "engine/data/TypeBuilder.h"

namespace TaskBasedGameplayFramework::PuzzleGameplay::Data {

// One piece's part of the picture, as fractions of its width (x) and height (y): 0 the left or
// bottom edge, 1 the right or top, 0.5 the centre.
class PuzzleSpritesCoordinateValues {
public:
    static void Reflect(Engine::TypeBuilder<PuzzleSpritesCoordinateValues>& t) {
        t.Field("_minX", &PuzzleSpritesCoordinateValues::_minX)
            .Field("_maxX", &PuzzleSpritesCoordinateValues::_maxX)
            .Field("_minY", &PuzzleSpritesCoordinateValues::_minY)
            .Field("_maxY", &PuzzleSpritesCoordinateValues::_maxY);
    }

    PuzzleSpritesCoordinateValues() = default;
    PuzzleSpritesCoordinateValues(float minX, float maxX, float minY, float maxY)
        : _minX(minX), _maxX(maxX), _minY(minY), _maxY(maxY) {}

    float MinX() const { return _minX; }
    float MaxX() const { return _maxX; }
    float MinY() const { return _minY; }
    float MaxY() const { return _maxY; }

private:
    float _minX = 0;
    float _maxX = 0;
    float _minY = 0;
    float _maxY = 0;
};

}  // namespace TaskBasedGameplayFramework::PuzzleGameplay::Data
