/*
 * Every default list shares one static empty vector, taken supplies become one shared const
 * vector, and lists compare pointers before contents.
 */
#include "data/shared_supply_list.h"

#include <utility>

namespace {

const std::shared_ptr<const SharedSupplyList::Supplies>& NoSupplies() {
    static const auto none = std::make_shared<const SharedSupplyList::Supplies>();
    return none;
}

}  // namespace

SharedSupplyList::SharedSupplyList() : supplies_(NoSupplies()) {}

SharedSupplyList::SharedSupplyList(Supplies supplies)
    : supplies_(std::make_shared<const Supplies>(std::move(supplies))) {}

bool SharedSupplyList::operator==(const SharedSupplyList& other) const {
    // Shared storage is equal at once; otherwise the vectors are compared element by element.
    return supplies_ == other.supplies_ || *supplies_ == *other.supplies_;
}
