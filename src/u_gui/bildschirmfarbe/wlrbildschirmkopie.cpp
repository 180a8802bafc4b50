// Screencopy through libwayland-client and the wlr-screencopy protocol.
#include "wlrbildschirmkopie.h"

#include "wlr-screencopy-unstable-v1-client-protocol.h"

#include <wayland-client.h>

#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {
// How long the compositor may take to answer before the capture counts as failed.
constexpr int AntwortFrist = 5000;

// An output and the name it reports. The name stays empty where the compositor offers wl_output
// only in version 3, which has no name event.
struct Ausgang
{
    wl_output *output = nullptr;
    QString name;
};

// The globals of one connection, and everything bound from them.
struct Verbindung
{
    // Null when no compositor can be reached; globaleHolen() checks this before anything else uses
    // the connection.
    wl_display *anzeige = wl_display_connect(nullptr);
    wl_registry *registry = nullptr;
    wl_shm *shm = nullptr;
    zwlr_screencopy_manager_v1 *kopie = nullptr;
    std::vector<Ausgang> ausgaenge;

    Verbindung() = default;
    Verbindung(const Verbindung &) = delete;
    Verbindung &operator=(const Verbindung &) = delete;
    // What was bound goes first and the display last, since destroying a proxy still needs its
    // connection. Where connecting failed, the other members are still null or empty and nothing
    // is called.
    ~Verbindung()
    {
        for (const Ausgang &a : ausgaenge)
            wl_output_release(a.output);
        if (kopie)
            zwlr_screencopy_manager_v1_destroy(kopie);
        if (shm)
            wl_shm_destroy(shm);
        if (registry)
            wl_registry_destroy(registry);
        if (anzeige)
            wl_display_disconnect(anzeige);
    }
};

// Runs for each global the compositor announces, and keeps the first usable screencopy manager,
// the first wl_shm and the outputs from version 3 on. A screencopy older than 3 leaves kopie null,
// so vorhanden() says no. An output offered in version 3 is bound as 3, one offered in version 5
// as 4.
void global(void *daten, wl_registry *registry, uint32_t name, const char *schnittstelle,
            uint32_t version)
{
    auto *v = static_cast<Verbindung *>(daten);
    if (std::strcmp(schnittstelle, zwlr_screencopy_manager_v1_interface.name) == 0 && !v->kopie) {
        // Version 3 announces every buffer type before the copy is asked for.
        if (version >= 3)
            v->kopie = static_cast<zwlr_screencopy_manager_v1 *>(
                wl_registry_bind(registry, name, &zwlr_screencopy_manager_v1_interface, 3));
    } else if (std::strcmp(schnittstelle, wl_shm_interface.name) == 0 && !v->shm) {
        v->shm = static_cast<wl_shm *>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
    } else if (std::strcmp(schnittstelle, wl_output_interface.name) == 0 && version >= 3) {
        // Version 4 tells the output's name; release() needs 3.
        v->ausgaenge.push_back({static_cast<wl_output *>(wl_registry_bind(
                                    registry, name, &wl_output_interface, std::min(version, 4u))),
                                {}});
    }
}

void globalWeg(void *, wl_registry *, uint32_t) {}

const wl_registry_listener registryHoerer = {global, globalWeg};

void outputName(void *daten, wl_output *, const char *name)
{
    static_cast<Ausgang *>(daten)->name = QString::fromUtf8(name);
}

// The entries follow the protocol's event order: geometry, mode, done, scale, name, description.
// libwayland aborts on an event whose entry is null, so the events of no interest get empty
// functions.
const wl_output_listener outputHoerer = {
    [](void *, wl_output *, int32_t, int32_t, int32_t, int32_t, int32_t, const char *, const char *,
       int32_t) {},
    [](void *, wl_output *, uint32_t, int32_t, int32_t, int32_t) {},
    [](void *, wl_output *) {},
    [](void *, wl_output *, int32_t) {},
    outputName,
    [](void *, wl_output *, const char *) {},
};

// Reads what the compositor sent, waiting for it at most AntwortFrist.
bool warten(wl_display *anzeige)
{
    // prepare_read refuses while events are still queued, so these are dispatched first. Otherwise
    // poll could sleep although the awaited event had already been read.
    while (wl_display_prepare_read(anzeige) != 0) {
        if (wl_display_dispatch_pending(anzeige) < 0)
            return false;
    }
    // Sends the requests still sitting in our buffer, such as the captures and the copy asked for
    // in frameBufferDone(). Without it poll would wait for answers to questions never sent.
    wl_display_flush(anzeige);
    pollfd fd = {wl_display_get_fd(anzeige), POLLIN, 0};
    // A timeout and a poll error end alike. The announced read must then be cancelled, as each
    // successful prepare_read needs either a read or a cancel.
    if (poll(&fd, 1, AntwortFrist) <= 0) {
        wl_display_cancel_read(anzeige);
        return false;
    }
    return wl_display_read_events(anzeige) == 0 && wl_display_dispatch_pending(anzeige) >= 0;
}

