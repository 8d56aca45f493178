// Finds and closes a top-level window on an X server, as a user (or a window manager) would:
//   x11window wait TITLE SECONDS   prints "ID WIDTHxHEIGHT" once a window with that title is mapped
//   x11window close ID             asks the window to close (WM_DELETE_WINDOW)
// Waiting is driven by the server's map notifications, so it returns as soon as the window is up.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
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
    else if (argc == 3 && std::strcmp(argv[1], "close") == 0)
        code = Close(display, std::strtoul(argv[2], nullptr, 0));
    else
        std::fprintf(stderr, "usage: x11window wait TITLE SECONDS | x11window close ID\n");
    XCloseDisplay(display);
    return code;
}
