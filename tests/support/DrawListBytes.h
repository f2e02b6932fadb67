#pragma once

#include <cstring>
#include <string>
#include <type_traits>

#include "engine/render/DrawList.h"

namespace test_support {

/// Every drawn piece of a frame (sprite, vertices with their colours, texts with their placement
/// and tint) as one byte string: two frames drawn alike give equal strings, bit for bit.
inline std::string drawListBytes(const engine::DrawList& list) {
    std::string out;
    auto raw = [&out](const auto& value) {
        static_assert(std::is_trivially_copyable_v<std::decay_t<decltype(value)>>);
        const char* p = reinterpret_cast<const char*>(&value);
        out.append(p, sizeof(value));
    };
    auto text = [&](const std::string& s) {
        raw(s.size());
        out += s;
    };
    raw(list.background());
    for (const engine::DrawItem& item : list.items()) {
        raw(item.kind);
        text(item.sprite);
        for (const engine::DrawVertex& v : item.vertices) {
            raw(v.position);
            raw(v.uv);
            raw(v.color);
        }
        for (int i : item.indices)
            raw(i);
        for (const engine::TextRun& run : item.runs) {
            text(run.text);
            raw(run.bold);
            raw(run.color);
        }
        raw(item.fontPixels);
        raw(item.origin);
        raw(item.rotation);
        raw(item.tint);
        raw(item.outlinePixels);
        raw(item.clip.has_value());
        if (item.clip)
            raw(*item.clip);
    }
    return out;
}

}  // namespace test_support
