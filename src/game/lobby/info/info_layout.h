#pragma once

#include "clip/geometry.h"

/// Where the parts of the my-info page lie on the stage.
namespace tessaloom::game::infoLayout {

inline constexpr clip::Rect view{26, 174, 428, 440}; ///< holds my info or the options
inline constexpr clip::Rect couponButton{44, 620, 226, 56};
inline constexpr clip::Rect shareButton{278, 620, 158, 56};

/// A card across the view.
constexpr clip::Rect row(float top, float height)
{
    return {view.left + 6, top, view.width - 12, height};
}

inline constexpr clip::Rect levelRow = row(180, 90);
inline constexpr clip::Rect idRow = row(272, 44);
inline constexpr clip::Rect keyRow = row(318, 54);
inline constexpr clip::Rect vitalRow = row(374, 44);
inline constexpr clip::Rect locationRow = row(420, 66);
inline constexpr clip::Rect recordRow = row(488, 50);
inline constexpr clip::Rect notes = row(541, 66);

inline constexpr clip::Rect soundRow = row(180, 66);
inline constexpr clip::Rect languageRow = row(248, 102);
inline constexpr clip::Rect communityRow = row(352, 56);
inline constexpr clip::Rect socialRow = row(410, 56);
inline constexpr clip::Rect mailRow = row(468, 56);
inline constexpr clip::Rect creditsRow = row(526, 82);

} // namespace tessaloom::game::infoLayout
