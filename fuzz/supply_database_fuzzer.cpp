// The supply database through the CSV reader and its loader: any bytes
// either load or end with the loader's message, a refused file leaves the
// list as it was, and what a save would write reads back as the same list.
#include "data/supply_database.h"
#include "fuzz_support.h"

namespace {

const std::vector<CSupplyData> kEarlierList = {CSupplyData{"earlier", {18, 19, 20}}};

// The same cards in the same order, each name as the database keeps it or,
// where its line would be too long, the beginning of that.
bool KeptAsSaved(const std::vector<CSupplyData>& list, const std::vector<CSupplyData>& reloaded) {
    if (reloaded.size() != list.size()) return false;
    for (size_t index = 0; index < list.size(); ++index) {
        CSupplyData expected = list[index];
        const std::string storable = MakeStorableSupplyName(expected.name);
        expected.name = storable.substr(0, reloaded[index].name.size());
        if (reloaded[index] != expected) return false;
    }
    return true;
}

void CheckSavedFileReadsBack(const std::vector<CSupplyData>& list) {
    const std::string saved = FormatSupplyDataBase(list);
    WriteScratchFile(kSupplyDataBasePath, saved.data(), saved.size());
    std::vector<CSupplyData> reloaded;
    try {
        LoadSupplyDataBase(reloaded);
    } catch (const ProgramEnded&) {
        Check(false, "a saved database is refused");
    }
    Check(KeptAsSaved(list, reloaded), "a saved database reads back differently");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    EnterScratchFolder();
    WriteScratchFile(kSupplyDataBasePath, data, size);
    std::vector<CSupplyData> list = kEarlierList;
    try {
        LoadSupplyDataBase(list);
    } catch (const ProgramEnded&) {
        Check(list == kEarlierList, "a refused file changed the list");
        return 0;
    }
    CheckSavedFileReadsBack(list);
    return 0;
}
