#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "internal/draw_call.h"
#include "internal/kit_state.h"
#include "internal/picture_jobs.h"
#include "internal/surface_texture.h"
#include "shell/kit/kit_draw.h"
#include "shell/kit/kit_resource.h"

namespace kit {

SDL_Texture* TextureFromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(State().renderer, surface);
    SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

namespace {

struct Image {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    uint64_t revision = 0;  // counts the times the image became the draw target
    // A picture still to be turned into the texture, when first needed.
    std::shared_ptr<PictureJob> pending;
    // The resource it was decoded from; empty for an image made blank.
    std::string source;
    // Its pixels are the window's: width x height times the window's scale.
    bool followsWindow = false;
    double pixelScale = 1.0;
};

std::map<int, Image> images;
int nextImage = 1;
bool drawableCreation = false;
// Pictures loaded for later that no thread has been asked to decode yet.
PictureJobs laterJobs;

PictureWorkers& LaterWorkers() {
    static PictureWorkers workers;
    return workers;
}

int Store(Image image) {
    int handle = nextImage++;
    images[handle] = std::move(image);
    return handle;
}

int StoreTexture(SDL_Texture* texture, const std::string& source = std::string()) {
    if (!texture) return -1;
    Image image;
    image.texture = texture;
    image.source = source;
    SDL_QueryTexture(texture, nullptr, nullptr, &image.width, &image.height);
    return Store(std::move(image));
}

// A picture that cannot be decoded leaves the image without a texture: it
// draws nothing and has no size.
Image* Resolved(int handle) {
    auto found = images.find(handle);
    if (found == images.end()) return nullptr;
    Image& image = found->second;
    if (image.pending) {
        image.texture = TextureFromSurface(std::exchange(image.pending, nullptr)->Take());
        if (image.texture) {
            SDL_QueryTexture(image.texture, nullptr, nullptr, &image.width, &image.height);
        }
    }
    return &image;
}

}  // namespace

SDL_Texture* FindTexture(int image) {
    Image* found = Resolved(image);
    return found ? found->texture : nullptr;
}

int LoadImage(const std::string& path) {
    if (!State().renderer) return -1;
    return StoreTexture(TextureFromSurface(DecodePicture(path)), path);
}

// The main thread reads every file, then turns each picture into a texture
// while the spare cores decode the ones after it.
std::vector<int> LoadImages(const std::vector<std::string>& paths) {
    if (!State().renderer) return std::vector<int>(paths.size(), -1);
    PictureJobs jobs;
    for (const std::string& path : paths) {
        jobs.push_back(std::make_shared<PictureJob>(path, ReadResource(path)));
    }
    PictureWorkers helpers;
    helpers.Start(jobs, PictureWorkers::SpareThreads());
    std::vector<int> handles;
    for (size_t k = 0; k < jobs.size(); ++k) {
        handles.push_back(StoreTexture(TextureFromSurface(jobs[k]->Take()), paths[k]));
    }
    return handles;
}

// A picture that is not a sound PNG is decoded at once, so that it is refused
// (and named on stderr) at the same moment as by LoadImage.
int LoadImageLater(const std::string& path) {
    if (!State().renderer) return -1;
    std::optional<std::vector<unsigned char>> bytes = ReadResource(path);
    if (!bytes) return -1;
    if (!IsSoundPng(*bytes)) {
        return StoreTexture(TextureFromSurface(DecodePicture(path, bytes, Settings().programName)),
                            path);
    }
    Image image;
    image.source = path;
    image.pending = std::make_shared<PictureJob>(path, std::move(*bytes));
    laterJobs.push_back(image.pending);
    return Store(std::move(image));
}

void DecodeLaterImages() {
    if (laterJobs.empty()) return;
    LaterWorkers().Start(std::move(laterJobs), PictureWorkers::SpareThreads());
    laterJobs.clear();
}

int DeleteImage(int image) {
    auto found = images.find(image);
    if (found == images.end()) return -1;
    NoteImageDeleted(image);
    if (found->second.texture) SDL_DestroyTexture(found->second.texture);
    images.erase(found);
    return 0;
}

void DeleteAllImages() {
    NoteImageDeleted(0);
    LaterWorkers().Stop();
    laterJobs.clear();
    for (auto& entry : images) {
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
    }
    images.clear();
}

void EndImages() {
    DeleteAllImages();
    drawableCreation = false;
}

void NoteImageDrawnInto(int image) {
    auto found = images.find(image);
    if (found != images.end()) found->second.revision += 1;
}

uint64_t ImageRevision(int image) {
    auto found = images.find(image);
    return found == images.end() ? 0 : found->second.revision;
}

int GetImageSize(int image, int* width, int* height) {
    Image* found = Resolved(image);
    if (!found || !found->texture) return -1;
    *width = found->width;
    *height = found->height;
    return 0;
}

void SetDrawableImageCreation(bool drawable) { drawableCreation = drawable; }

namespace {

// The image's texture again at its size times the scale; what it showed is
// gone, and the frame cache starts over on it.
void ResizeTexture(int handle, Image& image, double scale) {
    SDL_Renderer* renderer = State().renderer;
    Uint32 format = 0;
    int access = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_QueryTexture(image.texture, &format, &access, nullptr, nullptr);
    SDL_GetTextureBlendMode(image.texture, &blend);
    const int width = static_cast<int>(std::floor(image.width * scale));
    const int height = static_cast<int>(std::floor(image.height * scale));
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, format, access, std::max(1, width), std::max(1, height));
    if (!texture) return;
    NoteImageResized(handle);
    const bool isTarget = SDL_GetRenderTarget(renderer) == image.texture;
    SDL_SetTextureBlendMode(texture, blend);
    SDL_DestroyTexture(image.texture);
    image.texture = texture;
    image.pixelScale = scale;
    image.revision += 1;
    if (isTarget) {
        SDL_SetRenderTarget(renderer, texture);
        ReapplyDrawArea();
    }
}

}  // namespace

