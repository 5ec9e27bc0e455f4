/*
 * Saves a PNG of the edited supply. ReadyPicturesFolder finds or makes the folder,
 * MakeSupplyPicturePng draws the picture, PictureFileStem names it from the supply's name and the
 * local time, and WriteNewFile writes it. Each failure shows a refusal through the scene and stops
 * the save. Names go from the scene's Shift-JIS to UTF-8 for the file system, and back for the
 * messages.
 */
#include "mainscene/picture_command.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "data/new_file_write.h"
#include "data/pictures_folder.h"
#include "mainscene/sequence_main.h"
#include "mainscene/supply_picture.h"
#include "shell/kit/kit_encoding.h"
#include "shell/os/os.h"
#include "shell/shift_jis_text.h"

namespace {

constexpr size_t kMaxNameBytes = 100;

bool IsControlByte(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }
bool IsUtf8ContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

std::string SafeFileNamePart(std::string name) {
    for (char& byte : name) {
        if (byte == '/' || IsControlByte(static_cast<unsigned char>(byte))) byte = '_';
    }
    if (!name.empty() && name[0] == '.') name[0] = '_';  // not a hidden file
    if (name.size() > kMaxNameBytes) {
        // A cut at byte 100 that lands inside a UTF-8 character steps back to that character's
        // first byte. For example, a three-byte character at bytes 99 to 101 makes end 99, so the
        // character is dropped whole.
        size_t end = kMaxNameBytes;
        while (end > 0 && IsUtf8ContinuationByte(static_cast<unsigned char>(name[end]))) --end;
        name.resize(end);
    }
    return name.empty() ? u8"サプライ" : name;
}

void RefusePicture(Sequence_Main& scene, const std::string& reason) {
    scene.ShowRefusal(ShiftJis("画像を保存できませんでした: ") + reason);
}

// The pictures folder, made when missing; nothing after a refusal.
std::optional<std::string> ReadyPicturesFolder(Sequence_Main& scene) {
    const std::optional<std::string> folder = PicturesFolderPath();
    if (!folder) {
        RefusePicture(scene, ShiftJis("ホームフォルダが分かりません（HOME が未設定）"));
        return std::nullopt;
    }
    // The error_code form reports a failure here instead of throwing.
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::u8path(*folder), error);
    if (error) {
        RefusePicture(scene, kit::Utf8ToCp932(*folder + ": " + error.message()));
        return std::nullopt;
    }
    return folder;
}

}  // namespace

std::string PictureFileStem(const std::string& utf8Name, const std::tm& localTime) {
    char when[32];
    // The stamp is 18 characters long, within the 32-byte buffer.
    std::strftime(when, sizeof when, "_%Y-%m-%d_%H%M%S", &localTime);
    return SafeFileNamePart(utf8Name) + when;
}

void SaveSupplyPicture(Sequence_Main& scene) {
    const std::optional<std::string> folder = ReadyPicturesFolder(scene);
    if (!folder) return;
    const std::optional<std::string> png = MakeSupplyPicturePng(scene.editSupply);
    if (!png) {
        RefusePicture(scene, ShiftJis("画像を描けませんでした"));
        return;
    }
    const std::time_t now = std::time(nullptr);
    const std::tm localTime = os::LocalTime(now);
    const std::string stem = PictureFileStem(kit::Cp932ToUtf8(scene.editSupply.name), localTime);
    const NewFileResult written = WriteNewFile(*folder, stem, ".png", *png);
    // An empty name marks a write that failed; its error text is UTF-8 and is converted for
    // display.
    if (written.name.empty()) {
        RefusePicture(scene, kit::Utf8ToCp932(*folder + ": " + written.error));
        return;
    }
    const std::string path =
        (std::filesystem::u8path(*folder) / std::filesystem::u8path(written.name)).u8string();
    scene.ShowNotice(ShiftJis("画像を保存しました: ") + kit::Utf8ToCp932(path),
                     Sequence_Main::kLongNoticeFrames);
}
