#include "shell/kit/kit_image_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "internal/draw_call.h"
#include "internal/kit_state.h"

namespace kit {
namespace {

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// SDL_image writes through a stream; this one appends to a string, which
// the stream's first user-data slot points to.
size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    auto* bytes = static_cast<std::string*>(stream->hidden.unknown.data1);
    bytes->append(static_cast<const char*>(data), size * count);
    return count;
}

Sint64 StringSize(SDL_RWops* stream) {
    return static_cast<Sint64>(static_cast<std::string*>(stream->hidden.unknown.data1)->size());
}

// Only "where am I" is asked of a stream that is written from start to end.
Sint64 SeekInString(SDL_RWops* stream, Sint64 offset, int whence) {
    return offset == 0 && whence != RW_SEEK_SET ? StringSize(stream) : -1;
}

int CloseStringStream(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

SDL_RWops* OpenStringStream(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->size = StringSize;
    stream->seek = SeekInString;
    stream->read = nullptr;
    stream->write = AppendToString;
    stream->close = CloseStringStream;
    stream->hidden.unknown.data1 = &bytes;
    return stream;
}

// The image's pixels, read back through the renderer with the image as the
// draw target for a moment.
SurfacePointer ReadImagePixels(SDL_Texture* texture) {
    SurfacePointer none(nullptr, SDL_FreeSurface);
    int access = 0, width = 0, height = 0;
    if (SDL_QueryTexture(texture, nullptr, &access, &width, &height) != 0 ||
        access != SDL_TEXTUREACCESS_TARGET) {
        return none;
    }
    SurfacePointer surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    if (!surface) return none;
    SDL_Renderer* renderer = State().renderer;
    SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer);
    bool read = SDL_SetRenderTarget(renderer, texture) == 0 &&
                SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                     surface->pitch) == 0;
    SDL_SetRenderTarget(renderer, previousTarget);
    ReapplyDrawArea();  // a change of target drops the clip rectangle
    return read ? std::move(surface) : std::move(none);
}

}  // namespace

std::optional<std::string> EncodeImagePng(int image) {
    FlushDrawing();  // draws held back by the frame cache go on first
    SDL_Texture* texture = FindTexture(image);
    if (!texture || !State().renderer) return std::nullopt;
    SurfacePointer surface = ReadImagePixels(texture);
    if (!surface) return std::nullopt;
    std::string bytes;
    SDL_RWops* stream = OpenStringStream(bytes);
    if (!stream || IMG_SavePNG_RW(surface.get(), stream, 1) != 0) return std::nullopt;
    return bytes;
}

}  // namespace kit