int DrawAtWindowResolution(int handle) {
    Image* image = Resolved(handle);
    if (!image || !image->texture) return -1;
    image->followsWindow = true;
    FollowWindowScale();
    return 0;
}

void FollowWindowScale() {
    PlaceBackBuffer();
    const double scale = CanvasScaleInWindow();
    for (auto& [handle, image] : images) {
        if (image.followsWindow && image.texture && image.pixelScale != scale) {
            ResizeTexture(handle, image, scale);
        }
    }
}

// A lost device took every texture with it: a decoded picture is decoded
// again from its resource when next drawn, a made image is made again blank
// at its size (its owner draws it anew: the canvas every frame).
void RecreateImageTextures() {
    for (auto& [handle, image] : images) {
        if (!image.texture) continue;
        if (image.source.empty()) {
            ResizeTexture(handle, image, image.pixelScale);
            continue;
        }
        SDL_DestroyTexture(std::exchange(image.texture, nullptr));
        image.pending = std::make_shared<PictureJob>(image.source, ReadResource(image.source));
        image.revision += 1;
    }
}

void ForEachImageTexture(const std::function<void(SDL_Texture*)>& visit) {
    for (auto& entry : images) {
        if (entry.second.texture) visit(entry.second.texture);
    }
}

double PixelScaleOf(int handle) {
    auto found = images.find(handle);
    return found == images.end() ? 1.0 : found->second.pixelScale;
}

int MakeImage(int width, int height, bool withAlpha) {
    SDL_Renderer* renderer = State().renderer;
    if (!renderer || width <= 0 || height <= 0) return -1;
    int access = drawableCreation ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, access, width, height);
    if (!texture) return -1;
    SDL_SetTextureBlendMode(texture, withAlpha ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    return StoreTexture(texture);
}

}  // namespace kit
