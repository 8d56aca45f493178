// Finds, looks at and closes a top-level window on an X server, as a user (or a window manager) would:
//   x11window wait TITLE SECONDS   prints "ID WIDTHxHEIGHT" once a window with that title is mapped
//   x11window pixel ID X Y         prints the colour shown at (X, Y) of the window as #RRGGBB
//   x11window shot ID FILE         saves what the window shows as a PNG picture
//   x11window close ID             asks the window to close (WM_DELETE_WINDOW)
// Waiting is driven by the server's map notifications, so it returns as soon as the window is up.
#include <QImage>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>

namespace {

std::string Title(Display *display, Window window)
{
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char *data = nullptr;
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    std::string title;
    for (Atom property : {netWmName, Atom(XA_WM_NAME)}) {
        if (XGetWindowProperty(display, window, property, 0, 1024, False, AnyPropertyType, &type, &format,
                               &count, &after, &data) == Success &&
            data) {
            title.assign(reinterpret_cast<char *>(data), count);
            XFree(data);
            if (!title.empty())
                break;
        }
    }
    return title;
}

bool Report(Display *display, Window window, const char *title)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable ||
        Title(display, window) != title)
        return false;
    std::printf("0x%lx %dx%d\n", window, attributes.width, attributes.height);
    return true;
}

bool FindMapped(Display *display, const char *title)
{
    Window root, parent, *children = nullptr;
    unsigned int count = 0;
    bool found = false;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && !found; ++i)
            found = Report(display, children[i], title);
        XFree(children);
    }
    return found;
}

int Wait(Display *display, const char *title, int seconds)
{
    // Listen first, then look, so that a window mapped in between is not missed.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    if (FindMapped(display, title))
        return 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (std::chrono::steady_clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            // The title may be set after mapping, so every notification is a reason to look again.
            if (FindMapped(display, title))
                return 0;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        poll(&connection, 1, static_cast<int>(left.count()) + 1);
    }
    std::fprintf(stderr, "no window titled \"%s\" within %d s\n", title, seconds);
    return 1;
}

// What the window shows, read back from the server; a null image when it cannot be read.
QImage Grab(Display *display, Window window, int x, int y, int width, int height)
{
    XImage *shown = XGetImage(display, window, x, y, width, height, AllPlanes, ZPixmap);
    if (!shown)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    const auto channel = [](unsigned long pixel, unsigned long mask) {
        const int shift = std::countr_zero(mask);
        const unsigned long max = mask >> shift;
        return static_cast<int>(((pixel & mask) >> shift) * 255 / max);
    };
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            const unsigned long pixel = XGetPixel(shown, column, row);
            image.setPixel(column, row,
                           qRgb(channel(pixel, shown->red_mask), channel(pixel, shown->green_mask),
                                channel(pixel, shown->blue_mask)));
        }
    XDestroyImage(shown);
    return image;
}

int Pixel(Display *display, Window window, int x, int y)
{
    const QImage image = Grab(display, window, x, y, 1, 1);
    if (image.isNull()) {
        std::fprintf(stderr, "cannot read the window's pixel at %d, %d\n", x, y);
        return 1;
    }
    std::printf("#%06X\n", image.pixel(0, 0) & 0xFFFFFFu);
    return 0;
}

int Shot(Display *display, Window window, const char *file)
{
    XWindowAttributes attributes;
    const QImage image = XGetWindowAttributes(display, window, &attributes)
                             ? Grab(display, window, 0, 0, attributes.width, attributes.height)
                             : QImage();
    if (image.isNull() || !image.save(QString::fromLocal8Bit(file), "PNG")) {
        std::fprintf(stderr, "cannot save the window's picture as %s\n", file);
        return 1;
    }
    return 0;
}

int Close(Display *display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 2;
    }
    int code = 2;
    if (argc == 4 && std::strcmp(argv[1], "wait") == 0)
        code = Wait(display, argv[2], std::atoi(argv[3]));
    else if (argc == 5 && std::strcmp(argv[1], "pixel") == 0)
        code = Pixel(display, std::strtoul(argv[2], nullptr, 0), std::atoi(argv[3]), std::atoi(argv[4]));
    else if (argc == 4 && std::strcmp(argv[1], "shot") == 0)
        code = Shot(display, std::strtoul(argv[2], nullptr, 0), argv[3]);
    else if (argc == 3 && std::strcmp(argv[1], "close") == 0)
        code = Close(display, std::strtoul(argv[2], nullptr, 0));
    else
        std::fprintf(stderr,
                     "usage: x11window wait TITLE SECONDS | pixel ID X Y | shot ID FILE | close ID\n");
    XCloseDisplay(display);
    return code;
}
