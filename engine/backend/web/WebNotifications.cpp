/*
 * Each reminder goes to the file schedule, which supplies the id, and then to a browser timer kept
 * in an array on Module. CancelAll empties both, and either change ends by requesting the copy to
 * IndexedDB.
 */
#include "engine/backend/web/WebNotifications.h"

#include "engine/backend/web/WebStorage.h"
#include "engine/log/Log.h"

#include <emscripten.h>

namespace engine {
namespace {

// Fire times are local ticks: the page's clock gives the local time the same way.
EM_JS(int, showAt, (double fireLocalTicks, const char* title, const char* body), {
    if (typeof Notification === 'undefined' || Notification.permission !== 'granted') return 0;
    const nowLocalMs = Date.now() - new Date().getTimezoneOffset() * 60000;
    const delay = Math.max(0, fireLocalTicks / 10000 - 62135596800000 - nowLocalMs);
    const timers = Module.vellmoorReminders || (Module.vellmoorReminders = []);
    const shownTitle = UTF8ToString(title);
    const shownBody = UTF8ToString(body);
    timers.push(setTimeout(() => new Notification(shownTitle, {body: shownBody}), Math.min(delay, 2147483647)));
    return 1;
});

}  // namespace

int WebNotifications::Schedule(Notification notification) {
    const int id = mFile.Schedule(notification);
    // Near 6.4e17 ticks a double is exact to 128 ticks, or 12.8 µs, well within the timer's
    // milliseconds. A time already past gives a delay of 0.
    const bool shown = showAt(static_cast<double>(notification.FireLocal.Ticks()), notification.Title.c_str(),
                              notification.Body.c_str()) != 0;
    if (!shown) {
        Log::Info("[WebNotifications] not allowed; reminder {} at {}: {}", id, notification.FireLocal.ToIso8601(),
                  notification.Title);
    }
    // Must follow the change to mFile, so that the copy includes it.
    WebStorage::Persist();
    return id;
}

void WebNotifications::CancelAll() {
    mFile.CancelAll();
    // Clearing a timer that has already fired does nothing, so shown reminders can stay in the
    // array until now.
    EM_ASM({
        (Module.vellmoorReminders || []).forEach(clearTimeout);
        Module.vellmoorReminders = [];
    });
    WebStorage::Persist();
}

}  // namespace engine
