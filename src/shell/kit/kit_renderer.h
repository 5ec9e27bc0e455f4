#pragma once
// Which renderer draws the window. SDL's accelerated renderer is taken unless
// it rasterises on the CPU (a machine without a GPU: a virtual machine, a
// remote desktop, Xvfb), where SDL's software renderer is faster and smaller.
// The environment variable BWK_RENDERER=software or =accelerated forces
// either; BWK_VERBOSE=1 has the choice said on stderr at start.
#include <string>

namespace kit {

// The renderer of the open window: "software", or SDL's name of the
// accelerated one ("opengl", "opengles2"); empty while no window is open.
std::string RendererName();

// Whether a GL renderer string (GL_RENDERER) names a rasteriser that runs on
// the CPU: llvmpipe, softpipe or swrast.
bool IsSoftwareRasteriser(const std::string& glRenderer);

}  // namespace kit
