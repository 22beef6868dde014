#pragma once

// Theme glyphs drawn by the application's QStyle, each into the rectangle ThemeGeometry.h gives,
// cut to the port's clip. Buttons and arrows are drawn once per size and look and then reused, as
// a grid draws the same check box in every row. Needs a QApplication; without one it draws nothing.
#include "platform/graphics/GraphicsExport.h"
#include "platform/graphics/ThemeBackend.h"

#include <array>
#include <functional>
#include <QHash>
#include <QImage>

namespace platform::graphics {

class VANTREL_GRAPHICS_EXPORT StyleThemeBackend final : public ThemeBackend {
public:
    void DrawButton(Port& port, const Rect& rect, ButtonKind kind, const ButtonDrawInfo& info) override;
    void DrawPopupArrow(Port& port, const Rect& rect, ArrowOrientation orientation, bool active) override;
    void DrawTrack(Port& port, const TrackDrawInfo& track) override;
    bool DrawScrollBarArrows(Port& port, const Rect& bar, int enableState, int pressState, bool horizontal,
                             Rect* trackBounds) override;
    void DrawListBoxFrame(Port& port, const Rect& rect, bool active) override;
    void DrawFocusRing(Port& port, const Region& region, bool on) override;
    RgbColor BrushColor(ThemeBrush brush) override;

    // A glyph's kind, size and look: plain numbers, as glyphs are looked up for every cell drawn.
    struct GlyphKey {
        int kind = 0;
        int width = 0;
        int height = 0;
        std::array<int, 4> values{};
        friend bool operator==(const GlyphKey&, const GlyphKey&) = default;
        friend size_t qHash(const GlyphKey& key, size_t seed = 0) {
            return qHashMulti(seed, key.kind, key.width, key.height, key.values[0], key.values[1],
                              key.values[2], key.values[3]);
        }
    };

private:
    // Draws a glyph of area's size through paint once, keeps it under key, and blends it in.
    void DrawCached(Port& port, const Rect& area, const GlyphKey& key,
                    const std::function<void(QPainter&)>& paint);

    QHash<GlyphKey, QImage> glyphs_;
};

} // namespace platform::graphics
