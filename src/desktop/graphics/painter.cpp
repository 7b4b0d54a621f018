/*
 * Turns a list of draw items into a frame on an SDL renderer. Each frame first skips what an
 * opaque item hides, then measures the rest in pixels, then rasterises the sprites that the cache
 * lacks, and only then draws, back to front. The order matters, as drawing takes for granted that
 * every sprite it looks up is there. Rasterising may spread over threads, but textures are made
 * and drawn on the calling thread alone. A graphics card gets triangles, while the software
 * renderer gets copies of pictures that were warped beforehand.
 */
#include "desktop/graphics/painter.h"

#include "desktop/graphics/mesh.h"
#include "desktop/graphics/parallel.h"
#include "desktop/graphics/stretch.h"

#include <algorithm>
#include <cmath>

namespace tessaloom::desktop {

namespace {

/// The cache holds as many pixels as this many stages, so its bound grows with the window. That is enough for a
/// battle's sprites to outlast a visit to the lobby.
constexpr float cachedStages = 7;
/// Leaves room for the filter border within the texture size that every graphics card allows.
constexpr float longestSide = 4090;
/// In stage units: a soft picture that is larger is drawn at this size and enlarged.
constexpr float longestSoftSide = 240;

// Scales are products of floats, so an item at rest may miss its density by a rounding error.
bool near(float a, float b)
{
    return std::abs(a - b) < 1e-4F;
}

bool isUpright(const clip::Matrix& transform)
{
    return transform.b == 0 && transform.c == 0;
}

/// Whether nothing shows through a bitmap, its filter border and the rounding of alpha aside.
bool isOpaque(const Bitmap& bitmap)
{
    // The loop leaves out the outermost rows, and in each row the first and last pixel, since the
    // border is never solid.
    const auto solid = [](Pixel pixel) { return alphaOf(pixel) >= 250; };
    for (int y = 1; y < bitmap.height - 1; ++y)
        if (!std::all_of(bitmap.row(y) + 1, bitmap.row(y + 1) - 1, solid)) return false;
    return true;
}

Patch whitened(Patch patch)
{
    // Alpha stays as it was, so the result is a white silhouette with the picture's own soft
    // edges.
    for (Pixel& pixel : patch.bitmap.values) pixel |= colorBits;
    return patch;
}

Uint8 channel(float value)
{
    // Clamped before the cast, which would otherwise wrap 256 to 0.
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.F, 255.F)));
}

/// Rounds each edge by itself, so that rectangles which touch still do.
SDL_Rect nearestPixels(const clip::Rect& rect)
{
    // An edge at 10.4 becomes 10 for the rectangle that ends there and for the one that starts
    // there. Rounding widths instead could open a gap or an overlap.
    const float left = std::round(rect.left), top = std::round(rect.top);
    return pixelsTouched({left, top, std::round(rect.right()) - left, std::round(rect.bottom()) - top});
}

/// The pixels a unit at which to rasterise an item.
float densityOf(const clip::DrawItem& item, float displayScale)
{
    const auto* picture = std::get_if<clip::Picture>(item.graphic.get());
    const clip::Size size = clip::sizeOf(*item.graphic);
    const float most = picture && picture->soft ? longestSoftSide * displayScale : longestSide;
    // At a display scale of 2, a soft picture 480 units wide may have 480 pixels, so its density
    // is 1 instead of 2. The caller must have ruled out an empty size, which would divide by zero.
    return std::min(item.detail * displayScale, most / std::max(size.width, size.height));
}

/// Maps the pixels of a graphic's box to the renderer's: one to one, and so perfectly sharp, while it rests upright.
clip::Matrix placePixels(clip::Size size, float density, const clip::Matrix& transform)
{
    const SDL_Point pixels = pixelSize(size, density);
    const auto width = static_cast<float>(pixels.x), height = static_cast<float>(pixels.y);
    const auto& [a, b, c, d, x, y] = transform;
    // A moving, turned or enlarged graphic goes through the whole transform. Its pixel counts are
    // whole numbers, so the scale comes from them and not from the density. The shift by half the
    // size is there because items are centred on their origin.
    if (!(near(std::abs(a), density) && near(b, 0) && near(c, 0) && near(d, density)))
        return transform *
               clip::Matrix{size.width / width, 0, 0, size.height / height, -size.width / 2, -size.height / 2};

    const float left = std::round(x - size.width * density / 2), top = std::round(y - size.height * density / 2);
    // A mirrored graphic counts its pixels leftwards from the right edge, so pixel 0 lands at left
    // + width.
    return a > 0 ? clip::Matrix{1, 0, 0, 1, left, top} : clip::Matrix{-1, 0, 0, 1, left + width, top};
}

} // namespace

