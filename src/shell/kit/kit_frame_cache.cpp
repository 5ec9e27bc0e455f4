// The frame cache: the draw calls on the cached target, from its clear to the
// end of the frame, are recorded. While they repeat the last frame's calls
// they are held back; at the first call that differs, or at the frame's end,
// one copy of the cache texture brings the target to that point (the cache
// first draws the calls it lacks), and the rest is drawn as it comes.
#include <SDL.h>

#include <algorithm>
#include <vector>

#include "internal/draw_call.h"
#include "internal/kit_state.h"
#include "shell/kit/kit_draw.h"

namespace kit {

bool DrawState::DrawsLike(const DrawState& other) const {
    const bool sameArea = areaSet == other.areaSet &&
                          (!areaSet || (area.x == other.area.x && area.y == other.area.y &&
                                        area.w == other.area.w && area.h == other.area.h));
    return sameArea && blendMode == other.blendMode && blendParam == other.blendParam &&
           red == other.red && green == other.green && blue == other.blue && mode == other.mode;
}

bool DrawCall::operator==(const DrawCall& other) const {
    return kind == other.kind && handle == other.handle && revision == other.revision &&
           std::equal(std::begin(ints), std::end(ints), std::begin(other.ints)) && x == other.x &&
           y == other.y && scale == other.scale && angle == other.angle &&
           transparent == other.transparent && mirror == other.mirror && filled == other.filled &&
           colour == other.colour && edgeColour == other.edgeColour && text == other.text &&
           state.DrawsLike(other.state);
}

namespace {

class FrameCache {
public:
    void SetTarget(int target) {
        Drop();
        target_ = target;
    }

    void StartFrame(int target) {
        Flush();
        recording_ = holding_ = target_ != 0 && target == target_;
    }

    int Submit(const DrawCall& call) {
        if (!recording_) {
            if (CurrentDrawState().target == target_) targetShowsPrevious_ = false;
            return ExecuteDrawCall(call);
        }
        if (holding_) {
            const size_t next = current_.size();
            if (next < previous_.size() && call == previous_[next]) {
                current_.push_back(call);
                return 0;
            }
            CatchUp();
        }
        current_.push_back(call);
        return ExecuteDrawCall(call);
    }

    // A frame that repeats the last one whole leaves the target as it is.
    void Flush() {
        if (!recording_) return;
        const bool repeated = current_.size() == previous_.size() && targetShowsPrevious_;
        if (holding_ && !repeated) CatchUp();
        holding_ = false;
        previous_.swap(current_);
        current_.clear();
        recording_ = false;
        targetShowsPrevious_ = true;
    }

    void Forget() {
        Flush();
        targetShowsPrevious_ = false;
        previous_.clear();
        cachedCount_ = 0;
    }

    SDL_Texture* CacheTexture() const { return cache_; }

    void ImageResized(int image) {
        if (image == target_) SetTarget(image);
    }

    void ImageDeleted(int image) {
        Flush();
        if (image == 0 || image == target_) SetTarget(0);
    }

private:
    // Every call held back repeats the last frame's: their result goes onto
    // the target, from the cache when more than a clear is held.
    void CatchUp() {
        holding_ = false;
        const size_t held = current_.size();
        if (held <= 1 || !MakeCache()) {
            cachedCount_ = std::min(cachedCount_, held);
            for (const DrawCall& call : current_) ExecuteInItsArea(call);
            ReapplyDrawArea();
            return;
        }
        SDL_Renderer* renderer = State().renderer;
        if (held != cachedCount_) {
            SDL_SetRenderTarget(renderer, cache_);
            const size_t from = held < cachedCount_ ? 0 : cachedCount_;
            for (size_t k = from; k < held; ++k) ExecuteInItsArea(current_[k]);
            cachedCount_ = held;
            SDL_SetRenderTarget(renderer, FindTexture(target_));
        }
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderCopy(renderer, cache_, nullptr, nullptr);
        ReapplyDrawArea();
    }

    static void ExecuteInItsArea(const DrawCall& call) {
        ApplyDrawArea(call.state);
        ExecuteDrawCall(call);
    }

    // A twin of the target: same size and pixel format, copied over it whole.
    bool MakeCache() {
        if (cache_) return true;
        SDL_Texture* target = FindTexture(target_);
        Uint32 format = 0;
        int width = 0, height = 0;
        if (!target || SDL_QueryTexture(target, &format, nullptr, &width, &height) != 0) {
            return false;
        }
        cache_ =
            SDL_CreateTexture(State().renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
        if (cache_) SDL_SetTextureBlendMode(cache_, SDL_BLENDMODE_NONE);
        return cache_ != nullptr;
    }

    void Drop() {
        Flush();
        targetShowsPrevious_ = false;
        if (cache_) SDL_DestroyTexture(cache_);
        cache_ = nullptr;
        previous_.clear();
        cachedCount_ = 0;
    }

    int target_ = 0;
    SDL_Texture* cache_ = nullptr;
    std::vector<DrawCall> previous_;  // the last frame's calls
    std::vector<DrawCall> current_;   // this frame's calls so far
    size_t cachedCount_ = 0;          // cache_ holds the result of previous_'s first calls
    bool recording_ = false;
    bool holding_ = false;
    bool targetShowsPrevious_ = false;  // nothing was drawn on it since the last frame
};

FrameCache frameCache;

}  // namespace

void CacheUnchangedDrawing(int target) { frameCache.SetTarget(target); }

int SubmitDrawCall(const DrawCall& call) { return frameCache.Submit(call); }
void FlushDrawing() { frameCache.Flush(); }
void ForgetCachedDrawing() { frameCache.Forget(); }
void NoteClear(int target) { frameCache.StartFrame(target); }
void NoteImageDeleted(int image) { frameCache.ImageDeleted(image); }
void NoteImageResized(int image) { frameCache.ImageResized(image); }
SDL_Texture* FrameCacheTexture() { return frameCache.CacheTexture(); }

}  // namespace kit
