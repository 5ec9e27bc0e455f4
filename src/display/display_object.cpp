/*
 * Adds children to the display tree and walks it each frame. UpdateTree runs Init on a node's
 * first update, then Update, then recurses into active children from the highest key down, erasing
 * those that asked to be removed. DrawTree draws a node before its active children, lowest key
 * first.
 */
#include "display/display_object.h"

#include "shell/kit/kit_system.h"

CDisplayObject::CDisplayObject(CDisplayObject* parent, int32_t ordinal)
    : parent(parent), ordinal(ordinal) {}

int32_t CDisplayObject::Restart() {
    // Zeroing framesSinceStart makes the next UpdateTree call Init again.
    framesSinceStart = 0;
    return 0;
}

int32_t CDisplayObject::Reset() {
    framesSinceStart = 0;
    return 0;
}

CDisplayObject* AddChildObject(CDisplayObject* parent, int32_t key, CDisplayObject* child) {
    boost::shared_ptr<CDisplayObject> owner(child);
    // emplace never overwrites, so the first child keeps the key. The new child's owner moves to
    // displacedChildren_, which keeps the returned pointer valid.
    if (!parent->children.emplace(key, owner).second) {
        kit::AddLogLine("Warning: display key %d is taken; the new child is not shown\n", key);
        parent->displacedChildren_.push_back(owner);
    }
    return child;
}

int32_t UpdateTree(CDisplayObject* object) {
    if (object->framesSinceStart == 0) object->Init();
    object->framesSinceStart += 1;
    object->stateFrames += 1;
    object->Update();
    auto& children = object->children;
    for (auto entry = children.rbegin(); entry != children.rend();) {
        CDisplayObject* child = entry->second.get();
        if (child->active) UpdateTree(child);
        // The removal flag is checked even for an inactive child, so an inactive child is still
        // erased.
        if (child->removeRequested) {
            // Erasing through a reverse iterator: the next entry below stays valid.
            entry = decltype(entry)(children.erase(std::next(entry).base()));
        } else {
            ++entry;
        }
    }
    return 0;
}

int32_t DrawTree(CDisplayObject* object) {
    object->Draw();
    for (auto& entry : object->children) {
        if (entry.second->active) DrawTree(entry.second.get());
    }
    return 0;
}
