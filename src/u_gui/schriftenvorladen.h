#pragma once

#include <thread>

// Sets up fontconfig (its configuration files and font caches, a fifth of
// the work up to the first paint) on a second thread while Qt connects to the
// display. Qt asks fontconfig when the window first measures text; a set-up
// still running then would be done a second time, so wait for it before
// building the window. Create it before the QApplication.
class SchriftenVorladen
{
public:
    SchriftenVorladen();
    ~SchriftenVorladen();
    SchriftenVorladen(const SchriftenVorladen &) = delete;
    SchriftenVorladen &operator=(const SchriftenVorladen &) = delete;

    // Returns once fontconfig is set up; at once when called again.
    void abwarten();

private:
    std::thread m_faden;
};