Painter::Painter(SDL_Renderer& renderer, Assets assets) : _renderer(&renderer), _rasteriser(std::move(assets))
{
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer, &info);
    _isSoftware = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Painter::paint(const clip::Drawing& drawing, const Viewport& viewport)
{
    // Sprites are rasterised for one scale, so a new scale makes the old ones useless.
    if (viewport.scale != _viewport.scale) _sprites.clear();
    // Not while the window is being resized, or every step of that would start the work anew.
    for (Prepared& prepared : _prepared)
        if (viewport.scale == _viewport.scale && prepared.key.density != viewport.scale) prepare(prepared);
    _viewport = viewport;
    _sprites.beginFrame();

    // An empty scissor stands for none. Visible items never have an empty one, so the first of
    // them always sets its own.
    _scissor = {};
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(_renderer);

    // The entries point into the drawing, and so are of use only during this call.
    _visible.clear();
    for (const clip::DrawItem& item : unhidden(drawing)) keepIfVisible(item);
    makeMissingSprites();
    for (const VisibleItem& visible : _visible) paintItem(visible);
}

std::span<const clip::DrawItem> Painter::unhidden(const clip::Drawing& drawing) const
{
    const clip::Rect stage{0, 0, _viewport.stage.width, _viewport.stage.height};
    const auto coversStage = [&](const clip::DrawItem& item) {
        const clip::Rect bounds = item.transform(clip::Rect::around({}, clip::sizeOf(*item.graphic)));
        // Stage, scissor and bounds must meet in the whole stage; a turned item is ruled out
        // because its bounds say too little about what it covers.
        if (item.opacity < 1 || !isUpright(item.transform) ||
            stage.intersected(item.scissor).intersected(bounds) != stage)
            return false;
        const auto* picture = std::get_if<clip::Picture>(item.graphic.get());
        // A picture counts only once a sprite of it has been made and found opaque, so its first
        // frame still draws what lies behind.
        return picture ? _opaquePictures.contains(picture->name) : std::holds_alternative<clip::Fill>(*item.graphic);
    };
    const auto cover = std::find_if(drawing.rbegin(), drawing.rend(), coversStage);
    // A reverse iterator's base is one past its item, so one step back includes the cover itself.
    return {cover == drawing.rend() ? drawing.begin() : cover.base() - 1, drawing.end()};
}

void Painter::keepReady(std::vector<clip::Picture> pictures)
{
    for (clip::Picture& picture : pictures)
        prepare(_prepared.emplace_back(Prepared{{std::make_shared<const clip::Graphic>(std::move(picture))}}));
}

void Painter::prepare(Prepared& prepared)
{
    prepared.key.density = _viewport.scale;
    // The key is copied because the vector may move its entries while the thread runs. Replacing a
    // future that is still at work waits for it to finish, as futures from std::async do.
    prepared.patch = std::async(std::launch::async, [this, key = prepared.key] {
        return withFilterBorder(_rasteriser.rasterise(*key.graphic, key.density));
    });
}

Patch Painter::patchOf(const SpriteKey& key)
{
    // This waits if the other thread is not done yet. It may run on several threads at once, so it
    // must not change any member.
    if (const auto found = std::ranges::find(_prepared, key, &Prepared::key); found != _prepared.end())
        return found->patch.get();
    return withFilterBorder(_rasteriser.rasterise(*key.graphic, key.density));
}

void Painter::keepIfVisible(const clip::DrawItem& item)
{
    const clip::Size size = clip::sizeOf(*item.graphic);
    const clip::Matrix transform = _viewport.toPixels() * item.transform;
    const clip::Rect stage{0, 0, _viewport.stage.width, _viewport.stage.height};
    const clip::Rect bounds = transform(clip::Rect::around({}, size));
    const clip::Rect open = _viewport.toPixels()(item.scissor.intersected(stage));
    const SDL_Rect scissor = nearestPixels(open);
    // A transform without an inverse squeezes the item to a line or a point. Testing the size here
    // also keeps densityOf from dividing by zero.
    const bool hasArea = size.width > 0 && size.height > 0 && item.detail > 0 && transform.inverse();
    if (item.opacity <= 0 || !hasArea || !bounds.overlaps(open) || SDL_RectEmpty(&scissor)) return;

    // Upright fills are plain rectangles, while a turned one is rasterised like any other graphic.
    if (std::holds_alternative<clip::Fill>(*item.graphic) && isUpright(transform)) {
        _visible.push_back({.item = &item, .scissor = scissor, .rectangle = nearestPixels(bounds.intersected(open))});
        return;
    }
    const float density = densityOf(item, _viewport.scale);
    const SpriteKey sprite{item.graphic, density};
    _visible.push_back({&item, scissor, {}, sprite, placePixels(size, density, transform)});
    if (const auto* picture = std::get_if<clip::Picture>(item.graphic.get());
        picture && picture->stretched && !_isSoftware)
        shareKitSprite(_visible.back(), *picture);
}