// One roundtrip fetches the whole list, because the globals are sent before the answer to the
// sync. The binds made in global() are only queued by then, so the outputs' own events come with a
// later roundtrip, when aufnehmen() has set their listener.
bool globaleHolen(Verbindung &v)
{
    if (!v.anzeige)
        return false;
    v.registry = wl_display_get_registry(v.anzeige);
    wl_registry_add_listener(v.registry, &registryHoerer, &v);
    return wl_display_roundtrip(v.anzeige) >= 0;
}

// One output's capture, from the request to the copied pixels.
struct Aufnahme
{
    wl_shm *shm = nullptr;
    zwlr_screencopy_frame_v1 *frame = nullptr;
    // Format_Invalid until frameBuffer() has met a buffer type we can read; this also marks the
    // sizes below as unset.
    QImage::Format format = QImage::Format_Invalid;
    uint32_t shmFormat = 0;
    int breite = 0;
    int hoehe = 0;
    int zeilenlaenge = 0;
    bool umgedreht = false;
    // fertig ends the waiting, bereit says that the pixels are there. A capture that is fertig
    // without being bereit has failed.
    bool bereit = false;
    bool fertig = false;
    // mmap reports failure as MAP_FAILED rather than null, so the same value stands for "not
    // mapped".
    void *speicher = MAP_FAILED;
    wl_buffer *puffer = nullptr;

    Aufnahme() = default;
    Aufnahme(const Aufnahme &) = delete;
    Aufnahme &operator=(const Aufnahme &) = delete;
    ~Aufnahme()
    {
        if (puffer)
            wl_buffer_destroy(puffer);
        // Takes the length from the same product as pufferAnlegen(), so zeilenlaenge and hoehe
        // must not change once the memory is mapped.
        if (speicher != MAP_FAILED)
            munmap(speicher, size_t(zeilenlaenge) * size_t(hoehe));
        if (frame)
            zwlr_screencopy_frame_v1_destroy(frame);
    }

    QImage bild() const
    {
        const QImage geteilt(static_cast<const uchar *>(speicher), breite, hoehe, zeilenlaenge,
                             format);
        // A deep copy: the shared memory goes with this capture.
        return umgedreht ? geteilt.mirrored(false, true) : geteilt.copy();
    }
};

// The little-endian 32-bit formats, as QImage reads them; alpha is ignored.
QImage::Format bildFormat(uint32_t format)
{
    // The Wayland names describe a 32-bit word, lowest byte last: XRGB8888 lies in memory as B, G,
    // R, X, which is RGB32 on a little-endian machine. XBGR8888 lies there as R, G, B, X, which is
    // RGBX8888.
    switch (format) {
    case WL_SHM_FORMAT_XRGB8888:
    case WL_SHM_FORMAT_ARGB8888:
        return QImage::Format_RGB32;
    case WL_SHM_FORMAT_XBGR8888:
    case WL_SHM_FORMAT_ABGR8888:
        return QImage::Format_RGBX8888;
    default:
        return QImage::Format_Invalid;
    }
}

