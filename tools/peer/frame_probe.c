/* frame_probe.c - preloaded into an SDL2 game (LD_PRELOAD) to time it from the
 * outside, the same way for any game that draws through an SDL_Renderer.
 *
 * Around every SDL_RenderPresent it:
 *   - notes when the first frame was shown and when a frame first had content
 *     (1% and 50% of sampled pixels brighter than black), in ms after
 *     PROBE_T0_NS (the launcher's CLOCK_REALTIME in ns);
 *   - holds presents to PROBE_CAP_FPS per second (0: no hold);
 *   - sends key presses: PROBE_KEYS="5:Return,40:Space" presses at that frame,
 *     releases three frames later;
 *   - notes the longest gap between two presents, and frames per second;
 *   - PROBE_PLAY_S seconds after the 50% frame, writes the CPU time and peak
 *     memory of that stretch and asks the game to quit (SDL_QUIT; a hard exit
 *     3 s later if it does not).
 * A file whose path holds PROBE_MARK is watched: when it is opened (or, with
 * PROBE_MARK_STAT=1, only looked at, as a game that keeps a parsed level does
 * before reusing it), the next present reports how long the screen stood still
 * around it ("touch ... stall_ms").
 * Every line goes to PROBE_LOG (else stderr) as "key value ...".
 * Build: cc -O2 -shared -fPIC -o frame_probe.so frame_probe.c -ldl $(sdl2-config --cflags) */
#define _GNU_SOURCE
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

static FILE *out;
static int ready;
static long long t0, first_shown, lit_at, full_at, quit_at, quit_sent, last_shown, deadline, second_start;
static long long longest_gap, longest_gap_at, frames, frames_in_play, frames_this_second;
static double cap, play_s;
static int checks;
static struct rusage at_full;
static volatile long long touched_at;
static volatile int touches;

static long long now_ns(void) {
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}
static double ms(long long ns) { return ns / 1e6; }
static double secs(const struct timeval *t) { return t->tv_sec + t->tv_usec / 1e6; }

static void setup(void) {
    if (ready) return;
    ready = 1;
    const char *log = getenv("PROBE_LOG");
    out = log ? fopen(log, "a") : NULL;
    if (!out) out = stderr;
    setvbuf(out, NULL, _IOLBF, 0);
    t0 = getenv("PROBE_T0_NS") ? atoll(getenv("PROBE_T0_NS")) : now_ns();
    cap = getenv("PROBE_CAP_FPS") ? atof(getenv("PROBE_CAP_FPS")) : 0;
    play_s = getenv("PROBE_PLAY_S") ? atof(getenv("PROBE_PLAY_S")) : 0;
    fprintf(out, "probe_ready_ms %.1f cap %.0f play_s %.1f\n", ms(now_ns() - t0), cap, play_s);
}

/* -- the watched file ------------------------------------------------------ */
static void touch(const char *path, int by_stat) {
    const char *mark = getenv("PROBE_MARK");
    if (!path || !mark || !*mark || !strstr(path, mark)) return;
    if (by_stat && !(getenv("PROBE_MARK_STAT") && atoi(getenv("PROBE_MARK_STAT")))) return;
    if (!touched_at) touched_at = now_ns();
    touches++;
}
/* The next definition of this very function (the game's libc or SDL). */
#define NEXT(fn) static __typeof__(&fn) real; if (!real) real = (__typeof__(&fn))dlsym(RTLD_NEXT, #fn)
static mode_t mode_arg(int flags, va_list ap) { return (flags & (O_CREAT | O_TMPFILE)) ? va_arg(ap, mode_t) : 0; }
int open(const char *p, int fl, ...) {
    NEXT(open);
    va_list ap; va_start(ap, fl); mode_t m = mode_arg(fl, ap); va_end(ap);
    touch(p, 0);
    return real(p, fl, m);
}
int open64(const char *p, int fl, ...) {
    NEXT(open64);
    va_list ap; va_start(ap, fl); mode_t m = mode_arg(fl, ap); va_end(ap);
    touch(p, 0);
    return real(p, fl, m);
}
int openat(int dir, const char *p, int fl, ...) {
    NEXT(openat);
    va_list ap; va_start(ap, fl); mode_t m = mode_arg(fl, ap); va_end(ap);
    touch(p, 0);
    return real(dir, p, fl, m);
}
int openat64(int dir, const char *p, int fl, ...) {
    NEXT(openat64);
    va_list ap; va_start(ap, fl); mode_t m = mode_arg(fl, ap); va_end(ap);
    touch(p, 0);
    return real(dir, p, fl, m);
}
FILE *fopen(const char *p, const char *mode) {
    NEXT(fopen);
    touch(p, 0);
    return real(p, mode);
}
FILE *fopen64(const char *p, const char *mode) {
    NEXT(fopen64);
    touch(p, 0);
    return real(p, mode);
}
int stat(const char *p, struct stat *st) {
    NEXT(stat);
    touch(p, 1);
    return real(p, st);
}
int stat64(const char *p, struct stat64 *st) {
    NEXT(stat64);
    touch(p, 1);
    return real(p, st);
}

