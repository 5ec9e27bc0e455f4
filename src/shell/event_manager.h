#pragma once
// The queue through which objects hand commands to each other: a raiser
// appends an event, its consumer takes it from the head of the queue.
#include <cstdint>
#include <deque>

struct EventRecord {
    int32_t id = 0;
    int32_t value = 0;
    int32_t life = 0;   // frames left at the head of the queue
    char tag[32] = {};  // raiser's name, cut to 31 characters
    int32_t line = 0;
};

class EventManager {
public:
    static constexpr int32_t kInitialLife = 30;
    static constexpr int32_t kFirstExtendedId = 11;

    virtual ~EventManager() = default;
    void Push(const EventRecord& record);
    // Ages the head event; one that waited kInitialLife updates is released
    // with a warning in the kit's log. Returns 0.
    int Update();

    const std::deque<EventRecord>& Queue() const { return queue_; }
    std::deque<EventRecord>& Queue() { return queue_; }

private:
    std::deque<EventRecord> queue_;
};

// The main event manager, created at start-up and deleted at shut-down.
extern EventManager* mainEventManager;

void RaiseEvent(const char* tag, int32_t line, int32_t id, int32_t value);
// Takes the head event when its id matches and returns its value; otherwise 0.
int32_t CheckEvent(int32_t id);
// 1 when an event with the id is anywhere in the queue.
int IsEventPending(int32_t id);

// Event ids.
enum EventId : int32_t {
    kEventQuit = 1,
    kEventGenerate = 3,
    kEventSave = 4,
    kEventQuitButton = 5,
    kEventReflect = 6,
    kEventNewSupply = 7,
    kEventDeleteSupply = 8,
    kEventMoveUp = 9,
    kEventMoveDown = 10,
    kEventUndo = 11,
    kEventRedo = 12,
};
