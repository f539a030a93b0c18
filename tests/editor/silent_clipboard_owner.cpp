// An owner of the X clipboard that lists the menu format among its targets
// and never sends the data: what a hung or hostile program looks like to
// Paste. Prints "owner" once it holds the clipboard, then answers only the
// TARGETS requests until it loses the clipboard or is ended.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return 1;
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    const Atom targets = XInternAtom(display, "TARGETS", False);
    const Atom menu = XInternAtom(display, "SRA_MENU_DATA", False);
    XSetSelectionOwner(display, clipboard, window, CurrentTime);
    if (XGetSelectionOwner(display, clipboard) != window)
        return 1;
    std::printf("owner\n");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == SelectionClear)
            return 0;
        if (event.type != SelectionRequest || event.xselectionrequest.target != targets)
            continue; // the menu data is never sent
        const XSelectionRequestEvent& request = event.xselectionrequest;
        Atom offered[] = {targets, menu};
        XChangeProperty(display, request.requestor, request.property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(offered), 2);
        XEvent answer{};
        answer.xselection.type = SelectionNotify;
        answer.xselection.display = display;
        answer.xselection.requestor = request.requestor;
        answer.xselection.selection = request.selection;
        answer.xselection.target = request.target;
        answer.xselection.property = request.property;
        answer.xselection.time = request.time;
        XSendEvent(display, request.requestor, False, 0, &answer);
        XFlush(display);
    }
}
