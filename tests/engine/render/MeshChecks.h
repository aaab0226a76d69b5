#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine::test {

/// One id per distinct position: vertices closer than `tolerance` share an id, so
/// vertices split only for their normals or texture seams count as one corner.
inline std::vector<int> WeldPositions(const Mesh& mesh, float tolerance = 1e-4f) {
    std::vector<int> ids(mesh.vertices.size());
    std::vector<Vector3> corners;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        int id = -1;
        for (std::size_t c = 0; c < corners.size() && id < 0; ++c)
            if (Approximately(corners[c], mesh.vertices[i], tolerance)) id = static_cast<int>(c);
        if (id < 0) {
            id = static_cast<int>(corners.size());
            corners.push_back(mesh.vertices[i]);
        }
        ids[i] = id;
    }
    return ids;
}

/// Closed and consistently wound, after welding: every edge is used by exactly two
/// triangles, once in each direction, and no triangle collapses to a line or point.
inline ::testing::AssertionResult IsClosed(const Mesh& mesh) {
    if (auto problem = mesh.Validate()) return ::testing::AssertionFailure() << *problem;
    if (mesh.triangles.empty()) return ::testing::AssertionFailure() << "mesh has no triangles";
    const std::vector<int> id = WeldPositions(mesh);
    std::map<std::pair<int, int>, int> directed;
    for (std::size_t t = 0; t < mesh.triangles.size(); t += 3) {
        const int a = id[mesh.triangles[t]], b = id[mesh.triangles[t + 1]], c = id[mesh.triangles[t + 2]];
        if (a == b || b == c || a == c)
            return ::testing::AssertionFailure() << "triangle " << t / 3 << " is degenerate";
        ++directed[{a, b}];
        ++directed[{b, c}];
        ++directed[{c, a}];
    }
    for (const auto& [edge, count] : directed) {
        auto reverse = directed.find({edge.second, edge.first});
        const int back = reverse == directed.end() ? 0 : reverse->second;
        if (count != 1 || back != 1)
            return ::testing::AssertionFailure() << fmt::format("edge {}-{} runs {} time(s) one way and {} the other",
                                                                edge.first, edge.second, count, back);
    }
    return ::testing::AssertionSuccess();
}

/// Edges used by one triangle only, after welding.
inline int OpenEdgeCount(const Mesh& mesh) {
    const std::vector<int> id = WeldPositions(mesh);
    std::map<std::pair<int, int>, int> undirected;
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3)
        for (int k = 0; k < 3; ++k) {
            int a = id[mesh.triangles[t + k]], b = id[mesh.triangles[t + (k + 1) % 3]];
            ++undirected[{std::min(a, b), std::max(a, b)}];
        }
    int open = 0;
    for (const auto& entry : undirected) open += entry.second == 1;
    return open;
}

/// Signed volume of a closed mesh; positive when its triangles face outwards.
inline float SignedVolume(const Mesh& mesh) {
    double volume = 0;
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const Vector3 a = mesh.vertices[mesh.triangles[t]], b = mesh.vertices[mesh.triangles[t + 1]],
                      c = mesh.vertices[mesh.triangles[t + 2]];
        volume += Vector3::Dot(a, Vector3::Cross(b, c));
    }
    return static_cast<float>(volume / 6.0);
}

}  // namespace engine::test