/// A graphics card stretches for nothing, so one small sprite serves a panel of any size.
void Painter::shareKitSprite(VisibleItem& visible, const clip::Picture& picture)
{
    std::shared_ptr<const clip::Graphic>& natural = _kitPictures[picture.name];
    if (!natural)
        natural =
            std::make_shared<const clip::Graphic>(clip::Picture{picture.name, _rasteriser.naturalSize(picture.name)});
    // The box is measured at the density that placing was made for, so it must be read before the
    // sprite's key is replaced below.
    const SDL_Point box = pixelSize(picture.size, visible.sprite.density);
    visible.stretchedOver = box;
    visible.sprite = {natural, cornerDensity(clip::sizeOf(*natural), box.x, box.y, visible.sprite.density)};
}

void Painter::makeMissingSprites()
{
    std::vector<SpriteKey> missing, flashing;
    // Several items may show the same sprite, which is to be made only once.
    const auto note = [](std::vector<SpriteKey>& keys, const SpriteKey& key) {
        if (std::ranges::find(keys, key) == keys.end()) keys.push_back(key);
    };
    for (const VisibleItem& visible : _visible) {
        if (visible.rectangle) continue;
        const bool lacksSilhouette = visible.item->flash > 0 && !_sprites.find(visible.sprite.asSilhouette());
        if (lacksSilhouette) note(flashing, visible.sprite);
        // A silhouette is made from the sprite's patch, so that is rasterised again even if the
        // sprite itself is cached.
        if (!_sprites.find(visible.sprite) || lacksSilhouette) note(missing, visible.sprite);
    }

    // A new screen brings dozens at once, which one thread could not rasterise within a frame. A few changed figures
    // are done sooner than a thread is started.
    constexpr float areaPerThread = 8000;
    float area = 0;
    for (const SpriteKey& key : missing) area += clip::sizeOf(*key.graphic).width * clip::sizeOf(*key.graphic).height;
    std::vector<Patch> patches(missing.size());
    // Three pictures of 100 by 100 units ask for 30000 / 8000 = 3 threads. Below 8000 the share is
    // 0, and this thread does all the work. Each index writes to its own patch, so no lock is
    // needed.
    inParallel(
        static_cast<int>(missing.size()), [&](int i) { patches[i] = patchOf(missing[i]); },
        static_cast<int>(area / areaPerThread));
    for (std::size_t i = 0; i < missing.size(); ++i) {
        // The silhouette comes first and takes a copy, because the sprite then moves the patch
        // away.
        if (std::ranges::find(flashing, missing[i]) != flashing.end())
            addSprite(missing[i].asSilhouette(), whitened(patches[i]));
        if (!_sprites.find(missing[i])) addSprite(missing[i], std::move(patches[i]));
    }
}

void Painter::paintItem(const VisibleItem& visible)
{
    const clip::DrawItem& item = *visible.item;
    setScissor(visible.scissor);
    if (visible.rectangle) return paintRectangle(*visible.rectangle, item);

    // With a flash of 0.25, a tint of 200 falls to 150, and the second pass adds white at an alpha
    // of 64.
    const float kept = 1 - item.flash;
    const auto dimmed = [&](float tint) { return channel(tint * kept); };
    paintSprite(*_sprites.find(visible.sprite), visible,
                {dimmed(item.tint.r), dimmed(item.tint.g), dimmed(item.tint.b), channel(item.opacity * 255)},
                SDL_BLENDMODE_BLEND);
    // A flash takes its share of the colours away, above, and adds the same share of white.
    if (item.flash > 0)
        paintSprite(*_sprites.find(visible.sprite.asSilhouette()), visible,
                    {255, 255, 255, channel(item.opacity * item.flash * 255)}, SDL_BLENDMODE_ADD);
}

