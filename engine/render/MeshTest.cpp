/*
 * Covers how a mesh refuses or drops lists that don't fit its vertices, and the direction of
 * recalculated normals.
 */
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include "engine/testing/LogCapture.h"

namespace Engine {
namespace {

TEST(Mesh, RefusesListsThatDoNotFitTheVertices) {
    Testing::LogCapture log;
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh.SetTriangles({0, 1, 2});
    // The first of three refusals, one logged error each: index 3 with 3 vertices, then a list of
    // 2 indices, then 2 uvs for 3 vertices.
    mesh.SetTriangles({0, 1, 3});
    mesh.SetTriangles({0, 1});
    mesh.SetUVs({{0, 0}, {1, 0}});
    mesh.SetColors({Color::red, Color::red, Color::red});
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(mesh.uv().empty());
    EXPECT_EQ(mesh.colors().size(), 3u);
    EXPECT_EQ(log.Count(LogLevel::Error), 3);

    mesh.SetVertices({{0, 0, 0}, {2, 3, 0}});
    EXPECT_TRUE(mesh.triangles().empty()) << "triangles naming a vertex that went away are dropped";
    EXPECT_TRUE(mesh.colors().empty());
    EXPECT_EQ(mesh.bounds().max(), Vector3(2, 3, 0));
}

TEST(Mesh, RecalculatedNormalsOfAFrontFacingQuadPointAtTheCamera) {
    Mesh quad;
    quad.SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    // Both triangles share the diagonal 0 to 2. The first gives (0, 2, 0) x (2, 2, 0) = (0, 0,
    // -4), and so does the second; corners 0 and 2 sum to -8 before normalising.
    quad.SetTriangles({0, 1, 2, 0, 2, 3});
    quad.RecalculateNormals();
    for (const Vector3& normal : quad.normals()) EXPECT_EQ(normal, Vector3(0, 0, -1));
}

}  // namespace
}  // namespace Engine
