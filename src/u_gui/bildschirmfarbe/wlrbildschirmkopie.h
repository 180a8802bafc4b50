#pragma once

#include <QImage>
#include <QString>

#include <vector>

// Pictures of the screen on wlroots desktops (sway, Hyprland, river, Wayfire)
// through their screencopy protocol, on a Wayland connection of our own. Both
// functions block until the compositor has answered: call them off the
// window's thread. Built without libwayland-client, there is never any.
namespace WlrBildschirmkopie {

// Whether the compositor offers screencopy.
bool vorhanden();

struct Ausgabe
{
    // The output's name, as QScreen::name() gives it.
    QString name;
    // In the output's physical pixels, upright, without the pointer.
    QImage bild;
};

// Every output's picture, all taken before this returns; empty when any
// capture failed.
std::vector<Ausgabe> aufnehmen();

} // namespace WlrBildschirmkopie
