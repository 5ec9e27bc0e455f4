/*
 * Keeps the global event queue: RaiseEvent appends a record to the main manager's queue, while
 * CheckEvent and IsEventPending look into it. Update ages only the head, so an event that nobody
 * takes is dropped after kInitialLife frames. The free functions do nothing while no main manager
 * exists.
 */
#include "shell/event_manager.h"

#include <cstring>

#include "shell/kit/kit_system.h"

EventManager* mainEventManager = nullptr;

void EventManager::Push(const EventRecord& record) { queue_.push_back(record); }

int EventManager::Update() {
    if (queue_.empty()) return 0;
    EventRecord& head = queue_.front();
    head.life -= 1;
    if (head.life > 0) return 0;
    if (head.id >= kFirstExtendedId) {
        kit::AddLogLine("WARNING: EVENT EX RELEASED: %d\n", head.id);
    } else {
        kit::AddLogLine("Warning: EVENT RELEASED: %d\n", head.id);
    }
    queue_.pop_front();
    return 0;
}

void RaiseEvent(const char* tag, int32_t line, int32_t id, int32_t value) {
    if (!mainEventManager) return;
    EventRecord record;
    record.id = id;
    record.value = value;
    record.life = EventManager::kInitialLife;
    // At most 31 characters are copied, and the last byte keeps the zero from the record's
    // initialiser, so the tag stays terminated.
    std::strncpy(record.tag, tag, sizeof record.tag - 1);
    record.line = line;
    mainEventManager->Push(record);
}

int32_t CheckEvent(int32_t id) {
    if (!mainEventManager || mainEventManager->Queue().empty()) return 0;
    auto& queue = mainEventManager->Queue();
    // Only the head is matched, so an event behind another stays queued until the head is taken or
    // released.
    if (queue.front().id != id) return 0;
    int32_t value = queue.front().value;
    queue.pop_front();
    return value;
}

int IsEventPending(int32_t id) {
    if (!mainEventManager) return 0;
    for (const EventRecord& record : mainEventManager->Queue()) {
        if (record.id == id) return 1;
    }
    return 0;
}
