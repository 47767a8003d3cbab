// The event lock of an object that several threads touch: an auto-reset event, created
// signalled. Waiting for it takes the lock, setting it frees it.
//
//   EventLock lock(m_hLock);                   // waits without a time-out
//   EventLock lock(m_hLock, 10000);            // waits at most 10 s
//   if (!lock) return;                         // not taken: the caller gives up
//
// The guard sets the event when it leaves scope, whether or not the wait succeeded: a
// writer that gave up after its time-out frees a lock that a blocked holder kept too long.
#pragma once

#include <windows.h>

inline HANDLE CreateEventLock() { return CreateEventW(nullptr, FALSE, TRUE, nullptr); }

class EventLock {
public:
    explicit EventLock(HANDLE event, DWORD timeoutMs = INFINITE)
        : m_event(event), m_taken(event && WaitForSingleObject(event, timeoutMs) == WAIT_OBJECT_0) {}
    EventLock(const EventLock&) = delete;
    EventLock& operator=(const EventLock&) = delete;
    ~EventLock() {
        if (m_event) SetEvent(m_event);
    }

    explicit operator bool() const { return m_taken; }

private:
    HANDLE m_event;
    bool m_taken;
};
