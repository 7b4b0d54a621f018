/*
 * Draws sprites as textured triangles. Lines cut the texture across and down, each with a place in
 * the graphic's box; drawGrid sends their crossings through the transform and hands SDL the cells
 * between them. Two lines each way make a plain quad, while four let the middle of a picture
 * stretch apart from its corners.
 */
#include "desktop/graphics/mesh.h"

#include "desktop/graphics/stretch.h"

#include <array>

namespace tessaloom::desktop {

namespace {

/// A line across the texture, from 0 to 1, and where it lies in the box.
struct Cut {
    float inTexture, inBox;
};

template <std::size_t Lines>
void drawGrid(SDL_Renderer& renderer, const Sprite& sprite, const std::array<Cut, Lines>& columns,
              const std::array<Cut, Lines>& rows, const clip::Matrix& transform, SDL_Color color)
{
    constexpr int side = Lines;
    std::array<SDL_Vertex, Lines * Lines> vertices{};
    std::array<int, (Lines - 1) * (Lines - 1) * 6> triangles{};
    auto next = triangles.begin();
    for (int i = 0; i < side * side; ++i) {
        const Cut &column = columns[i % side], &row = rows[i / side];
        const clip::Point position = transform(clip::Point{column.inBox, row.inBox});
        vertices[i] = {{position.x, position.y}, color, {column.inTexture, row.inTexture}};
        // The last column and row begin no cell. Four lines each way give 16 vertices, and 9 cells
        // of 6 indices.
        if (i % side == side - 1 || i / side == side - 1) continue;
        // Two triangles share the diagonal from the cell's first corner to the opposite one.
        for (const int corner : {0, 1, side + 1, 0, side + 1, side}) *next++ = i + corner;
    }
    SDL_RenderGeometry(&renderer, sprite.texture.get(), vertices.data(), vertices.size(), triangles.data(),
                       triangles.size());
}

std::array<Cut, 2> edges(int start, int length)
{
    return {{{0, static_cast<float>(start)}, {1, static_cast<float>(start + length)}}};
}

/// The texture has a border of one pixel. The inner cuts run through the centres of the band's outermost pixels.
std::array<Cut, 4> stretchCuts(int textureLength, float density, int boxLength)
{
    // If 4 pixels are kept, the cut lies 4.5 into the box and, past the border, 5.5 into the
    // texture.
    const float end = static_cast<float>(keptPixels(textureLength - 2, density)) + 0.5F;
    const float share = (end + 1) / static_cast<float>(textureLength), box = static_cast<float>(boxLength);
    // The outer cuts lie a pixel outside the box, where the border belongs.
    return {{{0, -1}, {share, end}, {1 - share, box - end}, {1, box + 1}}};
}

} // namespace

void drawQuad(SDL_Renderer& renderer, const Sprite& sprite, const clip::Matrix& transform, SDL_Color color)
{
    const SDL_Rect& area = sprite.area;
    drawGrid(renderer, sprite, edges(area.x, area.w), edges(area.y, area.h), transform, color);
}

void drawStretched(SDL_Renderer& renderer, const Sprite& sprite, float density, SDL_Point box,
                   const clip::Matrix& transform, SDL_Color color)
{
    drawGrid(renderer, sprite, stretchCuts(sprite.area.w, density, box.x), stretchCuts(sprite.area.h, density, box.y),
             transform, color);
}

} // namespace tessaloom::desktop