void Painter::paintRectangle(const SDL_Rect& pixels, const clip::DrawItem& item)
{
    if (SDL_RectEmpty(&pixels)) return;
    const clip::Color color = std::get<clip::Fill>(*item.graphic).color;
    const auto shade = [&](float value, float tint) {
        // A plain colour can be mixed with white beforehand, so one pass is enough: 200 under a
        // tint of 128 is about 100, and a flash of 0.5 makes it 178.
        return channel(std::lerp(value * tint / 255, 255.F, item.flash));
    };
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, shade(color.r, item.tint.r), shade(color.g, item.tint.g),
                           shade(color.b, item.tint.b), channel(item.opacity * 255));
    SDL_RenderFillRect(_renderer, &pixels);
}

void Painter::paintSprite(const Sprite& sprite, const VisibleItem& visible, SDL_Color color, SDL_BlendMode blendMode)
{
    // A graphic without any pixels is cached as a sprite without a texture.
    if (!sprite.texture) return;
    SDL_SetTextureBlendMode(sprite.texture.get(), blendMode);
    if (visible.stretchedOver)
        return drawStretched(*_renderer, sprite, visible.sprite.density, *visible.stretchedOver, visible.placing,
                             color);
    if (!_isSoftware) return drawQuad(*_renderer, sprite, visible.placing, color);

    // The area's corner is where the patch begins within the graphic's box, which the border may
    // put outside of it.
    const clip::Matrix fromTexture = visible.placing * clip::Matrix{.tx = static_cast<float>(sprite.area.x),
                                                                    .ty = static_cast<float>(sprite.area.y)};
    const clip::Rect whole{0, 0, static_cast<float>(sprite.area.w), static_cast<float>(sprite.area.h)};

    // SDL's software renderer does not filter triangles, so it is only ever asked to copy.
    SDL_Rect target = pixelsTouched(fromTexture(whole));
    SdlPointer<SDL_Texture> filtered;
    // A move by whole pixels can copy the texture as it is. Anything else is warped first, and
    // only for the part inside the scissor, to save work.
    if (fromTexture != clip::Matrix{.tx = static_cast<float>(target.x), .ty = static_cast<float>(target.y)}) {
        if (const SDL_Rect bounds = target; !SDL_IntersectRect(&bounds, &_scissor, &target)) return;
        filtered = upload(warped(sprite.pixels, fromTexture, target));
    }
    SDL_Texture* texture = filtered ? filtered.get() : sprite.texture.get();
    // Set again, as the texture may now be the warped one, which lasts only for this call.
    SDL_SetTextureBlendMode(texture, blendMode);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopy(_renderer, texture, nullptr, &target);
}

void Painter::setScissor(const SDL_Rect& scissor)
{
    if (SDL_RectEquals(&scissor, &_scissor)) return;
    _scissor = scissor;
    SDL_RenderSetClipRect(_renderer, &scissor);
}

void Painter::addSprite(const SpriteKey& key, Patch patch)
{
    // Checked before the bitmap is moved below; unhidden relies on these names.
    if (const auto* picture = std::get_if<clip::Picture>(key.graphic.get()); picture && isOpaque(patch.bitmap))
        _opaquePictures.insert(picture->name);

    Sprite sprite;
    if (!patch.bitmap.values.empty()) {
        sprite.texture = upload(patch.bitmap);
        sprite.area = {patch.corner.x, patch.corner.y, patch.bitmap.width, patch.bitmap.height};
        // Only the software path warps pixels later, so with a graphics card the copy in memory is
        // let go.
        if (_isSoftware) sprite.pixels = std::move(patch.bitmap);
    }
    // A stage of 1000 by 500 units at scale 2 has 2 million pixels, which lets the cache hold 14
    // million.
    const float stagePixels = _viewport.stage.width * _viewport.stage.height * _viewport.scale * _viewport.scale;
    _sprites.add(key, std::move(sprite), static_cast<std::size_t>(cachedStages * stagePixels) * sizeof(Pixel));
}

SdlPointer<SDL_Texture> Painter::upload(const Bitmap& bitmap)
{
    auto texture =
        owned(SDL_CreateTexture(_renderer, pixelFormat, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height),
              "make a texture");
    // The pitch is the bare width, as a bitmap's rows follow each other without gaps.
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.values.data(), bitmap.width * static_cast<int>(sizeof(Pixel)));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

} // namespace tessaloom::desktop
