#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "internal/kit_state.h"
#include "shell/kit/kit_draw.h"
#include "shell/kit/kit_resource.h"

namespace kit {
namespace {

struct Image {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

std::map<int, Image> images;
int nextImage = 1;
bool drawableCreation = false;

int Store(SDL_Texture* texture) {
    Image image;
    image.texture = texture;
    SDL_QueryTexture(texture, nullptr, nullptr, &image.width, &image.height);
    int handle = nextImage++;
    images[handle] = image;
    return handle;
}

// Far above any picture the tool draws, far below what would exhaust memory:
// a PNG of a few hundred bytes can claim 20000 x 20000 pixels.
constexpr uint32_t kMaxPictureSide = 8192;

uint32_t BigEndian32(const unsigned char* at) {
    return uint32_t{at[0]} << 24 | uint32_t{at[1]} << 16 | uint32_t{at[2]} << 8 | at[3];
}

// A PNG whose header gives a side above the limit; its width and height are
// the first fields of the IHDR chunk, which always comes first.
bool IsOversizedPng(const std::vector<unsigned char>& bytes) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, 8) != 0) return false;
    return BigEndian32(&bytes[16]) > kMaxPictureSide || BigEndian32(&bytes[20]) > kMaxPictureSide;
}

// A picture that is there but cannot be used is left out, with a line on
// stderr that names it (the decoder's own complaints name no file).
void ReportUnusablePicture(const std::string& path, const std::string& reason) {
    const std::string& name = Settings().programName;
    std::fprintf(stderr, "%s%sthe picture %s cannot be used and is left out: %s\n", name.c_str(),
                 name.empty() ? "" : ": ", path.c_str(), reason.c_str());
}

SDL_Surface* DecodePicture(const std::string& path) {
    auto bytes = ReadResource(path);
    if (!bytes) return nullptr;
    if (bytes->empty()) {
        ReportUnusablePicture(path, "the file is empty");
        return nullptr;
    }
    if (IsOversizedPng(*bytes)) {
        const std::string limit = std::to_string(kMaxPictureSide);
        ReportUnusablePicture(path, "larger than " + limit + " x " + limit + " pixels");
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    SDL_Surface* surface = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!surface) ReportUnusablePicture(path, SDL_GetError());
    return surface;
}

}  // namespace

SDL_Texture* FindTexture(int image) {
    auto found = images.find(image);
    return found == images.end() ? nullptr : found->second.texture;
}

int LoadImage(const std::string& path) {
    SDL_Renderer* renderer = State().renderer;
    if (!renderer) return -1;
    SDL_Surface* surface = DecodePicture(path);
    if (!surface) return -1;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (!texture) return -1;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return Store(texture);
}

int DeleteImage(int image) {
    auto found = images.find(image);
    if (found == images.end()) return -1;
    SDL_DestroyTexture(found->second.texture);
    images.erase(found);
    return 0;
}

void DeleteAllImages() {
    for (auto& entry : images) SDL_DestroyTexture(entry.second.texture);
    images.clear();
}

void EndImages() {
    DeleteAllImages();
    drawableCreation = false;
}

int GetImageSize(int image, int* width, int* height) {
    auto found = images.find(image);
    if (found == images.end()) return -1;
    *width = found->second.width;
    *height = found->second.height;
    return 0;
}

void SetDrawableImageCreation(bool drawable) { drawableCreation = drawable; }

int MakeImage(int width, int height, bool withAlpha) {
    SDL_Renderer* renderer = State().renderer;
    if (!renderer || width <= 0 || height <= 0) return -1;
    int access = drawableCreation ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, access, width, height);
    if (!texture) return -1;
    SDL_SetTextureBlendMode(texture, withAlpha ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    return Store(texture);
}

}  // namespace kit
