/*
 * Lays out the sample pack under one root folder. It writes the data files and copied font first,
 * then the interface pictures, card pictures and small pictures. Each group creates its folders
 * before saving its PNGs. One FontBook is shared by every picture, so each opened font size is
 * reused. Any filesystem or drawing failure throws out of WritePack, leaving the files written so
 * far in place.
 */
#include "pack_writer.h"

#include <cstdio>
#include <filesystem>

#include "card_pictures.h"
#include "card_set.h"
#include "data_files.h"
#include "interface_pictures.h"
#include "small_pictures.h"

namespace fs = std::filesystem;

namespace {

// Formats a file name from a printf pattern, truncated to 63 characters. The patterns here
// zero-pad, so "c%03d" with 7 gives c007.
std::string Numbered(const char* pattern, int number) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

void WriteInterface(const fs::path& root, FontBook& fonts) {
    fs::create_directories(root / "Holster/Base");
    for (int i = 0; i < kInterfacePictureCount; ++i) {
        InterfacePicture(i, fonts).SavePng(root / Numbered("Holster/Base/hm%02d.png", i));
    }
}

void WriteCards(const fs::path& root, FontBook& fonts) {
    for (const char* folder : {"Book/Card", "Melodies/Card", "Holster/Card"}) {
        fs::create_directories(root / folder);
    }
    StripCardBack().SavePng(root / "Holster/Card/c000.png");
    // Every card gets a strip picture. Cards numbered 17 and up also get a full picture: under
    // Book when below 60, under Melodies from 60.
    for (const CardDefinition& card : CardSet()) {
        StripPicture(card, fonts).SavePng(root / Numbered("Holster/Card/c%03d.png", card.number));
        if (card.number < 17) continue;
        const char* pattern = card.number < 60 ? "Book/Card/c%03d.png" : "Melodies/Card/c%03d.png";
        CardPicture(card, fonts).SavePng(root / Numbered(pattern, card.number));
    }
}

void WriteSmallPictures(const fs::path& root, FontBook& fonts) {
    fs::create_directories(root / "Book/ui");
    for (int i = 0; i < kTokenCount; ++i) {
        Token(i, fonts).SavePng(root / Numbered("Book/ui/dl%02d.png", i));
    }
    LoadingPicture(fonts).SavePng(root / "Book/ui/loading.png");
    WindowIcon(fonts).SavePng(root / "Book/ui/icon.png");
}

void WriteDataFiles(const fs::path& root, const std::string& fontPath) {
    fs::create_directories(root / "Melodies/Note");
    fs::create_directories(root / "Baggage/Misc");
    fs::create_directories(root / "Baggage/Font");
    WriteCardMaster(root / "Melodies/Note/CardDataMaster.csv");
    WriteSupplyDataBase(root / "Baggage/Misc/SupplyDataBase.csv");
    // overwrite_existing lets the tool be run again into the same directory.
    fs::copy_file(fontPath, root / "Baggage/Font/yasashisa.ttf",
                  fs::copy_options::overwrite_existing);
}

}  // namespace

void WritePack(const std::string& directory, const std::string& fontPath) {
    const fs::path root(directory);
    // Opening fonts is deferred to FontBook::Get, so a bad font path first fails at the first text
    // drawn, after the font copy.
    FontBook fonts(fontPath);
    WriteDataFiles(root, fontPath);
    WriteInterface(root, fonts);
    WriteCards(root, fonts);
    WriteSmallPictures(root, fonts);
}
