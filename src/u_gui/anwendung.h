#pragma once

// Names the application and points Qt's user settings at nothing, so that no
// dialog of Qt's writes a settings file (the program keeps no settings). Call
// once, right after the QApplication is created.
void anwendungEinrichten();
