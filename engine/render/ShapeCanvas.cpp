#include "engine/render/ShapeCanvas.h"

namespace engine::shape {

float segment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 pa = p - a, ba = b - a;
    float h = clamp01(pa.dot(ba) / ba.dot(ba));
    return (pa - ba * h).length();
}

float polygon(Vec2 p, const std::vector<Vec2>& v) {
    float d = (p - v[0]).dot(p - v[0]);
    float s = 1;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        Vec2 e = v[j] - v[i], w = p - v[i];
        Vec2 b = w - e * clamp01(w.dot(e) / e.dot(e));
        d = std::min(d, b.dot(b));
        bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3))
            s = -s;
    }
    return s * std::sqrt(d);
}

}  // namespace engine::shape
