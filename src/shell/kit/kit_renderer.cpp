/*
 * Creates the SDL renderer for the window, choosing between SDL's accelerated and software
 * renderers. ReadSetting turns BWK_RENDERER into a choice. ChooseRenderer makes an accelerated
 * renderer unless software is asked for or, in a free choice, the machine has no graphics device.
 * It then asks OpenGL for its renderer string and switches to software when that names a CPU
 * rasteriser, unless accelerated was asked for. CreateRenderer says the result and its reason on
 * stderr when BWK_VERBOSE is on.
 */
#include "shell/kit/kit_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "internal/kit_state.h"
#include "internal/renderer_creation.h"
#include "shell/os/os.h"

namespace kit {
namespace {

enum class RendererSetting { kChoose, kSoftware, kAccelerated };

const char kRendererVariable[] = "BWK_RENDERER";
const unsigned kGlRenderer = 0x1F01;  // GL_RENDERER, for glGetString

void SayOnStderr(const std::string& line) {
    const std::string& name = Settings().programName;
    std::fprintf(stderr, "%s%s%s\n", name.c_str(), name.empty() ? "" : ": ", line.c_str());
}

// An unset or empty value means a free choice. Case is ignored, so "Software" counts; any other
// value is reported and treated as unset.
RendererSetting ReadSetting() {
    const char* value = SDL_getenv(kRendererVariable);
    if (!value || !*value) return RendererSetting::kChoose;
    if (SDL_strcasecmp(value, "software") == 0) return RendererSetting::kSoftware;
    if (SDL_strcasecmp(value, "accelerated") == 0) return RendererSetting::kAccelerated;
    SayOnStderr(std::string(kRendererVariable) + "=" + value +
                " is neither software nor accelerated; the renderer is chosen as usual");
    return RendererSetting::kChoose;
}

// Any non-empty value except "0" turns it on, so BWK_VERBOSE=no counts as on.
bool Verbose() {
    const char* value = SDL_getenv("BWK_VERBOSE");
    return value && *value && std::strcmp(value, "0") != 0;
}

// The GL renderer string of an OpenGL renderer just created (its context is
// current); empty for other renderers.
std::string GlRendererOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // A prefix match, so "opengles2" passes as well as "opengl".
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0)
        return "";
    using GetString = const unsigned char* (*)(unsigned);
    // Looked up at run time through SDL, so the program needs no direct link to a GL library.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Without a GL window surface under it: otherwise SDL would draw the window
// surface through GL again, which costs the memory and time saved.
SDL_Renderer* CreateSoftwareRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

SDL_Renderer* CreateAcceleratedRenderer(SDL_Window* window, bool waitForVerticalSync) {
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (waitForVerticalSync) flags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    // When vsync or target textures cannot be had, the renderer is tried again with only the
    // accelerated flag, which may lack both.
    return renderer ? renderer : SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
}

struct RendererChoice {
    SDL_Renderer* renderer;
    std::string why;  // for the verbose line
};

// Software asked for is made before any accelerated renderer exists. An accelerated renderer asked
// for is kept even when it runs on the CPU.
RendererChoice ChooseRenderer(SDL_Window* window, bool waitForVerticalSync,
                              RendererSetting setting) {
    const std::string asked = std::string("as ") + kRendererVariable + " asks";
    if (setting == RendererSetting::kSoftware) return {CreateSoftwareRenderer(window), asked};
    // Only in a free choice does a missing graphics device skip the accelerated attempt.
    if (setting == RendererSetting::kChoose && !os::HasGraphicsDevice()) {
        return {CreateSoftwareRenderer(window), "this machine has no graphics device"};
    }
    SDL_Renderer* accelerated = CreateAcceleratedRenderer(window, waitForVerticalSync);
    // A failed accelerated attempt is reported only when accelerated was asked for; in a free
    // choice the fall back to software is silent.
    if (!accelerated) {
        if (setting == RendererSetting::kAccelerated) {
            SayOnStderr(std::string(kRendererVariable) +
                        "=accelerated, but there is no accelerated renderer (" + SDL_GetError() +
                        "); drawing in software");
        }
        return {CreateSoftwareRenderer(window), "there is no accelerated renderer"};
    }
    // Empty for renderers that are not OpenGL, and IsSoftwareRasteriser is false for an empty
    // string, so such renderers are kept.
    const std::string glRenderer = GlRendererOf(accelerated);
    if (setting == RendererSetting::kAccelerated) return {accelerated, asked};
    if (IsSoftwareRasteriser(glRenderer)) {
        // Destroyed before the software renderer is made, because SDL binds a window to one
        // renderer at a time.
        SDL_DestroyRenderer(accelerated);
        return {CreateSoftwareRenderer(window),
                "the accelerated renderer, " + glRenderer + ", runs on the CPU"};
    }
    // With no GL string the reason stays empty, and the verbose line shows only the renderer name.
    return {accelerated, glRenderer.empty() ? "" : "on " + glRenderer};
}

}  // namespace

bool IsSoftwareRasteriser(const std::string& glRenderer) {
    std::string lower = glRenderer;
    // The cast to unsigned char is needed because tolower of a negative char other than EOF is
    // undefined.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Names are found anywhere in the lowered string, so "Software Rasterizer" counts, as does any
    // string with llvmpipe among other words.
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
        if (lower.find(name) != std::string::npos) return true;
    }
    return false;
}

std::string RendererName() {
    SDL_RendererInfo info;
    // Empty before Initialize has made a renderer, and after End has cleared it.
    if (!State().renderer || SDL_GetRendererInfo(State().renderer, &info) != 0) return "";
    return info.name;
}

SDL_Renderer* CreateRenderer(SDL_Window* window, bool waitForVerticalSync) {
    const RendererChoice choice = ChooseRenderer(window, waitForVerticalSync, ReadSetting());
    // A null renderer is not reported here; the caller does that.
    if (choice.renderer && Verbose()) {
        SDL_RendererInfo info;
        SDL_GetRendererInfo(choice.renderer, &info);
        SayOnStderr(std::string("renderer: ") + info.name +
                    (choice.why.empty() ? "" : " (" + choice.why + ")"));
    }
    return choice.renderer;
}

}  // namespace kit
