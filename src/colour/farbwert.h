#pragma once

#include <cstdint>
#include <string>

// A colour as the toolkit stores it: red in bits 0-7, green in 8-15, blue in
// 16-23. RGB colours have a zero top byte; system colours and the default
// colour marker carry a non-zero one and are passed through unchanged.
class Farbwert
{
public:
    constexpr Farbwert() = default;
    constexpr explicit Farbwert(std::uint32_t wert) : m_wert(wert) {}

    // Only the low 8 bits of each channel count, so out-of-range values wrap.
    static constexpr Farbwert ausKanaelen(int rot, int gruen, int blau)
    {
        return Farbwert(std::uint32_t(rot & 0xFF) | std::uint32_t(gruen & 0xFF) << 8 |
                        std::uint32_t(blau & 0xFF) << 16);
    }

    constexpr std::uint32_t wert() const { return m_wert; }
    constexpr int rot() const { return int(m_wert & 0xFF); }
    constexpr int gruen() const { return int(m_wert >> 8 & 0xFF); }
    constexpr int blau() const { return int(m_wert >> 16 & 0xFF); }

    // RRGGBB in upper case; the top byte is ignored.
    std::string text() const;

    friend constexpr bool operator==(Farbwert a, Farbwert b) { return a.m_wert == b.m_wert; }
    friend constexpr bool operator!=(Farbwert a, Farbwert b) { return a.m_wert != b.m_wert; }

private:
    std::uint32_t m_wert = 0;
};

// Named colours of the layout, with the toolkit's usual RGB values.
namespace Farben {
constexpr Farbwert Schwarz = Farbwert::ausKanaelen(0, 0, 0);
constexpr Farbwert Rot = Farbwert::ausKanaelen(255, 0, 0);
constexpr Farbwert Limone = Farbwert::ausKanaelen(0, 255, 0);
constexpr Farbwert Blau = Farbwert::ausKanaelen(0, 0, 255);
constexpr Farbwert Silber = Farbwert::ausKanaelen(192, 192, 192);
constexpr Farbwert Weiss = Farbwert::ausKanaelen(255, 255, 255);
// The marker for "the control's default colour"; its low bytes are zero.
constexpr Farbwert Standard = Farbwert(0x20000000);
} // namespace Farben