/* -- what the frames show ---------------------------------------------------- */
static double lit_share(const Uint8 *px, int w, int h, int pitch) {
    long seen = 0, lit = 0;
    for (int y = 0; y < h; y += 4)
        for (int x = 0; x < w; x += 4) {
            const Uint8 *q = px + (long)y * pitch + x * 4;
            int hi = q[0] > q[1] ? q[0] : q[1];
            if (q[2] > hi) hi = q[2];
            seen++;
            if (hi > 24) lit++;
        }
    return seen ? (double)lit / seen : 0;
}

static void look(SDL_Renderer *r) {
    if (full_at || checks >= 3000) return;
    int w, h;
    if (SDL_GetRendererOutputSize(r, &w, &h) != 0) return;
    Uint8 *buf = malloc((size_t)w * h * 4);
    if (!buf) return;
    if (SDL_RenderReadPixels(r, NULL, SDL_PIXELFORMAT_ABGR8888, buf, w * 4) == 0) {
        checks++;
        double share = lit_share(buf, w, h, w * 4);
        long long t = now_ns();
        if (!lit_at && share >= 0.01) {
            lit_at = t;
            fprintf(out, "lit_ms %.1f frame %lld share %.3f\n", ms(t - t0), frames, share);
        }
        if (share >= 0.5) {
            full_at = t;
            getrusage(RUSAGE_SELF, &at_full);
            fprintf(out, "full_ms %.1f frame %lld share %.3f\n", ms(t - t0), frames, share);
            if (play_s > 0) quit_at = t + (long long)(play_s * 1e9);
        }
    }
    free(buf);
}

static void hold(void) {
    if (cap <= 0) return;
    long long period = (long long)(1e9 / cap), t = now_ns();
    if (!deadline || t - deadline > period) deadline = t;  /* fell behind: start again from now */
    if (deadline > t) {
        struct timespec ts = {(time_t)(deadline / 1000000000LL), (long)(deadline % 1000000000LL)};
        clock_nanosleep(CLOCK_REALTIME, TIMER_ABSTIME, &ts, NULL);
    }
    deadline += period;
}

static void key(const char *name, int down) {
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = SDL_GetKeyFromName(name);
    e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
    SDL_PushEvent(&e);
}

static void send_keys(void) {
    const char *plan = getenv("PROBE_KEYS");
    if (!plan || !*plan) return;
    char buf[512];
    snprintf(buf, sizeof buf, "%s", plan);
    char *save = NULL;
    for (char *item = strtok_r(buf, ",", &save); item; item = strtok_r(NULL, ",", &save)) {
        char *colon = strchr(item, ':');
        if (!colon) continue;
        *colon = 0;
        long long at = atoll(item);
        if (frames == at) key(colon + 1, 1);
        if (frames == at + 3) key(colon + 1, 0);
    }
}

static void after(void) {
    long long t = now_ns();
    frames++;
    if (touched_at) {
        fprintf(out, "touch n %d at_ms %.1f to_frame_ms %.1f stall_ms %.1f\n", touches, ms(touched_at - t0),
                ms(t - touched_at), last_shown ? ms(t - last_shown) : ms(t - t0));
        touched_at = 0;
    }
    if (!first_shown) {
        first_shown = second_start = t;
        fprintf(out, "first_frame_ms %.1f\n", ms(t - t0));
    } else if (t - last_shown > longest_gap) {
        longest_gap = t - last_shown;
        longest_gap_at = t;
    }
    last_shown = t;
    if (full_at) frames_in_play++;
    send_keys();
    frames_this_second++;
    if (t - second_start >= 1000000000LL) {
        fprintf(out, "fps_at_ms %.0f %.1f\n", ms(t - t0), frames_this_second * 1e9 / (t - second_start));
        frames_this_second = 0;
        second_start = t;
    }
    if (quit_at && t >= quit_at && !quit_sent) {
        double played = (t - full_at) / 1e9;
        struct rusage now;
        getrusage(RUSAGE_SELF, &now);
        double user = secs(&now.ru_utime) - secs(&at_full.ru_utime), sys = secs(&now.ru_stime) - secs(&at_full.ru_stime);
        fprintf(out, "play frames %lld secs %.3f fps %.2f longest_gap_ms %.1f at_ms %.0f\n", frames_in_play, played,
                frames_in_play / played, ms(longest_gap), ms(longest_gap_at - t0));
        fprintf(out, "cost user_s %.3f sys_s %.3f cpu_per_s %.4f cpu_ms_per_frame %.3f maxrss_kb %ld\n", user, sys,
                (user + sys) / played, 1000 * (user + sys) / frames_in_play, now.ru_maxrss);
        SDL_Event e;
        memset(&e, 0, sizeof e);
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
        quit_sent = t;
    }
    if (quit_sent && t - quit_sent > 3000000000LL) {
        fprintf(out, "hard_exit\n");
        fflush(out);
        _exit(0);
    }
}

void SDL_RenderPresent(SDL_Renderer *r) {
    NEXT(SDL_RenderPresent);
    setup();
    static int named;
    if (!named) {
        named = 1;
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(r, &info) == 0) fprintf(out, "renderer %s flags 0x%x\n", info.name, info.flags);
    }
    look(r);
    hold();
    real(r);
    after();
}
