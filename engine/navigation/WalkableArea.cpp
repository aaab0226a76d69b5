/*
 * Turns walkable and blocked rectangles into a graph of turning points and finds shortest paths
 * over it. The constructor orders the rectangles' sides, then gathers corners, then links those
 * that see each other; each stage reads the one before. Contains and SegmentInside decide what is
 * ground, and snapping and routing rest on them. FindPath snaps the destination, asks Route for a
 * path and falls back on Reachable when the destination lies on separate ground.
 */
#include "engine/navigation/WalkableArea.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

namespace engine {

namespace {

// Walkable rectangles are tested grown by this and blocked ones shrunk by it, so rounding opens no
// gap between touching rectangles and an obstacle's edge stays walkable.
constexpr float kEpsilon = 1e-4f;

bool Inside(const WalkableRect& r, Vector2 p, float margin) {
    return p.x >= r.minX - margin && p.x <= r.maxX + margin && p.y >= r.minY - margin && p.y <= r.maxY + margin;
}

/// The part of segment a→b inside rectangle r grown by `margin`, as parameters t0..t1.
bool Clip(const WalkableRect& r, Vector2 a, Vector2 b, float margin, float& t0, float& t1) {
    t0 = 0;
    t1 = 1;
    const float d[2] = {b.x - a.x, b.y - a.y};
    const float lo[2] = {r.minX - margin, r.minY - margin};
    const float hi[2] = {r.maxX + margin, r.maxY + margin};
    const float start[2] = {a.x, a.y};
    for (int axis = 0; axis < 2; ++axis) {
        // Parallel to this axis there is nothing to divide by: the segment is outside the band for
        // its whole length or not limited by it.
        if (std::fabs(d[axis]) < 1e-12f) {
            if (start[axis] < lo[axis] || start[axis] > hi[axis]) return false;
            continue;
        }
        float u0 = (lo[axis] - start[axis]) / d[axis];
        float u1 = (hi[axis] - start[axis]) / d[axis];
        if (u0 > u1) std::swap(u0, u1);
        t0 = std::max(t0, u0);
        t1 = std::min(t1, u1);
        if (t0 > t1) return false;
    }
    return true;
}

float Distance(Vector2 a, Vector2 b) { return Vector2::Distance(a, b); }

}  // namespace

WalkableArea::WalkableArea(std::vector<WalkableRect> rects) {
    for (WalkableRect r : rects) {
        // Clip and std::clamp need min <= max, so rectangles given with swapped sides are turned
        // round here.
        if (r.minX > r.maxX) std::swap(r.minX, r.maxX);
        if (r.minY > r.maxY) std::swap(r.minY, r.maxY);
        rects_.push_back(r);
    }
    auto addCorner = [this](Vector2 c) {
        if (!Contains(c)) return;
        // A point with ground all around it is no corner: paths never need to turn there.
        constexpr float d = 4 * kEpsilon;
        // The probes lie 4 * kEpsilon out because Contains forgives one kEpsilon; closer ones
        // could count as ground even past an edge.
        if (Contains({c.x - d, c.y - d}) && Contains({c.x + d, c.y - d}) && Contains({c.x - d, c.y + d}) &&
            Contains({c.x + d, c.y + d}))
            return;
        bool known =
            std::any_of(corners_.begin(), corners_.end(), [&](Vector2 k) { return Distance(k, c) < kEpsilon; });
        if (!known) corners_.push_back(c);
    };
    for (const WalkableRect& r : rects_) {
        for (Vector2 c :
             {Vector2{r.minX, r.minY}, Vector2{r.maxX, r.minY}, Vector2{r.minX, r.maxY}, Vector2{r.maxX, r.maxY}})
            addCorner(c);
    }
    // Where the edges of two rectangles cross lie the inner corners of their union
    // (the bend of an L) and the corners of an obstacle cut from the ground's edge.
    for (const WalkableRect& a : rects_) {
        // Both orders of a pair are visited, as one pass crosses only a's vertical sides with b's
        // horizontal ones. For 0..10 by 0..4 and 0..4 by 0..10, the bend (4, 4) appears when the
        // second is a.
        for (const WalkableRect& b : rects_) {
            if (&a == &b) continue;
            for (float x : {a.minX, a.maxX}) {
                if (x < b.minX - kEpsilon || x > b.maxX + kEpsilon) continue;
                for (float y : {b.minY, b.maxY})
                    if (y >= a.minY - kEpsilon && y <= a.maxY + kEpsilon) addCorner({x, y});
            }
        }
    }
    // Indexed like corners_, so it is sized after the last corner is added; a link is stored at
    // both ends.
    edges_.resize(corners_.size());
    for (std::size_t i = 0; i < corners_.size(); ++i) {
        for (std::size_t j = i + 1; j < corners_.size(); ++j) {
            if (!SegmentInside(corners_[i], corners_[j])) continue;
            float length = Distance(corners_[i], corners_[j]);
            edges_[i].push_back({static_cast<int>(j), length});
            edges_[j].push_back({static_cast<int>(i), length});
        }
    }
}

// A blocked rectangle wins over walkable ones whatever their order, hence the early return for it
// and the full loop for ground.
bool WalkableArea::Contains(Vector2 p) const {
    bool onGround = false;
    for (const WalkableRect& r : rects_) {
        if (r.walkable) {
            onGround = onGround || Inside(r, p, kEpsilon);
        } else if (Inside(r, p, -kEpsilon)) {
            return false;
        }
    }
    return onGround;
}

bool WalkableArea::SegmentInside(Vector2 a, Vector2 b) const {
    const float length = Distance(a, b);
    if (length < kEpsilon) return Contains(a) && Contains(b);
    const float tolerance = kEpsilon / length;
    std::vector<std::pair<float, float>> covered;
    for (const WalkableRect& r : rects_) {
        float t0, t1;
        if (r.walkable) {
            if (Clip(r, a, b, kEpsilon, t0, t1)) covered.emplace_back(t0, t1);
        } else if (Clip(r, a, b, -kEpsilon, t0, t1) && t1 - t0 > tolerance) {
            return false;  // crosses an obstacle
        }
    }
    std::sort(covered.begin(), covered.end());
    float reach = 0;
    for (auto [t0, t1] : covered) {
        if (t0 > reach + tolerance) return false;  // a gap with no ground
        reach = std::max(reach, t1);
    }
    return reach >= 1 - tolerance;
}

// Clamps p onto each walkable rectangle and keeps the nearest candidate that Contains accepts,
// which drops points inside another obstacle. On a tie the first one found stays.
std::optional<Vector2> WalkableArea::ClosestPoint(Vector2 p) const {
    std::optional<Vector2> best;
    float bestDistance = std::numeric_limits<float>::infinity();
    auto consider = [&](Vector2 q) {
        if (!Contains(q)) return;
        float d = Distance(p, q);
        if (d < bestDistance) {
            bestDistance = d;
            best = q;
        }
    };
    for (const WalkableRect& r : rects_) {
        if (!r.walkable) continue;
        Vector2 q{std::clamp(p.x, r.minX, r.maxX), std::clamp(p.y, r.minY, r.maxY)};
        consider(q);
        // Inside an obstacle: the nearest points are on the obstacle's edges.
        for (const WalkableRect& hole : rects_) {
            if (hole.walkable || !Inside(hole, q, -kEpsilon)) continue;
            consider({hole.minX, q.y});
            consider({hole.maxX, q.y});
            consider({q.x, hole.minY});
            consider({q.x, hole.maxY});
        }
    }
    return best;
}

// Flood fill over the corner links, seeded with the corners in straight sight of `from`. Marking a
// corner when it is pushed keeps it from being stacked twice.
std::vector<bool> WalkableArea::Reachable(Vector2 from) const {
    std::vector<bool> seen(corners_.size(), false);
    std::vector<int> stack;
    for (std::size_t i = 0; i < corners_.size(); ++i) {
        if (SegmentInside(from, corners_[i])) {
            seen[i] = true;
            stack.push_back(static_cast<int>(i));
        }
    }
    while (!stack.empty()) {
        int i = stack.back();
        stack.pop_back();
        for (const Edge& e : edges_[i]) {
            if (!seen[e.to]) {
                seen[e.to] = true;
                stack.push_back(e.to);
            }
        }
    }
    return seen;
}

std::vector<Vector2> WalkableArea::Route(Vector2 from, Vector2 to) const {
    if (SegmentInside(from, to)) return {from, to};
    const int n = static_cast<int>(corners_.size());
    // The two endpoints are nodes just past the corners. They have no entry in edges_, so their
    // links are tested afresh for each query.
    const int start = n, goal = n + 1;
    auto point = [&](int i) { return i == start ? from : i == goal ? to : corners_[i]; };
    std::vector<float> cost(n + 2, std::numeric_limits<float>::infinity());
    std::vector<int> previous(n + 2, -1);
    std::vector<char> toGoal(n, 0);
    for (int i = 0; i < n; ++i) toGoal[i] = SegmentInside(corners_[i], to) ? 1 : 0;
    using Entry = std::pair<float, int>;  // estimated total, node
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost[start] = 0;
    open.push({Distance(from, to), start});
    while (!open.empty()) {
        auto [estimate, i] = open.top();
        open.pop();
        // The straight-line estimate never exceeds the real remaining length, so the route is
        // shortest once the goal is taken from the queue, not when it is first reached.
        if (i == goal) break;
        // A corner is pushed again when a cheaper way to it turns up. If its total fell from 12 to
        // 10, the old entry of 12 is skipped here.
        if (estimate > cost[i] + Distance(point(i), to) + kEpsilon) continue;  // stale entry
        auto relax = [&, i = i](int j, float length) {
            float c = cost[i] + length;
            if (c < cost[j]) {
                cost[j] = c;
                previous[j] = i;
                open.push({c + (j == goal ? 0.0f : Distance(point(j), to)), j});
            }
        };
        if (i == start) {
            for (int j = 0; j < n; ++j)
                if (SegmentInside(from, corners_[j])) relax(j, Distance(from, corners_[j]));
        } else {
            for (const Edge& e : edges_[i]) relax(e.to, e.length);
            if (toGoal[i]) relax(goal, Distance(corners_[i], to));
        }
    }
    if (previous[goal] < 0) return {};
    std::vector<Vector2> route;
    for (int i = goal; i >= 0; i = previous[i]) route.push_back(point(i));
    std::reverse(route.begin(), route.end());
    return route;
}

WalkableArea::Path WalkableArea::FindPath(Vector2 from, Vector2 to) const {
    Path path;
    if (!Contains(from)) return path;
    const bool reachableGoal = Contains(to);
    Vector2 goal = to;
    if (!reachableGoal) {
        auto snapped = ClosestPoint(to);
        if (!snapped) return path;
        goal = *snapped;
    }
    path.points = Route(from, goal);
    if (!path.points.empty()) {
        path.result = reachableGoal ? Result::Complete : Result::Partial;
        return path;
    }
    // The goal is on other ground: go to the reachable point nearest to it.
    const std::vector<bool> reachable = Reachable(from);
    std::optional<Vector2> best;
    float bestDistance = std::numeric_limits<float>::infinity();
    auto consider = [&](Vector2 q) {
        if (!Contains(q)) return;
        float d = Distance(q, to);
        // Cheap distance test first, so the sight tests run only for points that would improve the
        // result.
        if (d >= bestDistance) return;
        bool seen = SegmentInside(from, q);
        for (std::size_t i = 0; i < corners_.size() && !seen; ++i) seen = reachable[i] && SegmentInside(corners_[i], q);
        if (!seen) return;
        bestDistance = d;
        best = q;
    };
    // The start itself is the fallback when nothing reachable is nearer to the destination.
    consider(from);
    for (std::size_t i = 0; i < corners_.size(); ++i)
        if (reachable[i]) consider(corners_[i]);
    // The nearest point may lie mid-edge. With ground at x 0..10 and 20..30, both y 0..10, going
    // from (5, 5) to (25, 5) gives (10, 5) at distance 15, while the corner (10, 0) is about 15.8
    // away.
    for (const WalkableRect& r : rects_)
        if (r.walkable) consider({std::clamp(to.x, r.minX, r.maxX), std::clamp(to.y, r.minY, r.maxY)});
    path.result = Result::Partial;
    path.points = best ? Route(from, *best) : std::vector<Vector2>{from};
    if (path.points.empty()) path.points = {from};
    return path;
}

}  // namespace engine
