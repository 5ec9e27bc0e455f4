#pragma once
// Which cards a search typed in the picker finds.
#include <boost/shared_ptr.hpp>
#include <string>
#include <vector>

#include "data/card_catalogue.h"

namespace sqmain {

// Whether the card's number, as shown ("018") or as plain digits ("18"), or
// its name contains the Shift-JIS query; Latin letters match in either case.
// An empty query finds every card.
bool CardMatchesSearch(const CCardData& card, const std::string& query);

// The cards that the query finds, in their order.
std::vector<boost::shared_ptr<CCardData>> FindCards(
    const std::vector<boost::shared_ptr<CCardData>>& cards, const std::string& query);

}  // namespace sqmain
