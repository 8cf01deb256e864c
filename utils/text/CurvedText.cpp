/*
 * Bends a line of text along a curve by moving the vertices of its built mesh. Starting or
 * stopping only sets a flag and marks the text dirty; the bending is done in ModifyMesh when the
 * text is rebuilt. There each visible character is lifted by the curve's height at its centre and
 * turned to the curve's slope, as a rigid quad.
 */
#include "utils/text/CurvedText.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/data/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/render/DrawCommand.h"
#include "engine/ui/Text.h"

namespace Utils::TextFix {

using Engine::Vector3;

void CurvedText::Reflect(Engine::TypeBuilder<CurvedText>& t) {
    t.Base<Engine::UI::IMeshModifier>()
        .Field("_textComponent", &CurvedText::_textComponent)
        .Field("_vertexCurve", &CurvedText::_vertexCurve)
        .Field("_curveScale", &CurvedText::_curveScale)
        .Method("StartCurveCoroutine", &CurvedText::StartCurveCoroutine)
        .Method("StopCurveCoroutine", &CurvedText::StopCurveCoroutine);
}

// The default curve is an arch: 0 at both ends and 1 in the middle.
CurvedText::CurvedText() : _vertexCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}) {}

// Despite the name no coroutine runs; one rebuild applies the curve.
void CurvedText::StartCurveCoroutine() {
    _curving = true;
    Rebuild();
}

// The rebuild produces straight letters, which ModifyMesh then leaves as they are.
void CurvedText::StopCurveCoroutine() {
    _curving = false;
    Rebuild();
}

void CurvedText::Rebuild() {
    if (Engine::UI::Text* text = _textComponent.Get()) text->SetVerticesDirty();
}

void CurvedText::ModifyMesh(Engine::Geometry& geometry) {
    const Engine::UI::Text* text = _textComponent.Get();
    if (!_curving || text == nullptr) return;
    const auto& characters = text->builtCharacters();
    auto& vertices = geometry.vertices;
    // The indexing below needs exactly four vertices a character, so a mesh of any other shape is
    // left unbent.
    if (characters.empty() || vertices.size() != characters.size() * 4) return;
    // Four vertices a character: bottom-left, bottom-right, top-left, top-right. Blank characters
    // have a quad of no size.
    const auto visible = [&vertices](std::size_t i) {
        return vertices[i * 4].position != vertices[i * 4 + 3].position;
    };
    float minX = std::numeric_limits<float>::max(), maxX = std::numeric_limits<float>::lowest();
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (!visible(i)) continue;
        for (std::size_t k = 0; k < 4; ++k) {
            minX = std::min(minX, vertices[i * 4 + k].position.x);
            maxX = std::max(maxX, vertices[i * 4 + k].position.x);
        }
    }
    const float width = maxX - minX;
    // Also catches text with no visible character, where the untouched limits give a negative
    // width, and prevents a division by zero.
    if (!(width > 0)) return;
    _vertexCurve.SetPreWrapMode(Engine::Animation::WrapMode::Clamp);
    _vertexCurve.SetPostWrapMode(Engine::Animation::WrapMode::Clamp);
    // The height grows with the number of characters, blanks included: a scale of 2 and 10
    // characters give 20 units where the curve is 1.
    const float height = _curveScale * static_cast<float>(characters.size());
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (!visible(i)) continue;
        const float baseline = characters[i].cursorPos.y;
        const float midX = (vertices[i * 4].position.x + vertices[i * 4 + 3].position.x) / 2;
        // Position along the text from 0 to 1: with minX 0, width 200 and midX 50 it is 0.25. The
        // second sample lies slightly further on, to measure the slope.
        const float x0 = (midX - minX) / width;
        const float x1 = x0 + 0.0001f;
        const float y0 = _vertexCurve.Evaluate(x0) * height;
        const float y1 = _vertexCurve.Evaluate(x1) * height;
        Vector3 tangent(minX + width * x1 - midX, y1 - y0, 0);
        float angle = 0;
        // On very narrow text the two samples nearly coincide and give no usable direction, so the
        // letter stays upright.
        if (tangent.magnitude() > 0.00001f) {
            const Vector3 direction = tangent.normalized();
            const float a = std::acos(Engine::Mathf::Clamp(direction.x, -1.f, 1.f)) * Engine::Mathf::Rad2Deg;
            // The arc cosine yields 0 to 180 degrees and loses the sign of the slope. A fall of 30
            // degrees becomes 330; a level slope becomes 360, which is no turn.
            angle = tangent.y > 0 ? a : 360 - a;
        }
        const Engine::Matrix4x4 turn =
            Engine::Matrix4x4::TRS(Vector3(0, y0, 0), Engine::Quaternion::Euler(0, 0, angle), Vector3::one);
        for (std::size_t k = 0; k < 4; ++k) {
            Vector3& position = vertices[i * 4 + k].position;
            // Measured from the centre of the character on its baseline, so the letter turns about
            // that point; the same point is added back afterwards.
            const Vector3 fromMid(position.x - midX, position.y - baseline, position.z);
            position = turn.MultiplyPoint3x4(fromMid) + Vector3(midX, baseline, 0);
        }
    }
}

}  // namespace Utils::TextFix
