#pragma once
// A list of supplies that is never changed once made. Copies share it, so a
// copy of the work costs nothing while the list stays the same, and a thread
// may read it while the main thread goes on.
#include <cstddef>
#include <memory>
#include <vector>

#include "data/supply_database.h"

class SharedSupplyList {
public:
    using Supplies = std::vector<CSupplyData>;

    SharedSupplyList();
    // A list value: converts from the supplies it takes over.
    SharedSupplyList(Supplies supplies);

    const Supplies& operator*() const { return *supplies_; }
    const Supplies* operator->() const { return supplies_.get(); }
    const CSupplyData& operator[](size_t index) const { return (*supplies_)[index]; }
    size_t size() const { return supplies_->size(); }
    bool empty() const { return supplies_->empty(); }
    Supplies::const_iterator begin() const { return supplies_->begin(); }
    Supplies::const_iterator end() const { return supplies_->end(); }

    // Same supplies; lists that share their supplies are equal at once.
    bool operator==(const SharedSupplyList& other) const;
    bool operator!=(const SharedSupplyList& other) const { return !(*this == other); }
    bool operator==(const Supplies& other) const { return *supplies_ == other; }
    bool operator!=(const Supplies& other) const { return *supplies_ != other; }

private:
    std::shared_ptr<const Supplies> supplies_;
};
