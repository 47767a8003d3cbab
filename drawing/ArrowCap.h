// The size of the arrow cap that shapes put at the end of a pen, for a view's zoom.
#pragma once

struct ArrowCapSize {
    float length;
    float width;
};

// 6 by 3 pen units at a zoom of 4 and more; smaller below, down to 0.8 by 0.4, so that a
// zoomed-out drawing keeps visible but not overbearing arrows.
ArrowCapSize ArrowCapForZoom(double zoom);