// The buffer in memory that no file names: a memfd, shared with the compositor.
bool pufferAnlegen(Aufnahme &a)
{
    // The row length counts bytes and may include padding, so it is used instead of the width:
    // rows of 7680 bytes times 1080 rows give 8294400 bytes.
    const size_t groesse = size_t(a.zeilenlaenge) * size_t(a.hoehe);
    const int fd = memfd_create("chromela-bildschirm", MFD_CLOEXEC);
    if (fd < 0)
        return false;
    // A new memfd is empty, and touching a mapping beyond its end would kill the program, so it
    // gets its size first. If that fails, speicher is still MAP_FAILED and the next check catches
    // both cases.
    if (ftruncate(fd, off_t(groesse)) == 0)
        a.speicher = mmap(nullptr, groesse, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (a.speicher == MAP_FAILED) {
        close(fd);
        return false;
    }
    wl_shm_pool *pool = wl_shm_create_pool(a.shm, fd, int32_t(groesse));
    a.puffer = wl_shm_pool_create_buffer(pool, 0, a.breite, a.hoehe, a.zeilenlaenge, a.shmFormat);
    // The buffer keeps the pool's memory alive, and libwayland duplicated the descriptor when the
    // request was made. Pool and descriptor can therefore both go now, while our mapping stays
    // until the capture is destroyed.
    wl_shm_pool_destroy(pool);
    close(fd);
    return true;
}

void frameBuffer(void *daten, zwlr_screencopy_frame_v1 *, uint32_t format, uint32_t breite,
                 uint32_t hoehe, uint32_t zeilenlaenge)
{
    auto *a = static_cast<Aufnahme *>(daten);
    // The first readable type wins. Later announcements are ignored, so format, sizes and row
    // length all belong to the same one.
    if (a->format != QImage::Format_Invalid || bildFormat(format) == QImage::Format_Invalid)
        return;
    a->format = bildFormat(format);
    a->shmFormat = format;
    a->breite = int(breite);
    a->hoehe = int(hoehe);
    a->zeilenlaenge = int(zeilenlaenge);
}

void frameFlags(void *daten, zwlr_screencopy_frame_v1 *, uint32_t flags)
{
    static_cast<Aufnahme *>(daten)->umgedreht = flags & ZWLR_SCREENCOPY_FRAME_V1_FLAGS_Y_INVERT;
}

void frameReady(void *daten, zwlr_screencopy_frame_v1 *, uint32_t, uint32_t, uint32_t)
{
    auto *a = static_cast<Aufnahme *>(daten);
    a->bereit = true;
    a->fertig = true;
}

void frameFailed(void *daten, zwlr_screencopy_frame_v1 *)
{
    static_cast<Aufnahme *>(daten)->fertig = true;
}

// Every buffer type is announced: copy into one we can read, if there is one.
void frameBufferDone(void *daten, zwlr_screencopy_frame_v1 *frame)
{
    // Without a readable format or a buffer the capture ends here as failed, since no copy is
    // requested and no ready event would follow. Otherwise frameReady() or frameFailed() ends it.
    auto *a = static_cast<Aufnahme *>(daten);
    if (a->format == QImage::Format_Invalid || !pufferAnlegen(*a)) {
        a->fertig = true;
        return;
    }
    zwlr_screencopy_frame_v1_copy(frame, a->puffer);
}

const zwlr_screencopy_frame_v1_listener frameHoerer = {
    frameBuffer,
    frameFlags,
    frameReady,
    frameFailed,
    [](void *, zwlr_screencopy_frame_v1 *, uint32_t, uint32_t, uint32_t, uint32_t) {},
    [](void *, zwlr_screencopy_frame_v1 *, uint32_t, uint32_t, uint32_t) {},
    frameBufferDone,
};
} // namespace

bool WlrBildschirmkopie::vorhanden()
{
    Verbindung v;
    return globaleHolen(v) && v.kopie && v.shm;
}

std::vector<WlrBildschirmkopie::Ausgabe> WlrBildschirmkopie::aufnehmen()
{
    Verbindung v;
    if (!globaleHolen(v) || !v.kopie || !v.shm || v.ausgaenge.empty())
        return {};
    for (Ausgang &a : v.ausgaenge)
        wl_output_add_listener(a.output, &outputHoerer, &a);
    // The outputs' names; every output is then asked at once, so all pictures
    // show the same moment.
    if (wl_display_roundtrip(v.anzeige) < 0)
        return {};
    // Declared after v, so the captures are destroyed while the connection still exists. Each has
    // its own allocation because the listener keeps its address, which a growing vector of plain
    // values would change.
    std::vector<std::unique_ptr<Aufnahme>> aufnahmen;
    for (const Ausgang &a : v.ausgaenge) {
        auto aufnahme = std::make_unique<Aufnahme>();
        aufnahme->shm = v.shm;
        // The 0 leaves the pointer out of the picture.
        aufnahme->frame = zwlr_screencopy_manager_v1_capture_output(v.kopie, 0, a.output);
        zwlr_screencopy_frame_v1_add_listener(aufnahme->frame, &frameHoerer, aufnahme.get());
        aufnahmen.push_back(std::move(aufnahme));
    }
    const auto alleFertig = [&] {
        return std::all_of(aufnahmen.begin(), aufnahmen.end(),
                           [](const auto &a) { return a->fertig; });
    };
    // AntwortFrist applies to each wait, not to the whole loop: every batch of events starts it
    // anew.
    while (!alleFertig()) {
        if (!warten(v.anzeige))
            return {};
    }
    std::vector<Ausgabe> ausgaben;
    // Captures were added in the order of ausgaenge, so index i means the same output in both. One
    // failed capture discards the others too, and the caller never gets a partial list.
    for (std::size_t i = 0; i < aufnahmen.size(); ++i) {
        if (!aufnahmen[i]->bereit)
            return {};
        ausgaben.push_back({v.ausgaenge[i].name, aufnahmen[i]->bild()});
    }
    return ausgaben;
}
