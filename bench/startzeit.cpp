// Times, on an X display, how long a program takes from being started to its
// first top-level window being mapped and to its first paint into it, the CPU
// time the program has used by then, and its peak resident memory a second
// later. With --gegen a second program runs by turns with the first, so that
// both meet the same load, and the ratios first : second are printed.
// Usage: startzeit RUNS PROGRAM [ARGS...] [--gegen PROGRAM [ARGS...]]
#include <X11/extensions/Xdamage.h>
#include <X11/Xlib.h>

#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

long vmHwmKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string zeile;
    while (std::getline(status, zeile)) {
        if (zeile.rfind("VmHWM:", 0) == 0)
            return std::stol(zeile.substr(6));
    }
    return -1;
}

// CPU time of all the process's threads so far, in ms: finer than the clock
// ticks of /proc/PID/stat, and hardly touched by other processes' load.
double cpuMs(pid_t pid)
{
    const std::string aufgaben = "/proc/" + std::to_string(pid) + "/task";
    DIR *verzeichnis = opendir(aufgaben.c_str());
    if (verzeichnis == nullptr)
        return -1;
    unsigned long long ns = 0;
    while (const dirent *eintrag = readdir(verzeichnis)) {
        if (eintrag->d_name[0] == '.')
            continue;
        std::ifstream schedstat(aufgaben + "/" + eintrag->d_name + "/schedstat");
        unsigned long long laufzeit = 0;
        if (schedstat >> laufzeit)
            ns += laufzeit;
    }
    closedir(verzeichnis);
    return double(ns) / 1e6;
}

template <typename T> T median(std::vector<T> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

// A window may be gone before its damage is asked for.
int fehlerUebergehen(Display *, XErrorEvent *)
{
    return 0;
}

struct Programm
{
    std::vector<char *> argumente; // null-terminated for execv
    std::vector<double> gemappt;
    std::vector<double> gemalt;
    std::vector<double> cpu;
    std::vector<long> speicher;

    std::string befehl() const
    {
        std::string text;
        for (char *a : argumente) {
            if (a == nullptr)
                break;
            if (!text.empty())
                text += ' ';
            text += a;
        }
        return text;
    }
};

class Messung
{
public:
    explicit Messung(Display *display) : m_display(display), m_wurzel(DefaultRootWindow(display))
    {
        int fehlerBasis = 0;
        if (!XDamageQueryExtension(display, &m_damageBasis, &fehlerBasis)) {
            std::fprintf(stderr, "startzeit: the X server has no DAMAGE extension\n");
            std::exit(2);
        }
        XSetErrorHandler(fehlerUebergehen);
        // Top-level windows are created, mapped and painted: all seen at the root.
        XSelectInput(display, m_wurzel, SubstructureNotifyMask);
        XSync(display, True);
    }

    void lauf(Programm &p)
    {
        XSync(m_display, True); // forget events of the previous run
        std::set<Window> sichtbar;
        const auto start = std::chrono::steady_clock::now();
        const auto ms = [start] {
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                             start)
                .count();
        };
        const pid_t pid = fork();
        if (pid == 0) {
            execv(p.argumente[0], p.argumente.data());
            _exit(127);
        }
        for (bool gemalt = false; !gemalt;) {
            XEvent e;
            XNextEvent(m_display, &e);
            if (e.type == CreateNotify && e.xcreatewindow.parent == m_wurzel) {
                // Before it is mapped, so no paint can slip past.
                XDamageCreate(m_display, e.xcreatewindow.window, XDamageReportNonEmpty);
            } else if (e.type == MapNotify && e.xmap.event == m_wurzel) {
                if (sichtbar.empty())
                    p.gemappt.push_back(ms());
                sichtbar.insert(e.xmap.window);
            } else if (e.type == m_damageBasis + XDamageNotify) {
                const auto *d = reinterpret_cast<const XDamageNotifyEvent *>(&e);
                if (sichtbar.count(d->drawable) != 0) {
                    p.gemalt.push_back(ms());
                    p.cpu.push_back(cpuMs(pid));
                    gemalt = true;
                }
            }
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));
        p.speicher.push_back(vmHwmKiB(pid));
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }

private:
    Display *m_display;
    Window m_wurzel;
    int m_damageBasis = 0;
};

void ausgeben(const Programm &p, int laeufe)
{
    std::printf("%s: mapped %.1f ms, first paint %.1f ms, CPU at first paint %.1f ms "
                "(medians of %d), VmHWM %ld KiB\n",
                p.befehl().c_str(), median(p.gemappt), median(p.gemalt), median(p.cpu), laeufe,
                median(p.speicher));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM [ARGS...] [--gegen PROGRAM [ARGS...]]\n",
                     argv[0]);
        return 2;
    }
    const int laeufe = std::atoi(argv[1]);
    std::vector<Programm> programme(1);
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gegen") == 0 && i + 1 < argc)
            programme.emplace_back();
        else
            programme.back().argumente.push_back(argv[i]);
    }
    for (Programm &p : programme)
        p.argumente.push_back(nullptr);

    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "startzeit: no X display\n");
        return 2;
    }
    Messung messung(display);
    for (int lauf = 0; lauf < laeufe; ++lauf) {
        for (Programm &p : programme)
            messung.lauf(p);
    }
    XCloseDisplay(display);

    for (const Programm &p : programme)
        ausgeben(p, laeufe);
    if (programme.size() == 2) {
        const Programm &a = programme[0];
        const Programm &b = programme[1];
        std::printf("ratio: first paint %.2f x, CPU at first paint %.2f x, VmHWM %.2f x\n",
                    median(a.gemalt) / median(b.gemalt), median(a.cpu) / median(b.cpu),
                    double(median(a.speicher)) / double(median(b.speicher)));
    }
    return 0;
}
