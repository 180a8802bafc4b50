#pragma once

// Names the application, points Qt's user settings at nothing, so that no
// dialog of Qt's writes a settings file (the program keeps no settings), and
// loads Qt's own translations (qtbase_<language>) for the default locale, so
// that Qt's dialogs speak the user's language. Call right after the
// QApplication is created; calling again follows a changed default locale.
void anwendungEinrichten();
