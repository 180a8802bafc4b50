#pragma once

#include <QDialog>

#include <functional>

// How a wrapper runs the modal dialog it has prepared, one way for all of
// them: it holds a DialogRunner set by its setDialogRunner(), runs the dialog
// through runDialog() and then reads the dialog as it was left. A runner does
// what QDialog::exec() does and returns the same, the dialog's
// QDialog::DialogCode; one that answers instead of a person (a test) adjusts
// the dialog and ends it with accept() or reject(). Empty, the dialog runs
// modally with exec().
template <typename Dialog> using DialogRunner = std::function<int(Dialog &dialog)>;

template <typename Dialog> int runDialog(const DialogRunner<Dialog> &runner, Dialog &dialog)
{
    return runner ? runner(dialog) : dialog.exec();
}
