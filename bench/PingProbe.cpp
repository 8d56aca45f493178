// How long a window leaves a person waiting, measured from outside: every 10 ms the window is sent
// the window manager's liveness check (_NET_WM_PING), which the toolkit answers from the window's
// own thread, and each round trip is timed. A window whose thread is busy answers late; the
// longest round trip is the longest time it did not answer.
//   ping_probe WINDOW SECONDS    (WINDOW as xdotool gives it, decimal or 0x-hex)
// Prints one line: pings sent and answered, the longest round trip and when it began, the 99th
// percentile and how many round trips took longer than 100 ms; then when each of those began.
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <poll.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto interval = std::chrono::milliseconds(10);
// Answers still missing this long after the last ping count as never answered.
constexpr auto grace = std::chrono::seconds(2);

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: ping_probe WINDOW SECONDS\n");
        return 2;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const auto duration = std::chrono::duration<double>(std::atof(argv[2]));
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "ping_probe: no X display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    // The answer is sent to the root window, for whoever watches its structure or its sub-windows.
    XSelectInput(display, root, StructureNotifyMask | SubstructureNotifyMask);

    std::vector<Clock::time_point> sent;
    std::vector<std::optional<Clock::duration>> roundTrips;
    const Clock::time_point start = Clock::now(),
                            end = start + std::chrono::duration_cast<Clock::duration>(duration);
    Clock::time_point next = start;
    size_t unanswered = 0;
    for (;;) {
        const Clock::time_point now = Clock::now();
        const bool sending = now < end;
        if (!sending && (unanswered == 0 || now >= end + grace))
            break;
        if (sending && now >= next) {
            XEvent event{};
            event.xclient.type = ClientMessage;
            event.xclient.window = window;
            event.xclient.message_type = protocols;
            event.xclient.format = 32;
            event.xclient.data.l[0] = long(ping);
            event.xclient.data.l[1] = CurrentTime;
            event.xclient.data.l[2] = long(window);
            event.xclient.data.l[3] = long(sent.size()); // which ping, echoed back
            XSendEvent(display, window, False, NoEventMask, &event);
            XFlush(display);
            sent.push_back(now);
            roundTrips.emplace_back();
            ++unanswered;
            next += interval;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - Clock::now()).count();
        if (!XPending(display))
            poll(&connection, 1, int(std::clamp<long long>(wait, 0, 10)));
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            const XClientMessageEvent &message = event.xclient;
            if (event.type != ClientMessage || message.message_type != protocols ||
                Atom(message.data.l[0]) != ping || Window(message.data.l[2]) != window)
                continue;
            const size_t which = size_t(message.data.l[3]);
            if (which < sent.size() && !roundTrips[which]) {
                roundTrips[which] = Clock::now() - sent[which];
                --unanswered;
            }
        }
    }

    std::vector<double> answered;
    size_t longest = 0;
    for (size_t i = 0; i < roundTrips.size(); ++i) {
        if (!roundTrips[i])
            continue;
        answered.push_back(Milliseconds(*roundTrips[i]));
        if (!roundTrips[longest] || *roundTrips[i] > *roundTrips[longest])
            longest = i;
    }
    if (answered.empty()) {
        std::printf("pings %zu, none answered\n", sent.size());
        return 1;
    }
    std::vector<double> sorted = answered;
    std::sort(sorted.begin(), sorted.end());
    const auto slow = std::count_if(sorted.begin(), sorted.end(), [](double ms) { return ms > 100; });
    std::printf("pings %zu, answered %zu, longest %.1f ms (sent at %.2f s), 99th percentile %.1f ms, "
                "over 100 ms: %td\n",
                sent.size(), answered.size(), Milliseconds(*roundTrips[longest]),
                std::chrono::duration<double>(sent[longest] - start).count(),
                sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)], slow);
    for (size_t i = 0; i < roundTrips.size(); ++i) {
        if (roundTrips[i] && *roundTrips[i] > std::chrono::milliseconds(100))
            std::printf("  at %.2f s: %.1f ms\n", std::chrono::duration<double>(sent[i] - start).count(),
                        Milliseconds(*roundTrips[i]));
    }
    XCloseDisplay(display);
    return answered.size() == sent.size() ? 0 : 1;
}
