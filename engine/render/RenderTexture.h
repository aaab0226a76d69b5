#pragma once

#include <string>

namespace engine {

/// A texture a camera draws into, as plain data: the engine does not draw into textures
/// yet, so cameras, projectors and materials keep what the texture would be and the
/// renderer (or a test) reads it from there.
struct RenderTexture {
    enum class Format { ARGB32 };
    enum class Dimension { Tex2D };
    enum class FilterMode { Point, Bilinear, Trilinear };
    enum class WrapMode { Repeat, Clamp };

    int width = 0;
    int height = 0;
    /// Bits of depth buffer; 0 is none.
    int depth = 0;
    Format format = Format::ARGB32;
    /// Samples per pixel.
    int antiAliasing = 1;
    Dimension dimension = Dimension::Tex2D;
    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;
    std::string name;
};

}  // namespace engine
