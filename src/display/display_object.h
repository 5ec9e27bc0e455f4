#pragma once
// The tree of everything the tool shows. A node owns its children by integer
// key; the tree is updated highest key first and drawn lowest key first, so
// higher keys appear on top.
#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <map>
#include <vector>

class CDisplayObject {
public:
    CDisplayObject(CDisplayObject* parent, int32_t ordinal);
    virtual ~CDisplayObject() = default;
    CDisplayObject(const CDisplayObject&) = delete;
    CDisplayObject& operator=(const CDisplayObject&) = delete;

    // Runs on the first tree update after construction and after Restart or Reset.
    virtual int32_t Init() { return 0; }
    virtual int32_t Update() { return 0; }
    virtual int32_t Draw() { return 0; }
    virtual int32_t Restart();
    virtual int32_t Reset();

    std::map<int32_t, boost::shared_ptr<CDisplayObject>> children;
    CDisplayObject* parent;
    int32_t ordinal;
    int32_t state = 0;
    int32_t stateFrames = 0;  // counts tree updates; reset by the owner on a state change
    bool active = true;       // inactive objects and their subtrees are skipped
    bool removeRequested = false;  // the parent erases the object in its next tree update
    int32_t framesSinceStart = 0;

private:
    friend CDisplayObject* AddChildObject(CDisplayObject*, int32_t, CDisplayObject*);
    // Children that were added under a key already taken: kept alive (their
    // creator holds a pointer) but neither updated nor drawn.
    std::vector<boost::shared_ptr<CDisplayObject>> displacedChildren_;
};

// Takes ownership of child, a newly created object, under key; returns the
// child as a non-owning handle. A key already taken keeps its first child.
CDisplayObject* AddChildObject(CDisplayObject* parent, int32_t key, CDisplayObject* child);

template <typename T>
T* AddChild(CDisplayObject* parent, int32_t key, T* child) {
    AddChildObject(parent, key, child);
    return child;
}

int32_t UpdateTree(CDisplayObject* object);
int32_t DrawTree(CDisplayObject* object);
