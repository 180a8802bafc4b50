#pragma once

#include <span>

class QWidget;
class TForm1;

// Gives screen readers a name for every registered control of the window.
// Qt already names buttons, check boxes, group boxes and labels after their
// caption, and a control inside a group box or with a label buddy after that
// caption, each time it is asked, so changing captions are followed without
// help. For a control still without a name this pass makes the label just
// before it in its parent its buddy (a name that follows the label's text),
// names a tab page after its tab, and otherwise takes the first line of the
// hint, which does not change. Descriptions need nothing: Qt falls back to the
// tooltip, and shapes describe their fill themselves. Multi-line fields pass
// Tab on, so that the keyboard reaches every control. Each panel of the
// element column, given in the rows' order (0 the background), is named as its
// element. Run once, after the window is built.
void barrierefreiheitEinrichten(TForm1 *fenster, std::span<QWidget *const> elementzeilen);
