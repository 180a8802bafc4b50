// Times, on an X display, how long a program takes from being started to its
// first top-level window being mapped, and reads its peak resident memory a
// second later. Usage: startzeit RUNS PROGRAM [ARGS...]; prints the medians.
#include <X11/Xlib.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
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

template <typename T> T median(std::vector<T> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const int laeufe = std::atoi(argv[1]);
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "startzeit: no X display\n");
        return 2;
    }
    const Window wurzel = DefaultRootWindow(display);
    XSelectInput(display, wurzel, SubstructureNotifyMask);
    XSync(display, True);

    std::vector<double> zeiten;
    std::vector<long> speicher;
    for (int lauf = 0; lauf < laeufe; ++lauf) {
        XSync(display, True); // forget events of the previous run
        const auto start = std::chrono::steady_clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            execv(argv[2], argv + 2);
            _exit(127);
        }
        XEvent ereignis;
        for (;;) {
            XNextEvent(display, &ereignis);
            if (ereignis.type == MapNotify && ereignis.xmap.event == wurzel)
                break;
        }
        const auto gemappt = std::chrono::steady_clock::now();
        zeiten.push_back(std::chrono::duration<double, std::milli>(gemappt - start).count());
        std::this_thread::sleep_for(std::chrono::seconds(1));
        speicher.push_back(vmHwmKiB(pid));
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    XCloseDisplay(display);
    std::string befehl = argv[2];
    for (int i = 3; i < argc; ++i)
        befehl += std::string(" ") + argv[i];
    std::printf("%s: start to mapped window %.1f ms (median of %d), VmHWM %ld KiB\n",
                befehl.c_str(), median(zeiten), laeufe, median(speicher));
    return 0;
}
