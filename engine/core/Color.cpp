/*
 * Converts between RGB and hue, saturation and value. One direction splits the hue circle into six
 * sectors and fills the channels from v and three levels derived from it; the other finds the
 * largest channel and has a shared helper turn the other two into an offset around that channel's
 * place on the circle. Neither keeps state or carries alpha across.
 */
#include "engine/core/Color.h"

#include <cmath>

#include "engine/core/Convert.h"

namespace engine {

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    Color c = white();
    if (s == 0.0f) {
        c.r = c.g = c.b = v;
        return c;
    }
    if (v == 0.0f) {
        c.r = c.g = c.b = 0.0f;
        return c;
    }
    c.r = c.g = c.b = 0.0f;
    // A hue of 0.25 gives 1.5, so sector 1 and t = 0.5; with s = v = 1 the result is (0.5, 1, 0).
    const float hSix = h * 6.0f;
    const int sector = toInt(std::floor(hSix));
    const float t = hSix - float(sector);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * t);
    const float u = v * (1.0f - s * (1.0f - t));
    switch (sector) {
        case -1:
        case 5: c.r = v; c.g = p; c.b = q; break;
        case 0:
        case 6: c.r = v; c.g = u; c.b = p; break;
        case 1: c.r = q; c.g = v; c.b = p; break;
        case 2: c.r = p; c.g = v; c.b = u; break;
        case 3: c.r = p; c.g = q; c.b = v; break;
        case 4: c.r = u; c.g = p; c.b = v; break;
        default: break;  // hue outside -1/6..7/6: black
    }
    if (!hdr) {
        c.r = Mathf::Clamp01(c.r);
        c.g = Mathf::Clamp01(c.g);
        c.b = Mathf::Clamp01(c.b);
    }
    return c;
}

namespace {

void toHsv(float offset, float dominant, float one, float two, float& h, float& s, float& v) {
    v = dominant;
    if (v == 0.0f) {
        s = 0.0f;
        h = 0.0f;
        return;
    }
    const float smallest = one > two ? two : one;
    const float diff = v - smallest;
    if (diff != 0.0f) {
        s = diff / v;
        h = offset + (one - two) / diff;
    } else {
        s = 0.0f;
        h = offset + (one - two);
    }
    h /= 6.0f;
    // When one is below two the hue can be negative: (1, 0, 0.5) gives -0.5 / 6, which wraps to
    // about 0.917.
    if (h < 0.0f) h += 1.0f;
}

}  // namespace

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
    if (rgb.b > rgb.g && rgb.b > rgb.r) {
        toHsv(4.0f, rgb.b, rgb.r, rgb.g, h, s, v);
    } else if (rgb.g > rgb.r) {
        toHsv(2.0f, rgb.g, rgb.b, rgb.r, h, s, v);
    } else {
        toHsv(0.0f, rgb.r, rgb.g, rgb.b, h, s, v);
    }
}

}  // namespace engine
