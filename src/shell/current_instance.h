#pragma once
// The one object of a type that the process uses now, for the accessors of
// the process-wide objects (Input(), ImageManager(), ...). Whoever makes
// those objects sets them here and clears them before they are destroyed.
#include <cassert>

template <typename T>
class CurrentInstance {
public:
    static void Set(T* object) { Slot() = object; }
    // Clears the slot if it still holds the object.
    static void Clear(T* object) {
        if (Slot() == object) Slot() = nullptr;
    }
    static T& Get() {
        assert(Slot() && "the process-wide objects are made by the entry point");
        return *Slot();
    }

private:
    static T*& Slot() {
        static T* object = nullptr;
        return object;
    }
};
