/* Waits until the X screen shows given colours at given points: the first painted frame of a
 * window whose settled pixels are known. Optionally starts a program first, or clicks a point
 * first, so that hyperfine can time "start to first paint" and "click to first paint".
 *   paint-wait [--click X,Y] [--pids FILE] [--run PROGRAM ARG...] -- X,Y,RRGGBB...
 * With --run, the program and everything it started are killed once the colours show, and their
 * ids are written to FILE, so that the next run can wait for them to be gone. Exits 1 after 60 s.
 * Build: cc -O2 -o paint-wait paint-wait.c -lX11 -lXtst */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <dirent.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

struct point { int x, y; unsigned long rgb; };

static double now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

static pid_t parent_of(pid_t pid) {
    char path[64], line[512];
    snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
    FILE *f = fopen(path, "r");
    if (!f) return -1;
    size_t n = fread(line, 1, sizeof line - 1, f);
    fclose(f);
    line[n] = 0;
    char *close = strrchr(line, ')');
    return close ? (pid_t)atoi(close + 4) : -1;
}

/* The process and every descendant, killed; their ids go to the file. */
static void kill_tree(pid_t root, const char *pids_file) {
    pid_t found[4096];
    int count = 0;
    found[count++] = root;
    DIR *proc = opendir("/proc");
    struct dirent *entry;
    while (proc && (entry = readdir(proc)) && count < 4096) {
        pid_t pid = (pid_t)atoi(entry->d_name);
        if (pid <= 1) continue;
        for (pid_t up = parent_of(pid); up > 1; up = parent_of(up)) {
            if (up == root) { found[count++] = pid; break; }
        }
    }
    if (proc) closedir(proc);
    FILE *out = pids_file ? fopen(pids_file, "w") : NULL;
    for (int i = 0; i < count; ++i) {
        kill(found[i], SIGKILL);
        if (out) fprintf(out, "%d\n", (int)found[i]);
    }
    kill(-root, SIGKILL);
    if (out) fclose(out);
}

int main(int argc, char **argv) {
    int click_x = -1, click_y = -1, first_point = argc;
    char **run = NULL;
    const char *pids_file = NULL;
    for (int i = 1; i < argc; ++i) {
        if (!strcmp(argv[i], "--click") && i + 1 < argc) {
            sscanf(argv[++i], "%d,%d", &click_x, &click_y);
        } else if (!strcmp(argv[i], "--pids") && i + 1 < argc) {
            pids_file = argv[++i];
        } else if (!strcmp(argv[i], "--run")) {
            run = &argv[i + 1];
            while (i < argc && strcmp(argv[i], "--")) ++i;
            if (i < argc) argv[i] = NULL;
            first_point = i + 1;
            break;
        } else if (!strcmp(argv[i], "--")) {
            first_point = i + 1;
            break;
        }
    }
    struct point points[16];
    int count = 0;
    for (int i = first_point; i < argc && count < 16; ++i) {
        if (sscanf(argv[i], "%d,%d,%lx", &points[count].x, &points[count].y, &points[count].rgb) == 3) ++count;
    }
    if (count == 0) { fprintf(stderr, "paint-wait: no points\n"); return 2; }

    Display *display = XOpenDisplay(NULL);
    if (!display) { fprintf(stderr, "paint-wait: no display\n"); return 2; }
    Window root = DefaultRootWindow(display);
    pid_t child = -1;
    if (run) {
        child = fork();
        if (child == 0) {
            setpgid(0, 0);
            execvp(run[0], run);
            _exit(127);
        }
    }
    if (click_x >= 0) {
        XTestFakeMotionEvent(display, -1, click_x, click_y, CurrentTime);
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XSync(display, False);
    }
    const double deadline = now() + 60;
    int shown = 0;
    while (!shown && now() < deadline) {
        shown = 1;
        for (int i = 0; i < count && shown; ++i) {
            XImage *image = XGetImage(display, root, points[i].x, points[i].y, 1, 1, AllPlanes, ZPixmap);
            unsigned long value = image ? XGetPixel(image, 0, 0) & 0xffffff : 0;
            if (image) XDestroyImage(image);
            /* A difference of up to 3 in each component: scaling and colour conversion may round. */
            for (int shift = 0; shift < 24 && shown; shift += 8) {
                int seen = (int)((value >> shift) & 0xff), wanted = (int)((points[i].rgb >> shift) & 0xff);
                if (abs(seen - wanted) > 3) shown = 0;
            }
        }
        if (!shown) usleep(1000);
    }
    if (child > 0) kill_tree(child, pids_file);
    XCloseDisplay(display);
    return shown ? 0 : 1;
}
