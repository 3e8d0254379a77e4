/*
 * Tells whether the first and third mouse buttons are exchanged, by asking the X server for its
 * pointer mapping over the application's xcb connection and testing the map with
 * pointerMapSwapped. Without xcb support built in, on another platform, or when the server gives
 * no reply, the answer is false.
 */
#include "chrome/pointer_buttons.h"

#include <QGuiApplication>

#if ZEM_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace zem::chrome {

bool pointerMapSwapped(const uint8_t* map, int length)
{
    // Only entries 0 and 2 are checked: {3, 2, 1} and {3, 9, 1} are true, {1, 2, 3} is false. A
    // map shorter than three is never swapped.
    return map && length >= 3 && map[0] == 3 && map[2] == 1;
}

bool pointerButtonsSwapped()
{
#if ZEM_HAVE_XCB
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    xcb_get_pointer_mapping_reply_t* reply =
        xcb_get_pointer_mapping_reply(connection, xcb_get_pointer_mapping(connection), nullptr);
    if (!reply)
        return false;
    const bool swapped =
        pointerMapSwapped(xcb_get_pointer_mapping_map(reply), xcb_get_pointer_mapping_map_length(reply));
    // xcb replies are malloc-allocated and freed by the caller with free().
    std::free(reply);
    return swapped;
#else
    return false;
#endif
}

} // namespace zem::chrome
